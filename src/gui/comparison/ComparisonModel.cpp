/*
 * Builds the comparison window's table rows from a comparison of the open genome with one genome
 * or with two parents, and builds them again whenever the document reports a change. Document
 * signals only start a zero-interval single-shot timer. When it fires, compare resets the model,
 * clears the rows, the stored comparison, the crossover count and the failure text, then fills the
 * rows through compareWithGenome or compareWithParents, depending on whether one or two genomes
 * were given. Each row keeps a pointer to the genome its gene stands in and an index there, so
 * data checks that index against that genome's gene count before reading. compareIfChanged lets
 * callers run a waiting comparison at once before they act on rows.
 */
#include "gui/comparison/ComparisonModel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/GeneEditorKind.h"
#include "core/comparison/ParentComparison.h"
#include "gui/platform/Translations.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>

namespace hw::gui {
namespace {

// Maps the core's parent-comparison origin onto the row origin of the same name, one to one; a
// value outside the listed cases falls through to New.
RowOrigin FromGeneOrigin(GeneOrigin origin)
{
    switch (origin) {
    case GeneOrigin::Both:
        return RowOrigin::Both;
    case GeneOrigin::Mother:
        return RowOrigin::Mother;
    case GeneOrigin::Father:
        return RowOrigin::Father;
    case GeneOrigin::Mutated:
        return RowOrigin::Mutated;
    case GeneOrigin::Duplicate:
        return RowOrigin::Duplicate;
    case GeneOrigin::New:
        return RowOrigin::New;
    }
    return RowOrigin::New;
}

// The same for the one-genome comparison's difference kinds; a value outside the listed cases
// reads as Equal.
RowOrigin FromDifference(GeneDifferenceKind kind)
{
    switch (kind) {
    case GeneDifferenceKind::Equal:
        return RowOrigin::Equal;
    case GeneDifferenceKind::Changed:
        return RowOrigin::Changed;
    case GeneDifferenceKind::OnlyHere:
        return RowOrigin::OnlyHere;
    case GeneDifferenceKind::OnlyThere:
        return RowOrigin::OnlyThere;
    }
    return RowOrigin::Equal;
}

// How an origin reads in the list, as the core's DescribeOrigin and DescribeMissing word it
// ("mutated from mother 12", "missing from father 3"), in the user's language.
QString OriginText(const ChildGeneOrigin& gene, RowOrigin origin)
{
    // Only a mutated gene whose parent and place in that parent are both known gets the longer
    // wording; any other origin, or a mutation without them, reads as the bare translated origin
    // word.
    if (gene.origin == GeneOrigin::Mutated && gene.parent && gene.parentIndex) {
        // The core counts places from 0 and the user from 1: a parentIndex of 11 with the mother
        // reads "mutated from mother 12".
        const auto number = static_cast<qulonglong>(*gene.parentIndex + 1);
        return (*gene.parent == Parent::Mother
                    ? QCoreApplication::translate("hw::gui::ComparisonModel",
                                                  "mutated from mother %1")
                    : QCoreApplication::translate("hw::gui::ComparisonModel",
                                                  "mutated from father %1"))
            .arg(number);
    }
    return RowOriginText(origin);
}

// Numbers from 1 in the same way: index 2 in the father reads "missing from father 3".
QString MissingText(const MissingGene& gene)
{
    const auto number = static_cast<qulonglong>(gene.index + 1);
    return (gene.parent == Parent::Mother
                ? QCoreApplication::translate("hw::gui::ComparisonModel", "missing from mother %1")
                : QCoreApplication::translate("hw::gui::ComparisonModel", "missing from father %1"))
        .arg(number);
}

// Fills in what every row knows of its gene.
void Complete(ComparisonRow& row)
{
    // The genus flag comes from the gene the row stands in, which for missing and only-there rows
    // is a parent's or the compared genome's gene, not the open one's.
    row.genus = GeneEditorKind(row.genome->gene(row.index)) == EditorKind::Genus;
    // A row without changes is never header-only, because all_of alone would be true on an empty
    // list; with changes, every one must lie in the header.
    row.headerOnly =
        !row.changes.empty() && std::all_of(row.changes.begin(), row.changes.end(),
                                            [](auto& c) { return c.part == GenePart::Header; });
}

} // namespace

ComparisonModel::ComparisonModel(GenomeDocument& document, std::vector<const Genome*> compared,
                                 QObject* parent)
    : QAbstractTableModel(parent), m_document(&document), m_compared(std::move(compared))
{
    // A step may announce many changes; they are compared once, when the step is over.
    m_pending.setSingleShot(true);
    // Interval 0 fires once control is back in the event loop, after the signals of the current
    // step are delivered; each later start restarts the timer, so the step compares once.
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ComparisonModel::compare);
    // All five document signals share one handler that only schedules a comparison; none of them
    // compares directly.
    const auto changed = [this] { documentChanged(); };
    connect(&document, &GenomeDocument::genesInserted, this, changed);
    connect(&document, &GenomeDocument::genesRemoved, this, changed);
    connect(&document, &GenomeDocument::geneMoved, this, changed);
    connect(&document, &GenomeDocument::genesChanged, this, changed);
    connect(&document, &GenomeDocument::genomeReplaced, this, changed);
    // Rows point into the open genome: they go with it.
    connect(&document, &QObject::destroyed, this, [this] {
        // Stopping the timer keeps a waiting comparison from running after the rows were cleared
        // for the gone document.
        m_pending.stop();
        beginResetModel();
        m_rows.clear();
        m_genomeComparison.reset();
        endResetModel();
    });
    // The first comparison runs at once, so the rows exist as soon as the model is built, without
    // waiting for the timer.
    compare();
}

