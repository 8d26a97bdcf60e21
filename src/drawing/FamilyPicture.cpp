/*
 * Builds a family's pedigree picture. Each member becomes one shape, and each parent named but
 * missing becomes one grey placeholder; each shape is paired by index with a row and a node size
 * in the layout input. Parent links are collected as index pairs and handed to the layout as edges
 * in the same order, and they are read back in that order once placed. A legend of the two link
 * kinds sits at the top left, and the laid-out pedigree is moved below it.
 */
#include "core/catalogue/NameTable.h"
#include "core/pictures/GraphLayout.h"
#include "drawing/DamageMarks.h"
#include "drawing/DrawingMessages.h"
#include "drawing/GraphShapes.h"
#include "drawing/Picture.h"
#include "drawing/PictureStyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <map>

namespace hw::drawing {
namespace {

constexpr double kMargin = 12;
constexpr double kLegendLine = 28; // length of a legend's sample line
constexpr double kLegendGap = 6;   // between a sample line and its word, and between entries
// Up to this many shapes the layout takes all the passes it wants; beyond, proportionally fewer,
// so that a family of thousands is drawn in seconds.
constexpr double kTidyShapes = 200;

const QColor kCreatureFill(236, 242, 252);
const QColor kAbsentFill(232, 232, 232);

// The member's index in the family is both the shape's member field and its position in
// picture.shapes, which the links depend on. The species line stays empty when the member has no
// species.
PictureShape CreatureShape(const FamilyMember& member, std::size_t index)
{
    PictureShape shape;
    shape.kind = ShapeKind::Creature;
    shape.label = member.moniker;
    if (member.species)
        shape.detail =
            QString::fromStdString(NameLabel(&SpeciesNames, member.version, *member.species));
    shape.mark = QString::fromLatin1(msg::kGenerationMark).arg(member.generation);
    shape.member = index;
    shape.fill = kCreatureFill;
    if (member.damagedGenes > 0)
        MarkDamaged(shape);
    return shape;
}

PictureShape AbsentShape(const QString& moniker)
{
    PictureShape shape;
    shape.kind = ShapeKind::AbsentParent;
    shape.label = moniker;
    shape.fill = kAbsentFill;
    return shape;
}

// `from` is the parent's shape and `to` is the child's; `mother` picks the link's colour and dash.
struct ParentLink {
    std::size_t from = 0; // shape indexes
    std::size_t to = 0;
    bool mother = true;
};

// The legend: a sample of each kind of link with its word, in a row from `at`. Returns the room
// it takes.
QRectF AddLegend(Picture& picture, QPointF at)
{
    const QFontMetricsF metrics(PictureFont(TextRole::Small));
    const double y = at.y() + metrics.height() / 2;
    double x = at.x();
    for (const bool mother : {true, false}) {
        PictureLink link;
        link.path.moveTo(x, y);
        link.path.lineTo(x + kLegendLine, y);
        link.colour = mother ? MotherLinkColour() : FatherLinkColour();
        link.dashed = !mother;
        link.label = QString::fromLatin1(mother ? msg::kMotherLegend : msg::kFatherLegend);
        const double width = metrics.horizontalAdvance(link.label);
        link.labelCentre = QPointF(x + kLegendLine + kLegendGap + width / 2, y);
        picture.links.push_back(std::move(link));
        // Each entry takes the sample line, a gap, the word and then three gaps before the next
        // entry. The returned rect drops the last entry's trailing three gaps.
        x += kLegendLine + kLegendGap + width + 3 * kLegendGap;
    }
    return {at, QPointF(x - 3 * kLegendGap, at.y() + metrics.height())};
}

} // namespace

QColor MotherLinkColour()
{
    return {190, 40, 90};
}

QColor FatherLinkColour()
{
    return {40, 90, 190};
}

Result<Picture> FamilyPicture(const Family& family, const LayoutLimits& limits)
{
    Picture picture;
    LayoutInput input;
    input.direction = LayoutDirection::TopToBottom;
    for (std::size_t i = 0; i < family.members.size(); ++i) {
        picture.shapes.push_back(CreatureShape(family.members[i], i));
        // Rows are pushed in the same order as shapes, so input.rows[i] is shape i's generation.
        input.rows.push_back(family.members[i].generation);
    }
    // One placeholder per parent named but not in the folder, whoever names it; it takes the row
    // above its first child's.
    std::map<QString, std::size_t> absent;
    auto absentShape = [&](const QString& moniker, int childGeneration) {
        // emplace keeps an existing entry, so a parent named by several children gets one
        // placeholder. In either case `at->second` is that placeholder's shape index.
        const auto [at, added] = absent.emplace(moniker, picture.shapes.size());
        if (added) {
            picture.shapes.push_back(AbsentShape(moniker));
            input.rows.push_back(childGeneration - 1);
        } else {
            // The row keeps the lowest child generation minus one. For example, a parent named
            // first by a generation-3 child and then by a generation-2 child moves from row 2 to
            // row 1.
            int& row = input.rows[at->second];
            row = std::min(row, childGeneration - 1);
        }
        return at->second;
    };
    std::vector<ParentLink> links;
    for (std::size_t child = 0; child < family.members.size(); ++child) {
        const FamilyMember& member = family.members[child];
        for (const bool mother : {true, false}) {
            const std::optional<QString>& name = mother ? member.mother : member.father;
            const std::optional<std::size_t>& present =
                mother ? member.motherMember : member.fatherMember;
            if (!name)
                continue;
            // A parent found in the folder links from its own member shape, whose shape index
            // equals its member index; otherwise the link starts at the placeholder.
            const std::size_t from = present ? *present : absentShape(*name, member.generation);
            links.push_back({from, child, mother});
        }
    }

    // Sizes are pushed only after every placeholder exists, so input.nodes matches picture.shapes
    // one for one.
    for (const PictureShape& shape : picture.shapes)
        input.nodes.push_back({ShapeSizeFor(shape)});
    // Example: 1000 shapes give an effort of 200 / 1000 = 0.2.
    if (picture.shapes.size() > kTidyShapes)
        input.effort = kTidyShapes / static_cast<double>(picture.shapes.size());
    for (const ParentLink& link : links)
        input.edges.push_back({.from = link.from, .to = link.to, .label = {}, .labelSize = 9});

    // An empty family skips the layout and keeps this empty one, so the placement below loops over
    // nothing and the picture holds only the legend.
    Result<GraphLayout> layout = GraphLayout{};
    if (!picture.shapes.empty()) {
        layout = LayOutGraph(input, limits);
        if (!layout)
            return layout.failure();
        if (layout->engine == LayoutEngine::Scaled)
            picture.note = QString::fromStdString(ScaledLayoutNote(input, limits));
    }

    const QRectF legend = AddLegend(picture, QPointF(kMargin, kMargin));
    const QPointF offset(kMargin, legend.bottom() + kMargin);
    PlaceShapes(picture, input, layout.value(), offset);
    for (std::size_t i = 0; i < links.size(); ++i) {
        // layout->edges[i] is the edge of links[i] because the edges were pushed in the order of
        // the links.
        PictureLink link = PlacedLink(layout->edges[i], offset);
        link.colour = links[i].mother ? MotherLinkColour() : FatherLinkColour();
        link.dashed = !links[i].mother;
        picture.links.push_back(std::move(link));
    }
    // The left and top margins come from the legend's position and the offset; the right and
    // bottom margins are added here. toAlignedRect then rounds the size outward to whole points.
    const QRectF bounds = layout->bounds.translated(offset).united(legend);
    picture.bounds =
        QRectF(0, 0, bounds.right() + kMargin, bounds.bottom() + kMargin).toAlignedRect();
    return picture;
}

} // namespace hw::drawing
