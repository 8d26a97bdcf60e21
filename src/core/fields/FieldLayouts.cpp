// The fields of each typed gene editor. Offsets count from the first data byte.

#include "core/fields/FieldLayout.h"
#include "core/genome/GeneRecord.h"

namespace hw {
namespace {

using enum FieldKind;
using enum FieldLock;

const NameTable* ReceptorTissues(std::span<const std::uint8_t> organ)
{
    return ReceptorTissueTable(organ[0]);
}
const NameTable* ReceptorSites(std::span<const std::uint8_t> organTissue)
{
    return ReceptorSiteTable(organTissue[0], organTissue[1]);
}
const NameTable* EmitterTissues(std::span<const std::uint8_t> organ)
{
    return EmitterTissueTable(organ[0]);
}
const NameTable* EmitterSites(std::span<const std::uint8_t> organTissue)
{
    return EmitterSiteTable(organTissue[0], organTissue[1]);
}
const NameTable* LobeCells(std::span<const std::uint8_t> lobeKind)
{
    return LobeCellTable(lobeKind[0]);
}

// One field per line, so that the layouts read and diff as lists.
// clang-format off

// Organ genes (the brain's own organ and the body organs): five rates.
constexpr FieldSpec kOrganFields[] = {
    {.kind = Slider, .offset = 0, .caption = "Clock rate", .help = "How often the organ works its receptors, emitters and reactions: 0 never ... 255 the most often. Range 0 to 255."},
    {.kind = Slider, .offset = 1, .caption = "Repair rate", .help = "How fast the organ heals its injuries while it has energy: 0 no repair ... 255 the fastest. Range 0 to 255."},
    {.kind = Slider, .offset = 2, .caption = "Life force start", .help = "The organ's life force at birth, which injury wears away until the organ fails: 0 none ... 255 the most. Range 0 to 255."},
    {.kind = Slider, .offset = 3, .caption = "Biotick start", .help = "Where the organ's clock starts at birth, so that organs with the same clock rate need not work on the same tick. Range 0 to 255."},
    {.kind = Slider, .offset = 4, .caption = "ATP damage coefficient", .help = "How much the organ is injured when it lacks the energy (ATP) to work: 0 no harm ... 255 the most. Range 0 to 255."},
};

// Biochemistry genes. Organ, tissue and site are the identity of receptors and emitters.

const FieldSpec kReceptorFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Organ", .group = "Organ/Tissue/Site", .table = &ReceptorOrganNames, .lock = AdvancedMode, .help = "The organ the receptor belongs to; organ, tissue and site together say what the chemical controls. Changed in advanced mode only."},
    {.kind = DependentList, .offset = 1, .caption = "Tissue", .group = "Organ/Tissue/Site", .chooser = ReceptorTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode, .help = "The part of the organ the receptor acts on; the list depends on the organ. Changed in advanced mode only."},
    {.kind = DependentList, .offset = 2, .caption = "Site", .group = "Organ/Tissue/Site", .chooser = ReceptorSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode, .help = "The value the receptor sets from the chemical's level (a drive, a neurone, an organ's rate...); the list depends on organ and tissue. Changed in advanced mode only."},
    {.kind = NameList, .offset = 3, .caption = "Chemical", .group = "Chemical information", .table = &ChemicalNames, .help = "The chemical whose concentration in the bloodstream the receptor measures (codes 00 to FF)."},
    {.kind = Slider, .offset = 4, .caption = "Threshold", .group = "Chemical information", .help = "The concentration the chemical must pass before the receptor responds: 0 ... 255 units of concentration."},
    {.kind = Slider, .offset = 5, .caption = "Nominal", .group = "Chemical information", .help = "The value the site rests at when the receptor gets no signal: 0 ... 255."},
    {.kind = Slider, .offset = 6, .caption = "Gain", .group = "Chemical information", .help = "How strongly the site follows the concentration above the threshold: 0 not at all ... 255 the most. Range 0 to 255."},
    {.kind = CheckBit, .offset = 7, .caption = "Output reduces when increased stimulation", .group = "Chemical information", .mask = 0x01, .help = "When checked, more chemical lowers the output instead of raising it."},
    {.kind = CheckBit, .offset = 7, .caption = "Digital (o/p = nominal +/- gain if signal > threshold)", .group = "Chemical information", .mask = 0x02, .help = "When checked, the output jumps to nominal plus (or minus) gain as soon as the concentration passes the threshold, instead of rising with it."},
};

const FieldSpec kEmitterFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Organ", .group = "Organ/Tissue/Site", .table = &EmitterOrganNames, .lock = AdvancedMode, .help = "The organ the emitter belongs to; organ, tissue and site together say what it reads. Changed in advanced mode only."},
    {.kind = DependentList, .offset = 1, .caption = "Tissue", .group = "Organ/Tissue/Site", .chooser = EmitterTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode, .help = "The part of the organ the emitter reads from; the list depends on the organ. Changed in advanced mode only."},
    {.kind = DependentList, .offset = 2, .caption = "Site", .group = "Organ/Tissue/Site", .chooser = EmitterSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode, .help = "The value the emitter reads (a drive, a neurone's output, a sense...); the list depends on organ and tissue. Changed in advanced mode only."},
    {.kind = NameList, .offset = 3, .caption = "Chemical", .group = "Chemical information", .table = &ChemicalNames, .help = "The chemical the emitter releases into the bloodstream (codes 00 to FF)."},
    {.kind = Slider, .offset = 4, .caption = "Threshold", .group = "Chemical information", .help = "The level the signal must pass before anything is released: 0 ... 255."},
    {.kind = Slider, .offset = 5, .caption = "Sampling rate", .group = "Chemical information", .help = "How often the emitter reads its site, in biochemistry ticks: 0 or 1 every tick ... 255 once every 255 ticks (larger is slower)."},
    {.kind = Slider, .offset = 6, .caption = "Gain", .group = "Chemical information", .help = "How much chemical is released for the signal: 0 none ... 255 the most. Range 0 to 255."},
    {.kind = CheckBit, .offset = 7, .caption = "Clear source byte after reading", .group = "Chemical information", .mask = 0x01, .help = "When checked, the site is set back to 0 after each reading, so each signal is released once."},
    {.kind = RadioBit, .offset = 7, .caption = "digital (o/p = gain if signal > threshold)", .group = "Emitter type", .mask = 0x02, .clearCaption = "Analogue (o/p = (signal - threshold) * gain)", .help = "Digital: releases the gain as soon as the signal passes the threshold. Analogue: releases (signal - threshold) * gain."},
    {.kind = CheckBit, .offset = 7, .caption = "Invert input signal (s = 255 - s)", .group = "Chemical information", .mask = 0x04, .help = "When checked, the signal is taken as 255 minus the site's value, so a low value releases the chemical."},
};

