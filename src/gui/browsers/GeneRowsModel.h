#pragma once

#include "genome/GeneRecord.h"
#include "genome/GenomeVersion.h"

#include <QAbstractTableModel>

#include <vector>

// The rows of a gene browser: each row points at one gene record of the open genome (the model
// never owns or copies genes) and its cells are worded from the record when they are asked for,
// so that rebuilding a list of many genes costs no text at all.
namespace hw::gui {

class GeneRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The row's gene, as `const hw::GeneRecord*`.
    static constexpr int GeneRole = Qt::UserRole;

    explicit GeneRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces every row; the genes belong to a genome of the given version.
    void setRows(std::vector<GeneRecord*> genes, GenomeVersion version);
    void clear() { setRows({}, kGenomeV1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    GenomeVersion version() const { return m_version; }
    // The row's gene, or nullptr for a row out of range.
    GeneRecord* gene(int row) const;
    // The row of a gene, or -1 when it is not listed.
    int rowOf(const GeneRecord* gene) const;
    // The gene's bytes or flags changed: its cells are worded anew.
    void rowChanged(int row);
    void allRowsChanged();
    void removeGeneRow(int row);

    // Characters of the longest text of a column, header included (every text is one line of a
    // fixed-pitch font).
    virtual int widestText(int column) const = 0;

protected:
    virtual QString cellText(const GeneRecord& gene, int row, int column) const = 0;
    virtual QString columnTitle(int column) const = 0;
    const std::vector<GeneRecord*>& genes() const { return m_genes; }

private:
    std::vector<GeneRecord*> m_genes;
    GenomeVersion m_version = kGenomeV1;
};

} // namespace hw::gui
