/*
 * Converts gene notes to and from JSON. WriteNotesJson streams the header, each note and the
 * padding count through JsonWriter, turning the Windows-1252 texts into UTF-8. NotesFromJson
 * parses the text and checks that each object holds only known keys. It reads each number as a
 * whole value within its field's range and converts each text back to Windows-1252, stopping at
 * the first failure, which names its JSON path.
 */
#include "cli/NotesJson.h"

#include "cli/CliText.h"
#include "cli/JsonInput.h"
#include "cli/JsonWriter.h"
#include "core/notes/GeneNotesFormat.h"
#include "core/notes/Windows1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace hw::cli {
namespace {

// The limits are doubles because JSON numbers are read as double; both limits are exact in a
// double.
constexpr double kU16Max = std::numeric_limits<std::uint16_t>::max();
constexpr double kU32Max = std::numeric_limits<std::uint32_t>::max();

// Prefixes the path: Fail("$.entries[0].id", "missing") gives "$.entries[0].id: missing".
Failure Fail(const std::string& path, const std::string& what)
{
    return Failure{path + ": " + what};
}

// Only the keys named, each a JSON path's last step when one is unknown.
Status KnownKeys(const QJsonObject& object, const std::string& path,
                 std::initializer_list<const char*> keys)
{
    // The first key not in the list fails with its own path, for example "$.entries[1].colour:
    // unknown key".
    for (const QString& key : object.keys()) {
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const char* known) { return key == QLatin1String(known); }))
            return Fail(path + "." + EchoedText(key), "unknown key");
    }
    return Status::success();
}

// A whole number from 0 to `maximum`.
Result<double> ReadNumber(const QJsonObject& object, const std::string& path, const char* key,
                          double maximum)
{
    const QJsonValue value = object.value(QLatin1String(key));
    const std::string where = path + "." + key;
    // A missing key is reported apart from a wrong value.
    if (value.isUndefined())
        return Fail(where, "missing");
    // isDouble rules out non-numbers, and floor rules out fractions. So 28.0 passes and 28.5
    // fails, and with a maximum of 65535 the value 65536 fails.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > maximum || std::floor(number) != number)
        return Fail(where, "expected a whole number from 0 to " +
                               std::to_string(static_cast<long long>(maximum)));
    return number;
}

// A text stored in Windows-1252.
Result<std::string> ReadText(const QJsonObject& object, const std::string& path, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    const std::string where = path + "." + key;
    if (value.isUndefined())
        return Fail(where, "missing");
    if (!value.isString())
        return Fail(where, "expected a string");
    // A string with characters that Windows-1252 lacks fails with the converter's message under
    // this key's path.
    auto bytes = ToWindows1252(value.toString());
    if (!bytes)
        return Fail(where, bytes.error());
    return std::move(bytes).value();
}

Result<GeneNote> ReadNote(const QJsonValue& value, const std::string& path)
{
    if (!value.isObject())
        return Fail(path, "expected an object");
    const QJsonObject object = value.toObject();
    // Unknown keys are checked before any value, so an extra key is reported even when a value is
    // also wrong.
    if (Status keys = KnownKeys(object, path, {"type", "subtype", "id", "caption", "comment"});
        !keys)
        return keys.failure();
    // Fields are read in a fixed order, and the first failing one is the one reported.
    const auto type = ReadNumber(object, path, "type", kU16Max);
    if (!type)
        return type.failure();
    const auto subtype = ReadNumber(object, path, "subtype", kU16Max);
    if (!subtype)
        return subtype.failure();
    const auto id = ReadNumber(object, path, "id", kU32Max);
    if (!id)
        return id.failure();
    auto caption = ReadText(object, path, "caption");
    if (!caption)
        return caption.failure();
    auto comment = ReadText(object, path, "comment");
    if (!comment)
        return comment.failure();
    // The casts keep every value, since ReadNumber has already bounded each one to its type's
    // range.
    return GeneNote{static_cast<std::uint16_t>(type.value()),
                    static_cast<std::uint16_t>(subtype.value()),
                    static_cast<std::uint32_t>(id.value()), std::move(caption).value(),
                    std::move(comment).value()};
}

} // namespace

void WriteNotesJson(std::ostream& out, const GeneNotes& notes)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("header");
    // The brace initialisation widens the field to std::size_t, which cannot narrow.
    json.value(std::size_t{notes.header});
    json.key("entries");
    json.beginArray();
    for (const GeneNote& note : notes.entries) {
        json.beginObject();
        json.key("type");
        json.value(std::size_t{note.type});
        json.key("subtype");
        json.value(std::size_t{note.subtype});
        json.key("id");
        json.value(std::size_t{note.id});
        json.key("caption");
        // Texts are stored as Windows-1252 and written as UTF-8; ReadText converts them back when
        // building.
        json.value(Text(FromWindows1252(note.caption)));
        json.key("comment");
        json.value(Text(FromWindows1252(note.comment)));
        json.endObject();
    }
    json.endArray();
    json.key("padding");
    // Padding is written as a count of bytes; NotesFromJson limits it to kMaxGeneNotesPadding.
    json.value(notes.padding);
    json.endObject();
    json.finish();
}

Result<GeneNotes> NotesFromJson(const QByteArray& text)
{
    // Whole numbers are judged by their value: "id": 28.0 is note 28, as it always was.
    const auto document = ParseJsonText(text, JsonNumbers::Any);
    if (!document)
        return document.failure();
    // Paths start with "$" for the root object.
    if (!document->isObject())
        return Failure{"$: expected an object"};
    const QJsonObject root = document->object();
    if (Status keys = KnownKeys(root, "$", {"header", "entries", "padding"}); !keys)
        return keys.failure();
    GeneNotes notes;
    const auto header = ReadNumber(root, "$", "header", kU16Max);
    if (!header)
        return header.failure();
    notes.header = static_cast<std::uint16_t>(header.value());
    const QJsonValue entries = root.value(QStringLiteral("entries"));
    // entries is required and must be an array; an empty array gives notes with no entries.
    if (!entries.isArray())
        return Fail("$.entries", entries.isUndefined() ? "missing" : "expected an array");
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Each entry's path holds its zero-based index, for example "$.entries[2]".
        auto note = ReadNote(list.at(i), "$.entries[" + std::to_string(i) + "]");
        if (!note)
            return note.failure();
        notes.entries.push_back(std::move(note).value());
    }
    // The padding may be left out: a new file needs none. Any padding a notes file that is read
    // can hold is taken, so that whatever `notes dump` printed builds again; the writer refuses
    // notes that with it would make a file too large to be read.
    if (root.contains(QStringLiteral("padding"))) {
        // When the key is absent, notes.padding keeps the value GeneNotes gives it.
        const auto padding = ReadNumber(root, "$", "padding", kMaxGeneNotesPadding);
        if (!padding)
            return padding.failure();
        notes.padding = static_cast<std::size_t>(padding.value());
    }
    return notes;
}

} // namespace hw::cli
