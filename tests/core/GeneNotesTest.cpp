/*
 * Tests reading and writing the notes file format and the text conversions around it. The helpers
 * build files byte by byte: a header word and a note count, then for each note its type, its
 * subtype, a 32-bit id as two words, and its caption and comment each with a two-byte length, with
 * optional zero padding at the end. ReadGeneNotes must accept such files and refuse damaged ones
 * with a message, and WriteGeneNotes must reproduce the bytes read. The text helpers turn stored
 * Windows-1252 or rich text into display text and back.
 */
#include "core/notes/GeneNotes.h"

#include "TestGenomes.h"
#include "core/notes/GeneNotesFormat.h"
#include "core/notes/NotesMessages.h"
#include "core/notes/RichText.h"
#include "core/notes/Windows1252.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace hw {
namespace {

using test::Bytes;

// Writes the low 16 bits of value little-endian, low byte first.
void PutU16(Bytes& out, std::size_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A text field is its byte length as a word, then the raw bytes.
void PutText(Bytes& out, std::string_view text)
{
    PutU16(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// One note as the file holds it, typed out field by field.
Bytes NoteBytes(std::uint16_t type, std::uint16_t subtype, std::uint32_t id,
                std::string_view caption, std::string_view comment)
{
    Bytes out;
    PutU16(out, type);
    PutU16(out, subtype);
    // The 32-bit id goes as two words, low half first, so 0x00010001 becomes 01 00 01 00.
    PutU16(out, id & 0xFFFF);
    PutU16(out, id >> 16);
    PutText(out, caption);
    PutText(out, comment);
    return out;
}

// The four bytes before the notes: the word read back as header, then the note count.
Bytes Header(std::uint16_t header, std::uint16_t count)
{
    Bytes out;
    PutU16(out, header);
    PutU16(out, count);
    return out;
}

// "Café – 5 €" in Windows-1252: é is E9, the en dash 96, the euro sign 80.
constexpr std::string_view kWindowsCaption = "Caf\xE9 \x96 5 \x80";
constexpr std::string_view kRichComment =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 Keeps the \\'e9t\\'e9 \\b cool\\b0 .\\par\r\n"
    "Costs 5\\u8364?, not \\{free\\}.\\par\r\n}\r\n";

// Several notes, a repeated identity, rich text, Windows-1252 text and zero padding.
Bytes HandMadeFile()
{
    // Header 2 announces four notes, the last with an id that uses its high word, and 16 zero
    // bytes follow as padding.
    return test::Concat({
        Header(2, 4),
        NoteBytes(0, 0, 1, "Perception lobe", "Line one\r\nLine two"),
        NoteBytes(1, 0, 5, kWindowsCaption, kRichComment),
        NoteBytes(1, 0, 5, "again", ""),
        NoteBytes(2, 1, 0x00010001, "", ""),
        Bytes(16, 0),
    });
}

TEST(GeneNotes, ReadsEveryFieldOfAHandMadeFile)
{
    const auto notes = ReadGeneNotes(HandMadeFile());
    ASSERT_TRUE(notes.ok()) << notes.error();
    EXPECT_EQ(notes->header, 2);
    EXPECT_EQ(notes->padding, 16u);
    ASSERT_EQ(notes->entries.size(), 4u);

    const GeneNote& first = notes->entries[0];
    EXPECT_EQ(first.type, 0);
    EXPECT_EQ(first.subtype, 0);
    EXPECT_EQ(first.id, 1u);
    EXPECT_EQ(NoteCaptionText(first), QStringLiteral("Perception lobe"));
    // Plain comments show a line break as a single newline where the file stores CR LF.
    EXPECT_EQ(NoteCommentText(first), QStringLiteral("Line one\nLine two"));

    const GeneNote& rich = notes->entries[1];
    EXPECT_EQ(rich.caption, kWindowsCaption);
    EXPECT_EQ(NoteCaptionText(rich), QStringLiteral(u"Caf\u00E9 \u2013 5 \u20AC"));
    EXPECT_EQ(rich.comment, kRichComment);
    EXPECT_EQ(NoteCommentText(rich),
              QStringLiteral(u"Keeps the \u00E9t\u00E9 cool.\nCosts 5\u20AC, not {free}."));

    EXPECT_EQ(notes->entries[3].id, 0x00010001u);
}

TEST(GeneNotes, RoundTripsByteForByte)
{
    // Besides the hand-made file, the cases are no notes, a header of 7 with the largest field
    // values, and padding alone.
    const std::vector<Bytes> files = {
        HandMadeFile(),
        Header(2, 0),
        test::Concat({Header(7, 1), NoteBytes(0xFFFF, 0x1234, 0xFFFFFFFF, "x", "y")}),
        test::Concat({Header(2, 0), Bytes(3, 0)}),
    };
    for (const Bytes& file : files) {
        const auto notes = ReadGeneNotes(file);
        ASSERT_TRUE(notes.ok()) << notes.error();
        const auto written = WriteGeneNotes(notes.value());
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(written.value(), file);
    }
}

TEST(GeneNotes, MalformedFilesAreRefused)
{
    const Bytes complete = NoteBytes(1, 2, 3, "caption", "comment");
    const struct {
        const char* name;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"empty", {}, "The notes file is too short: it ends before the number of notes."},
        {"no count", {2, 0, 1}, "The notes file is too short: it ends before the number of notes."},
        {"no note", Header(2, 1), "The notes file ends inside note 1 of 1."},
        {"short id", test::Concat({Header(2, 1), Bytes{1, 0, 2, 0, 3, 0}}),
         "The notes file ends inside note 1 of 1."},
        {"short comment", test::Concat({Header(2, 1), Bytes(complete.begin(), complete.end() - 1)}),
         "The notes file ends inside note 1 of 1."},
        {"more notes announced", test::Concat({Header(2, 3), complete, complete}),
         "The notes file ends inside note 3 of 3."},
        {"data after the last note", test::Concat({Header(2, 1), complete, Bytes{0, 0, 7}}),
         "The notes file holds data after its last note."},
    };
    for (const auto& c : cases) {
        const auto notes = ReadGeneNotes(c.bytes);
        ASSERT_FALSE(notes.ok()) << c.name;
        EXPECT_EQ(notes.error(), c.message) << c.name;
    }

    // A caption that announces more bytes than the file holds.
    Bytes shortCaption = test::Concat({Header(2, 2), complete, Bytes{1, 0, 2, 0, 3, 0, 0, 0}});
    PutU16(shortCaption, 10);
    shortCaption.insert(shortCaption.end(), {'a', 'b', 'c'});
    const auto notes = ReadGeneNotes(shortCaption);
    ASSERT_FALSE(notes.ok());
    EXPECT_EQ(notes.error(), "The notes file ends inside note 2 of 2.");
}

// Damaged files: whatever is read writes back to the same bytes, the rest is refused with a
// message, and nothing is read beyond the bytes given.
TEST(GeneNotes, DamagedFilesAreReadExactlyOrRefused)
{
    std::mt19937 random(20); // fixed: the same files every run
    const Bytes original = HandMadeFile();
    int read = 0;
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = original;
        const auto at = [&](std::size_t size) { return random() % size; };
        // Rounds cycle through three kinds of damage: a cut at a random length, a random byte
        // overwritten, and one of the first eight bytes overwritten.
        switch (round % 3) {
        case 0:
            bytes.resize(at(bytes.size()));
            break;
        case 1:
            bytes[at(bytes.size())] = static_cast<std::uint8_t>(random());
            break;
        default:
            bytes[at(8)] = static_cast<std::uint8_t>(random()); // header, count, first note
            break;
        }
        const auto notes = ReadGeneNotes(bytes);
        if (!notes.ok()) {
            EXPECT_FALSE(notes.error().empty());
            ++refused;
            continue;
        }
        ++read;
        const auto written = WriteGeneNotes(notes.value());
        ASSERT_TRUE(written.ok()) << written.error();
        // A file that reads must write back to exactly the same damaged bytes.
        EXPECT_EQ(written.value(), bytes) << "round " << round;
        for (const GeneNote& note : notes.value().entries)
            NoteCommentText(note); // rich text or not, damaged or not: no crash
    }
    // Both outcomes must occur, or the damage missed one of the two paths.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(GeneNotes, WritingRefusesWhatDoesNotFit)
{
    GeneNotes notes;
    // 65 535 is the largest length a text can have.
    notes.entries.push_back({1, 0, 1, std::string(65535, 'a'), ""});
    EXPECT_TRUE(WriteGeneNotes(notes).ok());
    // One byte more is refused, and the message names the note by its position counted from 1.
    notes.entries.push_back({1, 0, 2, "", std::string(65536, 'b')});
    const auto tooLong = WriteGeneNotes(notes);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error(), "The caption or comment of note 2 is too long: a notes file "
                               "holds at most 65535 bytes each.");

    GeneNotes many;
    // 65 536 default notes are one more than the two-byte count can hold.
    many.entries.resize(65536);
    const auto tooMany = WriteGeneNotes(many);
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.error(), "Too many notes: a notes file holds at most 65535 notes.");
}

// Whatever is written is read again: the largest file written is the largest read, whether its
// size comes from the notes or from the zero bytes after them.
TEST(GeneNotes, NeverWritesAFileTooLargeToBeReadAgain)
{
    // An empty file is four bytes of header and count, and a note takes twelve bytes of fields
    // plus its texts (26 bytes here). So padding of limit - 4, or limit - 4 - 26 with the note,
    // gives a file of exactly limit bytes.
    const std::size_t limit = kMaxGeneNotesFileSize;
    const GeneNote note{1, 2, 3, "caption", "comment"};
    const std::size_t noteSize = 12 + note.caption.size() + note.comment.size();
    struct Case {
        const char* name;
        bool withNote;
        std::size_t padding;
        bool written;
    };
    const Case cases[] = {
        {"padding up to the limit", false, limit - 4, true},
        {"padding one byte past it", false, limit - 3, false},
        {"a note and padding up to the limit", true, limit - 4 - noteSize, true},
        {"a note and padding one byte past it", true, limit - 3 - noteSize, false},
        {"padding beyond any size", false, std::numeric_limits<std::size_t>::max(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneNotes notes;
        if (c.withNote)
            notes.entries.push_back(note);
        notes.padding = c.padding;
        const auto written = WriteGeneNotes(notes);
        ASSERT_EQ(written.ok(), c.written);
        if (!c.written) {
            EXPECT_EQ(written.error(), msg::kNotesTooLargeToWrite);
            continue;
        }
        // Files exactly at the limit read back to the same notes.
        EXPECT_EQ(written->size(), limit);
        const auto read = ReadGeneNotes(written.value());
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), notes);
    }
}

// A note covers every gene of its identity; the first note of an identity is the one used.
TEST(GeneNotes, NotesAreFoundByIdentity)
{
    const auto notes = ReadGeneNotes(HandMadeFile());
    ASSERT_TRUE(notes.ok());
    // Identity 1/0/5 has notes 2 and 3, and the one found must be the earlier.
    const auto receptor = test::MakeGene({1, 0, 5, Bytes(8, 0)});
    const GeneNote* note = FindGeneNote(notes.value(), *receptor);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note, &notes->entries[1]);
    // An id one off finds no note.
    EXPECT_EQ(FindGeneNote(notes.value(), *test::MakeGene({1, 0, 6, Bytes(8, 0)})), nullptr);
    // The id field is 32 bits; a gene's id is one byte and never matches 0x00010001.
    EXPECT_EQ(FindGeneNote(notes.value(), *test::MakeGene({2, 1, 1, Bytes(9, 0)})), nullptr);
}

