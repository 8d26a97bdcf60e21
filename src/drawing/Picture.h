#pragma once

#include "genome/Genome.h"
#include "genome/Result.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The brain map and the biochemistry graph as pictures: shapes (lobes, chemicals, reactions,
// emitters, receptors), the links between them, and everything needed to draw them, in points.
// The editor's windows show them and both programs export them; what they show comes from the
// core's BrainMap and BiochemistryGraph.
namespace hw::drawing {

enum class ShapeKind { Lobe, Chemical, Reaction, Emitter, Receptor };

struct PictureShape {
    ShapeKind kind = ShapeKind::Lobe;
    QRectF rect;
    QString label;                   // drawn as text: "01 perception", "3A glucose"
    QString detail;                  // a second line: "96 neurones", an organ
    QString mark;                    // a chemical's half life mark: "½ 40"; empty for none
    std::optional<std::size_t> gene; // the gene it stands for
    std::optional<std::uint8_t> chemical;
    QColor fill;
    bool flagged = false; // a lobe outside the grid or overlapping another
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
};

// Length of one neurone's side on the brain map, in points.
inline constexpr double kNeuroneSize = 12;

// The brain map of a V1 or V2 genome.
Result<Picture> BrainMapPicture(const Genome& genome);

// The biochemistry graph, laid out by Graphviz; with `around`, that chemical's neighbourhood.
Result<Picture> BiochemistryPicture(const Genome& genome,
                                    std::optional<std::uint8_t> around = std::nullopt);

} // namespace hw::drawing
