#include "lobes/LobeFields.h"

namespace hw {
namespace {

using enum LobePageKind;
using enum LobeFieldKind;
using L = LobeLayout;
using G = DendriteGrowthLayout;
using D = DendriteDynamicsLayout;

// One field per line, so that the pages read and diff as lists.
// clang-format off
const LobeFieldSpec kLobeFields[] = {
    // "General"
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "X", .lobe = &L::x, .minimum = 1, .maximum = kLobeGridColumns},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Y", .lobe = &L::y, .minimum = 1, .maximum = kLobeGridRows},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Width", .lobe = &L::width, .minimum = 1, .maximum = kLobeGridColumns},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Height", .lobe = &L::height, .minimum = 1, .maximum = kLobeGridRows},
    {.page = General, .kind = Choice, .caption = "Data copied to perception lobe ?", .lobe = &L::perceptionCopy, .choices = {"no", "yes", "mutually exclusive"}},

    // "Cell body"
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Nominal threshold", .lobe = &L::nominalThreshold},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Leakage rate", .lobe = &L::leakageRate},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Rest state", .lobe = &L::restState},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Input gain lo-hi", .lobe = &L::inputGain},

    // "D0 growth" and "D1 growth"
    {.page = DendriteGrowth, .group = "Source lobe", .kind = NameList, .name = "sourceLobe", .growth = &G::sourceLobe, .table = &DendriteSourceLobeNames},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = HexCount, .caption = "Minimum #", .growth = &G::minimum},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = HexCount, .caption = "Maximum #", .growth = &G::maximum},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = NameList, .caption = "Spread", .growth = &G::spread, .table = &DendriteSpreadNames},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Fanout", .growth = &G::fanout},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Min. LTW", .growth = &G::minLtw},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Max. LTW", .growth = &G::maxLtw},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Min. strength", .growth = &G::minStrength},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Max. strength", .growth = &G::maxStrength},
    {.page = DendriteGrowth, .kind = Choice, .caption = "Migration rules", .growth = &G::migration, .choices = {"Dendrites do not migrate", "Migrate if ANY dendrite is loose and the cell is firing", "Migrate when ALL dens are loose"}},

    // "D0 dynamics" and "D1 dynamics"; the atrophy and consolidation rates read "fast" ... "slow"
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "Relax susceptibility", .dynamics = &D::relaxSusceptibility, .lowLabel = "fast", .highLabel = "slow"},
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "Relax STW", .dynamics = &D::relaxStw, .lowLabel = "fast", .highLabel = "slow"},
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "LTW Gain rate", .dynamics = &D::ltwGainRate, .lowLabel = "fast", .highLabel = "slow"},
    {.page = DendriteDynamics, .group = "Strength adjustment", .kind = Slider, .caption = "Gain every", .dynamics = &D::gainEvery},
    {.page = DendriteDynamics, .group = "Strength adjustment", .kind = Slider, .caption = "Loose every", .dynamics = &D::looseEvery},
};
// clang-format on

} // namespace

std::size_t LobeFieldSpec::offsetIn(const LobeLayout& layout, std::size_t dendrite) const
{
    if (lobe != nullptr)
        return layout.*lobe;
    if (growth != nullptr)
        return layout.dendrites[dendrite].growth.*growth;
    return layout.dendrites[dendrite].dynamics.*dynamics;
}

std::span<const LobeFieldSpec> LobeFields()
{
    return kLobeFields;
}

} // namespace hw
