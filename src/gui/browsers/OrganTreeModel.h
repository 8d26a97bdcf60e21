#pragma once

#include "core/genome/GeneRecord.h"
#include "gui/document/GenomeDocument.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <vector>

// The organs of the open V2 genome as a tree: at the top the genes before the first organ gene
// under a heading of their own, then one row per organ gene (its number, kind, id and rates),
// holding the receptor, emitter and reaction genes that act in it. The tree follows the
// document: after any change of the genes it is worked out again from the chain, and rows that
// stay (the same gene) keep their selection and whether they are expanded. A V1 genome, which
// has no organs, gives an empty tree.
namespace hw::gui {

class OrganTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // The row's gene, as `const hw::GeneRecord*` (nullptr for the heading).
    static constexpr int GeneRole = Qt::UserRole;

    enum Column { NumberColumn, GeneColumn, OrganIdColumn, OrganDataColumn, ColumnCount };

    explicit OrganTreeModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    void setDocument(GenomeDocument* document);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The place in the chain of the row's gene; nothing for the heading or an invalid index.
    std::optional<std::size_t> chainIndex(const QModelIndex& index) const;
    // The row of the gene at a place of the chain (column 0), or an invalid index when the tree
    // does not show it.
    QModelIndex indexOfChainIndex(std::size_t chainIndex) const;
    // True for the heading over the genes before the first organ.
    bool isHeading(const QModelIndex& index) const;
    // The genes of the tree in the order it shows them (the heading's, then each organ gene
    // followed by its genes): a part of the chain, in chain order.
    std::vector<std::size_t> shownOrder() const;

private:
    struct Node {
        std::size_t index = 0;                // place in the chain
        const GeneRecord* identity = nullptr; // tells the gene apart across changes; not read
    };
    struct Top {
        std::optional<Node> organ; // nothing: the heading
        std::vector<Node> genes;
    };

    // Works the tree out again, keeping the rows of the genes that stay.
    void rebuild();
    // Sets m_tops and m_places from the chain.
    void build();
    const Node* node(const QModelIndex& index) const;
    const GeneRecord* geneAt(const Node& node) const;
    QString text(const Node& node, bool organ, int column) const;

    QPointer<GenomeDocument> m_document;
    QList<QMetaObject::Connection> m_connections;
    std::vector<Top> m_tops;
    // For each place of the chain: its top row and its row under it (-1 for the top row itself),
    // or {-1, -1} when the tree does not show the gene.
    std::vector<std::pair<int, int>> m_places;
};

} // namespace hw::gui
