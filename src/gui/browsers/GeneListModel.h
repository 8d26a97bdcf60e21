#pragma once

#include "core/genome/GeneRecord.h"
#include "core/genome/GenomeVersion.h"
#include "gui/state/GeneFilter.h"

#include <QAbstractTableModel>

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
QString GeneHeaderCell(const GeneRecord& gene, GenomeVersion version);
int GeneHeaderCellLength(GenomeVersion version);
// "0A FF 00 ": two hex digits and a blank per data byte; empty for a gene without data.
QString GeneDataText(const GeneRecord& gene);
int GeneDataTextLength(const GeneRecord& gene);

class GeneListModel : public QAbstractTableModel {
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

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cells of the genome's rows, worded by them.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The genome's titles; in the TextLengthRole of "gene data" and of "description", the
    // longest text of the listed genes.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Whether the genome's row belongs in the list; notes its widths when it does.
    bool listed(int sourceRow) const;
    // Where the genome's row belongs among the listed rows (its row when it is listed).
    std::size_t placeOf(std::uint32_t key, int sourceRow) const;
    // The list row of the genome's row, or -1.
    int listRowOf(int sourceRow) const;

    // Every row of the genome chosen and put in order anew.
    void chooseRows();
    void chooseRowsAnew();
    // Single rows joining and leaving the list, announced to the views.
    void insertListed(int sourceRow);
    void removeListRows(std::vector<int> listRows);
    // The listed row whose sort key or chain index changed moves to its place among the rest.
    void moveToItsPlace(int listRow);

    // The genome's rows changed: the list follows, with the smallest announcement that says so.
    void follow();
    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceRowMoved(int from, int to);
    void sourceRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    GeneRowsModel& m_genes;
    const GeneFilter& m_filter;
    std::string m_find;
    // The sort key of every row of the genome, so that placing a row compares small numbers
    // instead of reading two gene records for each comparison.
    std::vector<std::uint32_t> m_keys;
    // The genome's rows that are listed, in list order: by sort key, then in chain order. The
    // order is kept here, by the rows that come, go and change, rather than sorted anew by a
    // general filter model: choosing the list is a pass over the genome and a counting sort.
    std::vector<int> m_rows;
    // The most data bytes shown of a gene that joined the list since the list was last chosen
    // anew, noted while choosing (which reads each gene once, in file order) so that fitting
    // the columns need not visit every listed row in sorted order. Genes that leave the list do
    // not make it smaller until the list is chosen anew.
    mutable std::size_t m_widestData = 0;
    // The same for the description's words.
    mutable int m_widestDescription = 0;
};

} // namespace hw::gui
