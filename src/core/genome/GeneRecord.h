#pragma once

#include "core/genome/GeneBytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hw {

// Positions of the header fields inside GeneRecord::header. The first four bytes are the marker
// ("gene" as read); the rest are the gene header proper. The mutation rate exists in V2 only.
enum GeneHeaderByte : std::size_t {
    kMarkerByte = 0,
    kTypeByte = 4,
    kSubtypeByte = 5,
    kIdByte = 6,
    kSpareByte = 7,
    kActiveSinceByte = 8,
    kFlagsByte = 9,
    kMutationRateByte = 10,
};

inline constexpr std::size_t kMaxHeaderSize = 11;
inline constexpr std::string_view kGeneMarker = "gene";
inline constexpr std::string_view kEndMarker = "gend";
inline constexpr std::string_view kV2Magic = "dna2";

// Bits of the header's flags byte.
enum GeneFlagBits : std::uint8_t {
    kFlagMutable = 0x01,
    kFlagDuplicatable = 0x02,
    kFlagDeletable = 0x04,
    kFlagSexMask = 0x18,
    kFlagDormant = 0x20,
};
inline constexpr int kFlagSexShift = 3;

// The header fields by name, as read from a record.
struct GeneHeader {
    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint8_t id = 0; // the sub type number
    std::uint8_t spare = 0;
    std::uint8_t activeSince = 0;
    std::uint8_t flags = 0;
    std::uint8_t mutationRate = 0; // V2 only
};

// One gene: its header bytes as they stand in the file, its data, and four status flags that
// live only in memory (no file holds them). A record takes 32 bytes besides its data, which a
// genome read from a file keeps in shared blocks (see GeneBytes).
struct GeneRecord {
    // Marker and header; a V1 gene uses the first 10 bytes and its 11th stays 0.
    std::array<std::uint8_t, kMaxHeaderSize> header{};

    bool selected = false;
    bool modified = false;
    bool injected = false;
    bool found = false;

    GeneBytes data;

    std::uint8_t type() const { return header[kTypeByte]; }
    std::uint8_t subtype() const { return header[kSubtypeByte]; }
    std::uint8_t id() const { return header[kIdByte]; }
    std::uint8_t spare() const { return header[kSpareByte]; }
    std::uint8_t activeSince() const { return header[kActiveSinceByte]; }
    std::uint8_t flags() const { return header[kFlagsByte]; }
    std::uint8_t mutationRate() const { return header[kMutationRateByte]; }
    // The sex dependence bits of the flags: 0 both, 1 male, 2 female, 3 the fourth choice.
    std::uint8_t sexDependence() const { return (flags() & kFlagSexMask) >> kFlagSexShift; }
    std::size_t dataLength() const { return data.size(); }

    GeneHeader fields() const;
    std::string_view marker() const;
    bool hasGeneMarker() const { return marker() == kGeneMarker; }

    // Genes are told apart across genomes by gene type, sub type and sub type number.
    bool sameIdentity(const GeneRecord& other) const;
    // The identity as one number that sorts by gene type, then sub type, then sub type number.
    std::uint32_t identityKey() const
    {
        return std::uint32_t{type()} << 16 | std::uint32_t{subtype()} << 8 | id();
    }

    // Index of the status picture: selected 8 + modified 4 + injected 2 + found 1.
    int statusIndex() const;

    // A record with the "gene" marker and the given identity, all other bytes zero.
    static std::unique_ptr<GeneRecord> make(std::uint8_t type, std::uint8_t subtype,
                                            std::uint8_t id, std::size_t dataLength);
};

// Byte-for-byte equality of header and data (the status flags are not compared).
bool SameBytes(const GeneRecord& a, const GeneRecord& b);

} // namespace hw
