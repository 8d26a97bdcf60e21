/*
 * Checks the tool's failure paths end to end through RunTool: inputs that cannot be read, outputs
 * that cannot be written, wrong arguments, and the content and layout of the help text. Each case
 * runs the program with a list of arguments. It then compares the exit code, standard output and
 * standard error exactly, so any change in the wording of a reader, writer or help message must be
 * made here too. The CliTest fixture supplies the temporary folder behind file() and path(). The
 * Help tests are plain TESTs and create no files.
 */
#include "CliTestSupport.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/genome/GenomeFormat.h"

#include <QDir>
#include <QFile>

#include <sstream>

namespace hw::cli::test {
namespace {

using hw::test::Ascii;
using hw::test::Concat;
using hw::test::GenomeBytes;

using Errors = CliTest;

// Every command that reads a genome, with the unreadable file in each place it can stand.
TEST_F(Errors, AFileThatCannotBeReadGivesTheReadersMessageAndExitTwo)
{
    // good is a readable genome, so that diff and import, which take two inputs, can be run with
    // the bad file in either position; its gene 2/6/1 is the one export is asked for.
    const QString good = file("good.gen", GenomeBytes(kGenomeV2, {{2, 6, 1, {0, 0x80}}}));
    // out is never meant to be created; the folder is shared, so the check at the end of the inner
    // loop holds across every bad file and every command.
    const QString out = path("out.gen");
    struct BadFile {
        QString fileName;
        std::string message;
    };
    // A folder given as an input path fails to open just as a missing file does, with the same
    // message.
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    // Each entry pairs a path with the reader's message, which the tool prints after the path and
    // a colon; the byte strings end at different points, so each one reaches a different check of
    // the reader.
    const BadFile badFiles[] = {
        {path("missing.gen"), "Could not open the file."},
        {path("folder"), "Could not open the file."},
        {file("text.gen", Ascii("hello, world")), "illegal file format."},
        {file("short.gen", Ascii("dna")), "illegal file format."},
        {file("v2-short.gen", Ascii("dna2gen")), "malformed gene file - at least 4 bytes expected"},
        {file("no-gene.gen", Ascii("dna2xxxxgend")), "\"gene\" expected - file malformed."},
        {file("cut-header.gen", Ascii("dna2gene\x01\x02")),
         "malformed gene file - expected a gene header"},
        {file("no-end.gen", Concat({Ascii("gene"), Bytes(6, 0), Ascii("abc")})),
         "malformed gene file - expected at least 4 bytes"},
    };
    for (const BadFile& bad : badFiles) {
        const QString& b = bad.fileName;
        // Every command that reads a genome appears here, and those with two inputs appear once
        // for each position of b.
        const QStringList commands[] = {
            {QStringLiteral("list"), b},
            {QStringLiteral("info"), b},
            {QStringLiteral("check"), b},
            {QStringLiteral("dump"), b},
            {QStringLiteral("copy"), b, out},
            {QStringLiteral("diff"), b, good},
            {QStringLiteral("diff"), good, b},
            {QStringLiteral("export"), b, out, QStringLiteral("--gene"), QStringLiteral("2/6/1")},
            {QStringLiteral("import"), b, good, QStringLiteral("-o"), out},
            {QStringLiteral("import"), good, b, QStringLiteral("-o"), out},
            {QStringLiteral("search"), b, QStringLiteral("zeus")},
            {QStringLiteral("inject"), b, QStringLiteral("zeus"), QStringLiteral("-o"), out},
        };
        for (const QStringList& arguments : commands) {
            // One loop body covers 8 bad files times 12 commands, 96 runs, so the command line
            // labels each failure.
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
            const auto run = RunTool(arguments);
            EXPECT_EQ(run.code, 2);
            EXPECT_EQ(run.out, "");
            // The message names b and not good, so the tool must report which of its two inputs
            // failed.
            EXPECT_EQ(run.err, b.toStdString() + ": " + bad.message + "\n");
            // A failed read must leave no output file behind, not even a partial one.
            EXPECT_FALSE(QFile::exists(out));
        }
    }
}

TEST_F(Errors, AFileThatCannotBeWrittenGivesTheWritersMessageAndExitTwo)
{
    // bytes is kept so the end of the test can confirm that good, the input to every command, is
    // unchanged by the failed writes.
    const Bytes bytes = GenomeBytes(kGenomeV1, {{2, 6, 1, {0, 0x80}}});
    const QString good = file("good.gen", bytes);
    // build needs a JSON genome as input; a version and an empty gene list are enough.
    const QString json = file("good.json", Ascii(R"({"version": 1, "genes": []})"));
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    // The message is the writer's; after it, why.
    const std::pair<QString, std::string> targets[] = {
        {path("folder"), "a folder"},
        {path("no-such-folder/out.gen"),
         "no new file can be made in its folder: No such file or directory"},
    };
    // A target fails either because it is a folder or because its folder does not exist; only the
    // second reason carries the system's error text.
    for (const auto& [target, why] : targets) {
        const QStringList commands[] = {
            {QStringLiteral("copy"), good, target},
            {QStringLiteral("export"), good, target, QStringLiteral("--gene"),
             QStringLiteral("2/6/1")},
            {QStringLiteral("import"), good, good, QStringLiteral("-o"), target},
            {QStringLiteral("inject"), good, QStringLiteral("gaia"), QStringLiteral("-o"), target},
            {QStringLiteral("build"), json, QStringLiteral("-o"), target},
            {QStringLiteral("sample"), QStringLiteral("--v2"), QStringLiteral("-o"), target},
        };
        for (const QStringList& arguments : commands) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
            const auto run = RunTool(arguments);
            EXPECT_EQ(run.code, 2);
            EXPECT_EQ(run.out, "") << "nothing is reported done";
            // Every writer gives the same message with its reason in parentheses, whichever
            // command it comes from; sample writes without reading any input.
            EXPECT_EQ(run.err, target.toStdString() + ": Could not open the file. (" + why + ")\n");
        }
    }
    // None of the targets is good itself, so six failed writes per target must leave its bytes
    // untouched.
    EXPECT_EQ(ReadBytes(good), bytes);
}

TEST_F(Errors, WrongArgumentsAreUsageErrors)
{
    const QString good = file("good.gen", GenomeBytes(kGenomeV1, {{2, 6, 1, {0, 0x80}}}));
    // The cases are no command, an unknown command, too few or too many operands, an option the
    // command lacks, and a missing -o; the wording is pinned by the Help tests, not here.
    const QStringList cases[] = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("list")},
        {QStringLiteral("list"), good, good},
        {QStringLiteral("list"), QStringLiteral("--verbose"), good},
        {QStringLiteral("diff"), good},
        {QStringLiteral("copy"), good},
        {QStringLiteral("import"), good, good},
        {QStringLiteral("inject"), good, QStringLiteral("zeus")},
        {QStringLiteral("build"), good},
        {QStringLiteral("names"), QStringLiteral("SexNames"), QStringLiteral("ChemicalNames")},
    };
    for (const QStringList& arguments : cases) {
        const auto run = RunTool(arguments);
        EXPECT_EQ(run.code, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.out, "");
        // Only the fact that something reaches standard error is checked.
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(Help, EveryCommandExplainsItself)
{
    // The overview is printed on standard output with exit 0 and must equal OverviewText()
    // exactly.
    const auto overview = RunTool({QStringLiteral("--help")});
    EXPECT_EQ(overview.code, 0);
    EXPECT_EQ(overview.out, OverviewText());
    for (const Command* command : AllCommands()) {
        const QString name = QString::fromLatin1(command->info.name);
        SCOPED_TRACE(command->info.name);
        // A command counts as listed only as a line indented two spaces and followed by a space,
        // so a name that merely appears inside other text does not pass.
        EXPECT_NE(overview.out.find("\n  " + std::string(command->info.name) + ' '),
                  std::string::npos);
        const auto help = RunTool({name, QStringLiteral("--help")});
        EXPECT_EQ(help.code, 0);
        // rfind with position 0 returns 0 only when the help text starts with this usage line.
        EXPECT_EQ(help.out.rfind("Usage: helixwright-cli " + std::string(command->info.name), 0),
                  0u);
        EXPECT_NE(help.out.find("-h, --help"), std::string::npos);
        // help NAME and NAME --help must print identical text.
        EXPECT_EQ(RunTool({QStringLiteral("help"), name}).out, help.out);
    }
}

// The help is written for lines of kHelpWidth characters, with the documentation where the
// Debian package puts it, so that a terminal of that width shows it unbroken.
TEST(Help, EveryLineFitsTheHelpsWidth)
{
    const std::string overview = RunTool({QStringLiteral("--help")}).out;
    const std::string documentation = "Documentation:\n  ";
    // The documentation folder is read back from the overview as the text between this heading and
    // /README.md.
    const std::size_t heading = overview.find(documentation);
    ASSERT_NE(heading, std::string::npos) << overview;
    const std::size_t from = heading + documentation.size();
    const std::string docDir = overview.substr(from, overview.find("/README.md", from) - from);
    const std::string packaged = "/usr/share/doc/helixwright";
    const auto expectFits = [&](const std::string& text, const char* what) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Each occurrence of the built documentation folder is replaced by the packaged path,
            // so line widths do not depend on where the tree was built; the next search starts
            // after the inserted text.
            for (std::size_t at = line.find(docDir); at != std::string::npos;
                 at = line.find(docDir, at + packaged.size()))
                line.replace(at, docDir.size(), packaged);
            // Width is counted in QString characters rather than bytes.
            EXPECT_LE(QString::fromStdString(line).size(), kHelpWidth) << what << ": " << line;
        }
    };
    expectFits(overview, "--help");
    for (const Command* command : AllCommands())
        expectFits(RunTool({QStringLiteral("help"), QString::fromLatin1(command->info.name)}).out,
                   command->info.name);
}

