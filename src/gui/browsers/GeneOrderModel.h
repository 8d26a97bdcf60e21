#pragma once

#include "browsers/GeneRowsModel.h"

// The rows of the gene order view, one per gene in file order: "status" (a blank; the status
// picture is painted), "gene nr" (counted from 1), and the labels of the gene's type, sub type
// and sub type number.
namespace hw::gui {

// The catalogue's label, or "%02X unknown" with the byte when the genome's version lacks one.
QString GeneTypeText(GenomeVersion version, const GeneRecord& gene);
QString GeneSubtypeText(GenomeVersion version, const GeneRecord& gene);
QString GeneIdText(GenomeVersion version, const GeneRecord& gene);

class GeneOrderModel : public GeneRowsModel {
    Q_OBJECT

public:
    enum Column { StatusColumn, NumberColumn, TypeColumn, SubtypeColumn, IdColumn, ColumnCount };

    using GeneRowsModel::GeneRowsModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    int widestText(int column) const override;

protected:
    QString cellText(const GeneRecord& gene, int row, int column) const override;
    QString columnTitle(int column) const override;
};

} // namespace hw::gui
