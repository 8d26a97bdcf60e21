// The fields of each typed gene editor. Offsets count from the first data byte.

#include "editors/FieldLayout.h"
#include "genome/GeneRecord.h"

namespace hw {
namespace {

using enum FieldKind;
using enum FieldLock;

// Chooser for the receptor Tissue list: it reads organ[0], the organ byte, and returns that
// organ's tissue table. It needs at least one byte, matching the field's selectorCount of 1.
const NameTable* ReceptorTissues(std::span<const std::uint8_t> organ)
{
    // The table may be null for an organ the tables do not cover; the pointer is passed on as it
    // is.
    return ReceptorTissueTable(organ[0]);
}
// Chooser for the receptor Site list: it reads two bytes, organ then tissue, matching the Site
// field's selectors {0, 1} and selectorCount 2, so the span must hold both.
const NameTable* ReceptorSites(std::span<const std::uint8_t> organTissue)
{
    // The order of the arguments matters: organ first, then tissue, as the selectors list them.
    return ReceptorSiteTable(organTissue[0], organTissue[1]);
}
// Emitter counterpart of ReceptorTissues; emitters use their own tissue tables, so the two
// choosers are not interchangeable.
const NameTable* EmitterTissues(std::span<const std::uint8_t> organ)
{
    return EmitterTissueTable(organ[0]);
}
// Emitter counterpart of ReceptorSites, with the same two-byte span: organ, then tissue.
const NameTable* EmitterSites(std::span<const std::uint8_t> organTissue)
{
    return EmitterSiteTable(organTissue[0], organTissue[1]);
}
// Chooser for an instinct's cell list. kInstinctFields uses it three times with selectors 0, 2 and
// 4, each the lobe field just before its cell, so each cell list follows its own lobe.
const NameTable* LobeCells(std::span<const std::uint8_t> lobeKind)
{
    // One byte is read, so every field using this chooser declares selectorCount 1.
    return LobeCellTable(lobeKind[0]);
}

// One field per line, so that the layouts read and diff as lists.
// clang-format off

// Organ genes (the brain's own organ and the body organs): five rates.
constexpr FieldSpec kOrganFields[] = {
    {.kind = Slider, .offset = 0, .caption = "Clock rate"},
    {.kind = Slider, .offset = 1, .caption = "Repair rate"},
    {.kind = Slider, .offset = 2, .caption = "Life force start"},
    {.kind = Slider, .offset = 3, .caption = "Biotick start"},
    {.kind = Slider, .offset = 4, .caption = "ATP damage coefficient"},
};

// Biochemistry genes. Organ, tissue and site are the identity of receptors and emitters.

const FieldSpec kReceptorFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Organ", .group = "Organ/Tissue/Site", .table = &ReceptorOrganNames, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 1, .caption = "Tissue", .group = "Organ/Tissue/Site", .chooser = ReceptorTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 2, .caption = "Site", .group = "Organ/Tissue/Site", .chooser = ReceptorSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode},
    {.kind = NameList, .offset = 3, .caption = "Chemical", .group = "Chemical information", .table = &ChemicalNames},
    {.kind = Slider, .offset = 4, .caption = "Threshold", .group = "Chemical information"},
    {.kind = Slider, .offset = 5, .caption = "Nominal", .group = "Chemical information"},
    {.kind = Slider, .offset = 6, .caption = "Gain", .group = "Chemical information"},
    {.kind = CheckBit, .offset = 7, .caption = "Output reduces when increased stimulation", .group = "Chemical information", .mask = 0x01},
    {.kind = CheckBit, .offset = 7, .caption = "Digital (o/p = nominal +/- gain if signal > threshold)", .group = "Chemical information", .mask = 0x02},
};

// The same organ, tissue and site trio as receptors, with the same selector wiring but the emitter
// tables. Byte 7 is shared by three controls with masks 01, 02 and 04. The 02 bit is a RadioBit,
// and its clearCaption names its cleared state. The 02 bit sits in its own "Emitter type" group,
// while the 01 and 04 checks stay with the chemical information.
const FieldSpec kEmitterFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Organ", .group = "Organ/Tissue/Site", .table = &EmitterOrganNames, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 1, .caption = "Tissue", .group = "Organ/Tissue/Site", .chooser = EmitterTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 2, .caption = "Site", .group = "Organ/Tissue/Site", .chooser = EmitterSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode},
    {.kind = NameList, .offset = 3, .caption = "Chemical", .group = "Chemical information", .table = &ChemicalNames},
    {.kind = Slider, .offset = 4, .caption = "Threshold", .group = "Chemical information"},
    {.kind = Slider, .offset = 5, .caption = "Sampling rate", .group = "Chemical information"},
    {.kind = Slider, .offset = 6, .caption = "Gain", .group = "Chemical information"},
    {.kind = CheckBit, .offset = 7, .caption = "Clear source byte after reading", .group = "Chemical information", .mask = 0x01},
    {.kind = RadioBit, .offset = 7, .caption = "digital (o/p = gain if signal > threshold)", .group = "Emitter type", .mask = 0x02, .clearCaption = "Analogue (o/p = (signal - threshold) * gain)"},
    {.kind = CheckBit, .offset = 7, .caption = "Invert input signal (s = 255 - s)", .group = "Chemical information", .mask = 0x04},
};

