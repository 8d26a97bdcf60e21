/*
 * Builds the comparison window and keeps its parts in step with the model. The model compares the
 * document with the given genomes; a filter proxy sits between it and the table, so every index
 * from the view is mapped to a model row before use. When the model reports a new comparison,
 * showComparison refreshes the strip, the counts, the difference pane and the apply button; a
 * change of selection refreshes only the last two. The double click and apply handlers first call
 * compareIfChanged and stop if it compared, so they never act on rows that a change of the genome
 * has outdated.
 */
#include "gui/comparison/ComparisonWindow.h"

#include "gui/comparison/ComparisonFilter.h"
#include "gui/comparison/ComparisonModel.h"
#include "gui/comparison/OriginStrip.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace hw::gui {
namespace {

// "mother" -> "filterMother", "only here" -> "filterOnlyHere".
QString FilterName(RowOrigin origin)
{
    QString name = QStringLiteral("filter");
    // Each space-separated word of the English name gets its first letter upper-cased, so the
    // object name does not depend on the user's language.
    for (const QString& word : RowOriginName(origin).split(QLatin1Char(' ')))
        name += word.left(1).toUpper() + word.mid(1);
    return name;
}

// Checkboxes and counts follow the order of these arrays, not the enum's order.
std::span<const RowOrigin> OriginsOf(bool withParents)
{
    if (withParents)
        return kParentOrigins;
    return kGenomeOrigins;
}

} // namespace

ComparisonWindow::ComparisonWindow(GenomeDocument& document, std::vector<ComparedGenome> compared,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(&document), m_compared(std::move(compared))
{
    setObjectName(QStringLiteral("comparisonWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Two compared genomes mean mother and father, the same test the model makes.
    const bool withParents = m_compared.size() == 2;
    auto name = [this](std::size_t which) {
        return QFileInfo(m_compared[which].fileName).fileName();
    };
    setWindowTitle(withParents ? UiText(kParentsComparisonTitle).arg(name(0), name(1))
                               : UiText(kGenomeComparisonTitle).arg(name(0)));

    // The model only gets pointers to the genomes; m_compared keeps the owning pointers.
    std::vector<const Genome*> genomes;
    for (const ComparedGenome& genome : m_compared)
        genomes.push_back(genome.genome.get());
    m_model = new ComparisonModel(document, std::move(genomes), this);
    m_filter = new ComparisonFilter(this);
    m_filter->setSourceModel(m_model);

    m_strip = new OriginStrip(this);
    m_strip->setObjectName(QStringLiteral("originStrip"));

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("comparisonList"));
    m_list->setModel(m_filter);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    // Rows slightly taller than the text: the font's height plus 4 pixels.
    m_list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for six digits; the gene column is 46 widths of 'x', and the origin column takes
    // the rest, as the last section stretches.
    m_list->setColumnWidth(ComparisonModel::NumberColumn,
                           fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    m_list->setColumnWidth(ComparisonModel::GeneColumn,
                           fontMetrics().horizontalAdvance(QLatin1Char('x')) * 46);

    m_differences = new QPlainTextEdit(this);
    m_differences->setObjectName(QStringLiteral("geneDifferences"));
    m_differences->setReadOnly(true);

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("comparisonCounts"));
    m_counts->setWordWrap(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_list);
    splitter->addWidget(m_differences);
    // Of any extra width, the list gets 3 parts and the difference pane 2.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_counts, 1);
    // The apply button exists only with one compared genome, the only comparison whose differences
    // the model keeps.
    if (!withParents) {
        m_apply = new QPushButton(UiText(kApplyToOpenGenome), this);
        m_apply->setObjectName(QStringLiteral("applyToOpenGenome"));
        buttons->addWidget(m_apply);
        connect(m_apply, &QPushButton::clicked, this, &ComparisonWindow::applyClicked);
    }
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeComparison"));
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_strip);
    layout->addWidget(makeFilters());
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(m_model, &ComparisonModel::compared, this, &ComparisonWindow::showComparison);
    // Both depend on the selection: the pane shows the current row and the button looks at all the
    // selected ones.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        showDifferences();
        updateApply();
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this, &ComparisonWindow::rowDoubleClicked);
    MakeListKeyboardFriendly(*m_list);
    CloseWithKeys(*this);
    // The window shows the open genome: it goes with it.
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    resize(760, 520);
    // The model compared in its constructor, before compared was connected, so the first fill is
    // called here.
    showComparison();
}

ComparisonWindow::~ComparisonWindow() = default;