// An equation: amount chemical + amount chemical, then = amount chemical + amount chemical. The
// first line, the reactants, is the reaction's identity.
const FieldSpec kReactionFields[] = {
    {.kind = HexAmount, .offset = 0, .group = "Reactants", .lock = AdvancedMode, .help = "How many units of the first reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only."},
    {.kind = NameList, .offset = 1, .group = "Reactants", .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true, .help = "The first reactant: the chemical the reaction uses up. Changed in advanced mode only."},
    {.kind = HexAmount, .offset = 2, .caption = "+", .group = "Reactants", .lock = AdvancedMode, .besidePrevious = true, .help = "How many units of the second reactant one reaction uses (hex, 00 to FF). Changed in advanced mode only."},
    {.kind = NameList, .offset = 3, .group = "Reactants", .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true, .help = "The second reactant (00 none). Changed in advanced mode only."},
    {.kind = HexAmount, .offset = 4, .caption = "=", .group = "Reactants", .help = "How many units of the first product one reaction makes (hex, 00 to FF)."},
    {.kind = NameList, .offset = 5, .group = "Reactants", .table = &ChemicalNames, .besidePrevious = true, .help = "The first product: the chemical the reaction makes (00 none)."},
    {.kind = HexAmount, .offset = 6, .caption = "+", .group = "Reactants", .besidePrevious = true, .help = "How many units of the second product one reaction makes (hex, 00 to FF)."},
    {.kind = NameList, .offset = 7, .group = "Reactants", .table = &ChemicalNames, .besidePrevious = true, .help = "The second product (00 none)."},
    {.kind = Slider, .offset = 8, .group = "Reaction rate", .lowLabel = "slow", .highLabel = "fast", .help = "How fast the reaction runs while its reactants are there: slow ... fast. Range 0 to 255."},
};

const FieldSpec kInitialConcentrationFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Chemical", .table = &ChemicalNames, .lock = AdvancedMode, .help = "The chemical put into the bloodstream when the gene switches on. Changed in advanced mode only."},
    {.kind = Slider, .offset = 1, .caption = "Initial concentration", .help = "How much of the chemical: 0 none ... 255 the most. Range 0 to 255."},
};

// Creature genes.

