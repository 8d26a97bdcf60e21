/*
 * Builds a fake V2 genome for the benchmarks from a fixed seed: a "dna2" start, then genes each
 * made of a "gene" marker, a type byte, six small header bytes and 8 to 256 data bytes, then a
 * closing "gend".
 */
#include "SyntheticGenome.h"

#include <cstdlib>
#include <random>
#include <string_view>

namespace hw::bench {
namespace {

void Append(std::vector<std::uint8_t>& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

std::vector<std::uint8_t> SyntheticGenomeBytes(std::size_t size)
{
    std::mt19937 random(64);
    std::uniform_int_distribution<int> length(8, 256);
    std::uniform_int_distribution<int> smallValue(0, 15);
    std::uniform_int_distribution<int> anyValue(0, 255);

    std::vector<std::uint8_t> out;
    out.reserve(size + 300);
    Append(out, "dna2");
    // The loop stops once the closing marker would reach size, so the result is at least size
    // bytes and at most 266 over. A gene adds up to 4+1+6+256 = 267 bytes, which the reserve of
    // 300 covers. A size of 0 gives just "dna2gend".
    while (out.size() + 4 < size) {
        Append(out, "gene");
        out.push_back(static_cast<std::uint8_t>(random() % 4)); // gene type
        for (int i = 0; i < 6; ++i)
            out.push_back(static_cast<std::uint8_t>(smallValue(random)));
        const int count = length(random);
        for (int i = 0; i < count; ++i) {
            // Three in four bytes are small codes, the rest anything but the start of a marker.
            auto byte =
                static_cast<std::uint8_t>(random() % 4 ? smallValue(random) : anyValue(random));
            if (byte == 'g')
                byte = 'G';
            out.push_back(byte);
        }
    }
    Append(out, "gend");
    return out;
}

std::size_t BenchGenomeSize()
{
    return std::getenv("HW_BENCH_QUICK") != nullptr ? std::size_t{256} << 10
                                                    : std::size_t{64} << 20;
}

} // namespace hw::bench
