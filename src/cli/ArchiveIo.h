#pragma once

#include "cli/CliIo.h"
#include "core/archives/CreatureExport.h"
#include "core/archives/Egg.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// Reading creature exports and eggs a command names, and writing the bytes of one, with the
// messages the user reads.
namespace hw::cli {

// The export in the file ("-": standard input), or nothing after "FILE: message" on io.err.
std::optional<CreatureExportFile> ReadCreatureExport(const QString& fileName, Io& io);

// The egg in the file ("-": standard input), or nothing after "FILE: message" on io.err.
std::optional<Egg> ReadEggFile(const QString& fileName, Io& io);

// Writes the bytes to the file through the safe write ("-": to io.out). kExitOk, or kExitError
// after "FILE: message".
int WriteArchiveBytes(const QString& fileName, std::span<const std::uint8_t> bytes, Io& io);

// "random", "male" or "female".
const char* EggSexName(EggSex sex);

} // namespace hw::cli
