/*
 * Reads and writes egg files. ReadEgg checks the fixed header, then reads the length-prefixed
 * blocks in order: description, mother's genome and an optional father's genome. EggBytes builds
 * the same layout from an Egg, then passes it through ReadsBack, which parses it again with
 * ReadEgg and compares the result before any bytes are returned. ReplaceEggGenome starts from
 * bytes ReadEgg accepted, finds one genome block and splices a new block between the unchanged
 * prefix and tail. LoadEggFile keeps the raw bytes alongside the parsed egg so a later replacement
 * can start from them. SaveEgg writes only what EggBytes accepted.
 */
#include "core/archives/Egg.h"

#include "core/archives/ArchiveBytes.h"
#include "core/archives/ArchiveMessages.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"
#include "core/genome/ReadBackCheck.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace hw {
namespace {

using archive::AsBytes;
using archive::PutU32;
using archive::ReadU32;

// The four bytes every egg starts with; LoadEggFile also passes them to the file reader as the
// expected start.
constexpr std::string_view kEggMagic = "eggf";
// The offsets follow from the layout. Magic 4 + sex 1 + picture 1 + two reserved u32s 8 = 14 for
// the mother's moniker; 14 + 4 = 18 for the father's; 18 + 4 = 22 for the description's length
// field.
constexpr std::size_t kMotherMonikerOffset = 14;
constexpr std::size_t kFatherMonikerOffset = 18;
constexpr std::size_t kDescriptionOffset = 22;
// 256 × 1024 × 1024 = 268,435,456 bytes. The same bound limits what LoadEggFile reads and what
// ReadsBack lets out, so no egg is produced that is larger than loading accepts.
constexpr std::int64_t kMaxEggFileSize =
    std::int64_t{256} * 1024 * 1024; // two genome files at most

bool ValidMoniker(const std::string& moniker)
{
    // Exactly four characters, each from '!' to '~'. Spaces, control bytes and bytes of 0x80 and
    // above all fail, whether char is signed or not.
    return moniker.size() == kMonikerLength &&
           std::all_of(moniker.begin(), moniker.end(),
                       [](char c) { return c > ' ' && c < '\x7F'; });
}

// The moniker as stored: four bytes, of which four zero bytes stand for none.
std::string ReadMoniker(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // Callers pass offsets 14 and 18, which ReadEgg has already proved lie within the first 22
    // bytes.
    const auto stored = bytes.subspan(offset, kMonikerLength);
    if (std::all_of(stored.begin(), stored.end(), [](std::uint8_t b) { return b == 0; }))
        return {};
    // Stored bytes come back as they are, unchecked, so a moniker EggBytes would refuse still
    // reads.
    return {stored.begin(), stored.end()};
}

// Reads u32 N and N bytes at `offset`, moving it past them; nothing when the egg ends first.
std::optional<std::span<const std::uint8_t>> ReadBlock(std::span<const std::uint8_t> bytes,
                                                       std::size_t& offset)
{
    // The subtraction stays in range because the offset never passes bytes.size(). It starts at 22
    // after a size check and only moves past bytes shown present.
    if (bytes.size() - offset < 4)
        return std::nullopt;
    const std::size_t length = ReadU32(bytes, offset);
    offset += 4;
    // Comparing with the bytes left, rather than computing offset + length, cannot overflow even
    // for a length near the u32 maximum.
    if (bytes.size() - offset < length)
        return std::nullopt;
    const auto block = bytes.subspan(offset, length);
    offset += length;
    return block;
}

Result<std::unique_ptr<Genome>> ReadEggGenome(std::span<const std::uint8_t> bytes)
{
    auto genome = ParseGenomeBytes(bytes);
    if (!genome)
        return genome.failure();
    if (genome.value()->version() != kGenomeV2)
        return Failure{msg::kEggGenomeNotV2};
    // A block longer than the genome it parses to is refused, so no unread bytes hide inside a
    // genome block.
    if (SerializedSize(*genome.value(), GeneSelection::All) != bytes.size())
        return Failure{msg::kEggGenomeLength};
    return genome;
}

bool PutBlock(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> block)
{
    // The length field is a u32, so a larger block cannot be described; callers turn false into
    // kEggTooLarge.
    if (block.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    PutU32(out, static_cast<std::uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
    return true;
}

// The genome as an egg read it, against the genome written.
bool ReadAs(const std::unique_ptr<Genome>& read, const Genome& written)
{
    // A missing genome on the read side never matches.
    return read && SameGenes(*read, written);
}

// Bytes made for an egg are handed out only when they read back as what they were made of, so
// that no egg is written that the editor, this tool or the game would read otherwise or not at
// all. `same` judges the egg read back; the detail says why when the reader refuses it.
template <class Same>
Status ReadsBack(std::span<const std::uint8_t> out, const std::vector<const Genome*>& genomes,
                 Same&& same)
{
    // Checked before reparsing, so an oversize egg is reported as too large rather than as a
    // read-back mismatch.
    if (out.size() > static_cast<std::size_t>(kMaxEggFileSize))
        return Failure{msg::kEggTooLarge};
    const auto back = ReadEgg(out);
    if (back && same(back.value()))
        return Status::success();
    // The explanation is the first non-empty read-back problem text among the genomes, mother
    // before father. If none gives one and the egg did not parse, the reader's own error is used.
    // An egg that parsed but differed leaves the detail empty.
    std::string why;
    for (const Genome* genome : genomes) {
        why = FirstReadBackProblemText(*genome);
        if (!why.empty())
            break;
    }
    if (why.empty() && !back)
        why = back.error();
    return Failure{msg::kEggWouldNotReadBack, why};
}

} // namespace

Result<Egg> ReadEgg(std::span<const std::uint8_t> bytes)
{
    // The magic is checked first, so any non-egg is named as such, however short it is.
    if (!archive::HasAt(bytes, 0, AsBytes(kEggMagic)))
        return Failure{msg::kNotAnEgg};
    // Fewer than 22 bytes cannot hold the fixed header; this check also keeps the reads of bytes 4
    // and 5 and of both monikers in range.
    if (bytes.size() < kDescriptionOffset)
        return Failure{msg::kEggTruncated};
    Egg egg;
    // Only 0, 1 and 2 are sexes; the byte is checked before it is cast to the enum.
    if (bytes[4] > static_cast<std::uint8_t>(EggSex::Female))
        return Failure{msg::kEggSexUnknown};
    egg.sex = static_cast<EggSex>(bytes[4]);
    egg.picture = bytes[5];
    if (egg.picture > kMaxEggPicture)
        return Failure{msg::kEggPictureUnknown};
    egg.motherMoniker = ReadMoniker(bytes, kMotherMonikerOffset);
    egg.fatherMoniker = ReadMoniker(bytes, kFatherMonikerOffset);

    std::size_t offset = kDescriptionOffset;
    const auto description = ReadBlock(bytes, offset);
    // The mother's block is read only when the description's was; either one failing gives the
    // same truncation error.
    const auto mother = description ? ReadBlock(bytes, offset) : std::nullopt;
    if (!mother)
        return Failure{msg::kEggTruncated};
    egg.description.assign(description->begin(), description->end());
    auto motherGenome = ReadEggGenome(*mother);
    if (!motherGenome)
        return motherGenome.failure();
    egg.mother = std::move(motherGenome).value();

    // A father is present exactly when bytes remain after the mother's block. A remainder too
    // short for a length field and its block counts as truncation, not as no father.
    if (offset < bytes.size()) {
        const auto father = ReadBlock(bytes, offset);
        if (!father)
            return Failure{msg::kEggTruncated};
        auto fatherGenome = ReadEggGenome(*father);
        if (!fatherGenome)
            return fatherGenome.failure();
        egg.father = std::move(fatherGenome).value();
        // Nothing may follow the father's block.
        if (offset < bytes.size())
            return Failure{msg::kEggDataAfterGenomes};
    }
    return egg;
}

Result<std::vector<std::uint8_t>> EggBytes(const Egg& egg)
{
    // Repeats ReadEgg's checks on sex and picture, since an Egg built in memory need not have come
    // from ReadEgg.
    if (egg.sex > EggSex::Female)
        return Failure{msg::kEggSexUnknown};
    if (egg.picture > kMaxEggPicture)
        return Failure{msg::kEggPictureUnknown};
    // The mother's moniker is required. The father's is either empty, written as four zero bytes,
    // or four visible characters.
    if (!ValidMoniker(egg.motherMoniker) ||
        (!egg.fatherMoniker.empty() && !ValidMoniker(egg.fatherMoniker))) {
        return Failure{msg::kEggMonikerInvalid};
    }
    // A missing mother's genome is reported with the not-V2 message; the father's genome is
    // checked only when present.
    if (!egg.mother || egg.mother->version() != kGenomeV2 ||
        (egg.father && egg.father->version() != kGenomeV2)) {
        return Failure{msg::kEggGenomeNotV2};
    }

    std::vector<std::uint8_t> out;
    try {
        const auto magic = AsBytes(kEggMagic);
        out.insert(out.end(), magic.begin(), magic.end());
        out.push_back(static_cast<std::uint8_t>(egg.sex));
        out.push_back(egg.picture);
        // The reserved numbers are always written as zero.
        out.insert(out.end(), 8, 0); // the two reserved numbers
        const auto mother = AsBytes(egg.motherMoniker);
        out.insert(out.end(), mother.begin(), mother.end());
        if (egg.fatherMoniker.empty()) {
            out.insert(out.end(), kMonikerLength, 0);
        } else {
            const auto father = AsBytes(egg.fatherMoniker);
            out.insert(out.end(), father.begin(), father.end());
        }
        // && stops at the first block that does not fit, so later genomes are not serialized.
        bool fits = PutBlock(out, AsBytes(egg.description)) &&
                    PutBlock(out, SerializeGenome(*egg.mother, GeneSelection::All));
        if (egg.father)
            fits = fits && PutBlock(out, SerializeGenome(*egg.father, GeneSelection::All));
        if (!fits)
            return Failure{msg::kEggTooLarge};
        // Compares every field the header and blocks carry. For one parent, it also requires that
        // the egg read back has no father.
        const auto same = [&](const Egg& read) {
            return read.sex == egg.sex && read.picture == egg.picture &&
                   read.motherMoniker == egg.motherMoniker &&
                   read.fatherMoniker == egg.fatherMoniker && read.description == egg.description &&
                   ReadAs(read.mother, *egg.mother) &&
                   (egg.father ? ReadAs(read.father, *egg.father) : read.father == nullptr);
        };
        std::vector<const Genome*> genomes{egg.mother.get()};
        if (egg.father)
            genomes.push_back(egg.father.get());
        if (Status back = ReadsBack(out, genomes, same); !back)
            return back.failure();
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateSerialize};
    }
    return out;
}

std::optional<std::string> MonikerFromFileName(const QString& fileName)
{
    const std::string base = QFileInfo(fileName).completeBaseName().toStdString();
    if (!ValidMoniker(base))
        return std::nullopt;
    return base;
}

Result<std::vector<std::uint8_t>> ReplaceEggGenome(std::span<const std::uint8_t> bytes,
                                                   EggGenome which, const Genome& genome)
{
    auto egg = ReadEgg(bytes);
    if (!egg)
        return egg.failure();
    if (genome.version() != kGenomeV2)
        return Failure{msg::kEggGenomeNotV2};
    if (which == EggGenome::Father && !egg.value().father)
        return Failure{msg::kEggWithoutFather};
    // The blocks are where ReadEgg found them: the description, the mother's, the father's.
    std::size_t offset = kDescriptionOffset;
    std::size_t replaced = 0;
    // For the mother the loop walks blocks 0 and 1; for the father, 0 to 2. Afterwards `replaced`
    // is the start of the chosen block's length field and `offset` its end. Example: a 10-byte
    // description puts block 1 at 22 + 4 + 10 = 36.
    for (int block = 0; block <= (which == EggGenome::Father ? 2 : 1); ++block) {
        replaced = offset;
        // No bounds check is needed here, because ReadEgg has just accepted these bytes and so
        // every length read lies within them.
        offset += 4 + ReadU32(bytes, offset);
    }
    std::vector<std::uint8_t> out;
    try {
        // The prefix is kept byte for byte, including the reserved numbers and any stored moniker
        // bytes.
        out.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(replaced));
        if (!PutBlock(out, SerializeGenome(genome, GeneSelection::All)))
            return Failure{msg::kEggTooLarge};
        // The tail is the father's block when the mother's genome is replaced, and empty when the
        // father's is.
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
        // Every other byte is copied from an egg that read; the genome put in must read back.
        const auto same = [&](const Egg& read) {
            return ReadAs(which == EggGenome::Father ? read.father : read.mother, genome);
        };
        if (Status back = ReadsBack(out, {&genome}, same); !back)
            return back.failure();
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateSerialize};
    }
    return out;
}

