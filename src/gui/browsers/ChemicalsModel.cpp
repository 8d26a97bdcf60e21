/*
 * Table model of the open genome's chemicals: their name, half-life, initial value, and the genes
 * that act on each one as emitter, receptor, reaction, instinct or stimulus. fill rebuilds all
 * rows from CrossReferenceChemicals once at construction and again whenever the document reports
 * gene changes. data shows the gene lists as gene numbers counted from one. GenesRole returns the
 * same genes as zero-based chain places for code that needs to act on them.
 */
#include "gui/browsers/ChemicalsModel.h"

#include "gui/document/DocumentChanges.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/UiTexts.h"

#include <QCoreApplication>

namespace hw::gui {
namespace {

QString ByteOrDash(const std::optional<std::uint8_t>& value)
{
    // A missing value shows as "-", so it stays distinct from a stored 0, which shows as "0".
    return value ? QString::number(*value) : QStringLiteral("-");
}

QString GeneNumbers(const std::vector<std::size_t>& genes)
{
    // Chain places are zero-based but shown from one: places {0, 4} read "1, 5", and an empty list
    // gives an empty string.
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(genes.size()));
    for (std::size_t index : genes)
        numbers << QString::number(index + 1);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

ChemicalsModel::ChemicalsModel(GenomeDocument& document, QObject* parent)
    : RowReplacingModel(parent), m_document(&document)
{
    // Any gene change in the document refills the rows. The direct call fills them for the
    // document as it is now.
    FollowGeneChanges(document, this, [this] { fill(); });
    fill();
}

int ChemicalsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_chemicals.size());
}

int ChemicalsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const std::vector<std::size_t>* ChemicalsModel::genesAt(const QModelIndex& index) const
{
    // Rejects invalid indexes and child indexes, so the row below is always within m_chemicals.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return nullptr;
    const ChemicalEntry& chemical = m_chemicals[static_cast<std::size_t>(index.row())];
    // Only the five gene columns have a gene list; name, half-life and initial value give nullptr.
    switch (index.column()) {
    case EmittersColumn:
        return &chemical.emitters;
    case ReceptorsColumn:
        return &chemical.receptors;
    case ReactionsColumn:
        return &chemical.reactions;
    case InstinctsColumn:
        return &chemical.instincts;
    case StimuliColumn:
        return &chemical.stimuli;
    default:
        return nullptr;
    }
}

QVariant ChemicalsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChemicalEntry& chemical = m_chemicals[static_cast<std::size_t>(index.row())];
    const std::vector<std::size_t>* genes = genesAt(index);
    // GenesRole returns the zero-based places as qulonglong, and returns nothing for the columns
    // that hold no genes.
    if (role == GenesRole) {
        if (genes == nullptr)
            return {};
        QVariantList places;
        for (std::size_t gene : *genes)
            places << QVariant::fromValue(static_cast<qulonglong>(gene));
        return places;
    }
    // The tooltip repeats the display text, so a long gene list cut off in its cell can still be
    // read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case ChemicalColumn:
        return QString::fromStdString(chemical.name);
    case HalfLifeColumn:
        return ByteOrDash(chemical.halfLife);
    case InitialColumn:
        return ByteOrDash(chemical.initial);
    default:
        return GeneNumbers(*genes);
    }
}

QVariant ChemicalsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    // Titles are translated under the "UiTexts" context; section is range-checked above before it
    // indexes the title table.
    return QCoreApplication::translate("UiTexts", kChemicalColumnTitles[section]);
}

void ChemicalsModel::fill()
{
    // Returns without changing the rows while no document is set.
    if (m_document == nullptr)
        return;
    // Replaces the current rows with the freshly cross-referenced list.
    replaceRows(m_chemicals, CrossReferenceChemicals(m_document->genome()));
}

} // namespace hw::gui