// An equation: amount chemical + amount chemical, then = amount chemical + amount chemical. The
// first line, the reactants, is the reaction's identity.
const FieldSpec kReactionFields[] = {
    {.kind = HexAmount, .offset = 0, .group = "Reactants", .lock = AdvancedMode},
    {.kind = NameList, .offset = 1, .group = "Reactants", .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true},
    {.kind = HexAmount, .offset = 2, .caption = "+", .group = "Reactants", .lock = AdvancedMode, .besidePrevious = true},
    {.kind = NameList, .offset = 3, .group = "Reactants", .table = &ChemicalNames, .lock = AdvancedMode, .besidePrevious = true},
    {.kind = HexAmount, .offset = 4, .caption = "=", .group = "Reactants"},
    {.kind = NameList, .offset = 5, .group = "Reactants", .table = &ChemicalNames, .besidePrevious = true},
    {.kind = HexAmount, .offset = 6, .caption = "+", .group = "Reactants", .besidePrevious = true},
    {.kind = NameList, .offset = 7, .group = "Reactants", .table = &ChemicalNames, .besidePrevious = true},
    {.kind = Slider, .offset = 8, .group = "Reaction rate", .lowLabel = "slow", .highLabel = "fast"},
};

// Two bytes: the chemical, locked behind AdvancedMode, and its starting amount, which stays
// editable in either mode.
const FieldSpec kInitialConcentrationFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Chemical", .table = &ChemicalNames, .lock = AdvancedMode},
    {.kind = Slider, .offset = 1, .caption = "Initial concentration"},
};

// Creature genes.

