#pragma once

#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneListModel.h"

#include <memory>

class QLabel;
class QPushButton;

// The gene list by type: the genes that pass the four filter groups, sorted by gene type, sub
// type and sub type number, with statistics and the buttons that edit, delete, create, copy,
// select, export and import genes.
namespace hw::gui {

class GeneFilterPanel;

class GeneListPanel : public GeneBrowser {
    Q_OBJECT

public:
    GeneListPanel(AppState& state, GeneRowsModel& genes, QWidget* parent);

    // Resets the filters to the first gene type and sub type of the genome's version, "00 none"
    // and "00 embryo", and lists the genes they choose.
    void shownWithDocument() override;

protected:
    int rowOf(std::size_t chainIndex) const override;
    void rowsChanged() override;
    void applyFind(const QString& text) override;

private:
    // The filter choices changed: lists the genes they choose and selects the first.
    void filterChanged();
    QPushButton* makeButton(const QString& text, const char* name, int width);
    void makeStatistics();

    void applyEnablingRules();
    void enableExport();

    void editClicked();
    void newClicked();
    void copyClicked();
    // Runs the editor of a gene made by "New gene" or "Copy gene" and adds it when confirmed.
    void addCreatedGene(std::unique_ptr<GeneRecord> gene, const QString& stepName);
    void selectClicked(bool select);
    void selectAllClicked(bool select);
    void exportClicked();
    void importClicked();

    GeneListModel m_list;
    GeneFilterPanel* m_filters = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_inCategory = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_deselect = nullptr;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_deselectAll = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
};

} // namespace hw::gui