// The sensory neurone's "FF none" entry, how it is stored and the intensity that depends on it
// belong to the stimulus editor.
const FieldSpec kStimulusFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Stimulus", .group = "Stimulus", .table = &StimulusNames, .lock = AdvancedModeV2Only, .help = "The event this gene describes (being patted, eating, hearing a word...), as the creature feels it. Changed in advanced mode, V2 only."},
    {.kind = Slider, .offset = 1, .caption = "Significance", .group = "Stimulus", .lock = AdvancedModeV2Only, .besidePrevious = true, .help = "How much the event counts when the creature learns from it: 0 not at all ... 255 the most. Range 0 to 255."},
    {.kind = NameList, .offset = 2, .caption = "Sensory\nneurone", .group = "Stimulus", .table = &SensoryEventNames, .lock = AdvancedModeV2Only, .help = "The sensory neurone the event fires, or FF none. Changed in advanced mode, V2 only."},
    {.kind = Slider, .offset = 3, .caption = "Intensity", .group = "Stimulus", .lock = AdvancedModeV2Only, .besidePrevious = true, .help = "How strongly the event fires its sensory neurone: 0 ... 255; stored as 0 when there is no neurone."},
    {.kind = CheckBit, .offset = 4, .caption = "Modulate using sensory signal", .group = "Stimulus", .mask = 0x01, .lock = AdvancedModeV2Only, .help = "When checked, the neurone fires as strongly as the sense signal is, not with the fixed intensity."},
    {.kind = CheckBit, .offset = 4, .caption = "Add offset to neurone (eg word #)", .group = "Stimulus", .mask = 0x02, .lock = AdvancedModeV2Only, .help = "When checked, the neurone fired is offset from the one chosen, for example by the number of the word heard."},
    {.kind = CheckBit, .offset = 4, .caption = "Detected even if asleep", .group = "Stimulus", .mask = 0x04, .lock = AdvancedModeV2Only, .help = "When checked, the creature notices the event while it is asleep."},
    {.kind = NameList, .offset = 5, .group = "Cemicals emitted", .table = &ChemicalNames, .help = "A chemical the event releases into the bloodstream (00 none)."},
    {.kind = Slider, .offset = 6, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true, .help = "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255."},
    {.kind = NameList, .offset = 7, .group = "Cemicals emitted", .table = &ChemicalNames, .help = "A chemical the event releases into the bloodstream (00 none)."},
    {.kind = Slider, .offset = 8, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true, .help = "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255."},
    {.kind = NameList, .offset = 9, .group = "Cemicals emitted", .table = &ChemicalNames, .help = "A chemical the event releases into the bloodstream (00 none)."},
    {.kind = Slider, .offset = 10, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true, .help = "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255."},
    {.kind = NameList, .offset = 11, .group = "Cemicals emitted", .table = &ChemicalNames, .help = "A chemical the event releases into the bloodstream (00 none)."},
    {.kind = Slider, .offset = 12, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true, .help = "How much of that chemical the event releases: 0 none ... 255 the most. Range 0 to 255."},
};

const FieldSpec kGenusFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Species", .table = &SpeciesNames, .help = "The creature's species."},
    {.kind = Text, .offset = 1, .caption = "Mothers moniker", .length = 4, .help = "The first four characters of the mother's moniker (the name that tells creatures apart); empty for a creature without a mother."},
    {.kind = Text, .offset = 5, .caption = "Fathers moniker", .length = 4, .help = "The first four characters of the father's moniker; empty for a creature without a father."},
};

const FieldSpec kAppearanceFields[] = {
    {.kind = NameList, .offset = 0, .caption = "body location", .table = &BodyLocationNames, .lock = AdvancedMode, .help = "The body part this gene shapes (head, body, legs, arms, tail). Changed in advanced mode only."},
    {.kind = NameList, .offset = 1, .caption = "Sprite type", .table = &SpriteTypeNames, .help = "Which set of pictures the part is drawn with."},
    {.kind = NameList, .offset = 2, .caption = "Species", .table = &SpeciesNames, .versions = FieldVersions::V2Only, .help = "The species whose pictures are used for the part (V2 only)."},
};

const FieldSpec kPoseFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Pose", .table = &PoseNames, .lock = AdvancedMode, .help = "The number of the pose this gene describes. Changed in advanced mode only."},
    {.kind = Text, .offset = 1, .caption = "Pose string (15 characters)", .length = 15, .allowed = "0123456789xX!?", .help = "How each body part stands in the pose, one character each: a digit 0 to 9 for its angle, x to leave it as it is, ! and ? as the game reads them."},
};

const FieldSpec kGaitFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Gait", .table = &GaitNames, .lock = AdvancedMode, .help = "The way of walking this gene describes. Changed in advanced mode only."},
    {.kind = NameList, .offset = 1, .caption = "Pose 1", .table = &PoseNames, .help = "The first pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 2, .caption = "Pose 2", .table = &PoseNames, .help = "The second pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 3, .caption = "Pose 3", .table = &PoseNames, .help = "The third pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 4, .caption = "Pose 4", .table = &PoseNames, .help = "The fourth pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 5, .caption = "Pose 5", .table = &PoseNames, .help = "The fifth pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 6, .caption = "Pose 6", .table = &PoseNames, .help = "The sixth pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 7, .caption = "Pose 7", .table = &PoseNames, .help = "The seventh pose of the walk; the creature steps through the eight poses in turn."},
    {.kind = NameList, .offset = 8, .caption = "Pose 8", .table = &PoseNames, .help = "The eighth pose of the walk; the creature steps through the eight poses in turn."},
};

