#pragma once

#include "gui/state/GeneFilter.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;

// The four filter groups of the gene list: "Gene type", "Gene sub type", "Sex dependence" and
// "Active since", one radio button per choice. The choices live in the AppState; a group shows
// only what the genome's version knows and what the chosen gene type leaves to choose, and a
// changed choice cascades through the groups after it and asks for the list to be rebuilt.
namespace hw::gui {

struct AppState;
struct FilterGroupTemplate;

class GeneFilterPanel : public QWidget {
    Q_OBJECT

public:
    GeneFilterPanel(AppState& state, QWidget* parent);

    // The filters of a freshly shown list: the first gene type and sub type the version knows,
    // "00 none" and "00 embryo". Ends by asking for a rebuild.
    void reset(GenomeVersion version);

Q_SIGNALS:
    // The list must be rebuilt with the current choices.
    void refreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group {
        QGroupBox* box = nullptr;
        QButtonGroup* buttons = nullptr;
    };

    Group makeGroup(const FilterGroupTemplate& group);
    // Checks the radio of the choice and unchecks every other one of the group.
    static void checkOnly(const Group& group, int choice);
    // Labels the first radios of a group from the catalogue, hides those it has no label for,
    // and returns the first labelled one, or -1.
    int labelFromCatalogue(const Group& group, int count, bool subtypes);

    // The cascade: each refresh runs the ones after it.
    void refreshSubtypes();
    void refreshSex();
    void refreshStage();

    void typeClicked(int choice);
    void subtypeClicked(int choice);
    void sexClicked(int choice);
    void stageClicked(int choice);

    AppState& m_state;
    GenomeVersion m_version = kGenomeV1;
    Group m_type;
    Group m_subtype;
    Group m_sex;
    Group m_stage;
};

} // namespace hw::gui