Result<EggFile> LoadEggFile(const QString& fileName, SourceKinds kinds)
{
    ReadRequest request;
    // A whole-file read bounded by the egg size limit and expecting the egg magic, with the egg
    // messages for a file too large or a wrong start.
    request.limit = kMaxEggFileSize;
    request.tooLarge = msg::kCouldNotAllocateLoad;
    request.magics = {kEggMagic.data()};
    request.wrongStart = msg::kNotAnEgg;
    request.kinds = kinds;
    auto bytes = ReadWholeFile(fileName, request);
    if (!bytes)
        return bytes.failure();
    auto egg = ReadEgg(bytes.value());
    if (!egg)
        return egg.failure();
    // The bytes are kept with the parsed egg so ReplaceEggGenome can rewrite them around a new
    // genome.
    return EggFile{std::move(bytes).value(), std::move(egg).value()};
}

Result<Egg> LoadEgg(const QString& fileName, SourceKinds kinds)
{
    auto loaded = LoadEggFile(fileName, kinds);
    if (!loaded)
        return loaded.failure();
    // Only the parsed egg is returned; the raw bytes are dropped.
    return std::move(loaded.value().egg);
}

Status SaveEgg(const QString& fileName, const Egg& egg)
{
    auto bytes = EggBytes(egg);
    if (!bytes)
        return bytes.failure();
    // Nothing is written when EggBytes refuses the egg.
    return WriteBytesSafely(fileName, bytes.value());
}

} // namespace hw