void ComparisonModel::documentChanged()
{
    // Restarting a timer that is already running pushes the comparison back, so a burst of signals
    // still leads to a single compare.
    m_pending.start();
}

bool ComparisonModel::compareIfChanged()
{
    // An inactive timer means no change is waiting: the rows are current and nothing is reset.
    if (!m_pending.isActive())
        return false;
    // Stopping first keeps the timer from comparing a second time later.
    m_pending.stop();
    compare();
    return true;
}

void ComparisonModel::compare()
{
    // The whole table is reset rather than updated row by row, so attached views lose their
    // selection and current index.
    beginResetModel();
    m_rows.clear();
    m_genomeComparison.reset();
    // Crossovers and failure are cleared with the rows, so a failed or one-genome comparison never
    // shows values left from an earlier one.
    m_crossovers = 0;
    m_failure.clear();
    // A null document, which the QPointer reads once the document is destroyed, leaves an empty
    // table; the reset still ends and compared is still emitted.
    if (m_document != nullptr) {
        if (withParents())
            compareWithParents(m_document->genome());
        else
            compareWithGenome(m_document->genome());
    }
    endResetModel();
    Q_EMIT compared();
}

void ComparisonModel::compareWithGenome(const Genome& open)
{
    // Uses the first compared genome; withParents was false, so there is exactly one.
    const Genome& other = *m_compared.front();
    auto comparison = CompareGenomes(open, other);
    // On failure the rows stay empty, m_genomeComparison stays reset and the core's error is kept
    // as translated text for failure().
    if (!comparison) {
        m_failure = CoreText(comparison.error());
        return;
    }
    m_rows.reserve(comparison->genes.size());
    for (const GeneDifference& gene : comparison->genes) {
        ComparisonRow row;
        row.origin = FromDifference(gene.kind);
        row.here = gene.here;
        // A gene present in the open genome is read there; a gene only in the other genome is read
        // from that genome, with its place there as index.
        row.genome = gene.here ? &open : &other;
        row.index = gene.here ? *gene.here : *gene.there;
        // A gene the open genome lacks reads with its place in the compared one: "only there 3".
        row.originText = gene.here
                             ? RowOriginText(row.origin)
                             : tr("only there %1").arg(static_cast<qulonglong>(*gene.there + 1));
        // Copied, not moved: the whole comparison is kept afterwards in m_genomeComparison, where
        // the differences are later carried over from.
        row.changes = gene.changes;
        Complete(row);
        m_rows.push_back(std::move(row));
    }
    // Kept only when the comparison succeeded, and only for a comparison with one genome.
    m_genomeComparison = std::move(comparison).value();
}

