// The fields of each typed gene editor. Offsets count from the first data byte.

#include "editors/FieldLayout.h"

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

// Organ genes (the brain's own organ and the body organs): five rates.
constexpr FieldSpec kOrganFields[] = {
    {.kind = Slider, .offset = 0, .caption = "Clock rate"},
    {.kind = Slider, .offset = 1, .caption = "Repair rate"},
    {.kind = Slider, .offset = 2, .caption = "Life force start"},
    {.kind = Slider, .offset = 3, .caption = "Biotick start"},
    {.kind = Slider, .offset = 4, .caption = "ATP damage coefficient"},
};

const FieldSpec kReceptorFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Organ", .group = "Organ/Tissue/Site",
     .table = &ReceptorOrganNames, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 1, .caption = "Tissue", .group = "Organ/Tissue/Site",
     .chooser = ReceptorTissues, .selectors = {0, 0}, .selectorCount = 1, .lock = AdvancedMode},
    {.kind = DependentList, .offset = 2, .caption = "Site", .group = "Organ/Tissue/Site",
     .chooser = ReceptorSites, .selectors = {0, 1}, .selectorCount = 2, .lock = AdvancedMode},
    {.kind = NameList, .offset = 3, .caption = "Chemical", .group = "Chemical information",
     .table = &ChemicalNames},
    {.kind = Slider, .offset = 4, .caption = "Threshold", .group = "Chemical information"},
    {.kind = Slider, .offset = 5, .caption = "Nominal", .group = "Chemical information"},
    {.kind = Slider, .offset = 6, .caption = "Gain", .group = "Chemical information"},
    {.kind = CheckBit, .offset = 7, .caption = "Output reduces when increased stimulation",
     .group = "Chemical information", .mask = 0x01},
    {.kind = CheckBit, .offset = 7,
     .caption = "Digital (o/p = nominal +/- gain if signal > threshold)",
     .group = "Chemical information", .mask = 0x02},
};

const FieldSpec kInitialConcentrationFields[] = {
    {.kind = NameList, .offset = 0, .caption = "Chemical", .table = &ChemicalNames,
     .lock = AdvancedMode},
    {.kind = Slider, .offset = 1, .caption = "Initial concentration"},
};

const EditorLayout kLayouts[] = {
    {EditorKind::Organ, kOrganFields},
    {EditorKind::Receptor, kReceptorFields},
    {EditorKind::InitialConcentration, kInitialConcentrationFields},
};

} // namespace

const EditorLayout* FindEditorLayout(EditorKind kind)
{
    for (const EditorLayout& layout : kLayouts) {
        if (layout.kind == kind)
            return &layout;
    }
    return nullptr;
}

} // namespace hw
