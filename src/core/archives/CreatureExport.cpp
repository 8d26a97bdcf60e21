#include "core/archives/CreatureExport.h"

#include "core/archives/ArchiveBytes.h"
#include "core/archives/ArchiveMessages.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"
#include "core/genome/ReadBackCheck.h"

#include <QIODevice>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace hw {
namespace {

using archive::AsBytes;
using archive::HasAt;
using archive::ReadU16;
using archive::ReadU32;

constexpr std::size_t kGenomeHeaderSize = 26; // from the tag to the first gene
constexpr std::size_t kMonikerOffset = 17;
constexpr std::size_t kMonikerSize = 4;

// The largest export the reader accepts: real exports are about a hundred kilobytes, and a genome
// in one is bounded as genome files are.
constexpr std::int64_t kMaxExportFileSize = std::int64_t{256} * 1024 * 1024;

// "FF FF", a schema, the length of the class name and the name.
bool IsClassTag(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view name)
{
    return HasAt(bytes, offset, AsBytes("\xFF\xFF")) && bytes.size() - offset >= 6 + name.size() &&
           ReadU16(bytes, offset + 4) == name.size() && HasAt(bytes, offset + 6, AsBytes(name));
}

// The offset of the first CGenome tag at or after `from`.
std::optional<std::size_t> FindGenomeTag(std::span<const std::uint8_t> bytes, std::size_t from)
{
    // The class name after its length; the tag begins four bytes before it.
    static constexpr std::uint8_t kName[] = {7, 0, 'C', 'G', 'e', 'n', 'o', 'm', 'e'};
    static const std::boyer_moore_horspool_searcher searcher(std::begin(kName), std::end(kName));
    constexpr std::size_t kNameOffset = 4;
    if (from > bytes.size() || bytes.size() - from < kNameOffset)
        return std::nullopt;
    for (auto at = bytes.begin() + static_cast<std::ptrdiff_t>(from + kNameOffset);;) {
        const auto found = searcher(at, bytes.end()).first;
        if (found == bytes.end())
            return std::nullopt;
        const auto tag = static_cast<std::size_t>(found - bytes.begin()) - kNameOffset;
        if (IsClassTag(bytes, tag, "CGenome"))
            return tag;
        at = found + 1;
    }
}

// The genes' bytes of a genome, without the V2 magic.
std::size_t GenesSize(const Genome& genome)
{
    const std::size_t size = SerializedSize(genome, GeneSelection::All);
    return genome.version() == kGenomeV2 ? size - kV2Magic.size() : size;
}

// Bytes made for an export are handed out only when they read back as the genome they were made
// of, so that no export is written that the editor, this tool or the game would read as another
// genome or not at all. The detail says why.
Status ReadsBackAs(std::span<const std::uint8_t> out, const Genome& genome)
{
    const auto back = ReadExportGenome(out);
    if (back && SameGenes(*back.value(), genome))
        return Status::success();
    std::string why = FirstReadBackProblemText(genome);
    if (why.empty() && !back)
        why = back.error();
    return Failure{msg::kExportWouldNotReadBack, why};
}

} // namespace

Result<ExportLayout> FindExportGenome(std::span<const std::uint8_t> bytes)
{
    if (!IsClassTag(bytes, 0, "Creature"))
        return Failure{msg::kNotACreatureExport};
    ExportLayout layout;
    layout.version = ReadU16(bytes, 2);
    if (!IsKnownGenomeVersion(layout.version))
        return Failure{msg::kUnknownExportVersion};

    // The genome is the archive's last object, and its length field says where its genes end. So
    // the first CGenome tag is the genome's own; a tag after it but inside its genes is bytes of
    // a gene (gene data may hold anything), and only a tag past the genes is another object.
    const auto tag = FindGenomeTag(bytes, 0);
    if (!tag)
        return Failure{msg::kExportWithoutGenome};
    layout.genomeTag = *tag;
    if (ReadU16(bytes, layout.genomeTag + 2) != layout.version)
        return Failure{msg::kExportGenomeOfOtherVersion};

    layout.genesOffset = layout.genomeTag + kGenomeHeaderSize;
    if (bytes.size() < layout.genesOffset)
        return Failure{msg::kExportGenesMisplaced};
    layout.genesLength = ReadU32(bytes, layout.lengthField());
    const std::size_t room = bytes.size() - layout.genesOffset;
    if (layout.genesLength < kEndMarker.size() || layout.genesLength > room ||
        !HasAt(bytes, layout.genesOffset + layout.genesLength - kEndMarker.size(),
               AsBytes(kEndMarker))) {
        return Failure{msg::kExportGenesMisplaced};
    }
    const std::size_t genesEnd = layout.genesOffset + layout.genesLength;
    if (FindGenomeTag(bytes, genesEnd))
        return Failure{msg::kExportWithTwoGenomes};
    if (genesEnd != bytes.size())
        return Failure{msg::kExportDataAfterGenome};
    const auto moniker = bytes.subspan(layout.genomeTag + kMonikerOffset, kMonikerSize);
    layout.moniker.assign(moniker.begin(), moniker.end());
    return layout;
}

