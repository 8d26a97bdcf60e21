#pragma once

#include "browsers/GeneFilter.h"
#include "genome/GeneRecord.h"
#include "genome/GenomeVersion.h"

#include <QSortFilterProxyModel>

#include <cstdint>
#include <string>
#include <vector>

// The gene list by type over the genome's rows: the genes that pass the four filter groups,
// sorted by gene type, sub type and sub type number (genes of the same kind and number in chain
// order), in five columns: "status", "gene header", "gene data", "caption" and "description"
// (which the view shows after the status). While a find text is set, the list holds every gene
// whose searchable text contains it, whatever the filter groups choose. Being a filter over the
// genome's rows, it follows every change of the genome: a gene edited, selected or deselected
// out of the filter leaves the list, one edited into it joins it in its place.
namespace hw::gui {

class GeneRowsModel;

// Data bytes shown in the "gene data" cell; no catalogue kind has more than 256, longer genes
// come only from damaged files and show their first bytes.
inline constexpr std::size_t kShownDataBytes = 682;

// "gene 01 02 05 00 00 03" and, in V2, the mutation rate: " 80".
QString GeneHeaderText(const GeneRecord& gene, GenomeVersion version);
int GeneHeaderTextLength(GenomeVersion version);
// "0A FF 00 ": two hex digits and a blank per data byte; empty for a gene without data.
QString GeneDataText(const GeneRecord& gene);
int GeneDataTextLength(const GeneRecord& gene);

class GeneListModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum Column {
        StatusColumn,
        HeaderColumn,
        DataColumn,
        CaptionColumn,
        DescriptionColumn,
        ColumnCount
    };

    // Lists the rows of `genes` that pass `filter`, which the caller keeps and changes.
    GeneListModel(GeneRowsModel& genes, const GeneFilter& filter, QObject* parent = nullptr);

    // The filter choices changed: the list is chosen anew.
    void filterChanged();
    // Lists the genes that match `text` (GeneMatchesFind) instead of those the filter groups
    // choose; an empty text gives the filter groups back.
    void setFindText(const QString& text);
    bool finding() const { return !m_find.empty(); }

    // The row's gene, or nullptr.
    const GeneRecord* gene(int row) const;
    // The row of a gene, or -1 when it is not listed.
    int rowOf(const GeneRecord* gene) const;
    // The row of the gene at a place of the chain, or -1 when it is not listed.
    int rowOfChainIndex(std::size_t chainIndex) const;
    // The chain index of the row's gene.
    std::size_t chainIndex(int row) const;

    // In the header's TextLengthRole of "gene data" and of "description", the longest text of
    // the listed genes.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Keeps m_keys in step with the genome's rows, ahead of the filter's own handling of them.
    void followKeys();
    void readKeys(int first, int last);

    GeneRowsModel& m_genes;
    const GeneFilter& m_filter;
    std::string m_find;
    // The sort key of every row of the genome, so that sorting compares small numbers side by
    // side instead of reading two gene records for each comparison.
    std::vector<std::uint32_t> m_keys;
    // The most data bytes shown of a gene that passed the filter since the list was last chosen
    // anew, noted while filtering (which reads each gene once, in file order) so that fitting
    // the columns need not visit every listed row in sorted order. Genes that leave the list do
    // not make it smaller until the list is chosen anew.
    mutable std::size_t m_widestData = 0;
    // The same for the description's words.
    mutable int m_widestDescription = 0;
};

} // namespace hw::gui
