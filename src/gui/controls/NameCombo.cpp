#include "controls/NameCombo.h"

#include <QComboBox>

namespace hw::gui {

bool FillNameCombo(QComboBox& combo, GenomeVersion version, const NameTable* table)
{
    if (!IsKnownGenomeVersion(version))
        return false;
    const auto labels = NameList(table, version);
    LimitDropDownRows(combo);
    QSignalBlocker blocker(combo);
    combo.clear();
    for (int code = 0; code < 256; ++code)
        combo.addItem(QString::fromStdString(labels[static_cast<std::size_t>(code)]), code);
    return true;
}

void LimitDropDownRows(QComboBox& combo)
{
    // A style that opens the list in place ignores the number of visible entries; this sheet
    // property asks for the drop-down that honours it.
    static const QString kDropDownSheet = QStringLiteral("QComboBox { combobox-popup: 0; }");
    combo.setMaxVisibleItems(kDropDownRows);
    if (combo.styleSheet() != kDropDownSheet)
        combo.setStyleSheet(kDropDownSheet);
}

bool FillLobeCellCombo(QComboBox& combo, GenomeVersion version, std::uint8_t lobeKind)
{
    return FillNameCombo(combo, version, LobeCellTable(lobeKind));
}

bool FillEmitterTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ)
{
    return FillNameCombo(combo, version, EmitterTissueTable(organ));
}

bool FillReceptorTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ)
{
    return FillNameCombo(combo, version, ReceptorTissueTable(organ));
}

bool FillEmitterSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                          std::uint8_t tissue)
{
    return FillNameCombo(combo, version, EmitterSiteTable(organ, tissue));
}

bool FillReceptorSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                           std::uint8_t tissue)
{
    return FillNameCombo(combo, version, ReceptorSiteTable(organ, tissue));
}

void SelectComboByte(QComboBox& combo, int value)
{
    combo.setCurrentIndex(value & 0xFF);
}

std::uint8_t ComboByte(const QComboBox& combo, std::uint8_t fallback)
{
    const int index = combo.currentIndex();
    return index < 0 ? fallback : static_cast<std::uint8_t>(index);
}

} // namespace hw::gui
