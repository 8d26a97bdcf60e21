/*
 * Edits a stimulus through its layout's generic fields, then adjusts the sensory neurone byte
 * before it is written: the entry just past the sensory events is stored as FF, and FF forces the
 * written intensity to zero.
 */
#include "gui/editors/StimulusEditorDialog.h"

#include <QComboBox>

namespace hw::gui {
namespace {

constexpr std::size_t kSensoryNeuroneByte = 2;
constexpr std::size_t kIntensityByte = 3;
// No sensory neurone: stored as FF. The entry just past the sensory events means the same.
constexpr std::uint8_t kNoNeurone = 0xFF;
constexpr std::uint8_t kFirstPastSensoryEvents = 0x20;

} // namespace

StimulusEditorDialog::StimulusEditorDialog(EditorContext& context)
    : FieldEditorDialog(context, *FindEditorLayout(EditorKind::Stimulus))
{
    // The row index is the byte value itself, so the entry at FF gets the "FF none" caption.
    form().list(kSensoryNeuroneByte)->setItemText(kNoNeurone, tr("FF none"));
}

void StimulusEditorDialog::adjustWrites(FieldWrites& writes)
{
    const auto neurone = writes.find(kSensoryNeuroneByte);
    if (neurone == writes.end())
        return;
    std::uint8_t& value = neurone->second[0];
    if (value == kFirstPastSensoryEvents)
        value = kNoNeurone;
    // Because 0x20 has just become FF, this check covers both ways of choosing no neurone; the
    // intensity is zeroed only if it is being written too.
    if (value == kNoNeurone) {
        if (auto intensity = writes.find(kIntensityByte); intensity != writes.end())
            intensity->second[0] = 0;
    }
}

} // namespace hw::gui
