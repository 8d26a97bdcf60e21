/*
 * Runs the tool for tests either inside the test, as RunCli writing to string streams, or as the
 * built program started with QProcess, and reads and writes whole files as bytes.
 */
#include "CliTestSupport.h"

#include "cli/Cli.h"

#include <QFile>
#include <QProcess>

#include <sstream>

namespace hw::cli::test {

ToolRun RunTool(const QStringList& arguments)
{
    std::ostringstream out, err;
    Io io{out, err};
    ToolRun run;
    run.code = RunCli(arguments, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

ToolRun RunProgram(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral(HW_CLI_PROGRAM), arguments);
    // A run that does not start, lasts over 60 seconds or ends abnormally gives a default ToolRun:
    // status -1 and no output.
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the write channel ends standard input, so the program can read to its end.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QString ExamplesDir()
{
    return QStringLiteral(HW_EXAMPLES_DIR);
}

Bytes ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as no bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return Bytes(all.begin(), all.end());
}

void WriteBytes(const QString& fileName, const Bytes& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

} // namespace hw::cli::test
