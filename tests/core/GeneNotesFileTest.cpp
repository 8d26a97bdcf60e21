/*
 * Tests the file layer over the notes format and the check for notes whose gene is gone.
 * SaveGeneNotesFile must leave exactly the bytes WriteGeneNotes produces, replacing any earlier
 * file, and LoadGeneNotesFile must read them back as the same notes. A note set that cannot be
 * written must leave the old file untouched. GeneNotesFileBeside derives the notes path from a
 * genome path, and CheckNotesOrphaned lists the notes that match no gene.
 */
#include "core/notes/GeneNotesFile.h"

#include "TestGenomes.h"
#include "core/check/FindingCodes.h"
#include "core/check/NotesCheck.h"
#include "core/notes/GeneNotesFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Bytes;

// Returns the whole file, or an empty vector when it cannot be opened, which the test then sees as
// a mismatch.
Bytes FileBytes(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return Bytes(all.begin(), all.end());
}

// Writes raw bytes, failing the test if the file cannot be opened.
void Write(const QString& name, const Bytes& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// One note with rich text and one with a Windows-1252 caption, plus four bytes of padding, so a
// round trip covers every part of the notes.
GeneNotes TwoNotes()
{
    GeneNotes notes;
    notes.entries = {{0, 0, 1, "Perception", "{\\rtf1 keep\\par}"}, {1, 2, 0x1C, "Caf\xE9", "x"}};
    notes.padding = 4;
    return notes;
}

TEST(GeneNotesFile, SavesAndLoadsTheSameNotesAndReplacesTheFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("norn.gno"));
    // An existing file with other bytes shows that the save replaces it rather than adding to it.
    Write(name, Bytes{1, 2, 3});
    ASSERT_TRUE(SaveGeneNotesFile(name, TwoNotes()).ok());
    EXPECT_EQ(FileBytes(name), WriteGeneNotes(TwoNotes()).value());
    const auto loaded = LoadGeneNotesFile(name);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value(), TwoNotes());
}

TEST(GeneNotesFile, RefusesMalformedFilesAndKeepsTheOldFileWhenASaveFails)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.gno"));
    // Header 2 and count 1 are followed by one byte, where a note needs at least twelve, so the
    // file ends inside its only note.
    Write(bad, Bytes{2, 0, 1, 0, 0});
    const auto refused = LoadGeneNotesFile(bad);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The notes file ends inside note 1 of 1.");

    const auto missing = LoadGeneNotesFile(dir.filePath(QStringLiteral("none.gno")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Could not open the file.");

    // Notes that cannot be written leave the file as it was.
    GeneNotes tooLong = TwoNotes();
    // 70 000 bytes exceed the 65 535 that a two-byte length holds, so writing fails before the
    // file is touched.
    tooLong.entries[1].comment.assign(70000, 'a');
    const auto failed = SaveGeneNotesFile(bad, tooLong);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(),
              "The caption or comment of note 2 is too long: a notes file holds at most 65535 "
              "bytes each.");
    EXPECT_EQ(FileBytes(bad), (Bytes{2, 0, 1, 0, 0}));

    // A folder in the way of the file name makes the save fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.gno")));
    EXPECT_FALSE(SaveGeneNotesFile(dir.filePath(QStringLiteral("folder.gno")), TwoNotes()).ok());
}

TEST(GeneNotesFile, TheNotesFileBesideAGenome)
{
    const struct {
        const char* genome;
        const char* notes;
    } cases[] = {
        {"/g/norn.gen", "/g/norn.gno"}, {"/g/norn.GEN", "/g/norn.gno"},
        {"/g/a.b.gen", "/g/a.b.gno"},   {"/g.d/norn", "/g.d/norn.gno"},
        {"/g/.gen", "/g/.gen.gno"},     {"norn.gen", "norn.gno"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneNotesFileBeside(QString::fromLatin1(c.genome)), QString::fromLatin1(c.notes))
            << c.genome;
    }
}

TEST(NotesCheck, ListsNotesWhoseGeneIsMissingInNotesOrder)
{
    // The genome holds 00/00/01 and 01/02/1C. Notes 1 and 3 name held identities; notes 2, 4 and 5
    // do not, even though note 5 is empty.
    const auto genome = test::MakeGenome(kGenomeV2, {{0, 0, 1, {}}, {1, 2, 0x1C, {}}});
    GeneNotes notes;
    notes.entries = {
        {1, 2, 0x1C, "held", ""},  {1, 2, 0x1D, "gone", ""}, {0, 0, 1, "held", ""},
        {0, 0, 0x101, "wide", ""}, {2, 1, 0, "", ""},
    };
    const GenomeFindings findings = CheckNotesOrphaned(*genome, notes);
    ASSERT_EQ(findings.size(), 3U);
    // Notes are numbered from 1 and identities are printed in hex, with ids wider than a byte
    // printed in full; a finding about a note points at no gene.
    EXPECT_EQ(findings[0], (GenomeFinding{std::nullopt, finding::kNotesOrphaned,
                                          "Note 2 is about gene 01/02/1D, which the genome "
                                          "does not hold."}));
    EXPECT_EQ(findings[1].message,
              "Note 4 is about gene 00/00/101, which the genome does not hold.");
    EXPECT_EQ(findings[2].message,
              "Note 5 is about gene 02/01/00, which the genome does not hold.");
    // No notes give no findings.
    EXPECT_TRUE(CheckNotesOrphaned(*genome, GeneNotes{}).empty());
}

} // namespace
} // namespace hw
