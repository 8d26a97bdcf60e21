#pragma once

#include "core/chemistry/ChemicalCrossReference.h"
#include "gui/controls/RowReplacingModel.h"

#include <QPointer>

#include <cstddef>
#include <vector>

// One row per chemical that a gene of the open genome refers to (CrossReferenceChemicals): its
// name, half-life and initial concentration, and the genes that emit it, sense it, use or make
// it in reactions, and reward or punish with it, by their places in the chain (counted from 1).
// The rows follow the document's changes.
namespace hw::gui {

class GenomeDocument;

class ChemicalsModel : public RowReplacingModel {
    Q_OBJECT

public:
    enum Column {
        ChemicalColumn,
        HalfLifeColumn,
        InitialColumn,
        EmittersColumn,
        ReceptorsColumn,
        ReactionsColumn,
        InstinctsColumn,
        StimuliColumn,
        ColumnCount
    };
    // The genes of a cell, by their places in the chain (a list of qulonglong); none for the
    // name, half-life and initial concentration.
    static constexpr int GenesRole = Qt::UserRole;

    ChemicalsModel(GenomeDocument& document, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The genes of a cell, in chain order.
    const std::vector<std::size_t>* genesAt(const QModelIndex& index) const;

private:
    void fill();

    QPointer<GenomeDocument> m_document;
    std::vector<ChemicalEntry> m_chemicals;
};

} // namespace hw::gui
