#include "gui/browsers/GenomeCheckWindow.h"

#include "gui/browsers/GenomeCheckModel.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace hw::gui {

GenomeCheckWindow::GenomeCheckWindow(GenomeDocument& document, QWidget* parent,
                                     const NotesDocument* notes)
    : QWidget(parent, Qt::Window), m_model(new GenomeCheckModel(document, notes, this))
{
    setObjectName(QStringLiteral("checkWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UiText(kCheckGenomeTitle));
    resize(900, 380);

    m_findings = new QTreeView(this);
    m_findings->setObjectName(QStringLiteral("findings"));
    m_findings->setRootIsDecorated(false);
    m_findings->setUniformRowHeights(true);
    m_findings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_findings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_findings->setModel(m_model);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("findingCount"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_findings, 1);
    layout->addWidget(m_count);

    // Return on a finding opens it, as a double click does; Esc closes the window.
    MakeListKeyboardFriendly(*m_findings);
    CloseWithKeys(*this);
    connect(m_findings, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const qlonglong gene = index.data(GenomeCheckModel::ChainIndexRole).toLongLong();
        if (gene >= 0)
            Q_EMIT geneChosen(static_cast<std::size_t>(gene));
    });
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { showCount(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { showCount(); });
    showCount();
    m_findings->setColumnWidth(GenomeCheckModel::GeneColumn, 300);
    m_findings->resizeColumnToContents(GenomeCheckModel::CodeColumn);
}

void GenomeCheckWindow::showCount()
{
    const int count = m_model->rowCount();
    m_count->setText(count == 0
                         ? UiText(kCheckClean)
                         : QCoreApplication::translate("UiTexts", kCheckCount, nullptr, count));
}

} // namespace hw::gui
