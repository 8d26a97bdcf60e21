/*
 * Parses and builds the ".gno" byte layout. A small Reader walks the bytes little-endian and
 * returns nullopt when too few remain. Each read is chained on the one before it, so the first
 * shortfall ends the whole note, and ReadGeneNotes turns that into a message naming the note.
 * WriteGeneNotes checks every count, every text length and the final size before it writes, so its
 * output stays within what ReadGeneNotes accepts.
 */
#include "core/notes/GeneNotesFormat.h"

#include "core/notes/NotesMessages.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace hw {
namespace {

// 65535, the largest value a u16 count or text length can hold.
constexpr std::size_t kMaxCount = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kHeaderSize = 4;     // the header field and the number of notes
// 2 + 2 + 4 + 2 + 2 = 12 bytes come before each note's caption and comment bytes.
constexpr std::size_t kNoteFixedSize = 12; // type, sub type, id and the two text lengths

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::optional<std::uint16_t> u16()
    {
        if (remaining() < 2)
            return std::nullopt;
        // Low byte first: the bytes 34 12 read as 0x1234.
        const auto value = static_cast<std::uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
        m_pos += 2;
        return value;
    }

    std::optional<std::uint32_t> u32()
    {
        const auto low = u16();
        // The high half is read only after the low half succeeded, so short input yields nullopt
        // rather than half a value.
        const auto high = low ? u16() : std::nullopt;
        if (!high)
            return std::nullopt;
        return static_cast<std::uint32_t>(*low) | (static_cast<std::uint32_t>(*high) << 16);
    }

    // A u16 length and that many bytes.
    std::optional<std::string> text()
    {
        const auto length = u16();
        // A length that runs past the end fails the text without taking its bytes; ReadNote then
        // drops the whole note.
        if (!length || remaining() < *length)
            return std::nullopt;
        std::string value(reinterpret_cast<const char*>(m_bytes.data() + m_pos), *length);
        m_pos += *length;
        return value;
    }

    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_pos); }

private:
    std::size_t remaining() const { return m_bytes.size() - m_pos; }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

std::optional<GeneNote> ReadNote(Reader& reader)
{
    const auto type = reader.u16();
    const auto subtype = type ? reader.u16() : std::nullopt;
    const auto id = subtype ? reader.u32() : std::nullopt;
    auto caption = id ? reader.text() : std::nullopt;
    auto comment = caption ? reader.text() : std::nullopt;
    if (!comment)
        return std::nullopt;
    return GeneNote{*type, *subtype, *id, std::move(*caption), std::move(*comment)};
}

void PutU16(std::vector<std::uint8_t>& out, std::size_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text)
{
    PutU16(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

Result<GeneNotes> ReadGeneNotes(std::span<const std::uint8_t> bytes)
{
    Reader reader(bytes);
    GeneNotes notes;
    const auto header = reader.u16();
    const auto count = header ? reader.u16() : std::nullopt;
    if (!count)
        return Failure{msg::kNotesTooShort};
    notes.header = *header;
    // The count is a u16, so this reserves room for at most 65535 notes, whatever the file claims.
    notes.entries.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        auto note = ReadNote(reader);
        if (!note)
            return Failure{msg::NotesEndInsideNote(i + 1, *count)};
        notes.entries.push_back(std::move(*note));
    }
    const auto rest = reader.rest();
    // Bytes after the last note are accepted only if every one is zero. Their number is kept so
    // that writing the notes reproduces the file.
    if (std::any_of(rest.begin(), rest.end(), [](std::uint8_t byte) { return byte != 0; }))
        return Failure{msg::kNotesDataAfterLastNote};
    notes.padding = rest.size();
    return notes;
}

Result<std::vector<std::uint8_t>> WriteGeneNotes(const GeneNotes& notes)
{
    if (notes.entries.size() > kMaxCount)
        return Failure{msg::kNotesTooMany};
    // Counted before anything is made: padding alone may ask for more than can be held.
    std::size_t size = kHeaderSize;
    for (std::size_t i = 0; i < notes.entries.size(); ++i) {
        const GeneNote& note = notes.entries[i];
        if (note.caption.size() > kMaxCount || note.comment.size() > kMaxCount)
            return Failure{msg::NotesTextTooLong(i + 1)};
        size += kNoteFixedSize + note.caption.size() + note.comment.size();
    }
    // The padding is compared first so the subtraction cannot wrap. With a size of 100, padding of
    // kMaxGeneNotesFileSize - 100 is accepted, and one byte more is refused.
    if (notes.padding > kMaxGeneNotesFileSize || size > kMaxGeneNotesFileSize - notes.padding)
        return Failure{msg::kNotesTooLargeToWrite};

    std::vector<std::uint8_t> out;
    out.reserve(size + notes.padding);
    PutU16(out, notes.header);
    // entries.size() was checked against kMaxCount above, so PutU16 keeps every bit of it; the
    // text lengths were checked the same way.
    PutU16(out, notes.entries.size());
    for (const GeneNote& note : notes.entries) {
        PutU16(out, note.type);
        PutU16(out, note.subtype);
        PutU32(out, note.id);
        PutText(out, note.caption);
        PutText(out, note.comment);
    }
    out.insert(out.end(), notes.padding, 0);
    return out;
}

} // namespace hw
