/*
 * Checks the name tables that turn a gene byte into a readable label for a given genome version. A
 * parameterised table pins single labels from NameLabel and the matching entry of NameList,
 * including codes past a table's rows and codes one version leaves unnamed, which read as the code
 * followed by "unknown". Further tests fix the registered order, names and row counts of every
 * table, and require each label to open with its own code. The last tests walk every value of a
 * selector byte through the choosers that pick a table from a lobe kind, an organ, or an organ and
 * tissue.
 */
#include "core/catalogue/NameTable.h"

#include "core/catalogue/HexLabel.h"

#include <gtest/gtest.h>
#include <string>

namespace hw {
namespace {

// One label check: the table, the version whose labels apply, the byte, and the full expected
// label with its code prefix.
struct LabelCase {
    const NameTable* table;
    GenomeVersion version;
    std::uint8_t code;
    const char* expected;
};

// Prints a case as table name, version and hex code, so a failing case can be found in the list
// below.
void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.table->name << " V" << c.version << ' ' << HexByte(c.code);
}

class NameLabelOf : public ::testing::TestWithParam<LabelCase> {};

TEST_P(NameLabelOf, IsTheVersionsLabel)
{
    const LabelCase& c = GetParam();
    // Both lookups must agree: NameLabel for one code and the per-version list indexed by the same
    // code.
    EXPECT_EQ(NameLabel(c.table, c.version, c.code), c.expected);
    EXPECT_EQ(NameList(c.table, c.version)[c.code], c.expected) << "the list's entry at the code";
}

// Short names keep each case row below on one line.
constexpr GenomeVersion V1 = kGenomeV1;
constexpr GenomeVersion V2 = kGenomeV2;

// Codes at or past a table's row count read as unknown: DriveNames has 17 rows, so 0x11 in V2
// gives "11 unknown". A row inside a table can still be unknown in one version, as DriveNames 0x10
// is stress in V2 and unknown in V1. EmitterBrainSiteNames 0x28 and 0x29 in V2 keep labels that
// begin with 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameLabelOf,
    ::testing::Values(
        LabelCase{&LifeStageNames, V1, 0x06, "06 senility"},
        LabelCase{&LifeStageNames, V2, 0x07, "07 unknown"},
        LabelCase{&SexNames, V2, 0x03, "03 both"}, LabelCase{&PigmentNames, V1, 0x02, "02 blue"},
        LabelCase{&LobeKindNames, V2, 0x07, "07 attention/seek"},
        LabelCase{&LobeKindNames, V1, 0x08, "08 unknown"},
        LabelCase{&DriveNames, V1, 0x0E, "0E not allocated 3"},
        LabelCase{&DriveNames, V2, 0x0E, "0E suffocation"},
        LabelCase{&DriveNames, V1, 0x10, "10 unknown"},
        LabelCase{&DriveNames, V2, 0x10, "10 stress"},
        LabelCase{&DriveNames, V2, 0x11, "11 unknown"},
        LabelCase{&ObjectCategoryNames, V1, 0x00, "00 unused"},
        LabelCase{&ObjectCategoryNames, V2, 0x00, "00 creature's name"},
        LabelCase{&ObjectCategoryNames, V2, 0x0A, "0A cliff egde"},
        LabelCase{&ObjectCategoryNames, V1, 0x24, "24 morl"},
        LabelCase{&ObjectCategoryNames, V2, 0x27, "27 vaari"},
        LabelCase{&ObjectCategoryNames, V2, 0x28, "28 unknown"},
        LabelCase{&ActionNames, V1, 0x0C, "0C not allocated 1"},
        LabelCase{&ActionNames, V2, 0x0C, "0C eat it (eat)"},
        LabelCase{&ActionNames, V2, 0x00, "00 default (quietscent/stay)"},
        LabelCase{&SensoryEventNames, V1, 0x1F, "1F <spare 13>"},
        LabelCase{&SensoryEventNames, V2, 0x1F, "1F hitting the ground post-fall"},
        LabelCase{&SensoryEventNames, V2, 0x20, "20 unknown"},
        LabelCase{&CreatureActionNames, V2, 0x0E, "0E not allocated 3"},
        LabelCase{&ChemicalNames, V1, 0x0E, "0E not allocated 2"},
        LabelCase{&ChemicalNames, V2, 0x0E, "0E injury"},
        LabelCase{&ChemicalNames, V2, 0x63, "63 adenosine triphosphate (ATP)"},
        LabelCase{&ChemicalNames, V1, 0xE7, "E7 geddonase"},
        LabelCase{&ChemicalNames, V2, 0xE7, "E7 unused"},
        LabelCase{&ChemicalNames, V1, 0xFF, "FF antigen 7"},
        LabelCase{&GaitNames, V1, 0x0E, "0E special gait 14 (dance)"},
        LabelCase{&GaitNames, V2, 0x0F, "0F unknown"},
        LabelCase{&PoseNames, V1, 0x30, "30 crouch/lay egg"},
        LabelCase{&PoseNames, V2, 0xAA, "AA fast run 1?"},
        LabelCase{&PoseNames, V2, 0xAB, "AB unknown"},
        LabelCase{&BodyLocationNames, V1, 0x04, "04 unknown"},
        LabelCase{&BodyLocationNames, V2, 0x04, "04 tail"},
        LabelCase{&SpriteTypeNames, V1, 0x06, "06 vell"},
        LabelCase{&SpeciesNames, V1, 0x02, "02 unknown"},
        LabelCase{&SpeciesNames, V2, 0x02, "02 duomar"},
        LabelCase{&StimulusNames, V1, 0x2D, "2D i've mated"},
        LabelCase{&StimulusNames, V2, 0x2E, "2E unknown"},
        LabelCase{&EmitterOrganNames, V2, 0x01, "01 creature"},
        LabelCase{&EmitterOrganNames, V2, 0x02, "02 unknown"},
        LabelCase{&ReceptorOrganNames, V1, 0x02, "02 unknown"},
        LabelCase{&ReceptorOrganNames, V2, 0x02, "02 body"},
        LabelCase{&EmitterBrainTissueNames, V1, 0x1F, "1F lobe 1F"},
        LabelCase{&EmitterCreatureTissueNames, V1, 0x01, "01 circulatory"},
        LabelCase{&EmitterCreatureTissueNames, V2, 0x01, "01 unknown"},
        LabelCase{&ReceptorBrainTissueNames, V1, 0x08, "08 lobe 08"},
        LabelCase{&ReceptorBrainTissueNames, V2, 0x08, "08 concept i/ps"},
        LabelCase{&ReceptorCreatureTissueNames, V1, 0x03, "03 immune"},
        LabelCase{&ReceptorCreatureTissueNames, V2, 0x03, "03 unknown"},
        LabelCase{&ReceptorBodyTissueNames, V1, 0x00, "00 unknown"},
        LabelCase{&ReceptorBodyTissueNames, V2, 0x00, "00 organ"},
        LabelCase{&EmitterBrainSiteNames, V1, 0x13, "13 unknown"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x13, "13 cell(10) output"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x14, "14 unknown"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x26, "26 unknown"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x27, "27 cell(24) output"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x28, "27 cell(25) output"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x29, "27 cell(26) output"},
        LabelCase{&EmitterBrainSiteNames, V1, 0x28, "28 unknown"},
        LabelCase{&EmitterBrainSiteNames, V2, 0x2A, "2A unknown"},
        LabelCase{&EmitterSomaticSiteNames, V2, 0x00, "00 muscle energy used"},
        LabelCase{&EmitterCirculatorySiteNames, V1, 0x07, "07 floating recep-emit 07"},
        LabelCase{&EmitterCirculatorySiteNames, V2, 0x07, "07 unknown"},
        LabelCase{&EmitterReproductiveSiteNames, V1, 0x01, "01 i am pregnant (egg & sperm ready"},
        LabelCase{&EmitterImmuneSiteNames, V1, 0x00, "00 i am dead (post-mortem chemistry)"},
        LabelCase{&EmitterImmuneSiteNames, V2, 0x00, "00 unknown"},
        LabelCase{&EmitterSensorySiteNames, V1, 0x0B, "0B unknown"},
        LabelCase{&EmitterSensorySiteNames, V2, 0x0B, "0B downwards slope"},
        LabelCase{&DriveSiteNames, V1, 0x0D, "0D not allocated 2"},
        LabelCase{&DriveSiteNames, V2, 0x10, "10 stress"},
        LabelCase{&ReceptorBrainSiteNames, V2, 0x11, "11 chemical 4"},
        LabelCase{&ReceptorBrainSiteNames, V1, 0x20, "20 cell(0F) state"},
        LabelCase{&ReceptorBrainSiteNames, V2, 0x20, "20 unknown"},
        LabelCase{&ReceptorSomaticSiteNames, V1, 0x06, "06 die of old age"},
        LabelCase{&ReceptorCirculatorySiteNames, V1, 0x00, "00 floating recep-emit 00"},
        LabelCase{&ReceptorReproductiveSiteNames, V2, 0x01, "01 receptive to sperm if > 0"},
        LabelCase{&ReceptorImmuneSiteNames, V1, 0x00, "00 die if non-zero!"},
        LabelCase{&ReceptorSensorySiteNames, V1, 0x09, "09 special gait 01"},
        LabelCase{&ReceptorSensorySiteNames, V2, 0x16, "16 special gait 0E (dance)"},
        LabelCase{&ReceptorBodySiteNames, V1, 0x02, "02 unknown"},
        LabelCase{&ReceptorBodySiteNames, V2, 0x02, "02 injury"},
        LabelCase{&DendriteSourceLobeNames, V1, 0x0F, "0F lobe 0F"},
        LabelCase{&DendriteSourceLobeNames, V2, 0x08, "08 concept i/ps"},
        LabelCase{&DendriteSpreadNames, V1, 0x01, "01 /   \\ Normal"},
        LabelCase{&StateRuleTokenNames, V1, 0x1E, "1E - <ERROR>"},
        LabelCase{&StateRuleTokenNames, V1, 0x1F, "1F unknown"},
        LabelCase{&StateRuleTokenNames, V2, 0x28, "28 - random"},
        LabelCase{&StateRuleTokenNames, V2, 0x29, "29 unknown"}));