// The sensory neurone's "FF none" entry, how it is stored and the intensity that depends on it
// belong to the stimulus editor.
const FieldSpec kStimulusFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Stimulus", .group = "Stimulus", .table = &StimulusNames, .lock = AdvancedModeV2Only},
    {.kind = Slider, .offset = 1, .caption = "Significance", .group = "Stimulus", .lock = AdvancedModeV2Only, .besidePrevious = true},
    {.kind = NameList, .offset = 2, .caption = "Sensory\nneurone", .group = "Stimulus", .table = &SensoryEventNames, .lock = AdvancedModeV2Only},
    {.kind = Slider, .offset = 3, .caption = "Intensity", .group = "Stimulus", .lock = AdvancedModeV2Only, .besidePrevious = true},
    {.kind = CheckBit, .offset = 4, .caption = "Modulate using sensory signal", .group = "Stimulus", .mask = 0x01, .lock = AdvancedModeV2Only},
    {.kind = CheckBit, .offset = 4, .caption = "Add offset to neurone (eg word #)", .group = "Stimulus", .mask = 0x02, .lock = AdvancedModeV2Only},
    {.kind = CheckBit, .offset = 4, .caption = "Detected even if asleep", .group = "Stimulus", .mask = 0x04, .lock = AdvancedModeV2Only},
    {.kind = NameList, .offset = 5, .group = "Cemicals emitted", .table = &ChemicalNames},
    {.kind = Slider, .offset = 6, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true},
    {.kind = NameList, .offset = 7, .group = "Cemicals emitted", .table = &ChemicalNames},
    {.kind = Slider, .offset = 8, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true},
    {.kind = NameList, .offset = 9, .group = "Cemicals emitted", .table = &ChemicalNames},
    {.kind = Slider, .offset = 10, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true},
    {.kind = NameList, .offset = 11, .group = "Cemicals emitted", .table = &ChemicalNames},
    {.kind = Slider, .offset = 12, .caption = "Amount", .group = "Cemicals emitted", .besidePrevious = true},
};

// Byte 0 is the species, then two 4-byte Text fields at offsets 1 and 5, so the fields cover bytes
// 0 to 8. The second offset must equal the first plus its length (1 + 4 = 5), or the monikers
// would overlap.
const FieldSpec kGenusFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Species", .table = &SpeciesNames},
    {.kind = Text, .offset = 1, .caption = "Mothers moniker", .length = 4},
    {.kind = Text, .offset = 5, .caption = "Fathers moniker", .length = 4},
};

// The species byte at offset 2 carries FieldVersions::V2Only, so it applies to version 2 genomes
// only. Body location is locked behind AdvancedMode, while sprite type is not.
const FieldSpec kAppearanceFields[] = {
    {.kind = NameList, .offset = 0, .caption = "body location", .table = &BodyLocationNames, .lock = AdvancedMode},
    {.kind = NameList, .offset = 1, .caption = "Sprite type", .table = &SpriteTypeNames},
    {.kind = NameList, .offset = 2, .caption = "Species", .table = &SpeciesNames, .versions = FieldVersions::V2Only},
};

// The pose string takes bytes 1 to 15, right after the locked pose number. `allowed` limits its
// characters to digits, x, X, ! and ?.
const FieldSpec kPoseFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Pose", .table = &PoseNames, .lock = AdvancedMode},
    {.kind = Text, .offset = 1, .caption = "Pose string (15 characters)", .length = 15, .allowed = "0123456789xX!?"},
};

// Byte 0 is the locked gait number. Bytes 1 to 8 are eight poses, all drawing names from the same
// pose table as the pose editor.
const FieldSpec kGaitFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Gait", .table = &GaitNames, .lock = AdvancedMode},
    {.kind = NameList, .offset = 1, .caption = "Pose 1", .table = &PoseNames},
    {.kind = NameList, .offset = 2, .caption = "Pose 2", .table = &PoseNames},
    {.kind = NameList, .offset = 3, .caption = "Pose 3", .table = &PoseNames},
    {.kind = NameList, .offset = 4, .caption = "Pose 4", .table = &PoseNames},
    {.kind = NameList, .offset = 5, .caption = "Pose 5", .table = &PoseNames},
    {.kind = NameList, .offset = 6, .caption = "Pose 6", .table = &PoseNames},
    {.kind = NameList, .offset = 7, .caption = "Pose 7", .table = &PoseNames},
    {.kind = NameList, .offset = 8, .caption = "Pose 8", .table = &PoseNames},
};

