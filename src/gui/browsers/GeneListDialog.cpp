#include "browsers/GeneListDialog.h"

#include "app/AppState.h"

#include <QLabel>
#include <QVBoxLayout>

namespace hw::gui {

GeneListDialog::GeneListDialog(AppState& state, QWidget* parent) : GeneBrowser(state, parent)
{
    setObjectName(QStringLiteral("GeneListDialog"));
    m_summary = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
}

void GeneListDialog::shownWithDocument()
{
    refreshGenes();
}

void GeneListDialog::refreshGenes()
{
    ++m_rebuilds;
    const std::size_t genes = m_state.documentOpen() ? m_state.document->genome().geneCount() : 0;
    m_summary->setText(QStringLiteral("%1 genes").arg(genes));
}

} // namespace hw::gui