// The tables in their documented order, with their row counts.
struct TableFacts {
    const NameTable* table;
    const char* name;
    // Number of rows, one per code counting from 0; codes at or past it have no row.
    std::size_t rows;
};

// The order here must match AllNameTables entry for entry, as the test compares the two by index.
const TableFacts kTables[] = {
    {&LifeStageNames, "LifeStageNames", 7},
    {&SexNames, "SexNames", 4},
    {&PigmentNames, "PigmentNames", 3},
    {&LobeKindNames, "LobeKindNames", 8},
    {&DriveNames, "DriveNames", 17},
    {&ObjectCategoryNames, "ObjectCategoryNames", 40},
    {&ActionNames, "ActionNames", 16},
    {&SensoryEventNames, "SensoryEventNames", 32},
    {&CreatureActionNames, "CreatureActionNames", 16},
    {&ChemicalNames, "ChemicalNames", 256},
    {&GaitNames, "GaitNames", 15},
    {&PoseNames, "PoseNames", 171},
    {&BodyLocationNames, "BodyLocationNames", 5},
    {&SpriteTypeNames, "SpriteTypeNames", 10},
    {&SpeciesNames, "SpeciesNames", 3},
    {&StimulusNames, "StimulusNames", 46},
    {&EmitterOrganNames, "EmitterOrganNames", 2},
    {&ReceptorOrganNames, "ReceptorOrganNames", 3},
    {&EmitterBrainTissueNames, "EmitterBrainTissueNames", 32},
    {&EmitterCreatureTissueNames, "EmitterCreatureTissueNames", 6},
    {&ReceptorBrainTissueNames, "ReceptorBrainTissueNames", 32},
    {&ReceptorCreatureTissueNames, "ReceptorCreatureTissueNames", 6},
    {&ReceptorBodyTissueNames, "ReceptorBodyTissueNames", 1},
    {&EmitterBrainSiteNames, "EmitterBrainSiteNames", 42},
    {&EmitterSomaticSiteNames, "EmitterSomaticSiteNames", 1},
    {&EmitterCirculatorySiteNames, "EmitterCirculatorySiteNames", 8},
    {&EmitterReproductiveSiteNames, "EmitterReproductiveSiteNames", 2},
    {&EmitterImmuneSiteNames, "EmitterImmuneSiteNames", 1},
    {&EmitterSensorySiteNames, "EmitterSensorySiteNames", 12},
    {&DriveSiteNames, "DriveSiteNames", 17},
    {&ReceptorBrainSiteNames, "ReceptorBrainSiteNames", 33},
    {&ReceptorSomaticSiteNames, "ReceptorSomaticSiteNames", 7},
    {&ReceptorCirculatorySiteNames, "ReceptorCirculatorySiteNames", 8},
    {&ReceptorReproductiveSiteNames, "ReceptorReproductiveSiteNames", 2},
    {&ReceptorImmuneSiteNames, "ReceptorImmuneSiteNames", 1},
    {&ReceptorSensorySiteNames, "ReceptorSensorySiteNames", 23},
    {&ReceptorBodySiteNames, "ReceptorBodySiteNames", 3},
    {&DendriteSourceLobeNames, "DendriteSourceLobeNames", 16},
    {&DendriteSpreadNames, "DendriteSpreadNames", 4},
    {&StateRuleTokenNames, "StateRuleTokenNames", 41},
};

