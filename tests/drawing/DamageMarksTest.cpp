/*
 * Checks how the drawing code treats shapes from damaged genes or damaged genome files: the shape
 * carries a damaged flag and a "damaged" mark, and brain-map and biochemistry pictures count such
 * shapes in a singular or plural note. The brain-map test is a table of three cases, built from
 * small lobes made by Lobe. Each picture is also painted, and DarkPixelsBelowText shows that a
 * hatch appears under the text of damaged lobes only. The biochemistry test builds a three-node
 * graph, and the family test builds two members.
 */
#include "drawing/DamageMarks.h"

#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <vector>

// What the pictures make of shapes from genes, or genome files, that a text-mode transfer
// damaged: hatched, said so on the shape, and counted in the picture's note.
namespace hw::drawing {
namespace {

// The word each damaged shape's mark must carry, alone or after other words such as "outside the
// grid, " or "generation 0, ".
const QString kDamaged = QStringLiteral("damaged");

// Builds a 12 by 12 lobe at row 2, so that lobes differ only in number, x, damage and grid flags;
// the gene is number + 1, so lobe 0 comes from gene 1.
MapLobe Lobe(std::size_t number, int x, bool damaged, bool outsideGrid = false)
{
    MapLobe lobe;
    lobe.gene = number + 1;
    lobe.number = number;
    lobe.label = "lobe";
    lobe.x = x;
    lobe.y = 2;
    lobe.width = 12;
    lobe.height = 12;
    lobe.damaged = damaged;
    lobe.outsideGrid = outsideGrid;
    return lobe;
}

// Pixels much darker than any lobe's colour in the lower half of the shape, below its text.
int DarkPixelsBelowText(const QImage& image, const Picture& picture, const PictureShape& shape)
{
    // Keeps the lower half of the shape, inset 4 on the left, right and bottom, so that the text
    // and the outline are left out; a 144 by 144 shape at the origin gives 4,72 to 140,140.
    const QRectF lower = shape.rect.adjusted(4, shape.rect.height() / 2, -4, -4);
    // Shape rects are in picture coordinates, while image pixel (0, 0) is the picture's top-left
    // corner, so the rect is moved by minus that corner before it is read.
    const QRect pixels = lower.translated(-picture.bounds.topLeft()).toRect();
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // A pixel counts as dark when its grey level is below 170.
            if (qGray(image.pixel(x, y)) < 170)
                ++dark;
        }
    }
    return dark;
}

