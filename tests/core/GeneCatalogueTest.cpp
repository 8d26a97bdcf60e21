/*
 * Tests the gene catalogue: the three describe calls, the catalogue table itself, the form of its
 * labels, FreeIdLabel and DescribeGeneLine. Parameterised DescribeCase rows go through Describe,
 * which picks one describe call by Level and compares its optional result with the expected label
 * or with failure. The kSubtypes table is checked entry by entry through FindGeneType and
 * FindGeneSubtype, and its length against the catalogue's total, so the catalogue can hold no sub
 * type the table lacks. The later tests pin the fallbacks: the describe calls fail where
 * FreeIdLabel and DescribeGeneLine give an "XX unknown" label instead.
 */
#include "core/catalogue/GeneCatalogue.h"

#include "core/catalogue/HexLabel.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hw {
namespace {

// Which describe operation a case calls.
enum class Level { Type, Subtype, Id };

// One parameterised case; only the numbers as deep as its level are read, and version may be a raw
// number such as 0 or 3 to show that unknown versions fail.
struct DescribeCase {
    const char* what;
    GenomeVersion version;
    Level level;
    std::uint8_t type;
    std::uint8_t subtype;
    std::uint8_t id;
    std::optional<std::string> expected; // nullopt: the call fails
};

// Found by googletest through argument-dependent lookup, so a failing parameter is shown by its
// short name rather than as a byte dump of the struct.
void PrintTo(const DescribeCase& c, std::ostream* out)
{
    *out << c.what;
}

// Forwards to the describe call for the case's level; a Type case ignores subtype and id, a
// Subtype case ignores id.
std::optional<std::string> Describe(const DescribeCase& c)
{
    switch (c.level) {
    case Level::Type:
        return DescribeGeneType(c.version, c.type);
    case Level::Subtype:
        return DescribeGeneSubtype(c.version, c.type, c.subtype);
    case Level::Id:
        return DescribeGeneId(c.version, c.type, c.subtype, c.id);
    }
    // Reached only for a level value outside the three enumerators; it also gives the function a
    // return on every path.
    return std::nullopt;
}

// An empty fixture, needed only so that TEST_P can take a DescribeCase as its parameter.
class DescribeGene : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeGene, GivesTheLabelOrFails)
{
    // Comparing optionals makes a case with a label require exactly that text, and a kFails case
    // require the call to return nothing.
    EXPECT_EQ(Describe(GetParam()), GetParam().expected);
}

const auto kFails = std::nullopt;