// A command used in two forms shows a usage line for each in its help and under a usage error.
// The list of commands gives each summary one column, and a usage too long for it a line of its
// own.
TEST(Help, TwoFormsAreTwoUsageLines)
{
    // The second usage line is indented seven spaces to align under the first after "Usage: ", and
    // a blank line follows both.
    EXPECT_EQ(RunTool({QStringLiteral("help"), QStringLiteral("render")})
                  .out.rfind("Usage: helixwright-cli render brain|biochemistry FILE -o OUT\n"
                             "       helixwright-cli render family [--recursive] FOLDER -o OUT\n\n",
                             0),
              0u);
    // notes without operands is a usage error whose message ends with both usage lines and a
    // pointer to the command's help.
    const auto wrong = RunTool({QStringLiteral("notes")});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("\nUsage: helixwright-cli notes dump GNO\n"
                             "       helixwright-cli notes build JSON -o GNO\n"
                             "Run 'helixwright-cli notes --help' for more.\n"),
              std::string::npos)
        << wrong.err;
    const std::string overview = RunTool({QStringLiteral("--help")}).out;
    // Summaries start in column 32: a short usage is padded to it, a wrapped summary continues on
    // lines indented the same 32 spaces, and a usage that reaches the column gets its own line
    // with the summary below.
    const std::string column(32, ' ');
    for (const std::string& listed :
         {"\n  list [--json] FILE            List the genes of a genome, one line each, in file"
          "\n" +
              column + "order.\n",
          "\n  patch [--json] BASE CHANGED TARGET -o OUT\n" + column +
              "Carry the changes from BASE to CHANGED onto TARGET.\n",
          "\n  render brain|biochemistry FILE -o OUT | family [--recursive] FOLDER -o OUT\n" +
              column + "Draw a genome's brain map or biochemistry graph, or a\n"})
        EXPECT_NE(overview.find(listed), std::string::npos) << listed;
}

} // namespace
} // namespace hw::cli::test
