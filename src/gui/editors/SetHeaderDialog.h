#pragma once

#include "core/genome/GeneHeaderChange.h"
#include "core/genome/GenomeVersion.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QSpinBox;

// "Set header of selected genes…": one change for the headers of every selected gene. Each of
// the four flags is a three-state box (partly checked: leave as each gene has it; checked: set;
// unchecked: clear); active since, sex dependence and, in V2, the mutation rate are each left
// alone unless their box is ticked, and then set to the value beside it. Nothing reaches a gene
// here: the caller applies change() through the document.
namespace hw::gui {

class SetHeaderDialog : public QDialog {
    Q_OBJECT

public:
    SetHeaderDialog(GenomeVersion version, std::size_t selectedGenes, QWidget* parent = nullptr);

    // The change the controls describe.
    GeneHeaderChange change() const;

private:
    std::array<QCheckBox*, 4> m_flags{};
    QCheckBox* m_setActiveSince = nullptr;
    QComboBox* m_activeSince = nullptr;
    QCheckBox* m_setSex = nullptr;
    QComboBox* m_sex = nullptr;
    QCheckBox* m_setRate = nullptr;
    QSpinBox* m_rate = nullptr;
};

} // namespace hw::gui
