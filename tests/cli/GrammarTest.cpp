/*
 * Runs the command-line program to check the argument grammar that its commands share. Genome
 * files are made with GenomeBytes and written through file() and path() from CliTestSupport.
 * Commands are run with RunProgram, which can also feed bytes to standard input, or with RunTool,
 * and the exit code, standard output and standard error are compared. In these tests, exit code 2
 * marks a refused input or usage, and 1 marks an output written with a warning. Covered are "-" as
 * standard input, "-o -" as standard output, a full standard output, positional outputs, and the
 * help and unknown-option messages.
 */
#include "CliTestSupport.h"
#include "core/genome/GenomeFormat.h"

#include <QFile>
#include <QProcess>

// One grammar for every command: -o FILE for what a command writes, "-" for standard input and
// standard output, help COMMAND, and usage errors that name the options.
namespace hw::cli::test {
namespace {

using hw::test::GeneSpec;
using hw::test::GenomeBytes;

// Copies the genome bytes into the QByteArray that RunProgram writes to standard input.
QByteArray Raw(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Turns captured standard output back into bytes, to compare with genome bytes.
Bytes FromOut(const std::string& out)
{
    return Bytes(out.begin(), out.end());
}

// Fixed genes reused across tests. kHalfLives carries 256 data bytes.
const GeneSpec kPigment{2, 6, 1, {0, 0x80}, 0, 0x03, 0x80};
const GeneSpec kHalfLives{1, 3, 0, Bytes(256, 0x20), 0, 0x03, 0x80};

using Grammar = CliTest;

// "-" in place of a file name reads the same genome from standard input.
TEST_F(Grammar, StandardInputIsAnInputOfEveryCommand)
{
    // A pigment one byte short, so that check has something to say.
    const GeneSpec shortPigment{2, 6, 2, {0}, 0, 0x03, 0x80};
    const Bytes bytes = GenomeBytes(kGenomeV2, {kHalfLives, kPigment, shortPigment});
    const QString genome = file("g.gen", bytes);
    const QString other = file("other.gen", GenomeBytes(kGenomeV2, {kPigment}));
    const QString dash = QStringLiteral("-");
    const QString gene = QStringLiteral("--gene");
    const QString o = QStringLiteral("-o");
    // Each command with the genome in one place, once as a file and once as "-".
    const std::vector<QStringList> commands = {
        {QStringLiteral("list"), QStringLiteral("@")},
        {QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("@")},
        {QStringLiteral("info"), QStringLiteral("@")},
        {QStringLiteral("check"), QStringLiteral("@")},
        {QStringLiteral("dump"), QStringLiteral("@")},
        {QStringLiteral("diff"), QStringLiteral("@"), other},
        {QStringLiteral("diff"), other, QStringLiteral("@")},
        {QStringLiteral("search"), QStringLiteral("@"), QStringLiteral("zeus")},
        {QStringLiteral("copy"), QStringLiteral("@"), o, dash},
        {QStringLiteral("export"), QStringLiteral("@"), o, dash, gene, QStringLiteral("2/6/1")},
        {QStringLiteral("import"), other, QStringLiteral("@"), o, dash},
        {QStringLiteral("inject"), QStringLiteral("@"), QStringLiteral("gaia"), o, dash},
        {QStringLiteral("organs"), QStringLiteral("@")},
        {QStringLiteral("chemicals"), QStringLiteral("--json"), QStringLiteral("@")},
        {QStringLiteral("parents"), QStringLiteral("@"), other, other},
        {QStringLiteral("parents"), other, other, QStringLiteral("@")},
        {QStringLiteral("patch"), other, other, QStringLiteral("@"), o, dash},
        {QStringLiteral("set"), QStringLiteral("@"), o, dash, QStringLiteral("--set"),
         QStringLiteral("dormant")},
    };
    // arguments is a copy, so replacing "@" leaves the table untouched. Standard error must match
    // too, so nothing a command reports may differ between reading the file and reading "-".
    for (QStringList arguments : commands) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const qsizetype place = arguments.indexOf(QStringLiteral("@"));
        arguments[place] = genome;
        const auto fromFile = RunProgram(arguments);
        arguments[place] = dash;
        const auto fromInput = RunProgram(arguments, Raw(bytes));
        EXPECT_EQ(fromInput.code, fromFile.code) << fromInput.err;
        EXPECT_FALSE(fromInput.out.empty());
        EXPECT_EQ(fromInput.out, fromFile.out);
        EXPECT_EQ(fromInput.err, fromFile.err);
    }

    // A failure names standard input.
    const auto bad = RunProgram({QStringLiteral("list"), dash}, QByteArrayLiteral("hello"));
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "standard input: illegal file format.\n");

