#pragma once

#include "gui/browsers/GeneBrowser.h"

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

// The genes in file order, the order in which they are saved: every gene has a row, and the
// selected gene can be edited, deleted, or moved up or down by 1, 10 or 100 places.
namespace hw::gui {

class GeneOrderPanel : public GeneBrowser {
    Q_OBJECT

public:
    GeneOrderPanel(AppState& state, GeneRowsModel& genes, QWidget* parent);

    void shownWithDocument() override;

protected:
    int rowOf(std::size_t chainIndex) const override;
    void selectedRowChanged() override;
    void rowsChanged() override;
    void applyFind(const QString& text) override;

private:
    struct MoveButton {
        QPushButton* button = nullptr;
        int places = 0; // negative: up
    };

    QPushButton* makeButton(const QString& text, const char* name);
    QGroupBox* makeStatistics();
    // Hides the rows whose genes do not match the find text; shows every row without one.
    void hideUnmatchedRows();
    // Enables each move button when the selected gene has a row to go to.
    void applyMoveRules();
    void editClicked();
    void moveClicked(const MoveButton& move);

    QLabel* m_version = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    std::array<MoveButton, 6> m_moves;
    std::string m_findText;
    bool m_rowsHidden = false; // some rows may be hidden by a find
};

} // namespace hw::gui