TEST(NameTables, AreRegisteredInOrderWithTheirRowCounts)
{
    // The registry must hold the very same table objects, in this order, under these names.
    const auto all = AllNameTables();
    ASSERT_EQ(all.size(), std::size(kTables));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(kTables[i].name);
        EXPECT_EQ(all[i], kTables[i].table);
        EXPECT_EQ(all[i]->name, kTables[i].name);
        EXPECT_EQ(all[i]->rows.size(), kTables[i].rows);
        // Lookup by name must find each table by its exact registered name.
        EXPECT_EQ(FindNameTable(kTables[i].name), kTables[i].table);
    }
    // A name missing its last letter and an empty name both find nothing, so lookup matches whole
    // names, not prefixes.
    EXPECT_EQ(FindNameTable("ChemicalName"), nullptr);
    EXPECT_EQ(FindNameTable(""), nullptr);
}

// Rows whose label does not begin with their own code.
bool IsDocumentedException(const NameTable* table, std::size_t code)
{
    // Codes 0x28 and 0x29 of the brain emitter sites carry labels that begin "27 cell(", and
    // EveryLabelBeginsWithItsCode checks them against that form instead.
    return table == &EmitterBrainSiteNames && (code == 0x28 || code == 0x29);
}

TEST(NameTables, EveryLabelBeginsWithItsCode)
{
    for (const NameTable* table : AllNameTables()) {
        // State rule tokens separate code and name with " - ", as in "1E - <ERROR>"; every other
        // table uses a single space.
        const std::string separator = table == &StateRuleTokenNames ? " - " : " ";
        for (std::size_t code = 0; code < table->rows.size(); ++code) {
            const NameRow& row = table->rows[code];
            // HexByte gives two upper-case hex digits, so code 14 yields the prefix "0E ".
            const std::string prefix = HexByte(static_cast<std::uint8_t>(code)) + separator;
            // A row may have no label for one version; a null label is skipped rather than counted
            // as a mismatch.
            for (const char* label : {row.v1Label, row.v2Label}) {
                if (label == nullptr)
                    continue;
                const bool fits = std::string(label).starts_with(prefix);
                if (IsDocumentedException(table, code))
                    EXPECT_TRUE(!fits && std::string(label).starts_with("27 cell(")) << label;
                else
                    EXPECT_TRUE(fits) << table->name << ' ' << HexByte(code) << ": " << label;
            }
        }
    }
}