    // Standard input can be read once only.
    for (const QStringList& twice : {QStringList{QStringLiteral("diff"), dash, dash},
                                     QStringList{QStringLiteral("import"), dash, dash, o, dash}}) {
        const auto run = RunTool(twice);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("Standard input (-) can be read only once."), std::string::npos)
            << run.err;
    }
}

TEST_F(Grammar, ListFromStandardInputEqualsListOfTheFile)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, {kHalfLives, kPigment});
    const auto fromFile = RunProgram({QStringLiteral("list"), file("g.gen", bytes)});
    const auto fromInput = RunProgram({QStringLiteral("list"), QStringLiteral("-")}, Raw(bytes));
    EXPECT_EQ(fromFile.code, 0);
    EXPECT_EQ(fromInput.code, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
    // The listed line of the second gene must show its type, subtype and id.
    EXPECT_NE(fromInput.out.find("02 06 01"), std::string::npos);
}

// -o - writes the genome to standard output; what the command reports goes to standard error.
TEST_F(Grammar, DashOutputWritesTheGenomeToStandardOutput)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, {kHalfLives, kPigment});
    const QString genome = file("g.gen", bytes);

    // dump | build - -o -: the same bytes come out.
    const auto dump = RunProgram({QStringLiteral("dump"), genome});
    ASSERT_EQ(dump.code, 0);
    const auto build = RunProgram(
        {QStringLiteral("build"), QStringLiteral("-"), QStringLiteral("-o"), QStringLiteral("-")},
        QByteArray::fromStdString(dump.out));
    EXPECT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(build.err, "");
    EXPECT_EQ(FromOut(build.out), bytes);

    const auto copy =
        RunTool({QStringLiteral("copy"), genome, QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(copy.code, 0);
    EXPECT_EQ(FromOut(copy.out), bytes);
    // "-" after -o means standard output, not a file of that name.
    EXPECT_FALSE(QFile::exists(path("-"))) << "no file named -";

    const auto sample = RunTool({QStringLiteral("sample"), QStringLiteral("--v2"),
                                 QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(sample.code, 0);
    EXPECT_EQ(FromOut(sample.out), ReadBytes(ExamplesDir() + QStringLiteral("/sample-v2.gen")));

    const auto exported =
        RunTool({QStringLiteral("export"), genome, QStringLiteral("--gene"),
                 QStringLiteral("2/6/1"), QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(exported.code, 0);
    EXPECT_EQ(FromOut(exported.out), GenomeBytes(kGenomeV2, {kPigment}));

    // The merge report would spoil the genome on standard output: it goes to standard error.
    const auto inject = RunTool({QStringLiteral("inject"), genome, QStringLiteral("gaia"),
                                 QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(inject.code, 0) << inject.err;
    EXPECT_EQ(FromOut(inject.out).size() > bytes.size(), true);
    EXPECT_EQ(inject.out.rfind("dna2gene", 0), 0u);
    EXPECT_NE(inject.err.find("All inserted genes have been marked."), std::string::npos);

    // A genome that would not read back is written, and named as standard output.
    const auto odd = RunTool({QStringLiteral("build"),
                              file("odd.json", hw::test::Ascii(R"({"version": 1, "genes": []})")),
                              QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(odd.code, 1);
    EXPECT_EQ(odd.out, "gend");
    EXPECT_EQ(odd.err.rfind("standard output: ", 0), 0u) << odd.err;
}

// Every write to /dev/full fails. Each command that writes to standard output must then exit with
// 2 and the message below, instead of reporting success.
TEST_F(Grammar, AGenomeOnAFullStandardOutputIsAnError)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV2, {kHalfLives, kPigment}));
    const QStringList commands[] = {
        {QStringLiteral("dump"), genome},
        {QStringLiteral("copy"), genome, QStringLiteral("-o"), QStringLiteral("-")},
        {QStringLiteral("list"), QStringLiteral("--json"), genome},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(HW_CLI_PROGRAM), arguments);
        // Waits at most 60 seconds for the program to finish.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "helixwright-cli: Could not write to standard output\n");
    }
}

// copy and export take their output positionally too, as they always did.
TEST_F(Grammar, CopyAndExportTakeTheOutputEitherWayButOnce)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, {kHalfLives, kPigment});
    const QString genome = file("g.gen", bytes);
    const QString gene = QStringLiteral("--gene");
    const QString pigment = QStringLiteral("2/6/1");
    const QString o = QStringLiteral("-o");

    // The output may be given as a position or after -o, before or after the input.
    EXPECT_EQ(RunTool({QStringLiteral("copy"), genome, path("a.gen")}).code, 0);
    EXPECT_EQ(RunTool({QStringLiteral("copy"), genome, o, path("b.gen")}).code, 0);
    EXPECT_EQ(RunTool({QStringLiteral("copy"), o, path("c.gen"), genome}).code, 0);
    for (const char* name : {"a.gen", "b.gen", "c.gen"})
        EXPECT_EQ(ReadBytes(path(name)), bytes) << name;

    EXPECT_EQ(RunTool({QStringLiteral("export"), genome, path("a.gex"), gene, pigment}).code, 0);
    EXPECT_EQ(RunTool({QStringLiteral("export"), genome, o, path("b.gex"), gene, pigment}).code, 0);
    EXPECT_EQ(ReadBytes(path("a.gex")), GenomeBytes(kGenomeV2, {kPigment}));
    EXPECT_EQ(ReadBytes(path("b.gex")), ReadBytes(path("a.gex")));

    // Giving the output twice, or not at all, is a usage error. No file may be created in either
    // case.
    const QStringList wrong[] = {
        {QStringLiteral("copy"), genome, path("d.gen"), o, path("e.gen")},
        {QStringLiteral("copy"), genome},
        {QStringLiteral("export"), genome, path("d.gex"), o, path("e.gex"), gene, pigment},
        {QStringLiteral("export"), genome, gene, pigment},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const auto run = RunTool(arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("Give the file to write"), std::string::npos) << run.err;
    }
    for (const char* name : {"d.gen", "e.gen", "d.gex", "e.gex"})
        EXPECT_FALSE(QFile::exists(path(name))) << name;
}

// "help list" must print the same text as "list --help". An unknown command exits with 2 and
// prints nothing on standard output.
TEST(GrammarHelp, HelpCommandPrintsThatCommandsHelp)
{
    const auto help = RunTool({QStringLiteral("help"), QStringLiteral("list")});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: helixwright-cli list [--json] FILE\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--json"), std::string::npos);
    EXPECT_EQ(help.out, RunTool({QStringLiteral("list"), QStringLiteral("--help")}).out);

    const auto unknown = RunTool({QStringLiteral("help"), QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err.rfind("helixwright-cli: unknown command frobnicate\n", 0), 0u);
}

// Each message lists only that command's own options, each ending with -h and --help. The exit
// code is 2, and nothing is printed on standard output.
TEST(GrammarHelp, AnUnknownOptionNamesTheCommandsOptions)
{
    struct Case {
        QStringList arguments;
        std::string options;
    };
    const Case cases[] = {
        {{QStringLiteral("list"), QStringLiteral("--verbose"), QStringLiteral("g.gen")},
         "The options of list are: --json, -h, --help."},
        {{QStringLiteral("copy"), QStringLiteral("--json"), QStringLiteral("g.gen")},
         "The options of copy are: -o, --output, -h, --help."},
        {{QStringLiteral("names"), QStringLiteral("--v3")},
         "The options of names are: --v1, --v2, -h, --help."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const auto run = RunTool(c.arguments);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Unknown option"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.options), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace hw::cli::test
