#pragma once

#include "core/files/SafeFile.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Eggs (".egg", V2 only): one genome hatches a clone, two are crossed at hatching.
//   "eggf", u8 sex (0 random, 1 male, 2 female), u8 picture (0..16), two reserved u32 (0),
//   the mother's moniker (4 bytes), the father's (4 zero bytes for one parent),
//   u32 D and D bytes of description, u32 M and the mother's genome (a whole ".gen" file with
//   "dna2"), then, with two parents, u32 F and the father's genome.
// Whether a father is present is decided by the bytes left after the mother's genome.
namespace hw {

enum class EggSex : std::uint8_t { Random = 0, Male = 1, Female = 2 };
inline constexpr std::uint8_t kMaxEggPicture = 16;
inline constexpr std::size_t kMonikerLength = 4;

struct Egg {
    EggSex sex = EggSex::Random;
    std::uint8_t picture = 0;
    std::string motherMoniker; // four characters
    std::string fatherMoniker; // four characters; empty (stored as four zero bytes) for none
    std::string description;   // the bytes as stored
    std::unique_ptr<Genome> mother;
    std::unique_ptr<Genome> father; // nothing for one parent
};

// Reads an egg. Refused: another start than "eggf", a sex or picture out of range, a layout that
// ends early or goes on after the genomes, a genome that is not V2 or does not end where its
// length says.
Result<Egg> ReadEgg(std::span<const std::uint8_t> bytes);

// The bytes of an egg. Refused: a sex or picture out of range, a moniker that is not four
// visible ASCII characters (the father's may be empty), no mother's genome, a genome that is not
// V2, and bytes that would not read back as this egg (a genome whose data holds "gend" or "gene",
// an egg larger than eggs are read).
Result<std::vector<std::uint8_t>> EggBytes(const Egg& egg);

// A moniker from a genome file's name: its base name when that is one ("6KUC.gen" gives "6KUC").
std::optional<std::string> MonikerFromFileName(const QString& fileName);

// One of an egg's genomes.
enum class EggGenome { Mother, Father };

// The egg's bytes with one of its genomes replaced, and every other byte (the other genome, the
// sex, the picture, the reserved numbers, the monikers, the description) kept as it was. Refused:
// bytes that are no egg ReadEgg reads, a father's genome in an egg of one, a genome not V2, and
// an egg that would not read back with the genome in it.
Result<std::vector<std::uint8_t>> ReplaceEggGenome(std::span<const std::uint8_t> bytes,
                                                   EggGenome which, const Genome& genome);

// An egg read from a file: its bytes, to write back around a changed genome, and what they hold.
struct EggFile {
    std::vector<std::uint8_t> bytes;
    Egg egg;
};

Result<EggFile> LoadEggFile(const QString& fileName,
                            SourceKinds kinds = SourceKinds::RegularFilesOnly);
Result<Egg> LoadEgg(const QString& fileName, SourceKinds kinds = SourceKinds::RegularFilesOnly);
Status SaveEgg(const QString& fileName, const Egg& egg);

} // namespace hw
