#include "core/lobes/LobeLayout.h"

// The lobe gene layouts, typed out byte by byte so that they read as a table. A V1 lobe holds
// 112 data bytes with 8-byte rules; a V2 lobe 196 bytes with 12-byte rules and two more rules per
// dendrite type. Each growth block is 10 bytes; a dynamics block 37 (V1) or 77 (V2).
namespace hw {
namespace {

// clang-format off
constexpr LobeLayout kV1LobeLayout{
    .version = kGenomeV1,
    .dataLength = 112,
    .ruleLength = 8,
    .x = 0, .y = 1, .width = 2, .height = 3, .perceptionCopy = 4,
    .nominalThreshold = 5, .leakageRate = 6, .restState = 7, .inputGain = 8,
    .neuroneRule = 9,                                           // 9..16
    .winnerTakesAll = 17,
    .dendrites = {{
        // D0
        {.growth = {.block = {18, 10},
                    .sourceLobe = 18, .minimum = 19, .maximum = 20, .spread = 21, .fanout = 22,
                    .minLtw = 23, .maxLtw = 24, .minStrength = 25, .maxStrength = 26,
                    .migration = 27},
         .dynamics = {.block = {28, 37},
                      .relaxSusceptibility = 28, .relaxStw = 29, .ltwGainRate = 30,
                      .gainEvery = 31,                          // gain rule 32..39
                      .looseEvery = 40,                         // loose rule 41..48
                      .rules = {32, 41, 49, 57, 0, 0},          // susceptibility 49..56,
                      .ruleCount = 4}},                         // reinforcement 57..64
        // D1
        {.growth = {.block = {65, 10},
                    .sourceLobe = 65, .minimum = 66, .maximum = 67, .spread = 68, .fanout = 69,
                    .minLtw = 70, .maxLtw = 71, .minStrength = 72, .maxStrength = 73,
                    .migration = 74},
         .dynamics = {.block = {75, 37},
                      .relaxSusceptibility = 75, .relaxStw = 76, .ltwGainRate = 77,
                      .gainEvery = 78,                          // gain rule 79..86
                      .looseEvery = 87,                         // loose rule 88..95
                      .rules = {79, 88, 96, 104, 0, 0},         // susceptibility 96..103,
                      .ruleCount = 4}},                         // reinforcement 104..111
    }},
};

constexpr LobeLayout kV2LobeLayout{
    .version = kGenomeV2,
    .dataLength = 196,
    .ruleLength = 12,
    .x = 0, .y = 1, .width = 2, .height = 3, .perceptionCopy = 4,
    .nominalThreshold = 5, .leakageRate = 6, .restState = 7, .inputGain = 8,
    .neuroneRule = 9,                                           // 9..20
    .winnerTakesAll = 21,
    .dendrites = {{
        // D0
        {.growth = {.block = {22, 10},
                    .sourceLobe = 22, .minimum = 23, .maximum = 24, .spread = 25, .fanout = 26,
                    .minLtw = 27, .maxLtw = 28, .minStrength = 29, .maxStrength = 30,
                    .migration = 31},
         .dynamics = {.block = {32, 77},
                      .relaxSusceptibility = 32, .relaxStw = 33, .ltwGainRate = 34,
                      .gainEvery = 35,                          // gain rule 36..47
                      .looseEvery = 48,                         // loose rule 49..60
                      .rules = {36, 49, 61, 73, 85, 97},        // susceptibility 61..72,
                      .ruleCount = 6}},                         // reinforcement 73..84,
                                                                // forward 85..96,
                                                                // backward 97..108
        // D1
        {.growth = {.block = {109, 10},
                    .sourceLobe = 109, .minimum = 110, .maximum = 111, .spread = 112,
                    .fanout = 113, .minLtw = 114, .maxLtw = 115, .minStrength = 116,
                    .maxStrength = 117, .migration = 118},
         .dynamics = {.block = {119, 77},
                      .relaxSusceptibility = 119, .relaxStw = 120, .ltwGainRate = 121,
                      .gainEvery = 122,                         // gain rule 123..134
                      .looseEvery = 135,                        // loose rule 136..147
                      .rules = {123, 136, 148, 160, 172, 184},  // susceptibility 148..159,
                      .ruleCount = 6}},                         // reinforcement 160..171,
                                                                // forward 172..183,
                                                                // backward 184..195
    }},
};
// clang-format on

} // namespace

const LobeLayout* FindLobeLayout(GenomeVersion version)
{
    switch (version) {
    case kGenomeV1:
        return &kV1LobeLayout;
    case kGenomeV2:
        return &kV2LobeLayout;
    default:
        return nullptr;
    }
}

} // namespace hw