TEST(DamagedPictures, LobesOfDamagedGenesAreHatchedMarkedAndCounted)
{
    struct Case {
        const char* name;
        std::vector<MapLobe> lobes;
        std::vector<QString> marks;
        QString note;
    };
    // Each case lists the expected mark per lobe, in lobe order, and the whole note: empty when
    // nothing is damaged, with singular wording for one lobe and plural for two; the lobe outside
    // the grid puts that mark before the damage word.
    const Case cases[] = {
        {"sound", {Lobe(0, 2, false), Lobe(1, 30, false)}, {QString(), QString()}, QString()},
        {"one damaged",
         {Lobe(0, 2, true), Lobe(1, 30, false)},
         {kDamaged, QString()},
         QStringLiteral("1 lobe comes from a gene damaged in transfer: it is drawn hatched, and "
                        "its place and size may be wrong.")},
        {"both, one also outside the grid",
         {Lobe(0, 2, true), Lobe(1, 60, true, true)},
         {kDamaged, QStringLiteral("outside the grid, ") + kDamaged},
         QStringLiteral("2 lobes come from genes damaged in transfer: they are drawn hatched, and "
                        "their places and sizes may be wrong.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is built from the case's lobes alone, and its second member is left empty.
        const auto picture = BrainMapPicture(BrainMap{c.lobes, {}});
        ASSERT_TRUE(picture.ok()) << picture.error();
        ASSERT_EQ(picture->shapes.size(), c.lobes.size());
        for (std::size_t i = 0; i < c.lobes.size(); ++i) {
            // Shapes are expected in the same order as the lobes, so index i compares lobe i with
            // shape i.
            EXPECT_EQ(picture->shapes[i].damaged, c.lobes[i].damaged) << i;
            EXPECT_EQ(picture->shapes[i].mark, c.marks[i]) << i;
        }
        EXPECT_EQ(picture->note, c.note);

        // Painted, the hatch darkens a damaged lobe below its text, and only a damaged one.
        QImage image(picture->bounds.size().toSize(), QImage::Format_ARGB32);
        {
            // The painter lives in its own block so that it ends, and finishes painting, before
            // the pixels are read.
            QPainter painter(&image);
            PaintPicture(painter, picture.value());
        }
        for (const PictureShape& shape : picture->shapes) {
            const int dark = DarkPixelsBelowText(image, picture.value(), shape);
            // A damaged lobe needs more than 200 dark pixels, and a sound one none at all, in the
            // same lower area.
            if (shape.damaged)
                EXPECT_GT(dark, 200) << shape.gene.value_or(0);
            else
                EXPECT_EQ(dark, 0) << shape.gene.value_or(0);
        }
    }
}

TEST(DamagedPictures, GeneNodesOfDamagedGenesAreMarkedAndCounted)
{
    // Three nodes: a chemical, a reaction from gene 2 flagged damaged, and an emitter from gene 3;
    // the two edges link chemical to reaction and emitter to chemical.
    BiochemistryGraph graph;
    GraphNode chemical;
    chemical.chemical = 0x3A;
    chemical.label = "3A glucose";
    GraphNode reaction;
    reaction.kind = GraphNodeKind::Reaction;
    reaction.gene = 2;
    reaction.label = "rate 40";
    reaction.damaged = true;
    GraphNode emitter;
    emitter.kind = GraphNodeKind::Emitter;
    emitter.gene = 3;
    emitter.label = "emitter";
    graph.nodes = {chemical, reaction, emitter};
    graph.edges = {{0, 1, "01"}, {2, 0, ""}};

    const auto picture = BiochemistryPicture(graph);
    ASSERT_TRUE(picture.ok()) << picture.error();
    ASSERT_EQ(picture->shapes.size(), 3u);
    // Gathering the three flags into one vector makes a failure show all of them at once.
    const std::vector<bool> damaged = {picture->shapes[0].damaged, picture->shapes[1].damaged,
                                       picture->shapes[2].damaged};
    EXPECT_EQ(damaged, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(picture->shapes[1].mark, kDamaged);
    EXPECT_EQ(picture->shapes[2].mark, QString());
    // The biochemistry note counts shapes rather than lobes, and it speaks of chemicals and
    // amounts instead of places and sizes.
    EXPECT_EQ(picture->note,
              QStringLiteral("1 shape comes from a gene damaged in transfer: it is drawn hatched, "
                             "and the chemicals and amounts read from it may be wrong."));
}

// A creature whose genome file is damaged says so under its generation; the pedigree's note is
// left to how it was laid out, the family's table tells the files apart.
TEST(DamagedPictures, CreaturesOfDamagedFilesAreMarked)
{
    // The member with 27 damaged genes is added first and is marked damaged; the one with 0 is
    // not; neither has a generation set, so both read "generation 0".
    Family family;
    for (const std::size_t damagedGenes : {27u, 0u}) {
        FamilyMember member;
        member.moniker = damagedGenes > 0 ? QStringLiteral("DAMG") : QStringLiteral("SOND");
        member.damagedGenes = damagedGenes;
        family.members.push_back(member);
    }
    const auto picture = FamilyPicture(family);
    ASSERT_TRUE(picture.ok()) << picture.error();
    ASSERT_EQ(picture->shapes.size(), 2u);
    EXPECT_TRUE(picture->shapes[0].damaged);
    EXPECT_EQ(picture->shapes[0].mark, QStringLiteral("generation 0, ") + kDamaged);
    EXPECT_FALSE(picture->shapes[1].damaged);
    EXPECT_EQ(picture->shapes[1].mark, QStringLiteral("generation 0"));
    // Unlike the other two pictures, the family picture gets no note even when a member is
    // damaged.
    EXPECT_EQ(picture->note, QString());
}

} // namespace
} // namespace hw::drawing
