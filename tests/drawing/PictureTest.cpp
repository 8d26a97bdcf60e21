/*
 * Checks the brain-map, biochemistry and export code. Real V2 genomes are checked lobe by lobe
 * against their data bytes; the test is skipped when none are present. A small V1 genome has one
 * lobe lying past the grid, and the test checks its red mark, its place, and the arrow to it from
 * the drawing lobe. The last tests check that SVG keeps names as text, that PNG is drawn at double
 * size, and that WritePicture chooses the format by file suffix, ignoring case.
 */
#include "drawing/Picture.h"

#include "RealGenomeFiles.h"
#include "SvgTexts.h"
#include "TestGenomes.h"
#include "core/chemistry/ChemicalName.h"
#include "drawing/PicturePainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace hw::drawing {
namespace {

using test::SvgTexts;

using test::Bytes;

// The brain map of every real V2 genome: a shape per lobe gene, at the place and of the size its
// first four data bytes give, one neurone to 12 points.
TEST(BrainMapPicture, RealV2LobesStandWhereTheirBytesSay)
{
    // Records whether any V2 genome was found, so that the test is skipped rather than passing on
    // no data.
    bool any = false;
    for (const test::RealGenome& real : test::LoadRealGenomes()) {
        if (real.genome->version() != kGenomeV2)
            continue;
        any = true;
        SCOPED_TRACE(real.name);
        const Genome& genome = *real.genome;
        const auto picture = BrainMapPicture(genome);
        ASSERT_TRUE(picture.ok()) << picture.error();
        std::vector<std::size_t> lobeGenes;
        for (std::size_t i = 0; i < genome.geneCount(); ++i) {
            // Lobe genes are those of type 0 and subtype 0, taken in genome order; shape i must
            // come from the i-th of them.
            if (genome.gene(i).type() == 0 && genome.gene(i).subtype() == 0)
                lobeGenes.push_back(i);
        }
        ASSERT_EQ(picture->shapes.size(), lobeGenes.size());
        if (real.name == "v2-01") {
            EXPECT_EQ(lobeGenes.size(), 13u); // a whole brain; some animals have lost lobes
        }
        for (std::size_t i = 0; i < lobeGenes.size(); ++i) {
            const PictureShape& shape = picture->shapes[i];
            const auto& data = genome.gene(lobeGenes[i]).data;
            EXPECT_EQ(shape.gene, lobeGenes[i]);
            // One neurone is 12 points, and places count from 1; for example, bytes 5, 5, 4, 4
            // give a rect at 48,48 of size 48 by 48.
            EXPECT_EQ(shape.rect, QRectF((data[0] - 1) * 12.0, (data[1] - 1) * 12.0, data[2] * 12.0,
                                         data[3] * 12.0));
            EXPECT_EQ(shape.detail, QStringLiteral("%1 neurones").arg(data[2] * data[3]));
            EXPECT_FALSE(shape.flagged) << shape.label.toStdString();
            EXPECT_TRUE(picture->bounds.contains(shape.rect));
        }
        // The grid is 64 by 48 neurones, which is 768 by 576 points.
        EXPECT_EQ(picture->grid, QRectF(0, 0, 64 * 12, 48 * 12));
    }
    if (!any)
        GTEST_SKIP() << "the real genomes are not in this workplace";
}

// 112 zero bytes, with the first four set to the lobe's place and size.
Bytes V1Lobe(std::uint8_t x, std::uint8_t y, std::uint8_t width, std::uint8_t height)
{
    Bytes data(112, 0);
    data[0] = x;
    data[1] = y;
    data[2] = width;
    data[3] = height;
    return data;
}

TEST(BrainMapPicture, MarksALobeOutsideTheGridInRed)
{
    Bytes drawing = V1Lobe(5, 5, 4, 4);
    drawing[18] = 1; // D0 from lobe 1
    drawing[20] = 3;
    // The second lobe, at 60,40 with size 8 by 10, is the one expected to lie outside the grid.
    auto genome =
        test::MakeGenome(kGenomeV1, {{0, 0, 1, drawing}, {0, 0, 2, V1Lobe(60, 40, 8, 10)}});
    const auto picture = BrainMapPicture(*genome);
    ASSERT_TRUE(picture.ok());
    ASSERT_EQ(picture->shapes.size(), 2u);
    EXPECT_FALSE(picture->shapes[0].flagged);
    EXPECT_TRUE(picture->shapes[1].flagged);
    EXPECT_EQ(picture->shapes[1].mark, QStringLiteral("outside the grid"));
    EXPECT_EQ(picture->shapes[1].rect, QRectF(59 * 12, 39 * 12, 8 * 12, 10 * 12));
    // The picture reaches beyond the grid to show all of it.
    EXPECT_TRUE(picture->bounds.contains(picture->shapes[1].rect));

    // The arrow leaves the drawing lobe and ends at the border of its source.
    ASSERT_EQ(picture->links.size(), 1u);
    const PictureLink& link = picture->links[0];
    ASSERT_TRUE(link.arrowTip.has_value());
    // The arrow's path must start within 1 point of the drawing lobe.
    EXPECT_TRUE(
        picture->shapes[0].rect.adjusted(-1, -1, 1, 1).contains(link.path.pointAtPercent(0)));
    const QRectF source = picture->shapes[1].rect;
    EXPECT_TRUE(source.adjusted(-1, -1, 1, 1).contains(*link.arrowTip));
    // The arrow's tip must lie within 1 point of the source's border, but not more than 1 point
    // inside it, so it stops at the edge.
    EXPECT_FALSE(source.adjusted(1, 1, -1, -1).contains(*link.arrowTip));

    // Painted, the red of the mark shows inside the flagged lobe and not in the other.
    QImage image(picture->bounds.size().toSize(), QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        PaintPicture(painter, picture.value());
    }
    // Scans the rect's pixels for a strong red: red above 180, with green and blue both below 60.
    auto redInside = [&](const QRectF& rect) {
        const QRect pixels = rect.translated(-picture->bounds.topLeft()).toRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.red() > 180 && colour.green() < 60 && colour.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(redInside(picture->shapes[1].rect));
    // The sound lobe is checked 4 points inside its edge, which keeps the scan away from its
    // outline.
    EXPECT_FALSE(redInside(picture->shapes[0].rect.adjusted(4, 4, -4, -4)));
}

TEST(PictureExport, SvgKeepsNamesAsTextAndPngIsAnImage)
{
    Bytes reaction = {1, 0x3A, 0, 0, 2, 0x0C, 0, 0, 40};
    // The lobe's 196 bytes are all 1, so it sits at 0,0 with size 1 by 1, and its detail reads "1
    // neurones".
    auto genome = test::MakeGenome(kGenomeV2, {{0, 0, 1, Bytes(196, 1)}, {1, 2, 1, reaction}});
    const auto brain = BrainMapPicture(*genome);
    const auto chemistry = BiochemistryPicture(*genome);
    ASSERT_TRUE(brain.ok());
    // The biochemistry error is printed with its detail, to make a failure easier to read.
    ASSERT_TRUE(chemistry.ok()) << chemistry.error() << chemistry.detail();

    const auto brainSvg = PictureBytes(brain.value(), PictureFormat::Svg);
    ASSERT_TRUE(brainSvg.ok());
    EXPECT_TRUE(SvgTexts(brainSvg.value()).contains(QStringLiteral("01 perception")));
    EXPECT_TRUE(SvgTexts(brainSvg.value()).contains(QStringLiteral("1 neurones")));

    const auto chemistrySvg = PictureBytes(chemistry.value(), PictureFormat::Svg);
    ASSERT_TRUE(chemistrySvg.ok());
    const QStringList texts = SvgTexts(chemistrySvg.value());
    EXPECT_TRUE(texts.contains(QString::fromStdString(ChemicalLabel(kGenomeV2, 0x3A))));
    EXPECT_TRUE(texts.contains(QString::fromStdString(ChemicalLabel(kGenomeV2, 0x0C))));
    EXPECT_TRUE(texts.contains(QStringLiteral("rate 40")));
    EXPECT_TRUE(texts.contains(QStringLiteral("02")));

    const auto png = PictureBytes(chemistry.value(), PictureFormat::Png);
    ASSERT_TRUE(png.ok());
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.value(), "PNG"));
    // The PNG, like any picture's, is twice the picture's bounds.
    EXPECT_EQ(image.size(), (chemistry->bounds.size() * 2).toSize());
}

