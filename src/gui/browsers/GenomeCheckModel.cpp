/*
 * Builds the rows of the genome check. check() runs the check on the genome and its notes and,
 * with baselines set, keeps only the findings they lack. It then pairs each finding with its gene
 * column's text and passes the rows to replaceRows. It runs at construction, on each gene change,
 * on each note change or replacement of the notes, and whenever setBaselines is called. data()
 * works out severity, code and gene place from the stored finding on each call: raw sort keys
 * under SortRole, translated words under the display and tooltip roles.
 */
#include "gui/browsers/GenomeCheckModel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/check/FindingSeverity.h"
#include "core/check/NotesCheck.h"
#include "gui/document/DocumentChanges.h"
#include "gui/document/GenomeDocument.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCoreApplication>

namespace hw::gui {
namespace {

// Note, and any value the switch does not name, comes out as "note".
QString SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QCoreApplication::translate("hw::gui::GenomeCheckModel", "error");
    case Severity::Warning:
        return QCoreApplication::translate("hw::gui::GenomeCheckModel", "warning");
    case Severity::Note:
        break;
    }
    return QCoreApplication::translate("hw::gui::GenomeCheckModel", "note");
}

} // namespace

GenomeCheckModel::GenomeCheckModel(GenomeDocument& document, const NotesDocument* notes,
                                   QObject* parent)
    : RowReplacingModel(parent), m_document(&document), m_notes(notes)
{
    // Each change reruns the whole check, not just the part that changed.
    FollowGeneChanges(document, this, [this] { check(); });
    if (notes != nullptr) {
        // Connected only when notes are given. m_notes is a QPointer, so after the notes are
        // destroyed check() runs without them.
        connect(notes, &NotesDocument::noteChanged, this, [this] { check(); });
        connect(notes, &NotesDocument::notesReplaced, this, [this] { check(); });
    }
    check();
}

int GenomeCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GenomeCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GenomeCheckModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid and child indexes, so m_rows is indexed only within range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const GenomeFinding& finding = row.finding;
    const Severity severity = SeverityOf(finding.code);
    const QString code =
        QString::fromUtf8(finding.code.data(), static_cast<qsizetype>(finding.code.size()));
    // -1 marks a finding about the genome as a whole; qlonglong holds any chain index and still
    // has room for -1.
    const qlonglong gene = finding.gene ? static_cast<qlonglong>(*finding.gene) : qlonglong{-1};
    switch (role) {
    case ChainIndexRole:
        return gene;
    case SeverityRole:
        return static_cast<int>(severity);
    case CodeRole:
        return code;
    case SortRole:
        // Sort keys are raw values, so genes sort by number (place 10 after 9, not after 1) and
        // severities by rank rather than by the translated word.
        switch (index.column()) {
        case GeneColumn:
            return gene;
        case SeverityColumn:
            return static_cast<int>(severity);
        case CodeColumn:
            return code;
        default:
            return CoreText(finding.message);
        }
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case GeneColumn:
            // The gene text was built once, in check().
            return row.gene;
        case SeverityColumn:
            return SeverityText(severity);
        case CodeColumn:
            return code;
        default:
            return CoreText(finding.message);
        }
    default:
        return {};
    }
}

QVariant GenomeCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display titles; the bounds are checked before kCheckColumnTitles is indexed.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return UiText(kCheckColumnTitles[section]);
}

void GenomeCheckModel::setBaselines(std::vector<ComparedGenome> baselines)
{
    // m_baselines holds the genomes' raw pointers, so the ComparedGenome values that own them are
    // kept alongside for as long as m_baselines lists them.
    m_baselineGenomes = std::move(baselines);
    m_baselines.clear();
    for (const ComparedGenome& baseline : m_baselineGenomes)
        m_baselines.push_back({baseline.genome.get(), CheckGenomeRules(*baseline.genome)});
    check();
}

QStringList GenomeCheckModel::baselineNames() const
{
    QStringList names;
    for (const ComparedGenome& baseline : m_baselineGenomes)
        names << baseline.fileName;
    return names;
}

void GenomeCheckModel::check()
{
    // m_document is a QPointer: once the document is gone, check() does nothing and the last rows
    // stay.
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    GenomeFindings findings =
        CheckGenomeWithNotes(genome, m_notes != nullptr ? &m_notes->notes() : nullptr);
    if (!m_baselines.empty())
        findings = FindingsNotInBaselines(genome, findings, m_baselines);
    std::vector<Row> rows;
    rows.reserve(findings.size());
    for (GenomeFinding& finding : findings) {
        QString gene = UiText(kGenomeWideFinding);
        if (finding.gene) {
            const GeneRecord& record = genome.gene(*finding.gene);
            // Places show from 1: chain index 0 reads "1" followed by the gene's description.
            gene = QStringLiteral("%1 %2")
                       .arg(*finding.gene + 1)
                       .arg(QString::fromStdString(DescribeGeneLine(
                           genome.version(), record.type(), record.subtype(), record.id())));
        }
        rows.push_back({std::move(finding), std::move(gene)});
    }
    replaceRows(m_rows, std::move(rows));
}

} // namespace hw::gui