QWidget* ComparisonWindow::makeFilters()
{
    auto* filters = new QWidget(this);
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    // One checkbox per origin of this kind of comparison, each starting ticked and toggling that
    // origin in the filter.
    for (const RowOrigin origin : OriginsOf(m_model->withParents())) {
        auto* box = new QCheckBox(RowOriginText(origin), filters);
        box->setObjectName(FilterName(origin));
        box->setChecked(true);
        // A 10 by 10 pixmap in the origin's colour serves as the box's icon, matching the strip's
        // colours.
        QPixmap swatch(10, 10);
        swatch.fill(QColor(RowOriginColour(origin)));
        box->setIcon(QIcon(swatch));
        connect(box, &QCheckBox::toggled, this,
                [this, origin](bool shown) { m_filter->setOriginShown(origin, shown); });
        row->addWidget(box);
    }
    row->addStretch(1);
    // The two hide options start unticked, as the filter's flags start false.
    auto* genus = new QCheckBox(UiText(kHideGenusGene), filters);
    genus->setObjectName(QStringLiteral("hideGenusGene"));
    connect(genus, &QCheckBox::toggled, m_filter, &ComparisonFilter::setHideGenus);
    row->addWidget(genus);
    auto* headerOnly = new QCheckBox(UiText(kHideHeaderOnlyChanges), filters);
    headerOnly->setObjectName(QStringLiteral("hideHeaderOnlyChanges"));
    connect(headerOnly, &QCheckBox::toggled, m_filter, &ComparisonFilter::setHideHeaderOnly);
    row->addWidget(headerOnly);
    return filters;
}

void ComparisonWindow::showComparison()
{
    // Only rows with a place in the open genome enter the strip, in row order; rows it lacks are
    // still counted.
    std::vector<RowOrigin> strip;
    QStringList counts;
    std::array<std::size_t, kRowOriginCount> tally{};
    for (const ComparisonRow& row : m_model->rows()) {
        if (row.here)
            strip.push_back(row.origin);
        // The tally is indexed by enum value and covers every row, missing and only-there rows
        // included.
        ++tally[static_cast<std::size_t>(row.origin)];
    }
    m_strip->setOrigins(std::move(strip));
    // A failed comparison shows its reason instead of the counts; the strip is then empty, as no
    // rows were made.
    if (!m_model->failure().isEmpty()) {
        m_counts->setText(m_model->failure());
    } else {
        for (const RowOrigin origin : OriginsOf(m_model->withParents()))
            counts << QStringLiteral("%1: %2")
                          .arg(RowOriginText(origin))
                          .arg(tally[static_cast<std::size_t>(origin)]);
        // Crossovers are listed only with parents; with one genome they stay 0 and are left out.
        if (m_model->withParents())
            counts << UiText(kCrossoversCount).arg(m_model->crossovers());
        m_counts->setText(counts.join(QStringLiteral(", ")));
    }
    showDifferences();
    updateApply();
}

std::vector<std::size_t> ComparisonWindow::selectedRows() const
{
    std::vector<std::size_t> rows;
    // The selection holds proxy indices; each is mapped back to its model row before the rows are
    // sorted ascending.
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(m_filter->mapToSource(index).row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ComparisonWindow::showDifferences()
{
    // The pane follows the current index, not the whole selection, so a multiple selection shows a
    // single row.
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    const ComparisonRow* row =
        current.isValid() ? m_model->row(m_filter->mapToSource(current).row()) : nullptr;
    if (row == nullptr) {
        m_differences->clear();
        return;
    }
    QStringList lines;
    // The origin text comes first, then one line per differing byte as the core describes it.
    lines << row->originText;
    for (const ByteChange& change : row->changes)
        lines << QString::fromStdString(DescribeByteChange(change));
    m_differences->setPlainText(lines.join(QLatin1Char('\n')));
}

void ComparisonWindow::updateApply()
{
    // Null with parents, where no apply button is made.
    if (m_apply == nullptr)
        return;
    const auto rows = selectedRows();
    // Enabled when at least one selected row is not Equal; selecting only equal rows, or nothing,
    // disables it.
    m_apply->setEnabled(std::any_of(rows.begin(), rows.end(), [this](std::size_t row) {
        return m_model->rows()[row].origin != RowOrigin::Equal;
    }));
}

void ComparisonWindow::rowDoubleClicked(const QModelIndex& index)
{
    // A row of a comparison that a change of the genome has outdated names no gene.
    if (m_model->compareIfChanged())
        return;
    // A row the open genome lacks has no place to show, so double-clicking it does nothing.
    const ComparisonRow* row = m_model->row(m_filter->mapToSource(index).row());
    if (row != nullptr && row->here)
        Q_EMIT showGeneRequested(*row->here);
}

void ComparisonWindow::applyClicked()
{
    // The document may already be gone; the QPointer then reads null.
    if (m_document == nullptr)
        return;
    // The selection names rows of the comparison the user saw: after a change of the genome
    // they are compared anew (which clears the selection) rather than applied.
    if (m_model->compareIfChanged())
        return;
    const auto& comparison = m_model->genomeComparison();
    // Without a stored comparison, which happens when the comparison failed, nothing is applied.
    if (!comparison)
        return;
    const Genome& other = *m_compared.front().genome;
    // The selected model rows index the stored comparison, which compareIfChanged has just shown
    // to be current; the document applies the edits under the button's text.
    const auto edits =
        EditsForDifferences(m_document->genome(), other, *comparison, selectedRows());
    m_document->applyGenomeEdits(edits, other, UiText(kApplyToOpenGenome));
}

} // namespace hw::gui
