#pragma once

#include "TestGenomes.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>

// Running the command-line tool in tests: directly through RunCli, or as the built program.
namespace hw::cli::test {

using hw::test::Bytes;

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

// The tool's entry point with the arguments, its output caught.
ToolRun RunTool(const QStringList& arguments);

// The built helixwright-cli program, fed `input` on standard input.
ToolRun RunProgram(const QStringList& arguments, const QByteArray& input = {});

// The folder of the bundled example genomes in the source tree.
QString ExamplesDir();

Bytes ReadBytes(const QString& fileName);
void WriteBytes(const QString& fileName, const Bytes& bytes);

// A temporary folder per test, for the files the tool reads and writes.
class CliTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Writes the bytes to a file of the folder and gives its path.
    QString file(const char* name, const Bytes& bytes) const
    {
        const QString fileName = path(name);
        WriteBytes(fileName, bytes);
        return fileName;
    }

    QTemporaryDir m_dir;
};

} // namespace hw::cli::test
