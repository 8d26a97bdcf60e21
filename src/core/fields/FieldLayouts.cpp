// The fields of each typed gene editor. Offsets count from the first data byte.

#include "core/fields/FieldLayout.h"
#include "core/genome/GeneRecord.h"

#include <QtGlobal>

namespace hw {
namespace {

using enum FieldKind;
using enum FieldLock;

// Choosers for the dependent lists. Each one gets the values of the fields its spec names in
// `selectors`, in that order, `selectorCount` of them, and may read only that many. This one takes
// the receptor's organ byte (offset 0) as its single value and picks the tissue table from it.
// Changing the organ therefore changes which names the tissue list offers.
const NameTable* ReceptorTissues(std::span<const std::uint8_t> organ)
{
    return ReceptorTissueTable(organ[0]);
}
// Needs two values, organ then tissue, so the receptor's site spec lists selectors {0, 1} with
// selectorCount 2. With a count of 1 there would be no value at index 1 to read. For example,
// organ byte 2 and tissue byte 5 give the table chosen by ReceptorSiteTable(2, 5).
const NameTable* ReceptorSites(std::span<const std::uint8_t> organTissue)
{
    return ReceptorSiteTable(organTissue[0], organTissue[1]);
}
// The emitter counterpart of ReceptorTissues. It is given the emitter's organ byte at offset 0 and
// asks the emitter tables, not the receptor ones. Receptors and emitters therefore keep separate
// tissue lists even for the same organ byte.
const NameTable* EmitterTissues(std::span<const std::uint8_t> organ)
{
    return EmitterTissueTable(organ[0]);
}
// Like ReceptorSites, it needs organ and tissue, offsets 0 and 1, in that order. The emitter site
// spec gives selectorCount 2 for that reason.
const NameTable* EmitterSites(std::span<const std::uint8_t> organTissue)
{
    return EmitterSiteTable(organTissue[0], organTissue[1]);
}
// Serves all three cell lists of the instinct gene. Each list passes a different lobe byte as its
// single selector value. The cell list at offset 3 has selectors {2, 0} with count 1, so it is
// given only the lobe at offset 2, and the trailing 0 is never read. The lists at offsets 1 and 5
// follow offsets 0 and 4 the same way.
const NameTable* LobeCells(std::span<const std::uint8_t> lobeKind)
{
    return LobeCellTable(lobeKind[0]);
}

// One field per line, so that the layouts read and diff as lists.
// clang-format off

// Organ genes (the brain's own organ and the body organs): five rates.
constexpr FieldSpec kOrganFields[] = {
    {.kind = Slider, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Clock rate"), .help = QT_TRANSLATE_NOOP("Fields", "How often the organ works its receptors, emitters and reactions: 0 never ... 255 the most often. Range 0 to 255.")},
    {.kind = Slider, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Repair rate"), .help = QT_TRANSLATE_NOOP("Fields", "How fast the organ heals its injuries while it has energy: 0 no repair ... 255 the fastest. Range 0 to 255.")},
    {.kind = Slider, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Life force start"), .help = QT_TRANSLATE_NOOP("Fields", "The organ's life force at birth, which injury wears away until the organ fails: 0 none ... 255 the most. Range 0 to 255.")},
    {.kind = Slider, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "Biotick start"), .help = QT_TRANSLATE_NOOP("Fields", "Where the organ's clock starts at birth, so that organs with the same clock rate need not work on the same tick. Range 0 to 255.")},
    {.kind = Slider, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "ATP damage coefficient"), .help = QT_TRANSLATE_NOOP("Fields", "How much the organ is injured when it lacks the energy (ATP) to work: 0 no harm ... 255 the most. Range 0 to 255.")},
};

// Biochemistry genes. Organ, tissue and site are the identity of receptors and emitters.

const FieldSpec kReceptorFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Organ"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .table = &ReceptorOrganNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The organ the receptor belongs to; organ, tissue and site together say what the chemical controls. Changed in advanced mode only.")},
    {.kind = DependentList, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Tissue"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .chooser = ReceptorTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The part of the organ the receptor acts on; the list depends on the organ. Changed in advanced mode only.")},
    {.kind = DependentList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Site"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .chooser = ReceptorSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The value the receptor sets from the chemical's level (a drive, a neurone, an organ's rate...); the list depends on organ and tissue. Changed in advanced mode only.")},
    {.kind = NameList, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "Chemical"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "The chemical whose concentration in the bloodstream the receptor measures (codes 00 to FF).")},
    {.kind = Slider, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Threshold"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "The concentration the chemical must pass before the receptor responds: 0 ... 255 units of concentration.")},
    {.kind = Slider, .offset = 5, .caption = QT_TRANSLATE_NOOP("Fields", "Nominal"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "The value the site rests at when the receptor gets no signal: 0 ... 255.")},
    {.kind = Slider, .offset = 6, .caption = QT_TRANSLATE_NOOP("Fields", "Gain"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "How strongly the site follows the concentration above the threshold: 0 not at all ... 255 the most. Range 0 to 255.")},
    {.kind = CheckBit, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "Output reduces when increased stimulation"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .mask = 0x01, .help = QT_TRANSLATE_NOOP("Fields", "When checked, more chemical lowers the output instead of raising it.")},
    {.kind = CheckBit, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "Digital (o/p = nominal +/- gain if signal > threshold)"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .mask = 0x02, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the output jumps to nominal plus (or minus) gain as soon as the concentration passes the threshold, instead of rising with it.")},
};

// Offset 7 carries three controls, each standing for the bits of its own mask. The check boxes for
// 0x01 (clear the source) and 0x04 (invert) sit in the chemical group. Bit 0x02 is a radio pair in
// its own "Emitter type" group: one button sets the bit and the other clears it, so exactly one of
// digital and analogue is shown as chosen. For example, byte 0x05 reads as clear source checked,
// analogue chosen and invert checked. Organ, tissue and site are locked to advanced mode; the
// chemical and the three sliders are always enabled.
const FieldSpec kEmitterFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Organ"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .table = &EmitterOrganNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The organ the emitter belongs to; organ, tissue and site together say what it reads. Changed in advanced mode only.")},
    {.kind = DependentList, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Tissue"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .chooser = EmitterTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The part of the organ the emitter reads from; the list depends on the organ. Changed in advanced mode only.")},
    {.kind = DependentList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Site"), .group = QT_TRANSLATE_NOOP("Fields", "Organ/Tissue/Site"), .chooser = EmitterSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The value the emitter reads (a drive, a neurone's output, a sense...); the list depends on organ and tissue. Changed in advanced mode only.")},
    {.kind = NameList, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "Chemical"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "The chemical the emitter releases into the bloodstream (codes 00 to FF).")},
    {.kind = Slider, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Threshold"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "The level the signal must pass before anything is released: 0 ... 255.")},
    {.kind = Slider, .offset = 5, .caption = QT_TRANSLATE_NOOP("Fields", "Sampling rate"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "How often the emitter reads its site, in biochemistry ticks: 0 or 1 every tick ... 255 once every 255 ticks (larger is slower).")},
    {.kind = Slider, .offset = 6, .caption = QT_TRANSLATE_NOOP("Fields", "Gain"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .help = QT_TRANSLATE_NOOP("Fields", "How much chemical is released for the signal: 0 none ... 255 the most. Range 0 to 255.")},
    {.kind = CheckBit, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "Clear source byte after reading"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .mask = 0x01, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the site is set back to 0 after each reading, so each signal is released once.")},
    {.kind = RadioBit, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "digital (o/p = gain if signal > threshold)"), .group = QT_TRANSLATE_NOOP("Fields", "Emitter type"), .mask = 0x02, .clearCaption = QT_TRANSLATE_NOOP("Fields", "Analogue (o/p = (signal - threshold) * gain)"), .help = QT_TRANSLATE_NOOP("Fields", "Digital: releases the gain as soon as the signal passes the threshold. Analogue: releases (signal - threshold) * gain.")},
    {.kind = CheckBit, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "Invert input signal (s = 255 - s)"), .group = QT_TRANSLATE_NOOP("Fields", "Chemical information"), .mask = 0x04, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the signal is taken as 255 minus the site's value, so a low value releases the chemical.")},
};

// An equation: amount chemical + amount chemical, then = amount chemical + amount chemical. The
// first line, the reactants, is the reaction's identity.
const FieldSpec kReactionFields[] = {
    {.kind = HexAmount, .offset = 0, .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "How many units of the first reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only.")},
    {.kind = NameList, .offset = 1, .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The first reactant: the chemical the reaction uses up. Changed in advanced mode only.")},
    {.kind = HexAmount, .offset = 2, .caption = "+", .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .lock = AdvancedMode, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How many units of the second reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only.")},
    {.kind = NameList, .offset = 3, .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The second reactant (00 none). Changed in advanced mode only.")},
    {.kind = HexAmount, .offset = 4, .caption = "=", .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .help = QT_TRANSLATE_NOOP("Fields", "How many units of the first product one reaction makes (hex, 00 to FF).")},
    {.kind = NameList, .offset = 5, .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .table = &ChemicalNames, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The first product: the chemical the reaction makes (00 none).")},
    {.kind = HexAmount, .offset = 6, .caption = "+", .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How many units of the second product one reaction makes (hex, 00 to FF).")},
    {.kind = NameList, .offset = 7, .group = QT_TRANSLATE_NOOP("Fields", "Reactants"), .table = &ChemicalNames, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The second product (00 none).")},
    {.kind = Slider, .offset = 8, .group = QT_TRANSLATE_NOOP("Fields", "Reaction rate"), .lowLabel = QT_TRANSLATE_NOOP("Fields", "slow"), .highLabel = QT_TRANSLATE_NOOP("Fields", "fast"), .help = QT_TRANSLATE_NOOP("Fields", "How fast the reaction runs while its reactants are there: slow ... fast. Range 0 to 255.")},
};

// Two bytes: offset 0 picks the chemical from ChemicalNames and is locked to advanced mode. Offset
// 1 is its amount on a plain 0..255 slider that may always be changed. Neither spec sets a group
// or `besidePrevious`, so each takes its own row with its caption as the label.
const FieldSpec kInitialConcentrationFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Chemical"), .table = &ChemicalNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The chemical put into the bloodstream when the gene switches on. Changed in advanced mode only.")},
    {.kind = Slider, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Initial concentration"), .help = QT_TRANSLATE_NOOP("Fields", "How much of the chemical: 0 none ... 255 the most. Range 0 to 255.")},
};

// Creature genes.

// The sensory neurone's "FF none" entry, how it is stored and the intensity that depends on it
// belong to the stimulus editor.
const FieldSpec kStimulusFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .table = &StimulusNames, .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "The event this gene describes (being patted, eating, hearing a word...), as the creature feels it. Changed in advanced mode, V2 only.")},
    {.kind = Slider, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Significance"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .lock = AdvancedModeV2Only, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How much the event counts when the creature learns from it: 0 not at all ... 255 the most. Range 0 to 255.")},
    {.kind = NameList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Sensory\nneurone"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .table = &SensoryEventNames, .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "The sensory neurone the event fires, or FF none. Changed in advanced mode, V2 only.")},
    {.kind = Slider, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "Intensity"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .lock = AdvancedModeV2Only, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How strongly the event fires its sensory neurone: 0 ... 255; stored as 0 when there is no neurone.")},
    {.kind = CheckBit, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Modulate using sensory signal"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .mask = 0x01, .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the neurone fires as strongly as the sense signal is, not with the fixed intensity.")},
    {.kind = CheckBit, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Add offset to neurone (eg word #)"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .mask = 0x02, .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the neurone fired is offset from the one chosen, for example by the number of the word heard.")},
    {.kind = CheckBit, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Detected even if asleep"), .group = QT_TRANSLATE_NOOP("Fields", "Stimulus"), .mask = 0x04, .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the creature notices the event while it is asleep.")},
    {.kind = NameList, .offset = 5, .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "A chemical the event releases into the bloodstream (00 none).")},
    {.kind = Slider, .offset = 6, .caption = QT_TRANSLATE_NOOP("Fields", "Amount"), .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255.")},
    {.kind = NameList, .offset = 7, .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "A chemical the event releases into the bloodstream (00 none).")},
    {.kind = Slider, .offset = 8, .caption = QT_TRANSLATE_NOOP("Fields", "Amount"), .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255.")},
    {.kind = NameList, .offset = 9, .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "A chemical the event releases into the bloodstream (00 none).")},
    {.kind = Slider, .offset = 10, .caption = QT_TRANSLATE_NOOP("Fields", "Amount"), .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255.")},
    {.kind = NameList, .offset = 11, .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "A chemical the event releases into the bloodstream (00 none).")},
    {.kind = Slider, .offset = 12, .caption = QT_TRANSLATE_NOOP("Fields", "Amount"), .group = QT_TRANSLATE_NOOP("Fields", "Cemicals emitted"), .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255.")},
};

// The offsets and lengths here must stay in step with kGenusSpeciesByte, kGenusMotherByte,
// kGenusFatherByte and kGenusMonikerLength of GenusMonikers.h, which read the same bytes for the
// family view: species at 0, mother at 1..4, father at 5..8. A Text field is zero-padded, and
// GenusMoniker stops at the first zero. A two-letter moniker "AB" is therefore stored as A, B, 0,
// 0, and an emptied moniker reads back as no parent. No field is locked, so the parents can be
// edited in any mode.
const FieldSpec kGenusFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Species"), .table = &SpeciesNames, .help = QT_TRANSLATE_NOOP("Fields", "The creature's species.")},
    {.kind = Text, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Mothers moniker"), .length = 4, .help = QT_TRANSLATE_NOOP("Fields", "The first four characters of the mother's moniker (the name that tells creatures apart); empty for a creature without a mother.")},
    {.kind = Text, .offset = 5, .caption = QT_TRANSLATE_NOOP("Fields", "Fathers moniker"), .length = 4, .help = QT_TRANSLATE_NOOP("Fields", "The first four characters of the father's moniker; empty for a creature without a father.")},
};

// Three one-byte lists covering data bytes 0..2. The species list at offset 2 is V2Only, so the
// editor of a V1 gene hides it and leaves that byte out. Only the body location is locked to
// advanced mode; the sprite type and species are always enabled.
const FieldSpec kAppearanceFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "body location"), .table = &BodyLocationNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The body part this gene shapes (head, body, legs, arms, tail). Changed in advanced mode only.")},
    {.kind = NameList, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Sprite type"), .table = &SpriteTypeNames, .help = QT_TRANSLATE_NOOP("Fields", "Which set of pictures the part is drawn with.")},
    {.kind = NameList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Species"), .table = &SpeciesNames, .versions = FieldVersions::V2Only, .help = QT_TRANSLATE_NOOP("Fields", "The species whose pictures are used for the part (V2 only).")},
};

// The pose string is a Text field of length 15, so width() gives 15 and the field covers data
// bytes 1..15 after the pose number at byte 0. Typing is limited to the fourteen characters of
// `allowed`: the ten digits, x, X, ! and ?. A shorter entry is zero-padded to 15 bytes. The pose
// number is locked to advanced mode, while the string is not.
const FieldSpec kPoseFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Pose"), .table = &PoseNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The number of the pose this gene describes. Changed in advanced mode only.")},
    {.kind = Text, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Pose string (15 characters)"), .length = 15, .allowed = "0123456789xX!?", .help = QT_TRANSLATE_NOOP("Fields", "How each body part stands in the pose, one character each: a digit 0 to 9 for its angle, x to leave it as it is, ! and ? as the game reads them.")},
};