// Ids at or past a sub type's id count fail, while ids inside it that carry no label for the
// version give "XX unknown": lobes have 13 ids, so 0x0C is the last and 0x0D fails; reactions have
// 141 (last 0x8C), receptors 183 (last 0xB6), poses 243 (last 0xF2). The same numbers can also
// succeed in one version and fail in the other, as type 3 and sub type 0/1 show.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescribeGene,
    ::testing::Values(
        DescribeCase{"V1 brain", kGenomeV1, Level::Type, 0, 0, 0, "00 brain"},
        DescribeCase{"V1 creature", kGenomeV1, Level::Type, 2, 0, 0, "02 creature"},
        DescribeCase{"V1 body type", kGenomeV1, Level::Type, 3, 0, 0, kFails},
        DescribeCase{"V2 body type", kGenomeV2, Level::Type, 3, 0, 0, "03 body"},
        DescribeCase{"V1 type 4", kGenomeV1, Level::Type, 4, 0, 0, kFails},
        DescribeCase{"V2 type 4", kGenomeV2, Level::Type, 4, 0, 0, kFails},
        DescribeCase{"V2 type FF", kGenomeV2, Level::Type, 0xFF, 0, 0, kFails},
        DescribeCase{"version 3 type", 3, Level::Type, 0, 0, 0, kFails},
        DescribeCase{"version 0 type", 0, Level::Type, 1, 0, 0, kFails},
        DescribeCase{"V1 lobes", kGenomeV1, Level::Subtype, 0, 0, 0, "00 lobes"},
        DescribeCase{"V1 brain organ", kGenomeV1, Level::Subtype, 0, 1, 0, kFails},
        DescribeCase{"V2 brain organ", kGenomeV2, Level::Subtype, 0, 1, 0, "01 organ"},
        DescribeCase{"V1 pigment bleed", kGenomeV1, Level::Subtype, 2, 7, 0, kFails},
        DescribeCase{"V2 pigment bleed", kGenomeV2, Level::Subtype, 2, 7, 0, "07 pigment bleed"},
        DescribeCase{"V1 appearance", kGenomeV1, Level::Subtype, 2, 2, 0, "02 apprearance"},
        DescribeCase{"creature sub type 8", kGenomeV2, Level::Subtype, 2, 8, 0, kFails},
        DescribeCase{"brain sub type 2", kGenomeV2, Level::Subtype, 0, 2, 0, kFails},
        DescribeCase{"V1 body organs", kGenomeV1, Level::Subtype, 3, 0, 0, kFails},
        DescribeCase{"V2 body organs", kGenomeV2, Level::Subtype, 3, 0, 0, "00 organs"},
        DescribeCase{"V2 sub type of type 4", kGenomeV2, Level::Subtype, 4, 0, 0, kFails},
        DescribeCase{"version 3 sub type", 3, Level::Subtype, 1, 0, 0, kFails},
        DescribeCase{"V1 lobe id 0", kGenomeV1, Level::Id, 0, 0, 0, "00 unknown"},
        DescribeCase{"V2 lobe id 0", kGenomeV2, Level::Id, 0, 0, 0, "00 echo"},
        DescribeCase{"V1 lobe id 0C", kGenomeV1, Level::Id, 0, 0, 0x0C, "0C unknown"},
        DescribeCase{"lobe id 0D", kGenomeV2, Level::Id, 0, 0, 0x0D, kFails},
        DescribeCase{"V1 reaction 24", kGenomeV1, Level::Id, 1, 2, 0x24,
                     "24 immune response - antobody 1"},
        DescribeCase{"V2 reaction 24", kGenomeV2, Level::Id, 1, 2, 0x24, "24 unknown"},
        DescribeCase{"V2 reaction 8C", kGenomeV2, Level::Id, 1, 2, 0x8C,
                     "8C heat loss through breathing"},
        DescribeCase{"reaction 8D", kGenomeV2, Level::Id, 1, 2, 0x8D, kFails},
        DescribeCase{"V1 receptor id 0", kGenomeV1, Level::Id, 1, 0, 0, "00 unknown"},
        DescribeCase{"V1 receptor 1E", kGenomeV1, Level::Id, 1, 0, 0x1E, "1E death! (glycogen)"},
        DescribeCase{"V2 receptor 1E", kGenomeV2, Level::Id, 1, 0, 0x1E, "1E prostaglandin"},
        DescribeCase{"V1 receptor B6", kGenomeV1, Level::Id, 1, 0, 0xB6, "B6 unknown"},
        DescribeCase{"V2 receptor B6", kGenomeV2, Level::Id, 1, 0, 0xB6,
                     "B6 muscle tissue lobe 09 cell 0E"},
        DescribeCase{"V1 receptor B7", kGenomeV1, Level::Id, 1, 0, 0xB7, kFails},
        DescribeCase{"V2 receptor B7", kGenomeV2, Level::Id, 1, 0, 0xB7, kFails},
        DescribeCase{"V1 emitter 0D", kGenomeV1, Level::Id, 1, 1, 0x0D, "0D testosterone"},
        DescribeCase{"V2 emitter 0D", kGenomeV2, Level::Id, 1, 1, 0x0D, "0D unknown"},
        DescribeCase{"V2 stimulus 25", kGenomeV2, Level::Id, 2, 0, 0x25, "25 unknown"},
        DescribeCase{"V2 pose F2", kGenomeV2, Level::Id, 2, 3, 0xF2, "F2 crawl back 4"},
        DescribeCase{"pose F3", kGenomeV2, Level::Id, 2, 3, 0xF3, kFails},
        DescribeCase{"V1 pigment bleed id", kGenomeV1, Level::Id, 2, 7, 1, kFails},
        DescribeCase{"V2 pigment bleed id", kGenomeV2, Level::Id, 2, 7, 0x0A, "0A #10 (dormant)"},
        DescribeCase{"V1 body organ id", kGenomeV1, Level::Id, 3, 0, 1, kFails},
        DescribeCase{"V2 body organ 14", kGenomeV2, Level::Id, 3, 0, 0x14, "14 lung 2"},
        DescribeCase{"version 3 id", 3, Level::Id, 0, 0, 1, kFails}));

// The catalogue table as documented: each sub type's label, id count, presence, data lengths
// and editor, in type and sub type order.
struct SubtypeFacts {
    std::uint8_t type;
    std::uint8_t subtype;
    const char* label;
    std::size_t idCount;
    // Presence and length are checked independently, because a sub type absent from V1 may still
    // record a V1 length, as "01 organ" does with 5 while "07 pigment bleed" records 0.
    bool presentV1;
    std::uint32_t v1Length;
    bool presentV2;
    std::uint32_t v2Length;
    EditorKind editor;
};

