/*
 * Runs render through the built program for brain, biochemistry and family pictures. It checks the
 * exit status, the notes on standard error, and the written file: the SVG labels, searched as
 * ">label</text>", or the PNG signature. Genes damaged in transfer are still drawn but marked. Bad
 * arguments give exit 2 and write nothing. A family folder containing a file that is not a genome
 * gives exit 1, and the picture is still written.
 */
#include "CliTestSupport.h"
#include "core/chemistry/ChemicalName.h"

#include <QDir>
#include <QFile>

// render: the brain map, the biochemistry graph and a folder's pedigree drawn by the built
// program, with no display.
namespace hw::cli::test {
namespace {

using hw::test::ConcentrationSpec;
using hw::test::GeneSpec;
using hw::test::GenomeBytes;
using hw::test::GenusSpec;
using hw::test::WithReplacementCharacter;

using Render = CliTest;

// Builds 196 bytes of lobe gene data: the first four bytes are x, y, 8 and 4, and the rest are
// zero.
Bytes Lobe(std::uint8_t x, std::uint8_t y)
{
    Bytes data(196, 0);
    data[0] = x;
    data[1] = y;
    data[2] = 8;
    data[3] = 4;
    return data;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(Render, DrawsTheBrainMapAndTheBiochemistryGraph)
{
    // Two lobe genes and one reaction gene whose data names chemical 0x3A.
    const QString genome =
        file("brain.gen", GenomeBytes(kGenomeV2, {{0, 0, 1, Lobe(2, 2)},
                                                  {0, 0, 2, Lobe(60, 2)},
                                                  {1, 2, 1, {1, 0x3A, 0, 0, 2, 0x0C, 0, 0, 40}}}));
    const auto brain = RunProgram({QStringLiteral("render"), QStringLiteral("brain"), genome,
                                   QStringLiteral("-o"), path("brain.svg")});
    ASSERT_EQ(brain.code, 0) << brain.err;
    EXPECT_EQ(brain.out, "");
    const QByteArray svg = FileBytes(path("brain.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml"));
    EXPECT_TRUE(svg.contains(">01 perception</text>"));
    EXPECT_TRUE(svg.contains(">02 drive</text>"));
    // One of the lobes is expected to carry the label "outside the grid".
    EXPECT_TRUE(svg.contains(">outside the grid</text>"));

    const auto graph = RunProgram({QStringLiteral("render"), QStringLiteral("biochemistry"), genome,
                                   QStringLiteral("--output"), path("graph.png")});
    ASSERT_EQ(graph.code, 0) << graph.err;
    EXPECT_TRUE(FileBytes(path("graph.png")).startsWith("\x89PNG\r\n"));

    const auto graphSvg = RunProgram({QStringLiteral("render"), QStringLiteral("biochemistry"),
                                      genome, QStringLiteral("-o"), path("graph.svg")});
    ASSERT_EQ(graphSvg.code, 0) << graphSvg.err;
    // The expected label comes from ChemicalLabel, so the test follows the catalogue's wording.
    EXPECT_TRUE(
        FileBytes(path("graph.svg"))
            .contains(QByteArray::fromStdString(">" + ChemicalLabel(kGenomeV2, 0x3A) + "</text>")));
}

// A lobe and a reaction whose genes a transfer damaged are drawn all the same, marked on the
// picture; standard error counts them, and the exit status stays 0.
TEST_F(Render, MarksWhatComesFromDamagedGenes)
{
    // The first lobe and the reaction are passed through WithReplacementCharacter; the second lobe
    // is not. Each picture therefore has one damaged element.
    const QString genome = file(
        "damaged.gen",
        GenomeBytes(kGenomeV2,
                    {{0, 0, 1, WithReplacementCharacter(Lobe(2, 2), 100)},
                     {0, 0, 2, Lobe(20, 2)},
                     {1, 2, 1, WithReplacementCharacter({1, 0x3A, 0, 0, 2, 0x0C, 0, 0, 200}, 8)}}));
    const struct {
        const char* drawn;
        const char* note;
    } cases[] = {
        {"brain", "1 lobe comes from a gene damaged in transfer: it is drawn hatched, and its "
                  "place and size may be wrong."},
        {"biochemistry", "1 shape comes from a gene damaged in transfer: it is drawn hatched, "
                         "and the chemicals and amounts read from it may be wrong."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        const QString out = path((std::string(c.drawn) + ".svg").c_str());
        const auto run = RunProgram({QStringLiteral("render"), QString::fromLatin1(c.drawn), genome,
                                     QStringLiteral("-o"), out});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.err.find(genome.toStdString() + ": " + c.note + "\n"), std::string::npos)
            << run.err;
        // The damaged mark appears exactly once in each picture.
        EXPECT_EQ(FileBytes(out).count(">damaged</text>"), 1);
    }
}

TEST_F(Render, RefusesWhatItCannotDraw)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, {{0, 0, 1, Lobe(2, 2)}}));
    // Each case must exit 2, name the problem on standard error and leave x.svg unwritten.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{QStringLiteral("lungs"), genome, QStringLiteral("-o"), path("x.svg")},
         "Draw \"brain\", \"biochemistry\" or \"family\", not \"lungs\"."},
        {{QStringLiteral("brain"), genome, QStringLiteral("--recursive"), QStringLiteral("-o"),
          path("x.svg")},
         "--recursive reads the subfolders of a family."},
        {{QStringLiteral("family"), path("missing"), QStringLiteral("-o"), path("x.svg")},
         "The folder does not exist or cannot be read."},
        {{QStringLiteral("brain"), genome, QStringLiteral("-o"), path("x.jpg")},
         "OUT must end in .svg or .png."},
        {{QStringLiteral("brain"), genome}, "Give the file to write with -o FILE."},
        {{QStringLiteral("brain"), path("missing.gen"), QStringLiteral("-o"), path("x.svg")},
         "Could not open the file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = RunProgram(QStringList{QStringLiteral("render")} + c.arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(path("x.svg")));
    }
    // Run inside another program without a QGuiApplication, the command refuses rather than
    // failing for want of fonts.
    const auto inside = RunTool({QStringLiteral("render"), QStringLiteral("brain"), genome,
                                 QStringLiteral("-o"), path("x.svg")});
    // Run in-process through RunTool, the command refuses with exit 2 and writes no file.
    EXPECT_EQ(inside.code, 2);
    EXPECT_FALSE(QFile::exists(path("x.svg")));
}

