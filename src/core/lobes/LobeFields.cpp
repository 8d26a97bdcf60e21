#include "core/lobes/LobeFields.h"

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
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "X", .lobe = &L::x, .minimum = 1, .maximum = kLobeGridColumns, .help = "Column of the lobe's left edge on the brain's grid of cells (hex), from 1."},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Y", .lobe = &L::y, .minimum = 1, .maximum = kLobeGridRows, .help = "Row of the lobe's top edge on the brain's grid of cells (hex), from 1."},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Width", .lobe = &L::width, .minimum = 1, .maximum = kLobeGridColumns, .help = "Width of the lobe in cells (hex), from 1."},
    {.page = General, .group = "Lobe position and size", .kind = HexCount, .caption = "Height", .lobe = &L::height, .minimum = 1, .maximum = kLobeGridRows, .help = "Height of the lobe in cells (hex), from 1."},
    {.page = General, .kind = Choice, .caption = "Data copied to perception lobe ?", .lobe = &L::perceptionCopy, .choices = {"no", "yes", "mutually exclusive"}, .help = "Whether the lobe's cells are copied into the perception lobe: no, yes, or mutually exclusive (only the strongest cell)."},

    // "Cell body"
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Nominal threshold", .lobe = &L::nominalThreshold, .help = "How much input a cell needs before it fires: 0 ... 255."},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Leakage rate", .lobe = &L::leakageRate, .help = "How fast a cell's state falls back to its rest state: 0 not at all ... 255 the fastest. Range 0 to 255."},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Rest state", .lobe = &L::restState, .help = "The state a cell goes back to without input: 0 ... 255."},
    {.page = CellBody, .group = "Cell body dynamics", .kind = Slider, .caption = "Input gain lo-hi", .lobe = &L::inputGain, .help = "How strongly the inputs add to a cell's state: low ... high. Range 0 to 255."},

    // "D0 growth" and "D1 growth"
    {.page = DendriteGrowth, .group = "Source lobe", .kind = NameList, .name = "sourceLobe", .growth = &G::sourceLobe, .table = &DendriteSourceLobeNames, .help = "The lobe this kind of dendrite reaches into for its source cells."},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = HexCount, .caption = "Minimum #", .growth = &G::minimum, .help = "The fewest dendrites of this kind each cell grows (hex)."},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = HexCount, .caption = "Maximum #", .growth = &G::maximum, .help = "The most dendrites of this kind each cell grows (hex)."},
    {.page = DendriteGrowth, .group = "Dendrite properties", .kind = NameList, .caption = "Spread", .growth = &G::spread, .table = &DendriteSpreadNames, .help = "How the dendrites are spread over the source lobe."},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Fanout", .growth = &G::fanout, .help = "How far from its first source cell a dendrite may reach: 0 ... 255."},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Min. LTW", .growth = &G::minLtw, .help = "The least long-term weight (the lasting strength of a connection) a new dendrite starts with: 0 ... 255."},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Max. LTW", .growth = &G::maxLtw, .help = "The most long-term weight a new dendrite starts with: 0 ... 255."},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Min. strength", .growth = &G::minStrength, .help = "The least strength (how firmly it stays attached) a new dendrite starts with: 0 ... 255."},
    {.page = DendriteGrowth, .group = "Initial attachment", .kind = Slider, .caption = "Max. strength", .growth = &G::maxStrength, .help = "The most strength a new dendrite starts with: 0 ... 255."},
    {.page = DendriteGrowth, .kind = Choice, .caption = "Migration rules", .growth = &G::migration, .choices = {"Dendrites do not migrate", "Migrate if ANY dendrite is loose and the cell is firing", "Migrate when ALL dens are loose"}, .help = "When loose dendrites let go of their source cell and look for another."},

    // "D0 dynamics" and "D1 dynamics"; the atrophy and consolidation rates read "fast" ... "slow"
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "Relax susceptibility", .dynamics = &D::relaxSusceptibility, .lowLabel = "fast", .highLabel = "slow", .help = "How quickly a dendrite's readiness to be reinforced fades: fast ... slow. Range 0 to 255."},
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "Relax STW", .dynamics = &D::relaxStw, .lowLabel = "fast", .highLabel = "slow", .help = "How quickly the short-term weight relaxes back towards the long-term weight: fast ... slow. Range 0 to 255."},
    {.page = DendriteDynamics, .group = "Atrophy and consolidation", .kind = Slider, .caption = "LTW Gain rate", .dynamics = &D::ltwGainRate, .lowLabel = "fast", .highLabel = "slow", .help = "How quickly the long-term weight follows the short-term weight, that is how fast lasting learning happens: fast ... slow. Range 0 to 255."},
    {.page = DendriteDynamics, .group = "Strength adjustment", .kind = Slider, .caption = "Gain every", .dynamics = &D::gainEvery, .help = "How much strength a dendrite gains each time its cells fire together: 0 none ... 255 the most. Range 0 to 255."},
    {.page = DendriteDynamics, .group = "Strength adjustment", .kind = Slider, .caption = "Loose every", .dynamics = &D::looseEvery, .help = "How much strength an unused dendrite loses, until it comes loose: 0 none ... 255 the most. Range 0 to 255."},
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
