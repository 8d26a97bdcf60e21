/*
 * Builds the --v1 and --v2 flags with the caller's help texts and turns their use on a command
 * line into a genome version.
 */
#include "cli/VersionOptions.h"

#include "cli/CliText.h"

namespace hw::cli {

QList<QCommandLineOption> VersionOptions(const QString& v1Text, const QString& v2Text)
{
    return {QCommandLineOption(QStringLiteral("v1"), v1Text),
            QCommandLineOption(QStringLiteral("v2"), v2Text)};
}

std::optional<GenomeVersion> ChosenVersion(const CommandLine& line, Io& io,
                                           std::optional<GenomeVersion> fallback)
{
    const bool v1 = line.isSet(QStringLiteral("v1"));
    const bool v2 = line.isSet(QStringLiteral("v2"));
    // Asking for both is a usage error.
    if (v1 && v2) {
        line.usageError(QString::fromLatin1(kBothVersions), io);
        return std::nullopt;
    }
    if (v1)
        return kGenomeV1;
    if (v2)
        return kGenomeV2;
    // With no fallback the empty optional is returned after the usage error; with one it is
    // returned silently.
    if (!fallback)
        line.usageError(QString::fromLatin1(kNoVersion), io);
    return fallback;
}

} // namespace hw::cli
