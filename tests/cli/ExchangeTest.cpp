/*
 * Checks export, import, inject and search against the core functions they are built on. Each test
 * runs the tool, then repeats the same operation through ExportSelectedGenes, ImportGenes or
 * MergeGenes on a freshly parsed genome, and compares the written bytes. FixtureBytes builds a
 * four-gene genome for either version, and Parsed turns bytes back into a Genome for the core
 * calls. Printed lines, exit codes, refused arguments and the untouched input are checked
 * alongside.
 */
#include "CliTestSupport.h"
#include "core/genome/GeneExchange.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/StoredGenes.h"

#include <QFile>

namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// The first three numbers of a GeneSpec are the identity the commands take as T/S/N in hex;
// kPigment, for instance, is named 2/6/1.
const GeneSpec kLobe{0, 0, 1, {5, 3, 8, 4}, 0, 0x01, 0x80};
const GeneSpec kReactionV2{1, 2, 0x50, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0x03, 0x80};
// The V1 reaction differs from the V2 one in identity (0x1C against 0x50) and leaves its last
// field unset, so FixtureBytes chooses by version.
const GeneSpec kReactionV1{1, 2, 0x1C, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0x03};
const GeneSpec kEmitter{1, 1, 7, {1, 4, 0, 4, 0, 0x18, 0x32, 0}, 0, 0x07, 0x80};
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 0, 0x03, 0x80};

// The order is significant: export output is compared in genome order, and the indexes used below
// count from 0 in this list (1 is the reaction, 3 the pigment).
Bytes FixtureBytes(GenomeVersion version)
{
    return GenomeBytes(
        version, {kLobe, version == kGenomeV2 ? kReactionV2 : kReactionV1, kEmitter, kPigment});
}

std::unique_ptr<Genome> Parsed(const Bytes& bytes)
{
    auto genome = ParseGenomeBytes(bytes);
    EXPECT_TRUE(genome.ok()) << genome.error();
    // A parse failure is recorded as a test failure, and an empty V2 genome is returned so that
    // callers can still dereference the result.
    return genome.ok() ? std::move(genome).value() : std::make_unique<Genome>(kGenomeV2);
}