// Kept in type then sub type order; every id count is at least 2, which the id-zero test relies on
// when it reads each sub type's first row.
constexpr SubtypeFacts kSubtypes[] = {
    {0, 0, "00 lobes", 13, true, 112, true, 196, EditorKind::LobeSheet},
    {0, 1, "01 organ", 2, false, 5, true, 5, EditorKind::Organ},
    {1, 0, "00 receptors", 183, true, 8, true, 8, EditorKind::Receptor},
    {1, 1, "01 emitters", 65, true, 8, true, 8, EditorKind::Emitter},
    {1, 2, "02 reactions", 141, true, 9, true, 9, EditorKind::Reaction},
    {1, 3, "03 half lives", 2, true, 256, true, 256, EditorKind::HalfLives},
    {1, 4, "04 initial concentration", 23, true, 2, true, 2, EditorKind::InitialConcentration},
    {2, 0, "00 stimuli", 41, true, 13, true, 13, EditorKind::Stimulus},
    {2, 1, "01 genus", 2, true, 9, true, 9, EditorKind::Genus},
    {2, 2, "02 apprearance", 6, true, 2, true, 3, EditorKind::Appearance},
    {2, 3, "03 poses", 243, true, 16, true, 16, EditorKind::Pose},
    {2, 4, "04 gaits", 15, true, 9, true, 9, EditorKind::Gait},
    {2, 5, "05 instincts", 45, true, 9, true, 9, EditorKind::Instinct},
    {2, 6, "06 pigments", 13, true, 2, true, 2, EditorKind::Pigment},
    {2, 7, "07 pigment bleed", 13, false, 0, true, 2, EditorKind::PigmentBleed},
    {3, 0, "00 organs", 21, false, 0, true, 5, EditorKind::Organ},
};

TEST(GeneCatalogue, MatchesTheDocumentedKinds)
{
    const auto types = GeneCatalogue();
    // Four types, and a sub type total equal to the 16 table rows, so every catalogue sub type is
    // covered by exactly the lookups below.
    ASSERT_EQ(types.size(), 4u);
    std::size_t subtypeCount = 0;
    for (const GeneTypeEntry& type : types)
        subtypeCount += type.subtypes.size();
    EXPECT_EQ(subtypeCount, std::size(kSubtypes));

    for (const SubtypeFacts& facts : kSubtypes) {
        SCOPED_TRACE(facts.label);
        const GeneTypeEntry* type = FindGeneType(facts.type);
        // ASSERT ends the whole test on a missing entry, so the null pointer is never dereferenced
        // on the next line.
        ASSERT_NE(type, nullptr);
        const GeneSubtypeEntry* subtype = FindGeneSubtype(*type, facts.subtype);
        ASSERT_NE(subtype, nullptr);
        EXPECT_STREQ(subtype->label, facts.label);
        EXPECT_EQ(subtype->ids.size(), facts.idCount);
        EXPECT_EQ(subtype->presentIn(kGenomeV1), facts.presentV1);
        EXPECT_EQ(subtype->dataLength(kGenomeV1), facts.v1Length);
        EXPECT_EQ(subtype->presentIn(kGenomeV2), facts.presentV2);
        EXPECT_EQ(subtype->dataLength(kGenomeV2), facts.v2Length);
        EXPECT_EQ(subtype->editor, facts.editor);
    }
    // The type index equals the type number here; the body type's own V1 presence is checked apart
    // from its sub type's.
    EXPECT_FALSE(types[3].presentV1) << "03 body";
    // One past the end at each level finds nothing: type 4 after types 0 to 3, and creature sub
    // type 8 after sub types 0 to 7.
    EXPECT_EQ(FindGeneType(4), nullptr);
    EXPECT_EQ(FindGeneSubtype(types[2], 8), nullptr);
}

// True when the label begins with the two-digit hex code and a space, as "0C unknown" does for
// code 12; a null label is false rather than a crash.
bool StartsWithCode(const char* label, std::size_t code)
{
    return label != nullptr && std::string(label).starts_with(HexByte(code) + ' ');
}

// A label's leading number must equal its index in the vector, so types, sub types and id rows are
// stored densely, each at the position of its own code.
TEST(GeneCatalogue, EveryLabelBeginsWithItsNumber)
{
    const auto types = GeneCatalogue();
    for (std::size_t t = 0; t < types.size(); ++t) {
        EXPECT_TRUE(StartsWithCode(types[t].label, t)) << t;
        for (std::size_t s = 0; s < types[t].subtypes.size(); ++s) {
            const GeneSubtypeEntry& subtype = types[t].subtypes[s];
            EXPECT_TRUE(StartsWithCode(subtype.label, s)) << t << '/' << s;
            for (std::size_t id = 0; id < subtype.ids.size(); ++id) {
                const GeneIdRow& row = subtype.ids[id];
                SCOPED_TRACE(std::string(subtype.label) + " id " + HexByte(id));
                // A row labelled for a version must also be marked present in it; a present row
                // without a label is not checked here.
                if (row.v1Label != nullptr) {
                    EXPECT_TRUE(row.presentV1);
                    EXPECT_TRUE(StartsWithCode(row.v1Label, id)) << row.v1Label;
                }
                if (row.v2Label != nullptr) {
                    EXPECT_TRUE(row.presentV2);
                    EXPECT_TRUE(StartsWithCode(row.v2Label, id)) << row.v2Label;
                }
            }
        }
    }
}

