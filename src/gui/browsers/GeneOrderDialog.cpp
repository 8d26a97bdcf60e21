#include "browsers/GeneOrderDialog.h"

#include "app/AppState.h"

#include <QLabel>
#include <QVBoxLayout>

namespace hw::gui {

GeneOrderDialog::GeneOrderDialog(AppState& state, QWidget* parent) : GeneBrowser(state, parent)
{
    setObjectName(QStringLiteral("GeneOrderDialog"));
    m_summary = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
}

void GeneOrderDialog::shownWithDocument()
{
    refreshGenes();
}

void GeneOrderDialog::refreshGenes()
{
    ++m_rebuilds;
    const std::size_t genes = m_state.documentOpen() ? m_state.document->genome().geneCount() : 0;
    m_summary->setText(QStringLiteral("%1 genes").arg(genes));
}

} // namespace hw::gui