// The last line of the text.
std::string LastLine(const std::string& text)
{
    // Trailing newlines are skipped first: for "a\nb\n\n", end is 2 (the b), start is 1, and the
    // result is "b".
    const auto end = text.find_last_not_of('\n');
    const auto start = text.rfind('\n', end);
    // If there is no newline before end, start is npos, start + 1 wraps to 0, and everything up to
    // end is returned.
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

using ExportCommand = CliTest;

TEST_F(ExportCommand, WritesTheNamedGenesInTheGenomesOrderAsTheCoreExports)
{
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    // --gene is given both as a separate argument and as --gene=VALUE; 50 is hex, naming
    // kReactionV2's 0x50.
    const auto run =
        RunTool({QStringLiteral("export"), genome, path("out.gex"), QStringLiteral("--gene"),
                 QStringLiteral("2/6/1"), QStringLiteral("--gene=1/2/50")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The reaction is written before the pigment because that is the genome's order, even though
    // the pigment was named first.
    EXPECT_EQ(ReadBytes(path("out.gex")), GenomeBytes(kGenomeV2, {kReactionV2, kPigment}));

    auto selected = Parsed(FixtureBytes(kGenomeV2));
    // Selecting genes 1 and 3 by hand mirrors the two identities given to the tool, and the core's
    // file must match the tool's byte for byte.
    selected->gene(1).selected = true;
    selected->gene(3).selected = true;
    ASSERT_TRUE(ExportSelectedGenes(path("core.gex"), *selected).ok());
    EXPECT_EQ(ReadBytes(path("out.gex")), ReadBytes(path("core.gex")));
}

TEST_F(ExportCommand, ExportsEveryGeneOfANamedIdentity)
{
    const QString genome = file("genome.gen", GenomeBytes(kGenomeV1, {kPigment, kLobe, kPigment}));
    // Leading zeros are accepted, and an identity that matches two genes exports both.
    const auto run = RunTool({QStringLiteral("export"), genome, path("out.gex"),
                              QStringLiteral("--gene"), QStringLiteral("02/06/01")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadBytes(path("out.gex")), GenomeBytes(kGenomeV1, {kPigment, kPigment}));
}

TEST_F(ExportCommand, RefusesGenesThatAreNotThereOrNotWrittenInHex)
{
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    // The first identity exists and the second does not; the whole export fails, nothing is
    // written, and the missing one is echoed with two digits per part.
    const auto missing =
        RunTool({QStringLiteral("export"), genome, path("out.gex"), QStringLiteral("--gene"),
                 QStringLiteral("1/2/50"), QStringLiteral("--gene"), QStringLiteral("1/2/51")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, genome.toStdString() + ": no gene 01/02/51\n");
    EXPECT_FALSE(QFile::exists(path("out.gex")));

    // Too few or too many parts, a non-hex digit, a value above FF and an empty value are all
    // refused.
    for (const char* bad : {"1/2", "1/2/3/4", "1/2/G", "1/2/100", ""}) {
        const auto run = RunTool({QStringLiteral("export"), genome, path("out.gex"),
                                  QStringLiteral("--gene"), QString::fromLatin1(bad)});
        EXPECT_EQ(run.code, 2) << bad;
        EXPECT_NE(run.err.find("is not T/S/N in hex"), std::string::npos) << run.err;
    }
    // With no --gene at all, export also fails and writes nothing.
    const auto none = RunTool({QStringLiteral("export"), genome, path("out.gex")});
    EXPECT_EQ(none.code, 2);
    EXPECT_FALSE(QFile::exists(path("out.gex")));
}

using ImportCommand = CliTest;

TEST_F(ImportCommand, MergesAsTheCoreDoesAndWritesTheResult)
{
    // The changed emitter keeps kEmitter's identity with different data, so it replaces the
    // existing gene; newGene's identity is not in the genome, so it is appended.
    GeneSpec changedEmitter = kEmitter;
    changedEmitter.data[0] = 0;
    const GeneSpec newGene{2, 5, 5, {1, 5, 0, 0, 0, 0, 9, 0x34, 0x40}, 0, 0x03, 0x80};
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    const QString gex = file("genes.gex", GenomeBytes(kGenomeV2, {newGene, changedEmitter}));

    const auto run =
        RunTool({QStringLiteral("import"), genome, gex, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(run.code, 0) << run.err;

    auto expected = Parsed(FixtureBytes(kGenomeV2));
    // ImportGenes applies the same file to expected in place, which gives the bytes the tool must
    // write.
    auto outcome = ImportGenes(gex, *expected);
    ASSERT_TRUE(outcome.ok()) << outcome.error();
    EXPECT_EQ(ReadBytes(path("out.gen")), SerializeGenome(*expected, GeneSelection::All));
    // Each line gives the action, the 1-based position, the gene's numbers in hex and its names:
    // the appended gene lands at 5, after the four, and the emitter (index 2) is at 3.
    EXPECT_EQ(run.out, "appended 5\tgene 02 05 05 00 00 03 80\t02 creature / 05 instincts / 05 "
                       "rest when tiredness\n"
                       "replaced 3\tgene 01 01 07 00 00 07 80\t01 biochemistry / 01 emitters / 07 "
                       "feel the cold (coldness)\n"
                       "All inserted genes have been marked.\n");
    EXPECT_EQ(ReadBytes(genome), FixtureBytes(kGenomeV2)) << "the input is left alone";
}

TEST_F(ImportCommand, RefusesAnExportFileOfTheOtherVersion)
{
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    // A V1 export file given to a V2 genome is refused with the core's message, which names the
    // export file, and no output is made.
    const QString gex = file("genes.gex", GenomeBytes(kGenomeV1, {kPigment}));
    const auto run =
        RunTool({QStringLiteral("import"), genome, gex, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, gex.toStdString() + ": Import file must be V2 genome!\n");
    EXPECT_FALSE(QFile::exists(path("out.gen")));

    // The opposite mismatch gives the matching V1 message.
    const QString v1 = file("v1.gen", FixtureBytes(kGenomeV1));
    const QString v2gex = file("v2.gex", GenomeBytes(kGenomeV2, {kPigment}));
    EXPECT_EQ(
        RunTool({QStringLiteral("import"), v1, v2gex, QStringLiteral("-o"), path("o.gen")}).err,
        v2gex.toStdString() + ": Import file must be V1 genome!\n");
}

using NamedGeneCommands = CliTest;

// Every named gene in both versions, its name in an odd case: the injected genome is the
// core's, and searching it afterwards finds the gene where the core put it.
TEST_F(NamedGeneCommands, InjectAndSearchAgreeWithTheCore)
{
    // Each stored named gene is injected into the same fixture file for its version, and out.gen
    // is overwritten on every run.
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        const QString genome = file("genome.gen", FixtureBytes(version));
        for (const StoredGene& stored : StoredGenes()) {
            const QString name = QString::fromLatin1(stored.name.data(), stored.name.size());
            SCOPED_TRACE(name.toStdString() + " V" + std::to_string(version));

            // MergeGenes changes expected in place to give the tool's expected bytes, and its
            // first step tells where the gene went.
            auto expected = Parsed(FixtureBytes(version));
            auto storedGenome = LoadStoredGenome(stored.which, version);
            ASSERT_TRUE(storedGenome.ok());
            auto merged = MergeGenes(*expected, *storedGenome.value());
            ASSERT_TRUE(merged.ok());

            // inject gets the name in upper case and search gets it in lower case, so both must
            // match names regardless of case.
            const auto inject = RunTool({QStringLiteral("inject"), genome, name.toUpper(),
                                         QStringLiteral("-o"), path("out.gen")});
            EXPECT_EQ(inject.code, 0) << inject.err;
            EXPECT_EQ(ReadBytes(path("out.gen")), SerializeGenome(*expected, GeneSelection::All));
            // steps.at(0).index counts from 0, while the tool prints positions from 1.
            const std::size_t index = merged->steps.at(0).index;
            const std::string verb = merged->steps.at(0).replaced ? "replaced " : "appended ";
            EXPECT_EQ(inject.out.substr(0, inject.out.find('\t')),
                      verb + std::to_string(index + 1));
            EXPECT_EQ(LastLine(inject.out), "All inserted genes have been marked.");

            const auto search =
                RunTool({QStringLiteral("search"), path("out.gen"), name.toLower()});
            EXPECT_EQ(search.code, 0) << search.err;
            EXPECT_EQ(search.out.substr(0, search.out.find('\t')),
                      "found " + std::to_string(index + 1));
            EXPECT_EQ(LastLine(search.out), "All genes could be found and have been marked.");
        }
    }
}

TEST_F(NamedGeneCommands, SearchReportsAMissAndExitsOne)
{
    // The fixture's reaction has the Highlander's identity but other data.
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    const auto run = RunTool({QStringLiteral("search"), genome, QStringLiteral("Highlander")});
    // A miss exits with 1 rather than 2 and is reported on standard output, not as an error.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "Could not find even one gene.\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(NamedGeneCommands, RefuseAnUnknownName)
{
    const QString genome = file("genome.gen", FixtureBytes(kGenomeV2));
    const QStringList search{QStringLiteral("search"), genome, QStringLiteral("Hera")};
    const QStringList inject{QStringLiteral("inject"), genome, QStringLiteral("Hera"),
                             QStringLiteral("-o"), path("out.gen")};
    for (const QStringList& command : {search, inject}) {
        const auto run = RunTool(command);
        EXPECT_EQ(run.code, 2);
        // The refusal lists every known name; for inject it also prevents any output file.
        EXPECT_NE(run.err.find("No named gene Hera; the named genes are Highlander, Sweet, Zeus, "
                               "Bacchus, Gaia, Saturn."),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(QFile::exists(path("out.gen")));
    }
}

} // namespace
} // namespace hw::cli::test
