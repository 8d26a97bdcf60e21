/*
 * Collects every file in the fuzz folder's corpus and regressions folders, sorted by path, and
 * runs each one through CheckGenomeBytes as a parameterized Google Test case named after the file.
 * A separate test parses the seeds directly and counts them by outcome and genome version. That
 * count keeps both valid versions and malformed inputs in the corpus.
 */
#include "GenomeBytesCheck.h"
#include "core/genome/GenomeFormat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// Every seed of the fuzzer's corpus and every input that once broke the reader, replayed
// through the fuzzer's own check.
namespace hw::test {
namespace {

namespace fs = std::filesystem;

struct Sample {
    std::string folder;
    fs::path file;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.folder << '/' << sample.file.filename().string();
}

std::vector<Sample> SamplesIn(const char* folder)
{
    std::vector<Sample> samples;
    const fs::path root = fs::path(HW_FUZZ_DIR) / folder;
    // Given an error code, the iterator does not throw: a missing or unreadable folder yields no
    // samples, and that suite gets no cases.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) {
        if (entry.is_regular_file() && entry.path().filename() != "README.md")
            samples.push_back({folder, entry.path()});
    }
    // Sorting by path keeps the case order and names the same on every run, whatever order the
    // file system lists entries in.
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.file < b.file; });
    return samples;
}

std::vector<std::uint8_t> ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TestName(const ::testing::TestParamInfo<Sample>& info)
{
    // Google Test names take only letters, digits and underscores, so every other character
    // becomes '_': "v1-short.gen" becomes "v1_short_gen".
    std::string name = info.param.file.filename().string();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class GenomeBytes : public ::testing::TestWithParam<Sample> {};

TEST_P(GenomeBytes, ReaderWriterAndReadBackCheckAgree)
{
    const auto bytes = ReadAll(GetParam().file);
    EXPECT_EQ(CheckGenomeBytes(bytes), "") << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GenomeBytes, ::testing::ValuesIn(SamplesIn("corpus")), TestName);
INSTANTIATE_TEST_SUITE_P(Regressions, GenomeBytes, ::testing::ValuesIn(SamplesIn("regressions")),
                         TestName);
// Lets the suite end up with no cases, as when both folders are empty, without Google Test
// reporting it as never instantiated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GenomeBytes);

// The seeds must reach both sides of the reader and both versions, or the fuzzer starts blind.
TEST(GenomeBytesCorpus, HoldsValidGenomesOfBothVersionsAndMalformedOnes)
{
    // Unparsed seeds count as malformed; a parsed seed counts as V2 whenever its version is not
    // V1.
    int v1 = 0, v2 = 0, malformed = 0;
    for (const auto& seed : SamplesIn("corpus")) {
        auto parsed = ParseGenomeBytes(ReadAll(seed.file));
        if (!parsed.ok())
            ++malformed;
        else if (parsed.value()->version() == kGenomeV1)
            ++v1;
        else
            ++v2;
    }
    EXPECT_GE(v1, 3);
    EXPECT_GE(v2, 3);
    EXPECT_GE(malformed, 5);
}

} // namespace
} // namespace hw::test
