#include "core/fields/FieldNames.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace hw {
namespace {

struct NameCase {
    GenomeVersion version;
    std::uint8_t type, subtype;
    std::size_t offset;
    std::uint8_t before, after;
    std::optional<std::string> name;
};

TEST(FieldNames, NameEachDataByteAsItsEditorCaptionsIt)
{
    const std::string digital = "Digital (o/p = nominal +/- gain if signal > threshold)";
    const NameCase cases[] = {
        // Half-lives: one byte per chemical, named by the chemical.
        {kGenomeV2, 1, 3, 0xAA, 0x48, 0x27, "half-life of AA alcohol"},
        {kGenomeV1, 1, 3, 0x44, 0x48, 0x27, "half-life of 44 alcohol"},
        {kGenomeV2, 1, 3, 0x04, 0x48, 0x27, "half-life of 04 coldness"},
        // A field's caption.
        {kGenomeV2, 1, 0, 0, 1, 2, "Organ"},
        {kGenomeV2, 1, 0, 4, 1, 2, "Threshold"},
        {kGenomeV2, 2, 0, 2, 1, 2, "Sensory neurone"},
        {kGenomeV2, 2, 5, 7, 1, 2, "chemical (usually Reward/Punishment)"},
        // Captions, or groups, that several fields share are numbered in data order.
        {kGenomeV2, 2, 0, 8, 1, 2, "Amount 2"},
        {kGenomeV2, 2, 0, 9, 1, 2, "Cemicals emitted 3"},
        {kGenomeV2, 2, 5, 3, 1, 2, "cell 2"},
        {kGenomeV2, 2, 4, 8, 1, 2, "Pose 8"},
        // The reaction's equation and its rate.
        {kGenomeV2, 1, 2, 0, 1, 2, "reactant 1 amount"},
        {kGenomeV2, 1, 2, 3, 1, 2, "reactant 2"},
        {kGenomeV2, 1, 2, 7, 1, 2, "product 2"},
        {kGenomeV2, 1, 2, 8, 1, 2, "Reaction rate"},
        // Bits: those that differ, else all of them; a radio pair by its group.
        {kGenomeV2, 1, 0, 7, 0x00, 0x02, digital},
        {kGenomeV2, 1, 0, 7, 0x00, 0x03, "Output reduces when increased stimulation; " + digital},
        {kGenomeV2, 1, 0, 7, 0x00, 0x80, "Output reduces when increased stimulation; " + digital},
        {kGenomeV2, 1, 1, 7, 0x00, 0x02, "Emitter type"},
        // Text counts its characters.
        {kGenomeV2, 2, 1, 6, 'A', 'B', "Fathers moniker, character 2 of 4"},
        // A field the version lacks.
        {kGenomeV2, 2, 2, 2, 1, 2, "Species"},
        {kGenomeV1, 2, 2, 2, 1, 2, std::nullopt},
        // Lobes, by the lobe sheet's controls; the two versions lie differently.
        {kGenomeV2, 0, 0, 0, 1, 2, "X"},
        {kGenomeV2, 0, 0, 23, 1, 2, "D0 Minimum #"},
        {kGenomeV2, 0, 0, 110, 1, 2, "D1 Minimum #"},
        {kGenomeV1, 0, 0, 19, 1, 2, "D0 Minimum #"},
        {kGenomeV2, 0, 0, 11, 1, 2, "Neurone state rule, byte 3 of 12"},
        {kGenomeV2, 0, 0, 63, 1, 2, "D0 Susceptibility state rule, byte 3 of 12"},
        {kGenomeV2, 0, 0, 195, 1, 2, "D1 backward state rule, byte 12 of 12"},
        {kGenomeV2, 0, 0, 196, 1, 2, std::nullopt},
        // Nothing names bytes beyond a layout, kinds without an editor, or unknown kinds.
        {kGenomeV2, 1, 0, 8, 1, 2, std::nullopt},
        {kGenomeV1, 2, 7, 0, 1, 2, std::nullopt},
        {kGenomeV2, 5, 0, 0, 1, 2, std::nullopt},
        {3, 1, 3, 4, 1, 2, std::nullopt},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << " " << int(c.type) << "/"
                                        << int(c.subtype) << " data[" << c.offset << "]");
        EXPECT_EQ(DataByteName(c.version, c.type, c.subtype, c.offset, c.before, c.after), c.name);
    }
}

} // namespace
} // namespace hw
