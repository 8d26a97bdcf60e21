#include "gui/browsers/GenomeCheckWindow.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/check/GenomeCheck.h"
#include "core/check/NotesCheck.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/DocumentChanges.h"
#include "gui/document/GenomeDocument.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace hw::gui {
namespace {

// The finding's gene, as a row's data: its place in the chain, -1 for the genome as a whole.
constexpr int kChainIndexRole = Qt::UserRole;

} // namespace

GenomeCheckWindow::GenomeCheckWindow(GenomeDocument& document, QWidget* parent,
                                     const NotesDocument* notes)
    : QWidget(parent, Qt::Window), m_document(&document), m_notes(notes)
{
    setObjectName(QStringLiteral("checkWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UiText(kCheckGenomeTitle));
    resize(900, 380);

    m_findings = new QTreeWidget(this);
    m_findings->setObjectName(QStringLiteral("findings"));
    m_findings->setRootIsDecorated(false);
    m_findings->setUniformRowHeights(true);
    m_findings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_findings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList titles;
    for (const char* title : kCheckColumnTitles)
        titles << QString::fromLatin1(title);
    m_findings->setHeaderLabels(titles);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("findingCount"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_findings, 1);
    layout->addWidget(m_count);

    // Return on a finding opens it, as a double click does; Esc closes the window.
    MakeListKeyboardFriendly(*m_findings);
    CloseWithKeys(*this);
    connect(m_findings, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const qlonglong index = item->data(0, kChainIndexRole).toLongLong();
        if (index >= 0)
            Q_EMIT geneChosen(static_cast<std::size_t>(index));
    });
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    FollowGeneChanges(document, this, [this] { check(); });
    if (notes != nullptr) {
        connect(notes, &NotesDocument::noteChanged, this, [this] { check(); });
        connect(notes, &NotesDocument::notesReplaced, this, [this] { check(); });
    }
    check();
    m_findings->setColumnWidth(0, 300);
    m_findings->resizeColumnToContents(1);
}

void GenomeCheckWindow::check()
{
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    const GenomeFindings findings =
        CheckGenomeWithNotes(genome, m_notes != nullptr ? &m_notes->notes() : nullptr);
    const int current = m_findings->indexOfTopLevelItem(m_findings->currentItem());
    m_findings->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(findings.size()));
    for (const GenomeFinding& finding : findings) {
        QString gene = UiText(kGenomeWideFinding);
        if (finding.gene) {
            const GeneRecord& record = genome.gene(*finding.gene);
            gene = QStringLiteral("%1 %2")
                       .arg(*finding.gene + 1)
                       .arg(QString::fromStdString(DescribeGeneLine(
                           genome.version(), record.type(), record.subtype(), record.id())));
        }
        auto* row = new QTreeWidgetItem(QStringList{
            gene,
            QString::fromUtf8(finding.code.data(), static_cast<qsizetype>(finding.code.size())),
            QString::fromStdString(finding.message)});
        row->setData(0, kChainIndexRole,
                     finding.gene ? static_cast<qlonglong>(*finding.gene) : qlonglong{-1});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
        rows << row;
    }
    m_findings->addTopLevelItems(rows);
    if (current >= 0 && current < m_findings->topLevelItemCount())
        m_findings->setCurrentItem(m_findings->topLevelItem(current));
    m_count->setText(findings.empty()
                         ? UiText(kCheckClean)
                         : tr(kCheckCount, nullptr, static_cast<int>(findings.size())));
}

} // namespace hw::gui
