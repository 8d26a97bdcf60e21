/*
 * A parameterized table checks FormatStateRule's token output. V1 reads eight bytes and V2 reads
 * twelve, and a byte's name depends on the version. A zero byte prints "<end>" and stops reading.
 * Codes without a name print as hex followed by "unknown", and versions other than 1 or 2, or an
 * empty span, give an empty string. A separate test confirms that no byte past the given span is
 * read.
 */
#include "core/lobes/StateRule.h"

#include <gtest/gtest.h>
#include <vector>

namespace hw {
namespace {

struct RuleCase {
    const char* what;
    GenomeVersion version;
    std::vector<std::uint8_t> bytes;
    const char* expected;
};

// This makes gtest label a failing case by its description instead of dumping the struct's bytes.
void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.what;
}

class FormatRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FormatRule, ReadsTheTokens)
{
    EXPECT_EQ(FormatStateRule(GetParam().version, GetParam().bytes), GetParam().expected);
}

// Twelve 0x0B bytes each read as "thres". With no zero byte there is no "<end>", so V1 prints
// eight tokens and V2 prints all twelve.
const std::vector<std::uint8_t> kTwelveThres(12, 0x0B);
const char* const kEightThres = "thres:thres:thres:thres:thres:thres:thres:thres";

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRule,
    ::testing::Values(
        RuleCase{
            "V1 sum", kGenomeV1, {0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0}, "state:PLUS:output:<end>"},
        RuleCase{"V1 empty rule", kGenomeV1, {0, 0, 0, 0, 0, 0, 0, 0}, "<end>"},
        RuleCase{"V1 full rule",
                 kGenomeV1,
                 {0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B},
                 kEightThres},
        RuleCase{"V1 reads eight bytes only", kGenomeV1, kTwelveThres, kEightThres},
        RuleCase{"V2 reads twelve bytes", kGenomeV2, kTwelveThres,
                 "thres:thres:thres:thres:thres:thres:thres:thres:thres:thres:thres:thres"},
        RuleCase{"V2 sum",
                 kGenomeV2,
                 {0x05, 0x1F, 0x19, 0x00, 0, 0, 0, 0, 0, 0, 0, 0},
                 "chemical 0:PLUS:chemical 4:<end>"},
        RuleCase{"V1 code 1F", kGenomeV1, {0x1F, 0x00, 0, 0, 0, 0, 0, 0}, "1F unknown:<end>"},
        RuleCase{"V2 code 1F", kGenomeV2, {0x1F, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "PLUS:<end>"},
        RuleCase{"V1 code 16", kGenomeV1, {0x16, 0x00, 0, 0, 0, 0, 0, 0}, "TRUE:<end>"},
        RuleCase{"V2 code 16", kGenomeV2, {0x16, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "32:<end>"},
        RuleCase{"V2 last and first unnamed codes",
                 kGenomeV2,
                 {0x28, 0x29, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0},
                 "random:29 unknown:FF unknown:<end>"},
        RuleCase{
            "stops at the first end", kGenomeV1, {0x09, 0x00, 0x05, 0, 0, 0, 0, 0}, "state:<end>"},
        RuleCase{"version 3", 3, {0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0}, ""},
        RuleCase{"version 0", 0, {0x09, 0x00, 0, 0, 0, 0, 0, 0}, ""},
        RuleCase{"empty span", kGenomeV2, {}, ""}));

// The spans are cut before the zero byte, so the output has no "<end>". In V2 the byte 0x17 reads
// as "128" and 0x0A as "output", while in V1 0x17 reads as "PLUS".
TEST(FormatStateRule, ReadsNothingPastTheSpan)
{
    const std::uint8_t gene[] = {0x09, 0x17, 0x0A, 0x00};
    EXPECT_EQ(FormatStateRule(kGenomeV1, std::span(gene).first(2)), "state:PLUS");
    EXPECT_EQ(FormatStateRule(kGenomeV2, std::span(gene).first(3)), "state:128:output");
}

} // namespace
} // namespace hw
