#include "GenomeBytesCheck.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer's entry: any bytes, as a stranger's genome file would bring them. Crashes, leaks and
// hangs are the sanitizers' and libFuzzer's to report; a disagreement of the reader, the writer
// and the read-back check is ours.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string disagreement = hw::test::CheckGenomeBytes({data, size});
    if (!disagreement.empty()) {
        std::fprintf(stderr, "genome bytes check: %s\n", disagreement.c_str());
        std::abort();
    }
    return 0;
}
