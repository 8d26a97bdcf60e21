/*
 * Checks the pedigree that FamilyPicture draws from the ThreeGenerationFolder fixture, read both
 * with and without subfolders. Shapes come first as one creature per member, in member order,
 * followed by one placeholder for each parent named but not read. Links are matched to parents and
 * children by where they start and where their arrow tip lands. Each generation forms one row,
 * ordered top to bottom. Further tests export to SVG and PNG, draw ancestry loops and a parent
 * named twice, and draw an empty family.
 */
#include "FamilyFolder.h"
#include "SvgTexts.h"
#include "drawing/Picture.h"
#include "drawing/PicturePainter.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <map>
#include <set>

// The pedigree of the three generations of FamilyFolder.h, drawn from the family as read.
namespace hw::drawing {
namespace {

using test::SvgTexts;

using FamilyPedigree = test::ThreeGenerationFolder;

// Widens a rect by 2 on every side, so that a link ending on a shape's border still counts as
// touching it.
QRectF Near(const QRectF& rect)
{
    return rect.adjusted(-2, -2, 2, 2);
}

TEST_F(FamilyPedigree, NodesPlaceholdersAndAParentLinkEach)
{
    struct Case {
        bool recursive;
        std::set<QString> placeholders; // parents named but not read
    };
    // Without subfolders IVAN is not read, so it joins ZZZZ as a placeholder.
    const Case cases[] = {{true, {QStringLiteral("ZZZZ")}},
                          {false, {QStringLiteral("IVAN"), QStringLiteral("ZZZZ")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recursive ? "with subfolders" : "without subfolders");
        const auto family = ReadFamily(m_dir.path(), {.recursive = c.recursive});
        ASSERT_TRUE(family.ok()) << family.error();
        const auto picture = FamilyPicture(family.value());
        ASSERT_TRUE(picture.ok()) << picture.error();

        // A creature shape per member, in member order, then one placeholder per absent parent.
        const auto& members = family->members;
        // For example, with subfolders: every member read plus one placeholder, ZZZZ.
        ASSERT_EQ(picture->shapes.size(), members.size() + c.placeholders.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            const PictureShape& shape = picture->shapes[i];
            EXPECT_EQ(shape.kind, ShapeKind::Creature);
            EXPECT_EQ(shape.member, std::optional<std::size_t>(i));
            EXPECT_EQ(shape.label, members[i].moniker);
            EXPECT_EQ(shape.mark, QStringLiteral("generation %1").arg(members[i].generation));
            // Every member of the fixture has a species, so each creature shape has a detail line.
            EXPECT_FALSE(shape.detail.isEmpty()) << "every member has a species";
            EXPECT_TRUE(picture->bounds.contains(shape.rect));
        }
        std::set<QString> placeholders;
        for (std::size_t i = members.size(); i < picture->shapes.size(); ++i) {
            const PictureShape& shape = picture->shapes[i];
            EXPECT_EQ(shape.kind, ShapeKind::AbsentParent);
            EXPECT_FALSE(shape.member.has_value());
            EXPECT_TRUE(shape.detail.isEmpty() && shape.mark.isEmpty()) << "moniker only";
            placeholders.insert(shape.label);
        }
        EXPECT_EQ(placeholders, c.placeholders);

        // A link per parent named, from the parent's shape down to the child's; the mother's
        // solid, the father's dashed; the legend's two samples carry a word.
        std::map<QString, const PictureShape*> byMoniker;
        // Only placeholders go into the moniker lookup; parents that were read are found by member
        // index instead.
        for (std::size_t i = members.size(); i < picture->shapes.size(); ++i)
            byMoniker.emplace(picture->shapes[i].label, &picture->shapes[i]);
        std::vector<const PictureLink*> links;
        std::size_t legend = 0;
        // Legend samples are the only labelled links, and pedigree links carry no label, so the
        // label separates the two kinds.
        for (const PictureLink& link : picture->links) {
            if (link.label.isEmpty())
                links.push_back(&link);
            else
                ++legend;
        }
        EXPECT_EQ(legend, 2u);
        std::size_t expected = 0;
        for (std::size_t child = 0; child < members.size(); ++child) {
            const FamilyMember& member = members[child];
            for (const bool mother : {true, false}) {
                const auto& name = mother ? member.mother : member.father;
                if (!name)
                    continue;
                const auto& present = mother ? member.motherMember : member.fatherMember;
                // A parent that was read is found by its member index; this works because creature
                // shapes come first, in member order.
                const PictureShape& parent =
                    present ? picture->shapes[*present] : *byMoniker.at(*name);
                const PictureShape& own = picture->shapes[child];
                ++expected;
                // A link belongs to this parent and child when its path starts near the parent's
                // shape and its arrow tip lies near the child's.
                const auto found =
                    std::find_if(links.begin(), links.end(), [&](const PictureLink* link) {
                        return link->arrowTip &&
                               Near(parent.rect).contains(link->path.pointAtPercent(0)) &&
                               Near(own.rect).contains(*link->arrowTip);
                    });
                ASSERT_NE(found, links.end())
                    << parent.label.toStdString() << " -> " << own.label.toStdString();
                EXPECT_EQ((*found)->dashed, !mother);
                EXPECT_EQ((*found)->colour, mother ? MotherLinkColour() : FatherLinkColour());
                // Generations run top to bottom: the child below its parents.
                EXPECT_GT(own.rect.top(), parent.rect.bottom());
            }
        }
        // Every unlabelled link must be matched by a named parent, so no extra link goes
        // unnoticed.
        EXPECT_EQ(links.size(), expected);
        EXPECT_EQ(expected, 10u); // EMMA, FRED, GINA, HUGO and JANE, two parents each

        // A generation is one row.
        std::map<int, double> rowOf;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const double y = picture->shapes[i].rect.center().y();
            const auto [row, added] = rowOf.emplace(members[i].generation, y);
            EXPECT_DOUBLE_EQ(row->second, y) << members[i].moniker.toStdString();
        }
        EXPECT_LT(rowOf.at(0), rowOf.at(1));
        EXPECT_LT(rowOf.at(1), rowOf.at(2));
    }
}

TEST_F(FamilyPedigree, SvgNamesEveryCreatureAndTheLegendAsText)
{
    const auto family = ReadFamily(m_dir.path(), {.recursive = true});
    ASSERT_TRUE(family.ok());
    const auto picture = FamilyPicture(family.value());
    ASSERT_TRUE(picture.ok());
    // In the SVG, monikers, legend words and generation marks are text elements, so they can be
    // read back with SvgTexts.
    const auto svg = PictureBytes(picture.value(), PictureFormat::Svg);
    ASSERT_TRUE(svg.ok());
    const QStringList texts = SvgTexts(svg.value());
    for (const char* moniker : {"ANNA", "BERT", "CARL", "DORA", "EMMA", "FRED", "GINA", "HUGO",
                                "JANE", "IVAN", "ZZZZ", "mother", "father", "generation 2"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(moniker))) << moniker;
    const auto png = PictureBytes(picture.value(), PictureFormat::Png);
    ASSERT_TRUE(png.ok());
    const QImage image = QImage::fromData(png.value(), "PNG");
    // The PNG is rendered at twice the picture's bounds in each direction.
    EXPECT_EQ(image.size(), (picture->bounds.size() * 2).toSize());
}

// Genus genes edited to make creatures their own ancestors, and a creature naming one moniker as
// both parents: the links that close a loop run against the rows, and the pedigree is drawn all
// the same, a link per parent named.
TEST(FamilyPicture, LoopsAndOneParentTwiceAreDrawn)
{
    // Each member is added with parents named but not yet linked; the member indexes set next make
    // AAAA and BBBB each other's mother, and make AAAA both parents of CCCC, while XXXX is never
    // read.
    Family family;
    auto add = [&](const char* moniker, const char* mother, const char* father) {
        FamilyMember member;
        member.moniker = QString::fromLatin1(moniker);
        member.mother = QString::fromLatin1(mother);
        member.father = QString::fromLatin1(father);
        family.members.push_back(member);
    };
    add("AAAA", "BBBB", "XXXX");
    add("BBBB", "AAAA", "XXXX");
    add("CCCC", "AAAA", "AAAA");
    family.members[0].motherMember = 1;
    family.members[1].motherMember = 0;
    family.members[2].motherMember = 0;
    family.members[2].fatherMember = 0;
    // Generations are assigned over this looped family before drawing, so that the rows have
    // numbers to go by.
    AssignGenerations(family.members);

    const auto picture = FamilyPicture(family);
    ASSERT_TRUE(picture.ok()) << picture.error();
    ASSERT_EQ(picture->shapes.size(), 4u); // three creatures and XXXX once
    EXPECT_EQ(picture->shapes[3].label, QStringLiteral("XXXX"));
    EXPECT_EQ(picture->shapes[3].kind, ShapeKind::AbsentParent);
    // Six parent names (AAAA 2, BBBB 2, CCCC 2) give six links, and the legend adds two more.
    EXPECT_EQ(picture->links.size(), 6u + 2u); // six parents named, and the legend
    for (const PictureShape& shape : picture->shapes)
        EXPECT_TRUE(picture->bounds.contains(shape.rect)) << shape.label.toStdString();
}

TEST(FamilyPicture, EmptyFamilyIsTheLegendAlone)
{
    // With no members, only the two legend links remain, and the bounds still have a size to hold
    // them.
    const auto picture = FamilyPicture(Family{});
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_TRUE(picture->shapes.empty());
    EXPECT_EQ(picture->links.size(), 2u);
    EXPECT_FALSE(picture->bounds.isEmpty());
}

} // namespace
} // namespace hw::drawing
