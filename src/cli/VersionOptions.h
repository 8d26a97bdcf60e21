#pragma once

#include "cli/Command.h"
#include "core/genome/GenomeVersion.h"

#include <optional>

// The --v1 and --v2 options of the commands that work on one version.
namespace hw::cli {

QList<QCommandLineOption> VersionOptions(const QString& v1Text, const QString& v2Text);

// The chosen version; `fallback` when neither option is given, nothing (after a usage error on
// io.err) when both are, or when neither is and there is no fallback.
std::optional<GenomeVersion> ChosenVersion(const CommandLine& line, Io& io,
                                           std::optional<GenomeVersion> fallback);

} // namespace hw::cli
