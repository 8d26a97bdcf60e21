#pragma once

#include "core/genome/Result.h"
#include "core/notes/GeneNotes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The byte layout of ".gno" files, little-endian: u16 header (2), u16 number of notes, then each
// note as u16 type, u16 sub type, u32 id, u16 length + caption bytes, u16 length + comment bytes
// (no terminators); zero bytes may follow the last note.
namespace hw {

// The largest notes file read: far above what notes for the largest genome take, and a bound on
// what a stranger's file costs. Notes are never written larger, so that every file written reads
// back.
inline constexpr std::size_t kMaxGeneNotesFileSize = std::size_t{64} * 1024 * 1024;
// The most zero bytes that can follow the notes of a file that is read: a file without notes
// holds four bytes before them.
inline constexpr std::size_t kMaxGeneNotesPadding = kMaxGeneNotesFileSize - 4;

// The notes of a file's bytes. Refused with its message: a file too short for its header or for
// the notes it announces, and one with anything but zero bytes after its last note.
Result<GeneNotes> ReadGeneNotes(std::span<const std::uint8_t> bytes);

// The bytes of the notes, padding included; reading them gives the notes back. Refused when a
// count or a text does not fit its 16-bit length, or when the file would be larger than
// kMaxGeneNotesFileSize and so could not be read again.
Result<std::vector<std::uint8_t>> WriteGeneNotes(const GeneNotes& notes);

} // namespace hw
