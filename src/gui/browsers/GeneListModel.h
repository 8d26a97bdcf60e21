#pragma once

#include "browsers/GeneRowsModel.h"

// The rows of the gene list: "status" (a blank; the status picture is painted), "gene header"
// (the marker and the header bytes in hex) and "gene data" (every data byte in hex).
namespace hw::gui {

// Data bytes shown in the "gene data" cell; no catalogue kind has more than 256, longer genes
// come only from damaged files and show their first bytes.
inline constexpr std::size_t kShownDataBytes = 682;

// "gene 01 02 05 00 00 03" and, in V2, the mutation rate: " 80".
QString GeneHeaderText(const GeneRecord& gene, GenomeVersion version);
// "0A FF 00 ": two hex digits and a blank per data byte; empty for a gene without data.
QString GeneDataText(const GeneRecord& gene);

class GeneListModel : public GeneRowsModel {
    Q_OBJECT

public:
    enum Column { StatusColumn, HeaderColumn, DataColumn, ColumnCount };

    using GeneRowsModel::GeneRowsModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    int widestText(int column) const override;

protected:
    QString cellText(const GeneRecord& gene, int row, int column) const override;
    QString columnTitle(int column) const override;
};

} // namespace hw::gui