TEST(NameList, HasAnEntryPerCodeInCodeOrder)
{
    for (GenomeVersion version : {kGenomeV1, kGenomeV2}) {
        // ChemicalNames has 256 rows, one per byte value, so every entry of its list must carry
        // its own code.
        const auto chemicals = NameList(&ChemicalNames, version);
        for (std::size_t code = 0; code < chemicals.size(); ++code)
            EXPECT_TRUE(chemicals[code].starts_with(HexByte(code) + ' ')) << chemicals[code];
        // With no table at all, every entry is the plain unknown label for its code.
        const auto none = NameList(nullptr, version);
        for (std::size_t code = 0; code < none.size(); ++code)
            EXPECT_EQ(none[code], UnknownLabel(static_cast<std::uint8_t>(code)));
        const auto sexes = NameList(&SexNames, version);
        // SexNames has only 4 rows, yet the list still reaches index 255, with codes 4 and up
        // filled by unknown labels.
        EXPECT_EQ(sexes[3], "03 both");
        EXPECT_EQ(sexes[4], "04 unknown");
        EXPECT_EQ(sexes[255], "FF unknown");
    }
}

// Checks a chooser over every value of its selector byte against the listed choices; any
// value not listed must give no table.
template <typename Chooser>
void ExpectChoices(Chooser choose, std::initializer_list<std::pair<int, const NameTable*>> choices)
{
    for (int value = 0; value < 256; ++value) {
        const NameTable* expected = nullptr;
        // Each listed value sets the expected table; a value that is not listed leaves it null.
        for (const auto& [listed, table] : choices)
            if (listed == value)
                expected = table;
        const NameTable* chosen = choose(static_cast<std::uint8_t>(value));
        // A failure names the table the chooser returned, or says "no table" when it returned
        // null.
        EXPECT_EQ(chosen, expected)
            << "value " << value << ": " << (chosen ? chosen->name : "no table");
    }
}

