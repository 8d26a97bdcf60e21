#pragma once

#include "cli/CliIo.h"
#include "core/family/Family.h"

namespace hw::cli {

// What is wrong with a family's files, on standard error: the files that did not load, the
// creatures that could not be compared with their parents, the repeated monikers. True when
// anything is.
bool ReportFamilyProblems(const Family& family, Io& io);

} // namespace hw::cli
