#pragma once

#include "core/family/Family.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"
#include "core/pictures/BiochemistryGraph.h"
#include "core/pictures/BrainMap.h"
#include "core/pictures/GraphLayout.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The brain map, the biochemistry graph and a family's pedigree as pictures: shapes (lobes,
// chemicals, reactions, emitters, receptors, creatures), the links between them, and everything
// needed to draw them, in points. The editor's windows show them and both programs export them;
// what they show comes from the core's BrainMap, BiochemistryGraph and Family.
namespace hw::drawing {

// AbsentParent: a parent a genus gene names whose genome is not in the family's folder.
enum class ShapeKind { Lobe, Chemical, Reaction, Emitter, Receptor, Creature, AbsentParent };

struct PictureShape {
    ShapeKind kind = ShapeKind::Lobe;
    QRectF rect;
    QString label;  // drawn as text: "01 perception", "3A glucose", a moniker
    QString detail; // a second line: "96 neurones", an organ, a species
    // A third line: a chemical's half life mark ("half life 40"), a creature's generation;
    // empty for none.
    QString mark;
    std::optional<std::size_t> gene; // the gene it stands for
    std::optional<std::uint8_t> chemical;
    std::optional<std::size_t> member; // the creature: its index in Family::members
    QColor fill;
    bool flagged = false; // a lobe outside the grid or overlapping another
    // Drawn from a gene, or a creature's genome file, that a text-mode transfer damaged: hatched.
    bool damaged = false;
};

struct PictureLink {
    QPainterPath path;
    // An arrow head from the path's end to this point; none for no head.
    std::optional<QPointF> arrowTip;
    QString label;
    QPointF labelCentre;
    QColor colour;
    bool dashed = false;
};

struct Picture {
    QRectF bounds;
    QRectF grid;     // the brain map's neurone grid; empty for the graph
    QSize gridCells; // its columns and rows
    std::vector<PictureShape> shapes;
    std::vector<PictureLink> links;
    // How the picture was made, when the reader should know: a graph too tangled for the tidy
    // layout drawn by the faster one, shapes drawn from damaged genes. Empty otherwise.
    QString note;
};

// Length of one neurone's side on the brain map, in points.
inline constexpr double kNeuroneSize = 12;

// The brain map of a V1 or V2 genome; the second form from a map taken from the genome before,
// for a worker thread that must not read a genome the editor may change meanwhile.
Result<Picture> BrainMapPicture(const Genome& genome);
Result<Picture> BrainMapPicture(const BrainMap& map);

// The biochemistry graph, laid out by Graphviz within `limits` (see GraphLayout.h); with
// `around`, that chemical's neighbourhood. The second form takes the graph built before.
Result<Picture> BiochemistryPicture(const Genome& genome,
                                    std::optional<std::uint8_t> around = std::nullopt,
                                    const LayoutLimits& limits = {});
Result<Picture> BiochemistryPicture(const BiochemistryGraph& graph,
                                    const LayoutLimits& limits = {});

// The pedigree of a family, laid out by Graphviz from the members' parents as read (no genome is
// read again): a shape per member (moniker, species, generation), one row per generation from
// the founders down, and a grey placeholder for each parent named but not in the folder. Links
// run from each parent to the child, the mother's solid and the father's dashed in colours of
// their own, as a legend above the pedigree says.
Result<Picture> FamilyPicture(const Family& family, const LayoutLimits& limits = {});

// The colours of the mother's and the father's links.
QColor MotherLinkColour();
QColor FatherLinkColour();

} // namespace hw::drawing