TEST(TableChoosers, LobeCellByLobeKind)
{
    // Kind 0 and kinds 8 and up get no cell table; kinds 2, 4 and 7 share ObjectCategoryNames, and
    // kinds 3 and 6 share ActionNames.
    ExpectChoices(LobeCellTable, {{1, &DriveNames},
                                  {2, &ObjectCategoryNames},
                                  {3, &ActionNames},
                                  {4, &ObjectCategoryNames},
                                  {5, &SensoryEventNames},
                                  {6, &ActionNames},
                                  {7, &ObjectCategoryNames}});
}

TEST(TableChoosers, TissueByOrgan)
{
    // The tissue table depends only on the organ byte: emitters have tissue tables for organs 0
    // and 1, receptors also for organ 2.
    ExpectChoices(EmitterTissueTable,
                  {{0, &EmitterBrainTissueNames}, {1, &EmitterCreatureTissueNames}});
    ExpectChoices(ReceptorTissueTable, {{0, &ReceptorBrainTissueNames},
                                        {1, &ReceptorCreatureTissueNames},
                                        {2, &ReceptorBodyTissueNames}});
}

TEST(TableChoosers, EmitterSiteByOrganAndTissue)
{
    // For organ 0 the tissue byte makes no difference, shown on a sample of tissues that includes
    // both ends of the byte range.
    for (int tissue : {0, 1, 5, 6, 255}) {
        const auto byte = static_cast<std::uint8_t>(tissue);
        EXPECT_EQ(EmitterSiteTable(0, byte), &EmitterBrainSiteNames) << tissue;
        for (int organ : {2, 3, 255})
            EXPECT_EQ(EmitterSiteTable(static_cast<std::uint8_t>(organ), byte), nullptr)
                << organ << '/' << tissue;
    }
    // Organ 1 picks a site table from the tissue byte; tissue 5 gives the drive sites, the same
    // table the receptor side gives for its tissue 5.
    ExpectChoices([](std::uint8_t tissue) { return EmitterSiteTable(1, tissue); },
                  {{0, &EmitterSomaticSiteNames},
                   {1, &EmitterCirculatorySiteNames},
                   {2, &EmitterReproductiveSiteNames},
                   {3, &EmitterImmuneSiteNames},
                   {4, &EmitterSensorySiteNames},
                   {5, &DriveSiteNames}});
}

TEST(TableChoosers, ReceptorSiteByOrganAndTissue)
{
    for (int tissue : {0, 1, 5, 6, 255}) {
        const auto byte = static_cast<std::uint8_t>(tissue);
        EXPECT_EQ(ReceptorSiteTable(0, byte), &ReceptorBrainSiteNames) << tissue;
        // Organ 2 gives the body sites for every sampled tissue, just as organ 0 gives the brain
        // sites.
        EXPECT_EQ(ReceptorSiteTable(2, byte), &ReceptorBodySiteNames) << tissue;
        for (int organ : {3, 4, 255})
            EXPECT_EQ(ReceptorSiteTable(static_cast<std::uint8_t>(organ), byte), nullptr)
                << organ << '/' << tissue;
    }
    // Organ 1 maps tissues 0 to 5 as the emitter side does, and tissues 6 and up give no table.
    ExpectChoices([](std::uint8_t tissue) { return ReceptorSiteTable(1, tissue); },
                  {{0, &ReceptorSomaticSiteNames},
                   {1, &ReceptorCirculatorySiteNames},
                   {2, &ReceptorReproductiveSiteNames},
                   {3, &ReceptorImmuneSiteNames},
                   {4, &ReceptorSensorySiteNames},
                   {5, &DriveSiteNames}});
}

} // namespace
} // namespace hw
