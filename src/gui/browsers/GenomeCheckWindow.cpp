/*
 * Lays out the check window: filter boxes above, the findings tree in the middle and the baseline
 * buttons and count below. The tree shows GenomeCheckModel through a FindingFilterModel. The boxes
 * set the filter's least severity and code. The compare buttons let the user choose genomes and
 * hand them to the model's setBaselines, after which showBaselines updates the label and the Show
 * all button. A double click becomes geneChosen with the finding's chain index.
 */
#include "gui/browsers/GenomeCheckWindow.h"

#include "core/check/FindingSeverity.h"
#include "gui/browsers/FindingFilterModel.h"
#include "gui/browsers/GenomeCheckModel.h"
#include "gui/comparison/ComparedGenomeFiles.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace hw::gui {

// m_model is built first (it is declared first) and checks the genome at once; m_shown then
// filters it.
GenomeCheckWindow::GenomeCheckWindow(GenomeDocument& document, QWidget* parent,
                                     const NotesDocument* notes)
    : QWidget(parent, Qt::Window), m_document(document),
      m_model(new GenomeCheckModel(document, notes, this)), m_shown(new FindingFilterModel(this))
{
    setObjectName(QStringLiteral("checkWindow"));
    // Closing, whether by Esc or because the document was destroyed, also deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UiText(kCheckGenomeTitle));
    resize(900, 420);

    // The view holds the filter, not the model, so sorting and filtering act on the filter and the
    // double click receives the filter's indexes.
    m_shown->setSourceModel(m_model);
    m_findings = new QTreeView(this);
    m_findings->setObjectName(QStringLiteral("findings"));
    m_findings->setRootIsDecorated(false);
    m_findings->setUniformRowHeights(true);
    m_findings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_findings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_findings->setModel(m_shown);
    // Sorted by gene at first: the check's own order, findings about the genome first.
    m_findings->header()->setSortIndicator(GenomeCheckModel::GeneColumn, Qt::AscendingOrder);
    m_findings->setSortingEnabled(true);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("findingCount"));

    // These build m_severity, m_code, m_baselines and m_showAll, which showBaselines and the
    // handlers read later.
    QWidget* filters = makeFilters();
    QWidget* baselines = makeBaselines();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(m_findings, 1);
    layout->addWidget(baselines);
    layout->addWidget(m_count);

    // Return on a finding opens it, as a double click does; Esc closes the window.
    MakeListKeyboardFriendly(*m_findings);
    CloseWithKeys(*this);
    OrderTabs(*this, {m_findings, filters, baselines});
    connect(m_findings, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const qlonglong gene = index.data(GenomeCheckModel::ChainIndexRole).toLongLong();
        // A finding about the whole genome carries -1 and chooses no gene.
        if (gene >= 0)
            Q_EMIT geneChosen(static_cast<std::size_t>(gene));
    });
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    // The count follows the model, not the filter: it counts every finding listed, whatever the
    // filters hide.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { showCount(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { showCount(); });
    showCount();
    showBaselines();
    // The gene column gets a fixed 300 pixels for its long descriptions; severity and code fit
    // their contents as they are now.
    m_findings->setColumnWidth(GenomeCheckModel::GeneColumn, 300);
    m_findings->resizeColumnToContents(GenomeCheckModel::SeverityColumn);
    m_findings->resizeColumnToContents(GenomeCheckModel::CodeColumn);
    m_findings->setFocus();
}