// MAMA and PAPA, their child KIDS, and deep/GRAN, MAMA's mother, read only with --recursive.
// Without it GRAN is a placeholder; with it BROK.gen, no genome, is still reported and the
// pedigree still drawn.
TEST_F(Render, DrawsTheFamilyOfAFolder)
{
    // Each genome has the same ConcentrationSpec gene after its genus gene. GenusSpec takes the
    // mother first and the father second, and two empty names make a founder.
    const GeneSpec gene = ConcentrationSpec(1, 1);
    file("MAMA.gen", GenomeBytes(kGenomeV2, {GenusSpec("GRAN", ""), gene}));
    file("PAPA.gen", GenomeBytes(kGenomeV2, {GenusSpec("", ""), gene}));
    file("KIDS.gen", GenomeBytes(kGenomeV2, {GenusSpec("MAMA", "PAPA"), gene}));
    // The subfolder is read only with --recursive.
    QDir(path(".")).mkdir(QStringLiteral("deep"));
    file("deep/GRAN.gen", GenomeBytes(kGenomeV2, {GenusSpec("", ""), gene}));

    const auto svg = RunProgram({QStringLiteral("render"), QStringLiteral("family"), path("."),
                                 QStringLiteral("-o"), path("family.svg")});
    ASSERT_EQ(svg.code, 0) << svg.err;
    EXPECT_EQ(svg.out, "");
    const QByteArray drawn = FileBytes(path("family.svg"));
    for (const char* text : {">MAMA</text>", ">PAPA</text>", ">KIDS</text>", ">GRAN</text>",
                             ">generation 1</text>", ">mother</text>", ">father</text>"})
        EXPECT_TRUE(drawn.contains(text)) << text;
    EXPECT_FALSE(drawn.contains(">generation 2</text>")); // GRAN is not read: MAMA is a founder

    // BROK.gen is created only after the first render, so that run could exit 0.
    file("BROK.gen", Bytes{'o', 'o', 'p', 's'});
    const auto png =
        RunProgram({QStringLiteral("render"), QStringLiteral("family"), path("."),
                    QStringLiteral("--recursive"), QStringLiteral("-o"), path("family.png")});
    // The unreadable file is reported and gives exit 1, yet the PNG is still written.
    EXPECT_EQ(png.code, 1);
    EXPECT_NE(png.err.find("BROK.gen: illegal file format."), std::string::npos) << png.err;
    EXPECT_TRUE(FileBytes(path("family.png")).startsWith("\x89PNG\r\n"));
    // --recursive can come before the folder. GRAN is now read, so MAMA gets a mother and a second
    // generation appears. BROK.gen is still in the folder, so the exit status is again 1.
    const auto recursiveSvg = RunProgram({QStringLiteral("render"), QStringLiteral("family"),
                                          QStringLiteral("--recursive"), path("."),
                                          QStringLiteral("-o"), path("deep.svg")});
    EXPECT_EQ(recursiveSvg.code, 1);
    EXPECT_TRUE(FileBytes(path("deep.svg")).contains(">generation 2</text>"));
}

} // namespace
} // namespace hw::cli::test
