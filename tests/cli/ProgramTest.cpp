/*
 * Runs the built executable through RunProgram and checks the version line, the exit-status
 * contract and building from standard input. Exit 0 means success with nothing found, 1 means
 * findings or differences, and 2 means an error, including running with no arguments. Findings go
 * to standard output and errors to standard error.
 */
#include "CliTestSupport.h"

#include <QFile>

// The built program, end to end: what reaches standard output and standard error, and the exit
// status.
namespace hw::cli::test {
namespace {

using hw::test::GenomeBytes;

using Program = CliTest;

TEST_F(Program, ShowsItsVersion)
{
    const auto run = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(run.code, 0);
    // HW_VERSION is a string literal joined to the text at compile time.
    EXPECT_EQ(run.out, "helixwright-cli " HW_VERSION "\n");
}

TEST_F(Program, ExitsZeroOneOrTwo)
{
    // A genus gene plus a pigment with both of its data bytes, so check finds nothing and prints
    // nothing.
    const QString clean =
        file("clean.gen", GenomeBytes(kGenomeV2, {{2, 1, 1, Bytes(9, 0)}, {2, 6, 1, {0, 0x80}}}));
    // A pigment with one data byte where two are expected, and no genus gene.
    const QString odd = file("odd.gen", GenomeBytes(kGenomeV2, {{2, 6, 1, {0}}}));

    const auto ok = RunProgram({QStringLiteral("check"), clean});
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "");

    const auto findings = RunProgram({QStringLiteral("check"), odd});
    EXPECT_EQ(findings.code, 1);
    EXPECT_NE(findings.out.find("Expected 2 bytes gene data; found 1 bytes."), std::string::npos);
    EXPECT_EQ(findings.err, "");

    // An error is only on standard error, prefixed by the file path.
    const auto error = RunProgram({QStringLiteral("list"), path("missing.gen")});
    EXPECT_EQ(error.code, 2);
    EXPECT_EQ(error.out, "");
    EXPECT_EQ(error.err, path("missing.gen").toStdString() + ": Could not open the file.\n");

    EXPECT_EQ(RunProgram({QStringLiteral("diff"), clean, odd}).code, 1);
    EXPECT_EQ(RunProgram({}).code, 2);
}

TEST_F(Program, BuildsFromStandardInput)
{
    const Bytes bytes = GenomeBytes(kGenomeV1, {{1, 2, 5, {1, 2, 3}}, {2, 6, 1, {0, 0x80}}});
    // dump's text is fed to build on standard input ("-" as input). The built file must equal the
    // original byte for byte, so dump and build undo each other for this V1 genome.
    const auto dump = RunProgram({QStringLiteral("dump"), file("in.gen", bytes)});
    ASSERT_EQ(dump.code, 0) << dump.err;
    const auto build = RunProgram(
        {QStringLiteral("build"), QStringLiteral("-"), QStringLiteral("-o"), path("out.gen")},
        QByteArray::fromStdString(dump.out));
    EXPECT_EQ(build.code, 0) << build.err;
    EXPECT_EQ(ReadBytes(path("out.gen")), bytes);
}

} // namespace
} // namespace hw::cli::test
