/*
 * Reads creature exports and eggs through the core loaders, which also take standard streams, and
 * turns a failure into a "FILE: message" report. Writes archive bytes either straight to io.out or
 * through the safe file write.
 */
#include "cli/ArchiveIo.h"

#include "cli/GenomeIo.h"
#include "core/files/SafeFile.h"
#include "core/genome/GenomeMessages.h"

#include <QIODevice>

namespace hw::cli {

std::optional<CreatureExportFile> ReadCreatureExport(const QString& fileName, Io& io)
{
    auto loaded = LoadCreatureExport(InputPath(fileName), SourceKinds::AlsoStreams);
    if (!loaded) {
        ReportFailure(InputName(fileName), loaded.failure(), io);
        return std::nullopt;
    }
    return std::move(loaded).value();
}

std::optional<Egg> ReadEggFile(const QString& fileName, Io& io)
{
    auto loaded = LoadEgg(InputPath(fileName), SourceKinds::AlsoStreams);
    if (!loaded) {
        ReportFailure(InputName(fileName), loaded.failure(), io);
        return std::nullopt;
    }
    return std::move(loaded).value();
}

int WriteArchiveBytes(const QString& fileName, std::span<const std::uint8_t> bytes, Io& io)
{
    // Standard output is not a file to replace, so the bytes go straight to io.out.
    if (IsStandardStream(fileName)) {
        io.out.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size()));
        return kExitOk;
    }
    const Status written = WriteFileSafely(fileName, [&](QIODevice& device) {
        const auto size = static_cast<qint64>(bytes.size());
        // A write of fewer bytes than asked becomes the could-not-write failure that the report
        // below prints.
        if (device.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
            return Status(Failure{msg::kCouldNotWriteFile});
        return Status::success();
    });
    return written ? kExitOk : ReportFailure(fileName, written.failure(), io);
}

const char* EggSexName(EggSex sex)
{
    switch (sex) {
    case EggSex::Male:
        return "male";
    case EggSex::Female:
        return "female";
    // Random, and any value outside the three named, falls through to "random".
    case EggSex::Random:
        break;
    }
    return "random";
}

} // namespace hw::cli
