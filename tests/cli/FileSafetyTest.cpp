#include "CliTestSupport.h"
#include "cli/Cli.h"
#include "cli/GenomeJson.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The tool and the file system: standard output that cannot be written, file size limits, file
// names that are not UTF-8, pipes and FIFOs, JSON text of any size.
namespace hw::cli::test {
namespace {

using hw::test::GenomeBytes;

struct ExecOptions {
    const char* standardOutput = nullptr; // a file to write standard output to
    rlim_t fileSizeLimit = 0;             // 0: none
    rlim_t addressSpaceLimit = 0;         // 0: none
    bool closedPipe = false;              // standard output a pipe whose reader has gone
    bool pipeSignalIgnored = false;       // SIGPIPE ignored, as a parent may leave it
};

// Runs the built program with arguments given as bytes (QProcess would re-encode them), ended
// after 20 seconds.
ToolRun Exec(const std::vector<std::string>& arguments, const ExecOptions& options = {})
{
    int errorEnds[2];
    if (pipe(errorEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        dup2(errorEnds[1], 2);
        close(errorEnds[0]);
        int out = -1;
        if (options.closedPipe) {
            int ends[2];
            if (pipe(ends) != 0)
                _exit(126);
            close(ends[0]);
            out = ends[1];
            // An ignored signal stays ignored across exec; the test process may ignore it.
            std::signal(SIGPIPE, options.pipeSignalIgnored ? SIG_IGN : SIG_DFL);
        } else {
            out = open(options.standardOutput ? options.standardOutput : "/dev/null",
                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        dup2(out, 1);
        if (options.fileSizeLimit != 0) {
            const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.addressSpaceLimit != 0) {
            const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(HW_CLI_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(HW_CLI_PROGRAM, argv.data());
        _exit(127);
    }
    close(errorEnds[1]);
    ToolRun run;
    char buffer[512];
    for (ssize_t n; (n = read(errorEnds[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    close(errorEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

using CliFiles = CliTest;

TEST_F(CliFiles, OutputThatCannotBeWrittenIsAnError)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV1, {{2, 6, 1, {0, 0x80}}}));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"dump", genome.toStdString()},
          std::vector<std::string>{"list", genome.toStdString()},
          std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(arguments.front());
        const auto run = Exec(arguments, {"/dev/full"});
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "helixwright-cli: Could not write to standard output\n");
    }

    // A stream that fails part of the way, as a full disk does.
    std::ostringstream err;
    std::ostringstream failing;
    failing.setstate(std::ios::badbit);
    Io io{failing, err};
    EXPECT_EQ(RunCli({QStringLiteral("dump"), genome}, io), kExitError);
    EXPECT_EQ(err.str(), "helixwright-cli: Could not write to standard output\n");
}

// Standard output is a pipe whose reader has gone (`dump g.gen | head -c 10`): the tool is ended
// by SIGPIPE, as Unix tools are, and says nothing. Where the parent left SIGPIPE ignored, the
// write fails instead, and that is the error of any output that cannot be written. (A FIFO named
// with -o is written through the safe write, which holds SIGPIPE back and reports the failure.)
TEST_F(CliFiles, AClosedPipeOnStandardOutputEndsTheToolBySigpipe)
{
    const QString genome = file("g.gen", GenomeBytes(kGenomeV1, {{2, 6, 1, {0, 0x80}}}));
    const auto ended = Exec({"dump", genome.toStdString()}, {.closedPipe = true});
    EXPECT_EQ(ended.code, 128 + SIGPIPE);
    EXPECT_EQ(ended.err, "");

    const auto failed =
        Exec({"dump", genome.toStdString()}, {.closedPipe = true, .pipeSignalIgnored = true});
    EXPECT_EQ(failed.code, 2);
    EXPECT_EQ(failed.err, "helixwright-cli: Could not write to standard output\n");
}

TEST_F(CliFiles, AFileSizeLimitGivesTheWritersMessage)
{
    const QString big = file("big.gen", GenomeBytes(kGenomeV2, {{1, 2, 3, Bytes(100000, 0x11)}}));
    const QString out = path("out.gen");
    const auto run =
        Exec({"copy", big.toStdString(), out.toStdString()}, {nullptr, /*fileSizeLimit=*/8192});
    EXPECT_EQ(run.code, 2) << "not ended by SIGXFSZ";
    EXPECT_EQ(run.err, out.toStdString() + ": Could not write file. (writing failed)\n");
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliFiles, FileNamesThatAreNotUtf8AreKept)
{
    const Bytes bytes = GenomeBytes(kGenomeV1, {{2, 6, 1, {0, 0x80}}});
    const std::string in = file("in.gen", bytes).toStdString();
    const std::string out = m_dir.path().toStdString() + "/bad\xff.gen";
    EXPECT_EQ(Exec({"copy", in, out}).code, 0);
    struct stat status {};
    EXPECT_EQ(stat(out.c_str(), &status), 0) << "written under its own name";
    EXPECT_EQ(Exec({"copy", out, in}).code, 0) << "and read from it";

    const auto missing = Exec({"info", m_dir.path().toStdString() + "/gone\xfe.gen"});
    EXPECT_EQ(missing.err.substr(missing.err.find("gone")),
              "gone\xfe.gen: Could not open the file.\n");
    unlink(out.c_str()); // the temporary folder's clean-up would not find it by that name
}

TEST_F(CliFiles, PipesAreReadToTheirEndAndFifosNeverWaitedFor)
{
    const Bytes bytes = GenomeBytes(kGenomeV2, {{2, 6, 1, {0, 0x80}}});
    const auto piped = RunProgram({QStringLiteral("list"), QStringLiteral("/dev/stdin")},
                                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_NE(piped.out.find("02 06 01"), std::string::npos) << piped.out;

    const std::string fifo = path("pipe.gen").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto read = Exec({"info", fifo});
    EXPECT_EQ(read.code, 2);
    EXPECT_EQ(read.err, fifo + ": illegal file format.\n");

    // Written: nobody reads, so nothing is written, and the FIFO stays one.
    const auto written = Exec({"copy", file("g.gen", bytes).toStdString(), fifo});
    EXPECT_EQ(written.code, 2);
    EXPECT_EQ(written.err.rfind(fifo + ": Could not open the file.", 0), 0u) << written.err;
    struct stat status {};
    ASSERT_EQ(stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    EXPECT_EQ(Exec({"copy", path("g.gen").toStdString(), "/dev/null"}).code, 0);
}

// Memory runs out part of the way (here: the JSON reader's, under an address-space limit): the
// command ends with a message and exit status 2, not with an abort.
TEST_F(CliFiles, RunningOutOfMemoryIsAnErrorWithAMessage)
{
#if defined(HW_SANITIZED)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    std::vector<hw::test::GeneSpec> genes(30000, hw::test::GeneSpec{1, 2, 5, Bytes(200, 0x11)});
    const QByteArray json = GenomeToJson(*hw::test::MakeGenome(kGenomeV2, genes));
    const QString text = file("big.json", Bytes(json.begin(), json.end()));
    const auto run = Exec({"build", text.toStdString(), "-o", path("out.gen").toStdString()},
                          {nullptr, 0, /*addressSpaceLimit=*/rlim_t{110} << 20});
    EXPECT_EQ(run.code, 2) << run.err;
    const bool toldSo =
        run.err == "helixwright-cli: Not enough memory for this operation.\n" ||
        run.err == text.toStdString() + ": Could not allocate memory to load file.\n";
    EXPECT_TRUE(toldSo) << run.err;
    EXPECT_FALSE(QFile::exists(path("out.gen")));
}

TEST_F(CliFiles, JsonTextIsReadUpToItsLimit)
{
    // A sparse file just over the limit is refused before it is read.
    const QString huge = path("huge.json");
    {
        QFile text(huge);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        ASSERT_TRUE(text.resize(kMaxGenomeJsonSize + 1));
    }
    const auto run =
        RunTool({QStringLiteral("build"), huge, QStringLiteral("-o"), path("out.gen")});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, huge.toStdString() + ": " + kJsonTooLarge + "\n");
}

} // namespace
} // namespace hw::cli::test
