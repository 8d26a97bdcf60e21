/*
 * Checks that MakeSampleGenome gives, for V1 and V2, the genus gene first and then one gene of
 * each catalogue subtype the version has, with the catalogue's data length and an id the catalogue
 * knows. It also checks that the sample passes CheckGenomeRules with notes only, that its code
 * bytes name things that exist, and that its first lobe fits the brain grid. The last test runs
 * the "sample" command and compares the written file byte for byte with SerializeGenome of the
 * same sample.
 */
#include "CliTestSupport.h"
#include "cli/SampleGenome.h"
#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/NameTable.h"
#include "core/check/FindingCodes.h"
#include "core/check/FindingSeverity.h"
#include "core/check/GenomeCheck.h"
#include "core/genome/GenomeFormat.h"
#include "core/lobes/StateRule.h"

namespace hw::cli::test {
namespace {

// Every test walks both versions and builds a fresh sample for each.
const GenomeVersion kVersions[] = {kGenomeV1, kGenomeV2};

TEST(SampleGenome, HoldsOneGeneOfEveryKindTheVersionKnowsWithItsLength)
{
    for (GenomeVersion version : kVersions) {
        SCOPED_TRACE(version);
        auto genome = MakeSampleGenome(version);
        ASSERT_TRUE(genome);
        // The genus gene first, as the game writes genomes; then the others in catalogue order.
        ASSERT_GE(genome->geneCount(), 1u);
        EXPECT_EQ(genome->gene(0).type(), 2);
        EXPECT_EQ(genome->gene(0).subtype(), 1);
        // Gene 0 is the genus gene (type 2, subtype 1), so the catalogue walk starts matching at
        // index 1.
        std::size_t index = 1;
        for (std::size_t type = 0; type < GeneCatalogue().size(); ++type) {
            const auto subtypes = GeneCatalogue()[type].subtypes;
            for (std::size_t subtype = 0; subtype < subtypes.size(); ++subtype) {
                // Subtypes the version lacks have no gene. The genus subtype is skipped because it
                // was already matched at index 0, and counting it again would shift every later
                // index by one.
                if (!subtypes[subtype].presentIn(version) || (type == 2 && subtype == 1))
                    continue;
                // ASSERT, not EXPECT, so gene(index) is never called past the end of the genome.
                ASSERT_LT(index, genome->geneCount());
                const GeneRecord& gene = genome->gene(index++);
                EXPECT_EQ(gene.type(), type);
                EXPECT_EQ(gene.subtype(), subtype);
                EXPECT_EQ(gene.dataLength(), subtypes[subtype].dataLength(version));
                // An id the catalogue knows for the version.
                EXPECT_TRUE(DescribeGeneId(version, gene.type(), gene.subtype(), gene.id()));
                EXPECT_NE(gene.id(), 0);
            }
        }
        // Reaching exactly geneCount means the genome holds no gene beyond the one per present
        // subtype.
        EXPECT_EQ(index, genome->geneCount());
        // The sample passes its own check: nothing above a note (the V2 body organ, the last
        // gene, holds no biochemistry genes).
        for (const GenomeFinding& finding : CheckGenomeRules(*genome))
            EXPECT_EQ(SeverityOf(finding.code), Severity::Note) << finding.message;
    }
    // A version number outside kVersions gives an empty result rather than a genome.
    EXPECT_FALSE(MakeSampleGenome(3));
}

// Code bytes of the sample genes name things that exist in the version: no "unknown" labels,
// no "unused" chemicals.
TEST(SampleGenome, CodesNameThingsThatExist)
{
    // Where one gene's code byte sits, and how to find its name table. Some tables depend on
    // earlier bytes of the same gene: the receptor and emitter tissue tables are chosen by the
    // organ byte data[0], and the site tables by both organ and tissue.
    struct CodeField {
        std::uint8_t type, subtype;
        std::size_t offset;
        const NameTable* (*table)(const GeneRecord& gene);
    };
    const CodeField fields[] = {
        {1, 0, 0, [](const GeneRecord&) { return &ReceptorOrganNames; }},
        {1, 0, 1, [](const GeneRecord& g) { return ReceptorTissueTable(g.data[0]); }},
        {1, 0, 2, [](const GeneRecord& g) { return ReceptorSiteTable(g.data[0], g.data[1]); }},
        {1, 0, 3, [](const GeneRecord&) { return &ChemicalNames; }},
        {1, 1, 0, [](const GeneRecord&) { return &EmitterOrganNames; }},
        {1, 1, 1, [](const GeneRecord& g) { return EmitterTissueTable(g.data[0]); }},
        {1, 1, 2, [](const GeneRecord& g) { return EmitterSiteTable(g.data[0], g.data[1]); }},
        {1, 1, 3, [](const GeneRecord&) { return &ChemicalNames; }},
        {1, 2, 1, [](const GeneRecord&) { return &ChemicalNames; }},
        {1, 4, 0, [](const GeneRecord&) { return &ChemicalNames; }},
        {2, 0, 0, [](const GeneRecord&) { return &StimulusNames; }},
        {2, 0, 2, [](const GeneRecord&) { return &SensoryEventNames; }},
        {2, 0, 5, [](const GeneRecord&) { return &ChemicalNames; }},
        {2, 1, 0, [](const GeneRecord&) { return &SpeciesNames; }},
        {2, 2, 0, [](const GeneRecord&) { return &BodyLocationNames; }},
        {2, 2, 1, [](const GeneRecord&) { return &SpriteTypeNames; }},
        {2, 3, 0, [](const GeneRecord&) { return &PoseNames; }},
        {2, 4, 0, [](const GeneRecord&) { return &GaitNames; }},
        {2, 4, 1, [](const GeneRecord&) { return &PoseNames; }},
        {2, 4, 8, [](const GeneRecord&) { return &PoseNames; }},
        {2, 5, 0, [](const GeneRecord&) { return &LobeKindNames; }},
        {2, 5, 1, [](const GeneRecord& g) { return LobeCellTable(g.data[0]); }},
        {2, 5, 6, [](const GeneRecord&) { return &CreatureActionNames; }},
        {2, 5, 7, [](const GeneRecord&) { return &ChemicalNames; }},
        {2, 6, 0, [](const GeneRecord&) { return &PigmentNames; }},
    };
    for (GenomeVersion version : kVersions) {
        auto genome = MakeSampleGenome(version);
        for (const CodeField& field : fields) {
            // The first gene of the field's type and subtype. The sample holds one of each, so it
            // is the only one.
            const auto gene =
                std::find_if(genome->genes().begin(), genome->genes().end(), [&](const auto& g) {
                    return g->type() == field.type && g->subtype() == field.subtype;
                });
            // Every listed kind must be in the sample in both versions, V1 included.
            ASSERT_NE(gene, genome->genes().end());
            const std::string label =
                NameLabel(field.table(**gene), version, (*gene)->data.at(field.offset));
            SCOPED_TRACE(std::to_string(field.type) + "/" + std::to_string(field.subtype) +
                         " offset " + std::to_string(field.offset) + " V" +
                         std::to_string(version) + ": " + label);
            EXPECT_EQ(label.find("unknown"), std::string::npos);
            EXPECT_EQ(label.find("unused"), std::string::npos);
        }
    }
}

TEST(SampleGenome, TheLobeFitsTheBrainGridAndItsRuleReads)
{
    for (GenomeVersion version : kVersions) {
        auto genome = MakeSampleGenome(version);
        // Type 0 subtype 0 is the first catalogue entry, so it follows the genus gene directly.
        const GeneRecord& lobe = genome->gene(1); // after the genus gene
        ASSERT_EQ(lobe.type(), 0);
        ASSERT_EQ(lobe.subtype(), 0);
        const auto& data = lobe.data;
        EXPECT_GE(data[0], 1);
        EXPECT_GE(data[1], 1);
        EXPECT_GE(data[2], 1);
        EXPECT_GE(data[3], 1);
        // With bytes 0 to 3 read as X, Y, width and height, the lobe must end inside the grid. For
        // example, X 60 with width 6 reaches 66 and fails, while width 5 reaches 65 and passes.
        EXPECT_LE(data[0] + data[2], 65) << "X + width";
        EXPECT_LE(data[1] + data[3], 49) << "Y + height";
        // The state rule starts at data offset 9 and runs to the end of the data. FormatStateRule
        // must read it back as this exact text.
        EXPECT_EQ(FormatStateRule(version, std::span(data).subspan(9)), "state:PLUS:input:<end>");
        // Both dendrite types grow from a lobe that exists, with a named spread.
        const std::size_t d0 = version == kGenomeV2 ? 22 : 18;
        const std::size_t d1 = version == kGenomeV2 ? 109 : 65;
        for (std::size_t growth : {d0, d1}) {
            EXPECT_EQ(NameLabel(&DendriteSourceLobeNames, version, data[growth]).find("unknown"),
                      std::string::npos);
            EXPECT_EQ(NameLabel(&DendriteSpreadNames, version, data[growth + 3]).find("unknown"),
                      std::string::npos);
        }
    }
}

using SampleCommand = CliTest;

TEST_F(SampleCommand, WritesTheSampleGenomeOfTheChosenVersion)
{
    for (GenomeVersion version : kVersions) {
        // The version flag alone picks which sample is written.
        const QString option =
            version == kGenomeV1 ? QStringLiteral("--v1") : QStringLiteral("--v2");
        const auto run =
            RunTool({QStringLiteral("sample"), option, QStringLiteral("-o"), path("sample.gen")});
        EXPECT_EQ(run.code, 0) << run.err;
        // The file must equal the serialized sample with every gene, so the command adds and drops
        // nothing.
        EXPECT_EQ(ReadBytes(path("sample.gen")),
                  SerializeGenome(*MakeSampleGenome(version), GeneSelection::All));
    }
    // Without a version flag the command refuses with exit code 2.
    EXPECT_EQ(RunTool({QStringLiteral("sample"), QStringLiteral("-o"), path("x.gen")}).code, 2);
    // Without -o it refuses too, even when the version is given.
    EXPECT_EQ(RunTool({QStringLiteral("sample"), QStringLiteral("--v1")}).code, 2);
}

} // namespace
} // namespace hw::cli::test
