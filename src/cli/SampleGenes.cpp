// The genes of the sample genomes. Codes are those of the name tables: "03 hunger" is chemical
// 03 of ChemicalNames, and so on. No data holds the bytes "gen", so every gene reads back as it
// is written.

#include "cli/SampleGenes.h"

#include "core/genome/GeneRecord.h"
#include "core/lobes/StateRule.h"

namespace hw::cli {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kUsual = kFlagMutable | kFlagDuplicatable;

// Chemicals whose codes differ between the versions.
std::uint8_t Glucose(GenomeVersion version)
{
    return version == kGenomeV2 ? 0x46 : 0x3A;
}
std::uint8_t Reward(GenomeVersion version)
{
    return version == kGenomeV2 ? 0x34 : 0x31;
}

// A state rule of the version's length: the tokens, then <end> (00) up to the end.
Bytes Rule(GenomeVersion version, std::initializer_list<std::uint8_t> tokens)
{
    Bytes rule(tokens);
    rule.resize(StateRuleLength(version), 0x00);
    return rule;
}

void Append(Bytes& data, const Bytes& more)
{
    data.insert(data.end(), more.begin(), more.end());
}

// A dendrite type: where it grows from and how it learns. Its rules stay empty.
void AppendDendrites(Bytes& data, GenomeVersion version, std::uint8_t sourceLobe)
{
    // Growth: source lobe, 1 to 2 dendrites, "01 /   \ Normal" spread, fanout 2, long-term
    // weight 00..20, strength 00..40, no migration.
    Append(data, {sourceLobe, 0x01, 0x02, 0x01, 0x02, 0x00, 0x20, 0x00, 0x40, 0x00});
    // Dynamics: relax susceptibility, relax STW, LTW gain rate, gain every, its rule, loose
    // every, its rule, the susceptibility and reinforcement rules (and in V2 the forward and
    // backward rules).
    Append(data, {0x08, 0x08, 0x04, 0x01});
    Append(data, Rule(version, {}));
    Append(data, {0x01});
    const int rules = version == kGenomeV2 ? 5 : 3;
    for (int i = 0; i < rules; ++i)
        Append(data, Rule(version, {}));
}

// A perception lobe of 8 by 4 neurones at column 5, row 3 of the 64 by 48 brain grid.
Bytes LobeData(GenomeVersion version)
{
    const std::uint8_t state = 0x09, input = 0x10;
    const std::uint8_t plus = version == kGenomeV2 ? 0x1F : 0x17;
    Bytes data{0x05, 0x03, 0x08, 0x04, 0x00};
    // Cell body: threshold, leakage rate, rest state, input gain; the neurone state rule
    // "state:PLUS:input:<end>"; winner takes all off.
    Append(data, {0x00, 0x20, 0x00, 0x80});
    Append(data, Rule(version, {state, plus, input}));
    Append(data, {0x00});
    AppendDendrites(data, version, 0x00); // D0 from "00 perceptible i/ps", the lobe itself
    // D1 from the same lobe: the sample has no other, and a dendrite must grow from a lobe
    // the genome holds.
    AppendDendrites(data, version, 0x00);
    return data;
}

// Clock rate, repair rate, life force start, biotick start, ATP damage coefficient.
Bytes OrganData(GenomeVersion)
{
    return {0x80, 0x80, 0xFF, 0x00, 0x10};
}

// Creature organ, drive tissue, hunger site; chemical "03 hunger"; threshold, nominal, gain;
// flags.
Bytes ReceptorData(GenomeVersion)
{
    return {0x01, 0x05, 0x02, 0x03, 0x00, 0x00, 0xFF, 0x00};
}

// Creature organ, sensimotor tissue, "00 permanently active (255)"; chemical "0B boredom";
// threshold, sampling rate, gain; flags (analogue).
Bytes EmitterData(GenomeVersion)
{
    return {0x01, 0x04, 0x00, 0x0B, 0x00, 0x20, 0x02, 0x00};
}

// 1 "0C anger" + nothing -> nothing, at a moderate rate.
Bytes ReactionData(GenomeVersion)
{
    return {0x01, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30};
}

// The same half life for every chemical but "00 none".
Bytes HalfLivesData(GenomeVersion)
{
    Bytes data(256, 0x20);
    data[0] = 0x00;
    return data;
}

// Glucose at a quarter of the scale.
Bytes InitialConcentrationData(GenomeVersion version)
{
    return {Glucose(version), 0x40};
}

// "01 pointer pats me", significance, sensory neurone "00 i've been patted", intensity, flags;
// then reward and three empty chemical slots.
Bytes StimulusData(GenomeVersion version)
{
    return {0x01, 0x40, 0x00, 0x80, 0x00, Reward(version), 0x40, 0x00,
            0x00, 0x00, 0x00, 0x00, 0x00};
}

// "00 morl", mother's moniker, father's moniker.
Bytes GenusData(GenomeVersion)
{
    return {0x00, 'M', 'U', 'M', '1', 'D', 'A', 'D', '1'};
}

// "00 head", "01 white tail/pointed ears" and, in V2, species "00 morl".
Bytes AppearanceData(GenomeVersion version)
{
    Bytes data{0x00, 0x01};
    if (version == kGenomeV2)
        data.push_back(0x00);
    return data;
}

// Pose "0C stand" and its 15-character pose string.
Bytes PoseData(GenomeVersion)
{
    Bytes data{0x0C};
    for (char c : std::string_view("1000000000000XX"))
        data.push_back(static_cast<std::uint8_t>(c));
    return data;
}

// "00 normal gait": the four wander poses, twice.
Bytes GaitData(GenomeVersion)
{
    return {0x00, 0x3D, 0x3E, 0x3F, 0x40, 0x3D, 0x3E, 0x3F, 0x40};
}

// When the drive "05 tiredness" is high, "09 rest (sleep)", rewarded.
Bytes InstinctData(GenomeVersion version)
{
    return {0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x09, Reward(version), 0x40};
}

// "00 red" at half intensity.
Bytes PigmentData(GenomeVersion)
{
    return {0x00, 0x80};
}

// Rotation and swap.
Bytes PigmentBleedData(GenomeVersion)
{
    return {0x80, 0x80};
}

const SampleGene kSampleGenes[] = {
    {0, 0, 0x01, true, 0, kFlagMutable, LobeData},           // 01 perception
    {0, 1, 0x01, false, 0, kUsual, OrganData},               // 01 (no label)
    {1, 0, 0x03, true, 0, kUsual, ReceptorData},             // 03 drive - hunger
    {1, 1, 0x04, true, 0, kUsual, EmitterData},              // 04 become bored (boredom)
    {1, 2, 0x18, true, 0, kUsual, ReactionData},             // 18 drive reducer - anger
    {1, 3, 0x01, true, 0, kUsual, HalfLivesData},            // 01 decay rates at birth
    {1, 4, 0x02, true, 0, kUsual, InitialConcentrationData}, // 02 glucose
    {2, 0, 0x02, true, 0, kUsual, StimulusData},             // 02 user pats me
    {2, 1, 0x01, true, 0, 0x00, GenusData},                  // 01 header - compulsory
    {2, 2, 0x01, true, 0, kUsual, AppearanceData},           // 01 head
    {2, 3, 0x11, true, 0, kUsual, PoseData},                 // 11 stand
    {2, 4, 0x01, true, 0, kUsual, GaitData},                 // 01 normal
    {2, 5, 0x05, true, 0, kUsual, InstinctData},             // 05 rest when tiredness
    {2, 6, 0x01, true, 0, kUsual, PigmentData},              // 01 redness at birth
    {2, 7, 0x01, false, 0, kUsual, PigmentBleedData},        // 01 #1
    {3, 0, 0x02, false, 0, kUsual, OrganData},               // 02 heart
};

} // namespace

std::span<const SampleGene> SampleGenes()
{
    return kSampleGenes;
}

} // namespace hw::cli