Result<std::unique_ptr<Genome>> ReadExportGenome(std::span<const std::uint8_t> bytes)
{
    auto layout = FindExportGenome(bytes);
    if (!layout)
        return layout.failure();
    auto genome = std::make_unique<Genome>(layout->version);
    const auto genes = bytes.subspan(layout->genesOffset, layout->genesLength);
    if (Status parsed = ParseGenes(*genome, genes); !parsed)
        return parsed.failure();
    // The reader stops at the first "gend"; one earlier than L says leaves bytes unread.
    if (GenesSize(*genome) != layout->genesLength)
        return Failure{msg::kExportGenesMisplaced};
    return genome;
}

Result<std::vector<std::uint8_t>> ReplaceExportGenome(std::span<const std::uint8_t> bytes,
                                                      const Genome& genome)
{
    auto old = ReadExportGenome(bytes);
    if (!old)
        return old.failure();
    if (genome.version() != old.value()->version())
        return Failure{msg::kExportVersionsDiffer};
    const ExportLayout layout = FindExportGenome(bytes).value();
    const std::size_t length = GenesSize(genome);
    if (length > std::numeric_limits<std::uint32_t>::max())
        return Failure{msg::kExportGenomeTooLarge};

    std::vector<std::uint8_t> out;
    try {
        out.reserve(layout.genesOffset + length);
        out.insert(out.end(), bytes.begin(),
                   bytes.begin() + static_cast<std::ptrdiff_t>(layout.lengthField()));
        archive::PutU32(out, static_cast<std::uint32_t>(length));
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(layout.lengthField() + 4),
                   bytes.begin() + static_cast<std::ptrdiff_t>(layout.genesOffset));
        const std::size_t magic = genome.version() == kGenomeV2 ? kV2Magic.size() : 0;
        const std::vector<std::uint8_t> genes = SerializeGenome(genome, GeneSelection::All);
        out.insert(out.end(), genes.begin() + static_cast<std::ptrdiff_t>(magic), genes.end());
        if (out.size() > static_cast<std::size_t>(kMaxExportFileSize))
            return Failure{msg::kExportGenomeTooLarge};
        if (Status back = ReadsBackAs(out, genome); !back)
            return back.failure();
    } catch (const std::bad_alloc&) {
        return Failure{msg::kCouldNotAllocateSerialize};
    }
    return out;
}

Result<CreatureExportFile> LoadCreatureExport(const QString& fileName, SourceKinds kinds)
{
    ReadRequest request;
    request.limit = kMaxExportFileSize;
    request.tooLarge = msg::kCouldNotAllocateLoad;
    request.kinds = kinds;
    auto bytes = ReadWholeFile(fileName, request);
    if (!bytes)
        return bytes.failure();
    auto layout = FindExportGenome(bytes.value());
    if (!layout)
        return layout.failure();
    auto genome = ReadExportGenome(bytes.value());
    if (!genome)
        return genome.failure();
    return CreatureExportFile{std::move(bytes).value(), std::move(layout).value(),
                              std::move(genome).value()};
}

Status SaveCreatureExport(const QString& fileName, std::span<const std::uint8_t> original,
                          const Genome& genome)
{
    auto replaced = ReplaceExportGenome(original, genome);
    if (!replaced)
        return replaced.failure();
    return WriteBytesSafely(fileName, replaced.value());
}

} // namespace hw
