#include "gui/browsers/GenomeCheckModel.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/check/NotesCheck.h"
#include "gui/document/DocumentChanges.h"
#include "gui/document/GenomeDocument.h"
#include "gui/document/NotesDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QCoreApplication>

namespace hw::gui {

GenomeCheckModel::GenomeCheckModel(GenomeDocument& document, const NotesDocument* notes,
                                   QObject* parent)
    : RowReplacingModel(parent), m_document(&document), m_notes(notes)
{
    FollowGeneChanges(document, this, [this] { check(); });
    if (notes != nullptr) {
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const GenomeFinding& finding = row.finding;
    if (role == ChainIndexRole)
        return finding.gene ? static_cast<qlonglong>(*finding.gene) : qlonglong{-1};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case GeneColumn:
        return row.gene;
    case CodeColumn:
        return QString::fromUtf8(finding.code.data(), static_cast<qsizetype>(finding.code.size()));
    default:
        return CoreText(finding.message);
    }
}

QVariant GenomeCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return QCoreApplication::translate("UiTexts", kCheckColumnTitles[section]);
}

void GenomeCheckModel::check()
{
    if (m_document == nullptr)
        return;
    const Genome& genome = m_document->genome();
    GenomeFindings findings =
        CheckGenomeWithNotes(genome, m_notes != nullptr ? &m_notes->notes() : nullptr);
    std::vector<Row> rows;
    rows.reserve(findings.size());
    for (GenomeFinding& finding : findings) {
        QString gene = UiText(kGenomeWideFinding);
        if (finding.gene) {
            const GeneRecord& record = genome.gene(*finding.gene);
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
