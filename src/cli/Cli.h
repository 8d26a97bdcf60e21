#pragma once

#include "cli/CliIo.h"

#include <QStringList>

// The command-line tool: the subcommand named first runs on the arguments after it.
namespace hw::cli {

// Runs the tool on its arguments (without the program's name); returns the exit status.
int RunCli(const QStringList& arguments, Io& io);

// Flushes standard output: `code` when everything reached it, otherwise a message on io.err and
// kExitError (a full disk, a closed pipe, /dev/full).
int FinishOutput(int code, Io& io);

// The overview that --help prints.
std::string OverviewText();

} // namespace hw::cli