// Three conditions, each a lobe and a cell of that lobe.
const FieldSpec kInstinctFields[] = {
    {.kind = NameList, .offset = 0, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames, .help = "The brain lobe of the first condition (00 none)."},
    {.kind = DependentList, .offset = 1, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {0, 0}, .selectorCount = 1, .besidePrevious = true, .help = "The cell of that lobe that must fire for the instinct to apply; the list depends on the lobe."},
    {.kind = NameList, .offset = 2, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames, .help = "The brain lobe of the second condition (00 none)."},
    {.kind = DependentList, .offset = 3, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {2, 0}, .selectorCount = 1, .besidePrevious = true, .help = "The cell of that lobe that must fire; the list depends on the lobe."},
    {.kind = NameList, .offset = 4, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames, .help = "The brain lobe of the third condition (00 none)."},
    {.kind = DependentList, .offset = 5, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {4, 0}, .selectorCount = 1, .besidePrevious = true, .help = "The cell of that lobe that must fire; the list depends on the lobe."},
    {.kind = NameList, .offset = 6, .caption = "Creature action", .group = "Action", .table = &CreatureActionNames, .help = "The action the instinct teaches the creature to take while the conditions hold."},
    {.kind = NameList, .offset = 7, .caption = "chemical (usually Reward/Punishment)", .group = "Action", .table = &ChemicalNames, .help = "The chemical given when the creature dreams of the action: usually Reward or Punishment."},
    {.kind = Slider, .offset = 8, .caption = "Amount", .group = "Action", .lowLabel = "low", .highLabel = "high", .help = "How much of the chemical: low ... high. Range 0 to 255."},
};

const FieldSpec kPigmentFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Pigment", .table = &PigmentNames, .help = "The colour (red, green or blue) the gene changes."},
    {.kind = Slider, .offset = 1, .caption = "Intensity", .help = "How much of that colour: 0 the least ... 255 the most. Range 0 to 255."},
};

const FieldSpec kPigmentBleedFields[] = {
    {.kind = Slider, .offset = 0, .caption = "Rotation", .lowLabel = "low", .highLabel = "high", .help = "How far the colours are turned round into one another: low ... high. Range 0 to 255."},
    {.kind = Slider, .offset = 1, .caption = "Swap", .lowLabel = "low", .highLabel = "high", .help = "How much red and blue change places: low ... high. Range 0 to 255."},
};

// Every header field unlocks in advanced mode only.
const FieldSpec kHeaderFields[] = {
    {.kind = NameList, .offset = kActiveSinceByte, .caption = "active since", .name = "activeSince", .table = &LifeStageNames, .lock = AdvancedMode, .help = "The life stage at which the gene switches on, from embryo to senility. Changed in advanced mode only."},
    {.kind = NameList, .offset = kFlagsByte, .caption = "Sex dependence", .name = "sexDependence", .table = &SexNames, .mask = kFlagSexMask, .lock = AdvancedMode, .help = "In which sex the gene is at work: none (both), male only, female only. Changed in advanced mode only."},
    {.kind = Slider, .offset = kMutationRateByte, .caption = "Mutation rate", .name = "mutationRate", .lowLabel = "low", .highLabel = "high", .lock = AdvancedModeV2Only, .help = "How likely the gene is to mutate when it is passed on: 0 never ... 255 the most. V2 only; changed in advanced mode."},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "mutable", .name = "mutable", .mask = kFlagMutable, .lock = AdvancedMode, .help = "When checked, the gene's bytes may mutate when it is passed on. Changed in advanced mode only."},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "duplicatable", .name = "duplicatable", .mask = kFlagDuplicatable, .lock = AdvancedMode, .besidePrevious = true, .help = "When checked, the gene may be copied twice into the offspring. Changed in advanced mode only."},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "deletable", .name = "deletable", .mask = kFlagDeletable, .lock = AdvancedMode, .help = "When checked, the gene may be left out of the offspring. Changed in advanced mode only."},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "dormancy", .name = "dormancy", .mask = kFlagDormant, .lock = AdvancedMode, .besidePrevious = true, .help = "When checked, the gene is carried and passed on but does nothing. Changed in advanced mode only."},
};

const EditorLayout kHeaderLayout{EditorKind::None, kHeaderFields, FieldBytes::Header};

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

const EditorLayout* FindEditorLayout(EditorKind kind)
{
    for (const EditorLayout& layout : kLayouts) {
        if (layout.kind == kind)
            return &layout;
    }
    return nullptr;
}

const EditorLayout& GeneHeaderLayout()
{
    return kHeaderLayout;
}

} // namespace hw
