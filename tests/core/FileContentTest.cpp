/*
 * Checks how content is classified before a file is written over. IdentifyContent decides the kind
 * from a byte buffer and the file name, and IdentifyFileContent reads a path to do the same,
 * reporting both a missing path and a FIFO as Missing.
 */
#include "core/archives/FileContent.h"

#include "TestArchives.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;

// What a file about to be written over holds, from its first bytes (and, for gene notes, its
// name): the kinds the editor must not replace by a genome unasked.
TEST(FileContent, TellsTheKindsApartByTheirFirstBytes)
{
    // Each case pairs bytes with a file name; among these cases the name changes the result only
    // for gene notes, since the same four bytes are GeneNotes in a.gno and Other in a.gen, while a
    // V1 genome stays a Genome in a.exp.
    const struct {
        const char* name;
        Bytes bytes;
        const char* fileName;
        FileContent content;
    } cases[] = {
        {"a V2 genome", test::GenomeBytes(kGenomeV2, {{1, 4, 0, {1}}}), "a.gen",
         FileContent::Genome},
        {"a V1 genome under another name", test::GenomeBytes(kGenomeV1, {{1, 4, 0, {1}}}), "a.exp",
         FileContent::Genome},
        {"a creature export", test::ExportBytes(2, {}), "a.gen", FileContent::CreatureExport},
        {"an egg", Ascii("eggf\x02\x10"), "a.gen", FileContent::Egg},
        {"gene notes", Bytes{2, 0, 0, 0}, "a.gno", FileContent::GeneNotes},
        {"a notes header in a file not named as notes", Bytes{2, 0, 0, 0}, "a.gen",
         FileContent::Other},
        {"a PNG", Ascii("\x89PNG\r\n"), "a.png", FileContent::Picture},
        {"an SVG", Ascii("<?xml version"), "a.gen", FileContent::Picture},
        {"another Creature-like object", test::ClassTagBytes(2, "CGenome"), "a.exp",
         FileContent::Other},
        {"text", Ascii("hello"), "a.gen", FileContent::Other},
        {"nothing", {}, "a.gen", FileContent::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IdentifyContent(c.bytes, QString::fromLatin1(c.fileName)), c.content);
    }
}

TEST(FileContent, ReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString egg = dir.filePath(QStringLiteral("twins.egg"));
    QFile file(egg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("eggf");
    file.close();
    // The four bytes eggf alone are enough for an egg.
    EXPECT_EQ(IdentifyFileContent(egg), FileContent::Egg);
    // A path with no file behind it is Missing.
    EXPECT_EQ(IdentifyFileContent(dir.filePath(QStringLiteral("none.gen"))), FileContent::Missing);
    // A pipe is never waited for: nothing is read from it.
    const QString fifo = dir.filePath(QStringLiteral("pipe.gen"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(IdentifyFileContent(fifo), FileContent::Missing);
    EXPECT_STREQ(FileContentName(FileContent::CreatureExport), "a creature export");
}

} // namespace
} // namespace hw
