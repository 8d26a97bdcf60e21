#pragma once

#include "gui/browsers/GeneBrowser.h"

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

// The third view of a V2 genome, "List by organ": the organ tree (OrganTreeModel) with the
// buttons that edit, delete, select, deselect and move the chosen gene. A move goes past the
// gene shown before or after it in the tree, so a first gene moved up goes into the organ
// above, and the status bar says when a move changed the organ a gene acts in.
namespace hw::gui {

class OrganTreeModel;

class OrganTreeBrowser : public GeneBrowser {
    Q_OBJECT

public:
    OrganTreeBrowser(AppState& state, GeneRowsModel& genes, QWidget* parent);

    void shownWithDocument() override;
    bool showGene(std::size_t chainIndex) override;

    QTreeView* tree() const { return m_tree; }
    // The chosen row's place in the chain, or nothing (no row, or the heading).
    std::optional<std::size_t> chosenGene() const;

protected:
    int rowOf(std::size_t chainIndex) const override;
    void historyRestored(qsizetype focus) override;

private:
    QPushButton* makeButton(const char* text, const char* name);
    void choose(const QModelIndex& index);
    void chosenChanged();
    void applyEnablingRules();
    void editClicked();
    void deleteClicked();
    void selectClicked(bool select);
    // Moves the chosen gene past the gene shown `step` rows away (-1 up, 1 down).
    void moveClicked(int step);
    // The places the tree shows, and where the chosen gene stands among them.
    std::optional<std::size_t> shownPlace(const std::vector<std::size_t>& order) const;

    OrganTreeModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QLabel* m_organs = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_deselect = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
};

} // namespace hw::gui