void ComparisonModel::compareWithParents(const Genome& open)
{
    // Index 0 is the mother and index 1 the father, the order the constructor's caller must keep.
    const Genome& mother = *m_compared[0];
    const Genome& father = *m_compared[1];
    auto comparison = CompareWithParents(open, mother, father);
    if (!comparison) {
        m_failure = CoreText(comparison.error());
        return;
    }
    // Room for the child's genes and for the parents' genes it lacks; the lacking genes follow all
    // of the child's rows.
    m_rows.reserve(comparison->genes.size() + comparison->missing.size());
    for (ChildGeneOrigin& gene : comparison->genes) {
        ComparisonRow row;
        row.origin = FromGeneOrigin(gene.origin);
        row.here = gene.index;
        row.genome = &open;
        row.index = gene.index;
        row.originText = OriginText(gene, row.origin);
        // Moved out, since this comparison is not kept once the rows are built.
        row.changes = std::move(gene.changes);
        Complete(row);
        m_rows.push_back(std::move(row));
    }
    for (const MissingGene& missing : comparison->missing) {
        ComparisonRow row;
        row.origin = RowOrigin::Missing;
        // A missing gene has no place in the open genome: here stays empty and the row points into
        // the parent that has the gene.
        row.genome = missing.parent == Parent::Mother ? &mother : &father;
        row.index = missing.index;
        row.originText = MissingText(missing);
        // Missing rows have no changes, so headerOnly stays false; the genus flag still comes from
        // the parent's gene.
        Complete(row);
        m_rows.push_back(std::move(row));
    }
    // Set only on success; a failure leaves the 0 that compare set.
    m_crossovers = comparison->crossovers;
}

const ComparisonRow* ComparisonModel::row(int row) const
{
    // Any row out of range, negative ones included, gives null instead of an out-of-bounds read.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

int ComparisonModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const
{
    const ComparisonRow* shown = row(index.row());
    // Until a change of the document is compared, a row may point past the open genome's end.
    if (shown == nullptr || shown->index >= shown->genome->geneCount())
        return {};
    // The custom roles give the same value in every column; display text and decoration depend on
    // the column.
    switch (role) {
    case Qt::DisplayRole:
        // Blank for a row the open genome lacks (only there, missing); otherwise the place counted
        // from 1.
        if (index.column() == NumberColumn)
            return shown->here ? QVariant(static_cast<qulonglong>(*shown->here + 1)) : QVariant();
        if (index.column() == GeneColumn) {
            const GeneRecord& gene = shown->genome->gene(shown->index);
            return QString::fromStdString(
                DescribeGeneLine(shown->genome->version(), gene.type(), gene.subtype(), gene.id()));
        }
        // The remaining column, the origin column, shows the origin text prepared when the row was
        // built.
        return shown->originText;
    case Qt::DecorationRole:
        // Only the origin column carries a colour swatch.
        if (index.column() == OriginColumn)
            return QColor(RowOriginColour(shown->origin));
        return {};
    case OriginRole:
        // The origin is handed out as an int inside the QVariant.
        return static_cast<int>(shown->origin);
    case GenusRole:
        return shown->genus;
    case HeaderOnlyRole:
        return shown->headerOnly;
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text is given; the window hides the vertical header anyway.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NumberColumn:
        return tr("nr");
    case GeneColumn:
        return tr("gene");
    case OriginColumn:
        return tr("origin");
    default:
        return {};
    }
}

} // namespace hw::gui