// Three conditions, each a lobe and a cell of that lobe.
const FieldSpec kInstinctFields[] = {
    {.kind = NameList, .offset = 0, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames},
    {.kind = DependentList, .offset = 1, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {0, 0}, .selectorCount = 1, .besidePrevious = true},
    {.kind = NameList, .offset = 2, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames},
    {.kind = DependentList, .offset = 3, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {2, 0}, .selectorCount = 1, .besidePrevious = true},
    {.kind = NameList, .offset = 4, .caption = "lobe", .group = "Lobe/Cell condition", .table = &LobeKindNames},
    {.kind = DependentList, .offset = 5, .caption = "cell", .group = "Lobe/Cell condition", .chooser = LobeCells, .selectors = {4, 0}, .selectorCount = 1, .besidePrevious = true},
    {.kind = NameList, .offset = 6, .caption = "Creature action", .group = "Action", .table = &CreatureActionNames},
    {.kind = NameList, .offset = 7, .caption = "chemical (usually Reward/Punishment)", .group = "Action", .table = &ChemicalNames},
    {.kind = Slider, .offset = 8, .caption = "Amount", .group = "Action", .lowLabel = "low", .highLabel = "high"},
};

// Two bytes: which pigment, and how strongly it is applied.
const FieldSpec kPigmentFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Pigment", .table = &PigmentNames},
    {.kind = Slider, .offset = 1, .caption = "Intensity"},
};

// Two sliders of one byte each; the low and high labels only name the ends of the range.
const FieldSpec kPigmentBleedFields[] = {
    {.kind = Slider, .offset = 0, .caption = "Rotation", .lowLabel = "low", .highLabel = "high"},
    {.kind = Slider, .offset = 1, .caption = "Swap", .lowLabel = "low", .highLabel = "high"},
};

// Every header field unlocks in advanced mode only.
const FieldSpec kHeaderFields[] = {
    {.kind = NameList, .offset = kActiveSinceByte, .caption = "active since", .name = "activeSince", .table = &LifeStageNames, .lock = AdvancedMode},
    {.kind = NameList, .offset = kFlagsByte, .caption = "Sex dependence", .name = "sexDependence", .table = &SexNames, .mask = kFlagSexMask, .lock = AdvancedMode},
    {.kind = Slider, .offset = kMutationRateByte, .caption = "Mutation rate", .name = "mutationRate", .lowLabel = "low", .highLabel = "high", .lock = AdvancedModeV2Only},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "mutable", .name = "mutable", .mask = kFlagMutable, .lock = AdvancedMode},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "duplicatable", .name = "duplicatable", .mask = kFlagDuplicatable, .lock = AdvancedMode, .besidePrevious = true},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "deletable", .name = "deletable", .mask = kFlagDeletable, .lock = AdvancedMode},
    {.kind = CheckBit, .offset = kFlagsByte, .caption = "dormancy", .name = "dormancy", .mask = kFlagDormant, .lock = AdvancedMode, .besidePrevious = true},
};

// The header layout uses EditorKind::None and FieldBytes::Header, so its offsets
// (kActiveSinceByte, kFlagsByte, kMutationRateByte) count within the header, not from the first
// data byte. It is not in kLayouts, so FindEditorLayout never returns it; callers reach it through
// GeneHeaderLayout.
const EditorLayout kHeaderLayout{EditorKind::None, kHeaderFields, FieldBytes::Header};

// The lookup table from editor kind to fields. Its entries name no FieldBytes, so they take that
// member's default, unlike kHeaderLayout. Each kind appears once, and a duplicate would be
// shadowed by the first match in FindEditorLayout.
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

// Linear search through kLayouts. It returns nullptr for a kind with no entry, EditorKind::None
// included. The pointer refers to static storage, so it stays valid for the whole program.
const EditorLayout* FindEditorLayout(EditorKind kind)
{
    for (const EditorLayout& layout : kLayouts) {
        if (layout.kind == kind)
            return &layout;
    }
    // Callers must handle null: a gene kind without a typed editor ends here.
    return nullptr;
}

// Returns the single header layout by reference, shared by every gene; its fields are the same for
// each kind.
const EditorLayout& GeneHeaderLayout()
{
    return kHeaderLayout;
}

} // namespace hw
