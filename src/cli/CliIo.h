#pragma once

#include <ostream>

// Where a command writes and what it returns.
namespace hw::cli {

// 0: done, nothing to report. 1: the command found something (problems, differences, genes not
// found, a written file that would not read back). 2: it could not do its work.
enum ExitCode : int {
    kExitOk = 0,
    kExitFindings = 1,
    kExitError = 2,
};

// Results go to `out`, messages about failures to `err`.
struct Io {
    std::ostream& out;
    std::ostream& err;
};

} // namespace hw::cli