QWidget* GenomeCheckWindow::makeFilters()
{
    auto* row = new QWidget(this);
    m_severity = new QComboBox(row);
    m_severity->setObjectName(QStringLiteral("severityFilter"));
    // Each item's data is the least severity it shows.
    m_severity->addItem(tr("every finding"), static_cast<int>(Severity::Note));
    m_severity->addItem(tr("warnings and errors"), static_cast<int>(Severity::Warning));
    m_severity->addItem(tr("errors"), static_cast<int>(Severity::Error));
    m_code = new QComboBox(row);
    m_code->setObjectName(QStringLiteral("codeFilter"));
    m_code->addItem(tr("every code"), QString());
    // One item per code in FindingSeverities, with the code as both text and data.
    for (const CodeSeverity& entry : FindingSeverities()) {
        const QString code =
            QString::fromUtf8(entry.code.data(), static_cast<qsizetype>(entry.code.size()));
        m_code->addItem(code, code);
    }
    auto* show = new QLabel(tr("&Show:"), row);
    show->setBuddy(m_severity);
    auto* code = new QLabel(tr("C&ode:"), row);
    code->setBuddy(m_code);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(show);
    layout->addWidget(m_severity);
    layout->addSpacing(12);
    layout->addWidget(code);
    layout->addWidget(m_code);
    layout->addStretch(1);
    // Only a change of choice reaches the filter; the first items send nothing at start.
    connect(m_severity, &QComboBox::currentIndexChanged, this, [this] {
        m_shown->setLeastSeverity(static_cast<Severity>(m_severity->currentData().toInt()));
    });
    connect(m_code, &QComboBox::currentIndexChanged, this,
            [this] { m_shown->setCode(m_code->currentData().toString()); });
    return row;
}

QWidget* GenomeCheckWindow::makeBaselines()
{
    auto* row = new QWidget(this);
    auto* withGenome = new QPushButton(tr("Co&mpare with\u2026"), row);
    withGenome->setObjectName(QStringLiteral("compareWith"));
    withGenome->setToolTip(tr("Lists only what this genome has that another genome (the genome "
                              "before your edits) does not."));
    auto* withParents = new QPushButton(tr("Compare with &parents\u2026"), row);
    withParents->setObjectName(QStringLiteral("compareWithParents"));
    withParents->setToolTip(
        tr("Lists only what this genome has that neither parent has: what breeding added."));
    m_showAll = new QPushButton(tr("Show &all"), row);
    m_showAll->setObjectName(QStringLiteral("showAll"));
    m_baselines = new QLabel(row);
    m_baselines->setObjectName(QStringLiteral("baselines"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(withGenome);
    layout->addWidget(withParents);
    layout->addWidget(m_showAll);
    layout->addWidget(m_baselines, 1);
    connect(withGenome, &QPushButton::clicked, this, [this] { compareWithGenome(); });
    connect(withParents, &QPushButton::clicked, this, [this] { compareWithParents(); });
    // With the baselines cleared, the model checks again and lists every finding.
    connect(m_showAll, &QPushButton::clicked, this, [this] {
        m_model->setBaselines({});
        showBaselines();
    });
    return row;
}

void GenomeCheckWindow::compareWithGenome()
{
    auto other = ChooseComparedGenome(this, FileKind::Genome, m_document.version());
    // When no genome is chosen, the baselines stay as they were.
    if (!other)
        return;
    std::vector<ComparedGenome> baselines;
    baselines.push_back(std::move(*other));
    m_model->setBaselines(std::move(baselines));
    showBaselines();
}

void GenomeCheckWindow::compareWithParents()
{
    auto parents = ChooseParentGenomes(this, m_document.version());
    if (!parents)
        return;
    m_model->setBaselines(std::move(*parents));
    showBaselines();
}

void GenomeCheckWindow::showBaselines()
{
    QStringList names;
    for (const QString& name : m_model->baselineNames())
        names << QFileInfo(name).fileName();
    QString text;
    // Text is made for one or two names only, e.g. "/x/a.gen" gives "Only what a.gen does not
    // have."; with any other count the label is empty.
    if (names.size() == 1)
        text = tr("Only what %1 does not have.").arg(names[0]);
    else if (names.size() == 2)
        text = tr("Only what %1 and %2 do not have.").arg(names[0], names[1]);
    m_baselines->setText(text);
    m_baselines->setToolTip(m_model->baselineNames().join(QLatin1Char('\n')));
    // Show all is enabled only while there are baselines to drop.
    m_showAll->setEnabled(!names.isEmpty());
}

void GenomeCheckWindow::showCount()
{
    const int count = m_model->rowCount();
    // The count text is translated with count as the plural number.
    m_count->setText(count == 0
                         ? UiText(kCheckClean)
                         : QCoreApplication::translate("UiTexts", kCheckCount, nullptr, count));
}

} // namespace hw::gui
