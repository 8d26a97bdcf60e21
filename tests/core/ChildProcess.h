#pragma once

#include <functional>
#include <string>

namespace hw::test {

// Runs `work` in a child process and hands back the text it returned, so that a test can lower
// limits, change its user or wait on a call that may block without the rest of the suite
// feeling it. `prepare`, when given, runs first in the child; a text it returns is handed back
// instead of running `work`. A child ended by a signal says which.
std::string RunInChild(const std::function<std::string()>& work,
                       const std::function<std::string()>& prepare = {});

} // namespace hw::test
