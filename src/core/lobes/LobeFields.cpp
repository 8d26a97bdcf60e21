/*
 * Describes the lobe sheet's one-byte fields as one static table of designated initialisers,
 * listed page by page. It also resolves where a field's byte lies for a given lobe layout. Each
 * entry names its byte through a pointer to a member of LobeLayout, DendriteGrowthLayout or
 * DendriteDynamicsLayout, never through a fixed number. Because of that, one entry serves both V1
 * and V2 lobes, and the growth and dynamics entries serve both the D0 and D1 pages. Captions,
 * groups, choices and help texts are wrapped in QT_TRANSLATE_NOOP under the "Fields" context. That
 * marks them for extraction by the translation tools but leaves them as plain source strings, so
 * translating them is up to the code that shows them. The neurone and dendrite state rules and the
 * winner-takes-all byte have no entry in the table.
 */
#include "core/lobes/LobeFields.h"

#include <QtGlobal>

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
    {.page = General, .group = QT_TRANSLATE_NOOP("Fields", "Lobe position and size"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "X"), .lobe = &L::x, .minimum = 1, .maximum = kLobeGridColumns, .help = QT_TRANSLATE_NOOP("Fields", "Column of the lobe's left edge on the brain's grid of cells (hex), from 1.")},
    {.page = General, .group = QT_TRANSLATE_NOOP("Fields", "Lobe position and size"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "Y"), .lobe = &L::y, .minimum = 1, .maximum = kLobeGridRows, .help = QT_TRANSLATE_NOOP("Fields", "Row of the lobe's top edge on the brain's grid of cells (hex), from 1.")},
    {.page = General, .group = QT_TRANSLATE_NOOP("Fields", "Lobe position and size"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "Width"), .lobe = &L::width, .minimum = 1, .maximum = kLobeGridColumns, .help = QT_TRANSLATE_NOOP("Fields", "Width of the lobe in cells (hex), from 1.")},
    {.page = General, .group = QT_TRANSLATE_NOOP("Fields", "Lobe position and size"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "Height"), .lobe = &L::height, .minimum = 1, .maximum = kLobeGridRows, .help = QT_TRANSLATE_NOOP("Fields", "Height of the lobe in cells (hex), from 1.")},
    {.page = General, .kind = Choice, .caption = QT_TRANSLATE_NOOP("Fields", "Data copied to perception lobe ?"), .lobe = &L::perceptionCopy, .choices = {QT_TRANSLATE_NOOP("Fields", "no"), QT_TRANSLATE_NOOP("Fields", "yes"), QT_TRANSLATE_NOOP("Fields", "mutually exclusive")}, .help = QT_TRANSLATE_NOOP("Fields", "Whether the lobe's cells are copied into the perception lobe: no, yes, or mutually exclusive (only the strongest cell).")},

    // "Cell body"
    {.page = CellBody, .group = QT_TRANSLATE_NOOP("Fields", "Cell body dynamics"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Nominal threshold"), .lobe = &L::nominalThreshold, .help = QT_TRANSLATE_NOOP("Fields", "How much input a cell needs before it fires: 0 ... 255.")},
    {.page = CellBody, .group = QT_TRANSLATE_NOOP("Fields", "Cell body dynamics"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Leakage rate"), .lobe = &L::leakageRate, .help = QT_TRANSLATE_NOOP("Fields", "How fast a cell's state falls back to its rest state: 0 not at all ... 255 the fastest. Range 0 to 255.")},
    {.page = CellBody, .group = QT_TRANSLATE_NOOP("Fields", "Cell body dynamics"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Rest state"), .lobe = &L::restState, .help = QT_TRANSLATE_NOOP("Fields", "The state a cell goes back to without input: 0 ... 255.")},
    {.page = CellBody, .group = QT_TRANSLATE_NOOP("Fields", "Cell body dynamics"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Input gain lo-hi"), .lobe = &L::inputGain, .help = QT_TRANSLATE_NOOP("Fields", "How strongly the inputs add to a cell's state: low ... high. Range 0 to 255.")},

    // "D0 growth" and "D1 growth"
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Source lobe"), .kind = NameList, .name = "sourceLobe", .growth = &G::sourceLobe, .table = &DendriteSourceLobeNames, .help = QT_TRANSLATE_NOOP("Fields", "The lobe this kind of dendrite reaches into for its source cells.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Dendrite properties"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "Minimum #"), .growth = &G::minimum, .help = QT_TRANSLATE_NOOP("Fields", "The fewest dendrites of this kind each cell grows (hex).")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Dendrite properties"), .kind = HexCount, .caption = QT_TRANSLATE_NOOP("Fields", "Maximum #"), .growth = &G::maximum, .help = QT_TRANSLATE_NOOP("Fields", "The most dendrites of this kind each cell grows (hex).")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Dendrite properties"), .kind = NameList, .caption = QT_TRANSLATE_NOOP("Fields", "Spread"), .growth = &G::spread, .table = &DendriteSpreadNames, .help = QT_TRANSLATE_NOOP("Fields", "How the dendrites are spread over the source lobe.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Initial attachment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Fanout"), .growth = &G::fanout, .help = QT_TRANSLATE_NOOP("Fields", "How far from its first source cell a dendrite may reach: 0 ... 255.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Initial attachment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Min. LTW"), .growth = &G::minLtw, .help = QT_TRANSLATE_NOOP("Fields", "The least long-term weight (the lasting strength of a connection) a new dendrite starts with: 0 ... 255.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Initial attachment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Max. LTW"), .growth = &G::maxLtw, .help = QT_TRANSLATE_NOOP("Fields", "The most long-term weight a new dendrite starts with: 0 ... 255.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Initial attachment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Min. strength"), .growth = &G::minStrength, .help = QT_TRANSLATE_NOOP("Fields", "The least strength (how firmly it stays attached) a new dendrite starts with: 0 ... 255.")},
    {.page = DendriteGrowth, .group = QT_TRANSLATE_NOOP("Fields", "Initial attachment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Max. strength"), .growth = &G::maxStrength, .help = QT_TRANSLATE_NOOP("Fields", "The most strength a new dendrite starts with: 0 ... 255.")},
    {.page = DendriteGrowth, .kind = Choice, .caption = QT_TRANSLATE_NOOP("Fields", "Migration rules"), .growth = &G::migration, .choices = {QT_TRANSLATE_NOOP("Fields", "Dendrites do not migrate"), QT_TRANSLATE_NOOP("Fields", "Migrate if ANY dendrite is loose and the cell is firing"), QT_TRANSLATE_NOOP("Fields", "Migrate when ALL dens are loose")}, .help = QT_TRANSLATE_NOOP("Fields", "When loose dendrites let go of their source cell and look for another.")},

    // "D0 dynamics" and "D1 dynamics"; the atrophy and consolidation rates read "fast" ... "slow"
    {.page = DendriteDynamics, .group = QT_TRANSLATE_NOOP("Fields", "Atrophy and consolidation"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Relax susceptibility"), .dynamics = &D::relaxSusceptibility, .lowLabel = QT_TRANSLATE_NOOP("Fields", "fast"), .highLabel = QT_TRANSLATE_NOOP("Fields", "slow"), .help = QT_TRANSLATE_NOOP("Fields", "How quickly a dendrite's readiness to be reinforced fades: fast ... slow. Range 0 to 255.")},
    {.page = DendriteDynamics, .group = QT_TRANSLATE_NOOP("Fields", "Atrophy and consolidation"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Relax STW"), .dynamics = &D::relaxStw, .lowLabel = QT_TRANSLATE_NOOP("Fields", "fast"), .highLabel = QT_TRANSLATE_NOOP("Fields", "slow"), .help = QT_TRANSLATE_NOOP("Fields", "How quickly the short-term weight relaxes back towards the long-term weight: fast ... slow. Range 0 to 255.")},
    {.page = DendriteDynamics, .group = QT_TRANSLATE_NOOP("Fields", "Atrophy and consolidation"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "LTW Gain rate"), .dynamics = &D::ltwGainRate, .lowLabel = QT_TRANSLATE_NOOP("Fields", "fast"), .highLabel = QT_TRANSLATE_NOOP("Fields", "slow"), .help = QT_TRANSLATE_NOOP("Fields", "How quickly the long-term weight follows the short-term weight, that is how fast lasting learning happens: fast ... slow. Range 0 to 255.")},
    {.page = DendriteDynamics, .group = QT_TRANSLATE_NOOP("Fields", "Strength adjustment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Gain every"), .dynamics = &D::gainEvery, .help = QT_TRANSLATE_NOOP("Fields", "How much strength a dendrite gains each time its cells fire together: 0 none ... 255 the most. Range 0 to 255.")},
    {.page = DendriteDynamics, .group = QT_TRANSLATE_NOOP("Fields", "Strength adjustment"), .kind = Slider, .caption = QT_TRANSLATE_NOOP("Fields", "Loose every"), .dynamics = &D::looseEvery, .help = QT_TRANSLATE_NOOP("Fields", "How much strength an unused dendrite loses, until it comes loose: 0 none ... 255 the most. Range 0 to 255.")},
};
// clang-format on

} // namespace

// The chosen member holds a data offset, and that offset is what gets returned. The three pointers
// are checked in the order lobe, growth, dynamics, so exactly one of them must be set. For
// example, "Min. LTW" sets `growth = &G::minLtw`: for a V2 layout and dendrite 1 this returns 114,
// and for a V1 layout and dendrite 0 it returns 23.
std::size_t LobeFieldSpec::offsetIn(const LobeLayout& layout, std::size_t dendrite) const
{
    // Lobe-wide fields ignore `dendrite`. For example, "Width" gives 2 in both versions and
    // "Nominal threshold" gives 5 in both.
    if (lobe != nullptr)
        return layout.*lobe;
    // `dendrite` must be 0 or 1, because std::array's operator[] does not check the index. The
    // same entry therefore yields different offsets on the D0 and D1 pages: "Source lobe" is 18 or
    // 65 in V1, and 22 or 109 in V2.
    if (growth != nullptr)
        return layout.dendrites[dendrite].growth.*growth;
    // This is reached only when `dynamics` is set. For example, "Relax STW" gives 29 for V1 D0 and
    // 76 for V1 D1, and 33 for V2 D0 and 120 for V2 D1.
    return layout.dendrites[dendrite].dynamics.*dynamics;
}

// Only the position and size entries narrow their range, to 1 through the grid's 64 columns or 48
// rows. All other entries keep the default 0..255, including the HexCount dendrite minimum and
// maximum. Choice entries store the index of the chosen button as the byte value; for example,
// "mutually exclusive" is stored as 2.
std::span<const LobeFieldSpec> LobeFields()
{
    // Returns every entry, in the order the pages lay out their controls.
    return kLobeFields;
}

} // namespace hw