// Unedited texts keep their bytes; edited ones are stored as plain Windows-1252 text.
TEST(GeneNotes, EditingKeepsUneditedBytes)
{
    auto notes = ReadGeneNotes(HandMadeFile());
    ASSERT_TRUE(notes.ok());
    GeneNote& rich = notes->entries[1];

    // Setting each text to what it displays keeps the stored bytes, for rich text and Windows-1252
    // alike.
    ASSERT_TRUE(SetNoteComment(rich, NoteCommentText(rich)).ok());
    ASSERT_TRUE(SetNoteCaption(rich, NoteCaptionText(rich)).ok());
    EXPECT_EQ(rich.comment, kRichComment);
    EXPECT_EQ(rich.caption, kWindowsCaption);

    // New text is encoded as Windows-1252, with each newline stored as CR LF.
    ASSERT_TRUE(SetNoteComment(rich, QStringLiteral(u"Now plain \u2014 5\u20AC\nsecond")).ok());
    EXPECT_EQ(rich.comment, "Now plain \x97 5\x80\r\nsecond");
    EXPECT_EQ(NoteCommentText(rich), QStringLiteral(u"Now plain \u2014 5\u20AC\nsecond"));

    // A character outside Windows-1252 refuses the edit and leaves the caption as it was.
    const Status refused = SetNoteCaption(rich, QStringLiteral(u"\u4E2D"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The text holds characters that a notes file cannot store.");
    EXPECT_EQ(rich.caption, kWindowsCaption);
}

TEST(Windows1252, EveryByteDecodesAndEncodesBack)
{
    std::string all;
    // Every byte value once, in order.
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString text = FromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    // 0x80 and 0x9F decode to the euro sign and Y with diaeresis. 0x81, which Windows-1252 leaves
    // undefined, passes through as U+0081 and still encodes back.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9));
    const auto back = ToWindows1252(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), all);
    EXPECT_FALSE(ToWindows1252(QString(QChar(0x0080))).ok()); // 80 is the euro sign
}

TEST(RichText, ExtractsTheWordsAndSurvivesMalformedInput)
{
    const struct {
        std::string_view rtf;
        QString plain;
    } cases[] = {
        {"{\\rtf1 plain}", QStringLiteral("plain")},
        {"{\\rtf1 {\\*\\generator Writer;}a\\tab b\\line c}", QStringLiteral("a\tb\nc")},
        {"{\\rtf1\\uc2 x\\u-3913\\'3f\\'3fy}", QStringLiteral(u"x\uF0B7y")},
        {"{\\rtf1 {\\pict 0123abcd}after}", QStringLiteral("after")},
        {"{\\rtf1 abc\\", QStringLiteral("abc")},
        {"{\\rtf1 abc\\'4", QStringLiteral("abc")},
        {"{\\rtf1 }}}} x", QStringLiteral(" x")},
        {"{\\rtf1 {{{ x", QStringLiteral(" x")},
        {"{\\rtf1 \\u99999999999999", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(IsRichText(c.rtf)) << c.rtf;
        EXPECT_EQ(RichTextToPlain(c.rtf), c.plain) << c.rtf;
    }
    // Rich text is recognised only by {\rtf at the very start, so a cut-off prefix or a leading
    // space makes plain text.
    EXPECT_FALSE(IsRichText("{\\rt"));
    EXPECT_FALSE(IsRichText(" {\\rtf1"));
}

} // namespace
} // namespace hw