// Row 0 of every sub type but brain lobes carries no presence and no label in either version; the
// lobes keep "00 echo" in V2.
TEST(GeneCatalogue, IdZeroIsEmptyExceptForLobes)
{
    for (const GeneTypeEntry& type : GeneCatalogue()) {
        for (const GeneSubtypeEntry& subtype : type.subtypes) {
            // The skip compares addresses, so it works only while both walks reach the same stored
            // sub type entry.
            if (&subtype == FindGeneSubtype(*FindGeneType(0), 0))
                continue;
            // front() needs at least one id row per sub type, which the table's id counts
            // guarantee.
            const GeneIdRow& row = subtype.ids.front();
            EXPECT_FALSE(row.presentV1 || row.presentV2 || row.v1Label || row.v2Label)
                << subtype.label;
        }
    }
}

struct FreeIdCase {
    GenomeVersion version;
    std::uint8_t type;
    std::uint8_t subtype;
    std::uint8_t id;
    const char* expected;
};

// Unlike DescribeGeneId, FreeIdLabel never fails: it gives the row's label only when the row is
// present and labelled in that version, otherwise "XX unknown", even past the table (0xB7, 0xFF)
// or for version 3.
TEST(FreeIdLabel, NamesPresentLabelledRowsOnly)
{
    const FreeIdCase cases[] = {
        {kGenomeV2, 0, 0, 0x00, "00 echo"},
        {kGenomeV1, 0, 0, 0x00, "00 unknown"},
        {kGenomeV1, 1, 1, 0x0D, "0D testosterone"},
        {kGenomeV2, 1, 1, 0x0D, "0D unknown"},
        {kGenomeV2, 1, 2, 0x5F, "5F unknown"},
        {kGenomeV1, 1, 2, 0x24, "24 immune response - antobody 1"},
        {kGenomeV2, 1, 0, 0xB6, "B6 muscle tissue lobe 09 cell 0E"},
        {kGenomeV2, 1, 0, 0xB7, "B7 unknown"},
        {kGenomeV2, 2, 3, 0xFF, "FF unknown"},
        {3, 0, 0, 0x01, "01 unknown"},
    };
    for (const FreeIdCase& c : cases) {
        // Each case's type lies in 0 to 3, so FindGeneType is dereferenced without a check.
        const GeneSubtypeEntry* subtype = FindGeneSubtype(*FindGeneType(c.type), c.subtype);
        ASSERT_NE(subtype, nullptr);
        EXPECT_EQ(FreeIdLabel(c.version, *subtype, c.id), c.expected)
            << "V" << c.version << ' ' << subtype->label << " id " << HexByte(c.id);
    }
}

struct LineCase {
    GenomeVersion version;
    std::uint8_t type;
    std::uint8_t subtype;
    std::uint8_t id;
    const char* expected;
};

// The three levels are joined with " / " and each falls back on its own: an unknown type (9, or 3
// under V1) makes sub type and id unknown too, V1 brain sub type 1 is unknown because V1 lacks it,
// and reaction 0x24 is unknown only at the id level under V2.
TEST(DescribeGeneLine, FallsBackLevelByLevel)
{
    const LineCase cases[] = {
        {kGenomeV1, 3, 0, 5, "03 unknown / 00 unknown / 05 unknown"},
        {kGenomeV2, 9, 1, 2, "09 unknown / 01 unknown / 02 unknown"},
        {3, 0, 0, 1, "00 unknown / 00 unknown / 01 unknown"},
        {kGenomeV1, 0, 1, 1, "00 brain / 01 unknown / 01 unknown"},
        {kGenomeV2, 2, 8, 0, "02 creature / 08 unknown / 00 unknown"},
        {kGenomeV2, 1, 0, 0xC0, "01 biochemistry / 00 receptors / C0 unknown"},
        {kGenomeV2, 1, 2, 0x24, "01 biochemistry / 02 reactions / 24 unknown"},
        {kGenomeV2, 0, 0, 0, "00 brain / 00 lobes / 00 echo"},
        {kGenomeV2, 3, 0, 0x02, "03 body / 00 organs / 02 heart"},
        {kGenomeV1, 2, 6, 0x0C, "02 creature / 06 pigments / 0C blue"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(DescribeGeneLine(c.version, c.type, c.subtype, c.id), c.expected);
}

} // namespace
} // namespace hw