TEST(PictureExport, WritesByTheFileNamesSuffix)
{
    auto genome = test::MakeGenome(kGenomeV1, {{0, 0, 1, Bytes(112, 1)}});
    const auto brain = BrainMapPicture(*genome);
    ASSERT_TRUE(brain.ok());
    QTemporaryDir dir;
    // The suffix alone decides the format, and case does not matter; an unknown suffix or a
    // missing folder means nothing is written.
    const struct {
        const char* name;
        bool written;
        QByteArray start;
    } cases[] = {
        {"map.svg", true, "<?xml"},
        {"map.PNG", true, "\x89PNG"},
        {"map.jpg", false, {}},
        {"no-folder/map.svg", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fileName = dir.filePath(QString::fromLatin1(c.name));
        const Status status = WritePicture(brain.value(), fileName);
        EXPECT_EQ(status.ok(), c.written) << status.error();
        QFile file(fileName);
        EXPECT_EQ(file.exists(), c.written);
        // A written file must start with the XML declaration for SVG, or the PNG signature for
        // PNG.
        if (c.written && file.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(file.readAll().startsWith(c.start));
        }
    }
    EXPECT_EQ(WritePicture(brain.value(), dir.filePath(QStringLiteral("map.jpg"))).error(),
              "Pictures are written as .svg or .png files.");
}

} // namespace
} // namespace hw::drawing
