/*
 * Checks the plain-text output of list, info and names. list prints one tab-separated line per
 * gene in file order. info prints the version, the gene count, and then per-type totals with
 * indented per-subtype totals. names prints either every table name or the 256 labels of one table
 * for the chosen version. Labels come from version-specific tables, so the same type or subtype
 * can be unknown in V1 and named in V2. Wrong arguments give exit 2 with nothing on standard
 * output.
 */
#include "CliTestSupport.h"
#include "core/catalogue/NameTable.h"

#include <sstream>

namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// Splits text into its lines (without the line ends).
std::vector<std::string> Lines(const std::string& text)
{
    // getline removes each '\n', and text that ends in a newline gives no extra empty line, so the
    // count equals the number of printed lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// kUnknownType has no data, so its last column is empty. kEmitter's header values differ in every
// trailing byte, so the header columns can be told apart.
const GeneSpec kReaction{1, 2, 5, {0x03, 0x3A, 0x01}, 0, 0x03, 0x80};
const GeneSpec kUnknownType{4, 0, 0, {}, 6, 0x20, 0x11};
const GeneSpec kEmitter{1, 1, 7, {0x01}, 2, 0x17, 0x10};

using ListCommand = CliTest;

TEST_F(ListCommand, PrintsNumberHeaderDescriptionAndDataOfEveryGeneInFileOrder)
{
    const QString v2 = file("v2.gen", GenomeBytes(kGenomeV2, {kReaction, kUnknownType, kEmitter}));
    const auto run = RunTool({QStringLiteral("list"), v2});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    // The columns are number, header, description and data. A gene without data ends in a tab
    // followed directly by the newline.
    EXPECT_EQ(run.out,
              "1\tgene 01 02 05 00 00 03 80\t01 biochemistry / 02 reactions / 05 drive raiser - "
              "hotness\t03 3A 01\n"
              "2\tgene 04 00 00 00 06 20 11\t04 unknown / 00 unknown / 00 unknown\t\n"
              "3\tgene 01 01 07 00 02 17 10\t01 biochemistry / 01 emitters / 07 feel the cold "
              "(coldness)\t01\n");
}

TEST_F(ListCommand, V1HeadersHaveNoMutationRate)
{
    const QString v1 = file("v1.gen", GenomeBytes(kGenomeV1, {kReaction}));
    const auto run = RunTool({QStringLiteral("list"), v1});
    // The V1 header has six bytes; the trailing 80 of the V2 form is gone.
    EXPECT_EQ(run.out, "1\tgene 01 02 05 00 00 03\t01 biochemistry / 02 reactions / 05 drive "
                       "raiser - hotness\t03 3A 01\n");
}

using InfoCommand = CliTest;

TEST_F(InfoCommand, CountsGenesPerTypeAndSubtypeWithLabels)
{
    // Only type, subtype, id and data are given; the remaining header values play no part in this
    // test.
    const GeneSpec lobe{0, 0, 1, {}};
    const GeneSpec organ{0, 1, 1, {}}; // not a V1 kind
    const GeneSpec body{3, 0, 2, {}};  // not a V1 type
    const QString v1 = file("v1.gen", GenomeBytes(kGenomeV1, {kReaction, lobe, kEmitter, kReaction,
                                                              organ, kUnknownType, body}));
    const auto run = RunTool({QStringLiteral("info"), v1});
    EXPECT_EQ(run.code, 0);
    // Types and subtypes are sorted by code, not by file order: emitters come before reactions
    // even though a reaction is first in the file. Counts include repeats (kReaction twice). A
    // type or subtype without a name still gets a line, labelled unknown.
    EXPECT_EQ(run.out, "version\tV1\n"
                       "genes\t7\n"
                       "00 brain\t2\n"
                       "  00 lobes\t1\n"
                       "  01 unknown\t1\n"
                       "01 biochemistry\t3\n"
                       "  01 emitters\t1\n"
                       "  02 reactions\t2\n"
                       "03 unknown\t1\n"
                       "  00 unknown\t1\n"
                       "04 unknown\t1\n"
                       "  00 unknown\t1\n");

    // In V2 the same organ and body genes get names.
    const QString v2 = file("v2.gen", GenomeBytes(kGenomeV2, {organ, body}));
    EXPECT_EQ(RunTool({QStringLiteral("info"), v2}).out, "version\tV2\n"
                                                         "genes\t2\n"
                                                         "00 brain\t1\n"
                                                         "  01 organ\t1\n"
                                                         "03 body\t1\n"
                                                         "  00 organs\t1\n");
}

TEST(NamesCommand, WithoutATableListsEveryTableName)
{
    const auto run = RunTool({QStringLiteral("names")});
    EXPECT_EQ(run.code, 0);
    const auto lines = Lines(run.out);
    // One line per table in AllNameTables.
    ASSERT_EQ(lines.size(), AllNameTables().size());
    EXPECT_EQ(lines.front(), "LifeStageNames");
    EXPECT_EQ(lines.back(), "StateRuleTokenNames");
}

TEST(NamesCommand, PrintsTheDropDownOfTheChosenVersion)
{
    struct Case {
        QStringList arguments;
        std::size_t code;
        std::string label;
    };
    const Case cases[] = {
        {{QStringLiteral("ChemicalNames")}, 0x0E, "0E injury"},
        {{QStringLiteral("ChemicalNames"), QStringLiteral("--v2")}, 0x0E, "0E injury"},
        {{QStringLiteral("ChemicalNames"), QStringLiteral("--v1")}, 0x0E, "0E not allocated 2"},
        {{QStringLiteral("--v1"), QStringLiteral("chemicalnames")}, 0x0E, "0E not allocated 2"},
        {{QStringLiteral("ReceptorBodyTissueNames"), QStringLiteral("--v1")}, 0x00, "00 unknown"},
        {{QStringLiteral("ReceptorBodyTissueNames")}, 0x00, "00 organ"},
        {{QStringLiteral("EmitterBrainSiteNames")}, 0x28, "27 cell(25) output"},
        {{QStringLiteral("SexNames")}, 0xFF, "FF unknown"},
    };
    for (const Case& c : cases) {
        const auto run = RunTool(QStringList{QStringLiteral("names")} + c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.code, 0);
        const auto lines = Lines(run.out);
        // Each table prints exactly 256 lines, one per byte value.
        ASSERT_EQ(lines.size(), 256u);
        EXPECT_EQ(lines[c.code], c.label);
    }
}

TEST(NamesCommand, RefusesAnUnknownTableAndBothVersions)
{
    const auto unknown = RunTool({QStringLiteral("names"), QStringLiteral("ColourNames")});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.out, "");
    // An unknown table gives exit 2, empty standard output, and the name in the error message.
    EXPECT_NE(unknown.err.find("no name table ColourNames"), std::string::npos) << unknown.err;

    // --v1 and --v2 together are refused with exit 2.
    const auto both = RunTool({QStringLiteral("names"), QStringLiteral("SexNames"),
                               QStringLiteral("--v1"), QStringLiteral("--v2")});
    EXPECT_EQ(both.code, 2);
    EXPECT_EQ(both.out, "");
}

} // namespace
} // namespace hw::cli::test
