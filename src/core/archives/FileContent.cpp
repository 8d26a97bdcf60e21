/*
 * Tells what an existing file holds from at most its first 16 bytes. IdentifyFileContent reads
 * them and IdentifyContent matches known starts in a fixed order; the file name matters only for
 * gene notes, which have no magic. FileContentName turns the result into a phrase marked for
 * translation.
 */
#include "core/archives/FileContent.h"

#include "core/archives/ArchiveBytes.h"
#include "core/files/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <array>

namespace hw {
namespace {

using archive::AsBytes;
using archive::HasAt;

// Enough for the longest start told apart here: a Creature object's tag.
constexpr std::size_t kStartLength = 16;

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view start)
{
    return HasAt(bytes, 0, AsBytes(start));
}

} // namespace

FileContent IdentifyContent(std::span<const std::uint8_t> firstBytes, const QString& fileName)
{
    // An existing file with no bytes is told apart from a missing one.
    if (firstBytes.empty())
        return FileContent::Empty;
    // Genome magics are tried first. The creature-export test below needs 14 bytes: two FF bytes,
    // the u16 schema (not checked), the u16 8, and "Creature" at offset 6.
    if (StartsWith(firstBytes, "dna2") || StartsWith(firstBytes, "gene"))
        return FileContent::Genome;
    // FF FF, schema (u16), the name's length (u16, 8) and "Creature".
    if (firstBytes.size() >= 14 && firstBytes[0] == 0xFF && firstBytes[1] == 0xFF &&
        firstBytes[4] == 8 && firstBytes[5] == 0 && HasAt(firstBytes, 6, AsBytes("Creature")))
        return FileContent::CreatureExport;
    // An egg is recognized by its "eggf" start alone, with no check on the header that follows.
    if (StartsWith(firstBytes, "eggf"))
        return FileContent::Egg;
    if (StartsWith(firstBytes, "\x89PNG") || StartsWith(firstBytes, "<?xml") ||
        StartsWith(firstBytes, "<svg"))
        return FileContent::Picture;
    // A notes file starts with its header, 2, as a 16-bit number.
    if (HasFileSuffix(fileName, "gno") && firstBytes.size() >= 4 && firstBytes[0] == 2 &&
        firstBytes[1] == 0)
        return FileContent::GeneNotes;
    // Gene notes need the "gno" suffix, at least 4 bytes and the u16 2 stored low byte first.
    // Anything matching nothing above is Other.
    return FileContent::Other;
}

FileContent IdentifyFileContent(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isFile())
        return FileContent::Missing;
    QFile file(fileName);
    // A file that exists but cannot be opened is reported as Other, not Missing.
    if (!file.open(QIODevice::ReadOnly))
        return FileContent::Other;
    std::array<std::uint8_t, kStartLength> start{};
    // A shorter file gives fewer bytes, and the span below is cut to the count actually read.
    const qint64 read = file.read(reinterpret_cast<char*>(start.data()), kStartLength);
    if (read < 0)
        return FileContent::Other;
    return IdentifyContent(std::span(start).first(static_cast<std::size_t>(read)), fileName);
}

const char* FileContentName(FileContent content)
{
    // QT_TRANSLATE_NOOP marks each literal for extraction under "CoreTexts" and yields it
    // unchanged; translating it is left to the caller. Other, and any value outside the enum,
    // reach the final return.
    switch (content) {
    case FileContent::Missing:
        return QT_TRANSLATE_NOOP("CoreTexts", "no file");
    case FileContent::Empty:
        return QT_TRANSLATE_NOOP("CoreTexts", "an empty file");
    case FileContent::Genome:
        return QT_TRANSLATE_NOOP("CoreTexts", "a genome file");
    case FileContent::CreatureExport:
        return QT_TRANSLATE_NOOP("CoreTexts", "a creature export");
    case FileContent::Egg:
        return QT_TRANSLATE_NOOP("CoreTexts", "an egg");
    case FileContent::GeneNotes:
        return QT_TRANSLATE_NOOP("CoreTexts", "a gene notes file");
    case FileContent::Picture:
        return QT_TRANSLATE_NOOP("CoreTexts", "a picture");
    case FileContent::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("CoreTexts", "a file of another kind");
}

} // namespace hw
