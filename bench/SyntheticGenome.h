#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hw::bench {

// The bytes of a V2 genome of about `size` bytes: genes of 8 to 256 data bytes with headers of
// every gene type, data of mostly small values as real genes have them, and no marker inside
// any data. The same size always gives the same bytes.
std::vector<std::uint8_t> SyntheticGenomeBytes(std::size_t size);

// The genome size the benchmarks use: 64 MiB, or 256 KiB when the environment variable
// HW_BENCH_QUICK is set (the quick pass that keeps the benchmarks from rotting).
std::size_t BenchGenomeSize();

} // namespace hw::bench