// Nine one-byte lists over data bytes 0..8. Offset 0 names the gait and is locked to advanced
// mode. Offsets 1..8 draw on PoseNames, the table the pose gene uses for its own number, so each
// of these bytes holds a pose number and may always be changed. Adding a ninth pose would need a
// new spec at offset 9.
const FieldSpec kGaitFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Gait"), .table = &GaitNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The way of walking this gene describes. Changed in advanced mode only.")},
    {.kind = NameList, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 1"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The first pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 2"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The second pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 3"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The third pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 4"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The fourth pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 5, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 5"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The fifth pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 6, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 6"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The sixth pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 7"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The seventh pose of the walk; the creature steps through the eight poses in turn.")},
    {.kind = NameList, .offset = 8, .caption = QT_TRANSLATE_NOOP("Fields", "Pose 8"), .table = &PoseNames, .help = QT_TRANSLATE_NOOP("Fields", "The eighth pose of the walk; the creature steps through the eight poses in turn.")},
};

// Three conditions, each a lobe and a cell of that lobe.
const FieldSpec kInstinctFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "lobe"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .table = &LobeKindNames, .help = QT_TRANSLATE_NOOP("Fields", "The brain lobe of the first condition (00 none).")},
    {.kind = DependentList, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "cell"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .chooser = LobeCells, .selectors = {0, 0}, .selectorCount = 1, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The cell of that lobe that must fire for the instinct to apply; the list depends on the lobe.")},
    {.kind = NameList, .offset = 2, .caption = QT_TRANSLATE_NOOP("Fields", "lobe"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .table = &LobeKindNames, .help = QT_TRANSLATE_NOOP("Fields", "The brain lobe of the second condition (00 none).")},
    {.kind = DependentList, .offset = 3, .caption = QT_TRANSLATE_NOOP("Fields", "cell"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .chooser = LobeCells, .selectors = {2, 0}, .selectorCount = 1, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The cell of that lobe that must fire; the list depends on the lobe.")},
    {.kind = NameList, .offset = 4, .caption = QT_TRANSLATE_NOOP("Fields", "lobe"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .table = &LobeKindNames, .help = QT_TRANSLATE_NOOP("Fields", "The brain lobe of the third condition (00 none).")},
    {.kind = DependentList, .offset = 5, .caption = QT_TRANSLATE_NOOP("Fields", "cell"), .group = QT_TRANSLATE_NOOP("Fields", "Lobe/Cell condition"), .chooser = LobeCells, .selectors = {4, 0}, .selectorCount = 1, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "The cell of that lobe that must fire; the list depends on the lobe.")},
    {.kind = NameList, .offset = 6, .caption = QT_TRANSLATE_NOOP("Fields", "Creature action"), .group = QT_TRANSLATE_NOOP("Fields", "Action"), .table = &CreatureActionNames, .help = QT_TRANSLATE_NOOP("Fields", "The action the instinct teaches the creature to take while the conditions hold.")},
    {.kind = NameList, .offset = 7, .caption = QT_TRANSLATE_NOOP("Fields", "chemical (usually Reward/Punishment)"), .group = QT_TRANSLATE_NOOP("Fields", "Action"), .table = &ChemicalNames, .help = QT_TRANSLATE_NOOP("Fields", "The chemical given when the creature dreams of the action: usually Reward or Punishment.")},
    {.kind = Slider, .offset = 8, .caption = QT_TRANSLATE_NOOP("Fields", "Amount"), .group = QT_TRANSLATE_NOOP("Fields", "Action"), .lowLabel = QT_TRANSLATE_NOOP("Fields", "low"), .highLabel = QT_TRANSLATE_NOOP("Fields", "high"), .help = QT_TRANSLATE_NOOP("Fields", "How much of the chemical: low ... high. Range 0 to 255.")},
};

const FieldSpec kPigmentFields[] = {
    {.kind = NameList, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Pigment"), .table = &PigmentNames, .help = QT_TRANSLATE_NOOP("Fields", "The colour (red, green or blue) the gene changes.")},
    {.kind = Slider, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Intensity"), .help = QT_TRANSLATE_NOOP("Fields", "How much of that colour: 0 the least ... 255 the most. Range 0 to 255.")},
};

// Two sliders at offsets 0 and 1, neither with a caption group or a lock. `lowLabel` and
// `highLabel` put "low" and "high" at the ends of each slider instead of a bare scale.
const FieldSpec kPigmentBleedFields[] = {
    {.kind = Slider, .offset = 0, .caption = QT_TRANSLATE_NOOP("Fields", "Rotation"), .lowLabel = QT_TRANSLATE_NOOP("Fields", "low"), .highLabel = QT_TRANSLATE_NOOP("Fields", "high"), .help = QT_TRANSLATE_NOOP("Fields", "How far the colours are turned round into one another: low ... high. Range 0 to 255.")},
    {.kind = Slider, .offset = 1, .caption = QT_TRANSLATE_NOOP("Fields", "Swap"), .lowLabel = QT_TRANSLATE_NOOP("Fields", "low"), .highLabel = QT_TRANSLATE_NOOP("Fields", "high"), .help = QT_TRANSLATE_NOOP("Fields", "How much red and blue change places: low ... high. Range 0 to 255.")},
};

// Every header field unlocks in advanced mode only.
const FieldSpec kHeaderFields[] = {
    {.kind = NameList, .offset = kActiveSinceByte, .caption = QT_TRANSLATE_NOOP("Fields", "active since"), .name = "activeSince", .table = &LifeStageNames, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "The life stage at which the gene switches on, from embryo to senility. Changed in advanced mode only.")},
    {.kind = NameList, .offset = kFlagsByte, .caption = QT_TRANSLATE_NOOP("Fields", "Sex dependence"), .name = "sexDependence", .table = &SexNames, .mask = kFlagSexMask, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "In which sex the gene is at work: none (both), male only, female only. Changed in advanced mode only.")},
    {.kind = Slider, .offset = kMutationRateByte, .caption = QT_TRANSLATE_NOOP("Fields", "Mutation rate"), .name = "mutationRate", .lowLabel = QT_TRANSLATE_NOOP("Fields", "low"), .highLabel = QT_TRANSLATE_NOOP("Fields", "high"), .lock = AdvancedModeV2Only, .help = QT_TRANSLATE_NOOP("Fields", "How likely the gene is to mutate when it is passed on: 0 never ... 255 the most. V2 only; changed in advanced mode.")},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = QT_TRANSLATE_NOOP("Fields", "mutable"), .name = "mutable", .mask = kFlagMutable, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the gene's bytes may mutate when it is passed on. Changed in advanced mode only.")},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = QT_TRANSLATE_NOOP("Fields", "duplicatable"), .name = "duplicatable", .mask = kFlagDuplicatable, .lock = AdvancedMode, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the gene may be copied twice into the offspring. Changed in advanced mode only.")},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = QT_TRANSLATE_NOOP("Fields", "deletable"), .name = "deletable", .mask = kFlagDeletable, .lock = AdvancedMode, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the gene may be left out of the offspring. Changed in advanced mode only.")},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = QT_TRANSLATE_NOOP("Fields", "dormancy"), .name = "dormancy", .mask = kFlagDormant, .lock = AdvancedMode, .besidePrevious = true, .help = QT_TRANSLATE_NOOP("Fields", "When checked, the gene is carried and passed on but does nothing. Changed in advanced mode only.")},
};

// Uses FieldBytes::Header, so kActiveSinceByte, kFlagsByte and kMutationRateByte are positions in
// GeneRecord::header, marker included, not in the data. Its kind is None and it is not in
// kLayouts, so FindEditorLayout never returns it; GeneHeaderLayout is the way to it. The sex list
// and the four check boxes all sit on kFlagsByte, each over its own mask (kFlagSexMask,
// kFlagMutable, kFlagDuplicatable, kFlagDeletable, kFlagDormant). The mutation rate uses the
// AdvancedModeV2Only lock.
const EditorLayout kHeaderLayout{EditorKind::None, kHeaderFields, FieldBytes::Header};

// Every entry keeps the default FieldBytes::Data, so all these offsets count from the first data
// byte. Each array converts to a span of its own length; adding a spec to an array needs no count
// changed here. Each kind appears once, and FindEditorLayout returns the first match, so a second
// entry for a kind would never be found. A kind left out, such as None, has no field layout.
const EditorLayout kLayouts[] = {
    {EditorKind::Organ, kOrganFields},
    {EditorKind::Receptor, kReceptorFields},
    {EditorKind::Emitter, kEmitterFields},
    {EditorKind::Reaction, kReactionFields},
    {EditorKind::InitialConcentration, kInitialConcentrationFields},
    {EditorKind::Stimulus, kStimulusFields},
    {EditorKind::Genus, kGenusFields},
    {EditorKind::Appearance, kAppearanceFields},
    {EditorKind::Pose, kPoseFields},
    {EditorKind::Gait, kGaitFields},
    {EditorKind::Instinct, kInstinctFields},
    {EditorKind::Pigment, kPigmentFields},
    {EditorKind::PigmentBleed, kPigmentBleedFields},
};

// clang-format on

} // namespace

// A linear search over the thirteen entries of kLayouts. The pointer returned points into a static
// array, so it stays valid for the whole run and is never freed by the caller.
const EditorLayout* FindEditorLayout(EditorKind kind)
{
    for (const EditorLayout& layout : kLayouts) {
        // Only the kind is compared; the field list and the byte base come with the entry found.
        if (layout.kind == kind)
            return &layout;
    }
    // Reached for every kind kLayouts does not list, EditorKind::None among them, so callers must
    // handle nullptr before reading fields.
    return nullptr;
}

// Returns the same static layout on every call, so a caller may keep the reference for as long as
// it likes.
const EditorLayout& GeneHeaderLayout()
{
    return kHeaderLayout;
}

} // namespace hw
