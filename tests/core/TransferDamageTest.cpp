/*
 * Tests how damage from text-mode transfers is found and repaired. Each Transfer rewrites only the
 * bytes between the V2 magic and "gend". Damaged serializes a sound genome, applies one transfer
 * and parses the result again, so FindDamage and RepairGenome see a genome that parses but has
 * shifted or changed bytes. Tests on the real genomes skip when the workplace lacks them.
 * Hand-built genomes padded by WithBallast cover cases the real ones do not hold. The counting
 * helpers measure the sound genome, so the figures in a report can be checked against it.
 */
#include "core/damage/TransferDamage.h"

#include "RealGenomeFiles.h"
#include "TestGenomes.h"
#include "core/catalogue/GeneFit.h"
#include "core/damage/DamageText.h"
#include "core/damage/GenomeRepair.h"
#include "core/genome/GenomeFormat.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hw {
namespace {

using test::Bytes;

// What a text-mode transfer does to the bytes between the magic and "gend".
using Transfer = std::function<Bytes(const Bytes&)>;

// Scans left to right and replaces each non-overlapping occurrence of `from` with `to`. The
// four-iterator std::equal fails when the clipped range at the end is shorter than `from`, so a
// partial match at the tail is kept as it is. Example: {0D, 0A, 0A} with 0D 0A replaced by 0A
// gives {0A, 0A}.
Bytes Replaced(const Bytes& bytes, const Bytes& from, const Bytes& to)
{
    Bytes out;
    for (std::size_t at = 0; at < bytes.size();) {
        if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() +
                           static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + from.size())))) {
            out.insert(out.end(), to.begin(), to.end());
            at += from.size();
        } else {
            out.push_back(bytes[at++]);
        }
    }
    return out;
}

Bytes ThroughQt(const QByteArray& text)
{
    return {text.begin(), text.end()};
}

QByteArray AsQt(const Bytes& bytes)
{
    // The explicit size makes the QByteArray copy every byte, zero bytes included.
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Removes every 0A.
const Transfer kDropLineFeeds = [](const Bytes& b) { return Replaced(b, {0x0A}, {}); };
// Every 0A becomes 0D 0A, even one that already had a 0D before it, so 0D 0A becomes 0D 0D 0A.
const Transfer kToCrLf = [](const Bytes& b) { return Replaced(b, {0x0A}, {0x0D, 0x0A}); };
// Only a 0D directly followed by 0A shrinks to 0A; a lone 0D stays.
const Transfer kFromCrLf = [](const Bytes& b) { return Replaced(b, {0x0D, 0x0A}, {0x0A}); };
const Transfer kOldMac = [](const Bytes& b) {
    // Line feeds are dropped first. Converting 0D to 0A first would let the second step drop those
    // new line feeds as well.
    return Replaced(Replaced(b, {0x0A}, {}), {0x0D}, {0x0A});
};
const Transfer kMangleHighBytes = [](const Bytes& b) {
    // Reading as UTF-8 turns invalid sequences into U+FFFD, written back as EF BF BD. Valid
    // multi-byte sequences pass through unchanged.
    return ThroughQt(QString::fromUtf8(AsQt(b)).toUtf8());
};
const Transfer kDoubleEncode = [](const Bytes& b) {
    // Every byte from 0x80 up is taken as Latin-1 and written as two UTF-8 bytes: 0xE9 becomes C3
    // A9.
    return ThroughQt(QString::fromLatin1(AsQt(b)).toUtf8());
};

std::unique_ptr<Genome> Damaged(const Genome& sound, const Transfer& transfer)
{
    const Bytes bytes = SerializeGenome(sound, GeneSelection::All);
    // A V1 file has no magic, so the body starts at byte 0.
    const std::size_t magic = sound.version() == kGenomeV2 ? kV2Magic.size() : 0;
    const Bytes body(bytes.begin() + static_cast<std::ptrdiff_t>(magic),
                     bytes.end() - static_cast<std::ptrdiff_t>(kEndMarker.size()));
    // The magic and "gend" are kept intact, so the damaged bytes still parse as a genome of the
    // same version.
    Bytes damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(magic));
    const Bytes changed = transfer(body);
    damaged.insert(damaged.end(), changed.begin(), changed.end());
    damaged.insert(damaged.end(), kEndMarker.begin(), kEndMarker.end());
    auto parsed = ParseGenomeBytes(damaged);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    // A failed parse is already recorded by the EXPECT above. The caller then gets nullptr, which
    // tests check with ASSERT_TRUE before use.
    return parsed.ok() ? std::move(parsed).value() : nullptr;
}

// Sound receptor genes, enough to make a genome as large as the game's smallest: in a few
// hundred bytes without a line feed, a short gene is no sign of a transfer.
std::vector<test::GeneSpec> WithBallast(std::vector<test::GeneSpec> genes)
{
    // Adds 80 genes, ids 0x20 to 0x6F, each with eight 0x11 data bytes. They hold no 0A or 0D, so
    // no transfer changes them.
    for (std::uint8_t id = 0x20; id < 0x70; ++id)
        genes.push_back({1, 0, id, Bytes(8, 0x11)});
    return genes;
}

// Only which kinds were found; counts and order are dropped.
std::set<DamageKind> Kinds(const DamageReport& report)
{
    std::set<DamageKind> kinds;
    for (const auto& found : report.kinds)
        kinds.insert(found.kind);
    return kinds;
}

std::size_t Count(const Genome& genome, std::uint8_t byte)
{
    std::size_t count = 0;
    for (const auto& gene : genome.genes()) {
        const auto body = GeneBody(*gene, genome.version());
        // Counts across each gene's body as GeneBody gives it for the genome's version.
        count += static_cast<std::size_t>(std::count(body.begin(), body.end(), byte));
    }
    return count;
}

std::size_t ReplacementRuns(const Genome& genome)
{
    const Bytes run{0xEF, 0xBF, 0xBD};
    std::size_t count = 0;
    for (const auto& gene : genome.genes()) {
        const auto body = GeneBody(*gene, genome.version());
        // Counts runs that do not overlap: after a match the search resumes three bytes on.
        for (auto at = body.begin();
             (at = std::search(at, body.end(), run.begin(), run.end())) != body.end(); at += 3)
            ++count;
    }
    return count;
}

std::size_t GenesHolding(const Genome& genome, std::uint8_t byte)
{
    return static_cast<std::size_t>(
        std::count_if(genome.genes().begin(), genome.genes().end(), [&](const auto& gene) {
            const auto body = GeneBody(*gene, genome.version());
            // A gene counts once, however many times it holds the byte.
            return std::find(body.begin(), body.end(), byte) != body.end();
        }));
}

struct TransferCase {
    const char* name;
    Transfer transfer;
    // The exact set of kinds FindDamage must report after this transfer.
    std::set<DamageKind> kinds;
};

std::vector<TransferCase> TransferCases()
{
    using enum DamageKind;
    return {
        {"line feeds dropped", kDropLineFeeds, {LineFeedsRemoved}},
        {"line feeds made CR LF", kToCrLf, {LineFeedsToCrLf}},
        {"line feeds dropped, carriage returns made line feeds",
         kOldMac,
         {LineFeedsRemoved, CarriageReturnsToLineFeeds}},
        {"high bytes replaced", kMangleHighBytes, {ReplacementCharacters}},
        {"high bytes encoded twice", kDoubleEncode, {DoubleEncoded}},
    };
}

// The sound real genomes: the stock V1 genomes and the V2 animals but v2-08.
std::vector<test::RealGenome> SoundRealGenomes()
{
    auto genomes = test::LoadRealGenomes();
    // The filter uses FindDamage itself, so the tests below only damage genomes it already calls
    // sound.
    std::erase_if(genomes, [](const test::RealGenome& real) {
        return !FindDamage(*real.genome).genes.empty() || real.name == "v2-08";
    });
    return genomes;
}

TEST(TransferDamage, EachKindOfDamageIsRecognisedWithItsFigures)
{
    const auto genomes = SoundRealGenomes();
    if (genomes.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    for (const auto& sound : genomes) {
        // Asserted per genome, so every kind found afterwards comes from the transfer alone.
        ASSERT_FALSE(FindDamage(*sound.genome).damaged()) << sound.name;
        for (const TransferCase& c : TransferCases()) {
            const auto damaged = Damaged(*sound.genome, c.transfer);
            ASSERT_TRUE(damaged);
            const DamageReport report = FindDamage(*damaged);
            EXPECT_EQ(Kinds(report), c.kinds) << sound.name << ": " << c.name;
            for (const auto& evidence : report.kinds) {
                // The figures are checked only when removed line feeds are the sole kind; in the
                // combined transfer they are left unchecked.
                if (evidence.kind == DamageKind::LineFeedsRemoved && c.kinds.size() == 1) {
                    EXPECT_EQ(evidence.count, Count(*sound.genome, 0x0A)) << sound.name;
                    EXPECT_EQ(evidence.genes, GenesHolding(*sound.genome, 0x0A)) << sound.name;
                }
                if (evidence.kind == DamageKind::LineFeedsToCrLf) {
                    // Each 0A of the sound genome gained a 0D, so the count and the number of
                    // affected genes must equal the sound genome's.
                    EXPECT_EQ(evidence.count, Count(*sound.genome, 0x0A)) << sound.name;
                    EXPECT_EQ(evidence.genes, GenesHolding(*sound.genome, 0x0A)) << sound.name;
                }
                if (evidence.kind == DamageKind::CarriageReturnsToLineFeeds)
                    EXPECT_EQ(evidence.count, Count(*sound.genome, 0x0D)) << sound.name;
                if (evidence.kind == DamageKind::ReplacementCharacters)
                    EXPECT_EQ(evidence.count, ReplacementRuns(*damaged)) << sound.name;
            }
        }
    }
}

TEST(TransferDamage, RepairAgainstTheOriginalGivesItBackByteForByte)
{
    auto genomes = SoundRealGenomes();
    // One stock V1 genome and two V2 animals hold every case; the others add only time.
    std::erase_if(genomes, [](const test::RealGenome& real) {
        return real.name != "v1-02" && real.name != "v2-01" && real.name != "v2-03";
    });
    if (genomes.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    for (const auto& sound : genomes) {
        const Bytes original = SerializeGenome(*sound.genome, GeneSelection::All);
        for (const TransferCase& c : TransferCases()) {
            const auto damaged = Damaged(*sound.genome, c.transfer);
            // The sound genome is its own reference, so the repair must give back every byte
            // exactly.
            auto repair = RepairGenome(*damaged, *sound.genome);
            ASSERT_TRUE(repair.ok()) << repair.error();
            EXPECT_EQ(SerializeGenome(*repair->genome, GeneSelection::All), original)
                << sound.name << ": " << c.name;
            EXPECT_EQ(repair->count(RepairStatus::Unrepaired), 0u) << sound.name << ": " << c.name;
            // Nothing but replacement runs loses the creature's own bytes.
            const bool lost = c.kinds.contains(DamageKind::ReplacementCharacters);
            EXPECT_EQ(repair->complete(), !lost) << sound.name << ": " << c.name;
            // There is one repair entry for each gene the report marks as damaged.
            EXPECT_EQ(repair->genes.size(), FindDamage(*damaged).genes.size());
        }
    }
}

// Against another animal's genome, what is called restored is the creature's own gene exactly;
// what is only guessed still has its layout's length.
TEST(TransferDamage, RestoredGenesAreExactAgainstAnotherGenomeOfTheVersion)
{
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"v1-02", "v1-01"}, {"v1-01", "v1-02"}, {"v2-03", "v2-01"}, {"v2-08", "v2-02"}};
    bool any = false;
    for (const auto& [creatureName, referenceName] : pairs) {
        const auto creature = test::LoadRealGenome(creatureName);
        const auto reference = test::LoadRealGenome(referenceName);
        // Pairs whose files are missing are skipped; `any` records whether at least one pair ran.
        if (!creature || !reference)
            continue;
        any = true;
        for (const TransferCase& c : TransferCases()) {
            const auto damaged = Damaged(*creature, c.transfer);
            const auto repair = RepairGenome(*damaged, *reference);
            ASSERT_TRUE(repair.ok()) << repair.error();
            std::size_t restored = 0;
            for (const GeneRepair& gene : repair->genes) {
                if (gene.status != RepairStatus::Restored)
                    continue;
                ++restored;
                // The repaired gene is compared with the creature's gene at the same index, so a
                // repair must keep every gene in its place.
                EXPECT_TRUE(SameBytes(repair->genome->gene(gene.index), creature->gene(gene.index)))
                    << creatureName << " against " << referenceName << ", " << c.name << ": gene "
                    << gene.index;
            }
            // When only replacement characters occurred, no gene needs to be restored; every other
            // transfer must restore at least one.
            if (c.kinds != std::set{DamageKind::ReplacementCharacters})
                EXPECT_GT(restored, 0u) << creatureName << ", " << c.name;
        }
    }
    if (!any)
        GTEST_SKIP() << "no real genomes in this workplace";
}

// A 0D before a 0A lost, and the genome's other kinds, on a genome made for it: the real
// genomes hold no 0D 0A.
TEST(TransferDamage, CarriageReturnsLostBeforeLineFeedsComeBack)
{
    // Gene 1 holds 0D 0A and a lone 0D; gene 2 holds 0D 0A then 0A; gene 3 holds only 0A. Turning
    // 0D 0A into 0A shortens genes 1 and 2 by one byte each, leaves the lone 0D and gene 3 as they
    // are, and so only indexes 1 and 2 are reported.
    const auto sound = test::MakeGenome(
        kGenomeV1, WithBallast({{2, 1, 1, Bytes{0, 'n', 'o', 'r', 'n', 0, 0, 0, 0}},
                                {1, 0, 3, {0, 0, 0, 0x0D, 0x0A, 0, 0x0D, 0}},
                                {1, 0, 4, {0, 0x0D, 0x0A, 0x0A, 0, 0, 0, 0}},
                                {1, 0, 5, {0, 0, 0, 0x0A, 0, 0, 0, 0}}}));
    const auto damaged = Damaged(*sound, kFromCrLf);
    const DamageReport report = FindDamage(*damaged);
    EXPECT_EQ(Kinds(report), std::set{DamageKind::CrLfToLineFeeds});
    ASSERT_EQ(report.genes.size(), 2u);
    EXPECT_EQ(report.genes[0].index, 1u);
    EXPECT_EQ(report.genes[0].lengthDelta, -1);
    EXPECT_EQ(report.genes[1].index, 2u);
    const auto repair = RepairGenome(*damaged, *sound);
    ASSERT_TRUE(repair.ok());
    EXPECT_TRUE(repair->complete());
    EXPECT_EQ(SerializeGenome(*repair->genome, GeneSelection::All),
              SerializeGenome(*sound, GeneSelection::All));
    ASSERT_EQ(repair->genes[0].changes.size(), 1u);
    EXPECT_EQ(repair->genes[0].changes[0].kind, RepairStepKind::CarriageReturnRestored);
    EXPECT_EQ(repair->genes[0].changes[0].offset, 9u); // 6 header bytes, then data byte 3
}

// A lost 0A in the id byte makes the gene read as another identity; the reference's gene of the
// true identity brings it back. A byte put back where no gene of the identity shows its place is
// only a guess.
TEST(TransferDamage, AGeneIsLinedUpAgainstItsOwnIdentity)
{
    const test::GeneSpec genus{2, 1, 1, Bytes{0, 'n', 'o', 'r', 'n', 0, 0, 0, 0}};
    // Gene 1 has id 0x0A and gene 2's data starts with 0x0A. Dropping line feeds removes the id
    // byte of gene 1 and the first data byte of gene 2, leaving gene 2 with seven data bytes.
    const auto sound =
        test::MakeGenome(kGenomeV1, WithBallast({genus,
                                                 {1, 0, 0x0A, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                 {1, 0, 0x0B, {0x0A, 2, 3, 4, 5, 6, 7, 8}}}));
    const auto damaged = Damaged(*sound, kDropLineFeeds);
    EXPECT_EQ(damaged->gene(1).id(), 0x00); // the spare byte moved up

    const auto reference =
        test::MakeGenome(kGenomeV1, {genus, {1, 0, 0x0A, {1, 2, 3, 4, 5, 6, 7, 9}}});
    const auto repair = RepairGenome(*damaged, *reference);
    ASSERT_TRUE(repair.ok());
    ASSERT_EQ(repair->genes.size(), 2u);
    EXPECT_EQ(repair->genes[0].status, RepairStatus::Restored);
    // This points to the reference's gene of id 0x0A, at index 1.
    EXPECT_EQ(repair->genes[0].referenceIndex, 1u);
    EXPECT_TRUE(SameBytes(repair->genome->gene(1), sound->gene(1)));
    // No gene of id 0x0B exists in the reference, so this byte's place is a guess, though the
    // length comes back to eight.
    EXPECT_EQ(repair->genes[1].status, RepairStatus::Guessed);
    EXPECT_FALSE(repair->genes[1].reason.empty());
    EXPECT_EQ(repair->genome->gene(2).dataLength(), 8u);
    EXPECT_TRUE(repair->genome->gene(2).modified);
    // Sound genes are left untouched and unmarked.
    EXPECT_FALSE(repair->genome->gene(0).modified);
}

TEST(TransferDamage, AReferenceMustBeSoundAndOfTheVersion)
{
    // The ballast makes the V1 genome large enough for the missing line feed to count as damage.
    const auto v1 =
        test::MakeGenome(kGenomeV1, WithBallast({{1, 0, 3, {0, 0, 0, 0x0A, 0, 0, 0, 0}}}));
    const auto v2 = test::MakeGenome(kGenomeV2, {{1, 0, 3, {0, 0, 0, 0x0A, 0, 0, 0, 0}}});
    const auto damaged = Damaged(*v1, kDropLineFeeds);
    const auto otherVersion = RepairGenome(*damaged, *v2);
    ASSERT_FALSE(otherVersion.ok());
    EXPECT_EQ(otherVersion.error(), "The reference is a V2 genome and the damaged genome a V1 one: "
                                    "choose a reference of the same version.");
    // Here the sound V1 genome is the one to repair and the damaged genome is given as the
    // reference.
    const auto damagedReference = RepairGenome(*v1, *damaged);
    ASSERT_FALSE(damagedReference.ok());
    EXPECT_EQ(damagedReference.error(),
              "The reference genome is itself damaged. Choose a sound "
              "genome of the same version: a stock genome or a relative.");
}

struct RealDamage {
    const char* name;
    std::set<DamageKind> kinds;
    // The number of genes the report must list as damaged.
    std::size_t genes;
};

TEST(TransferDamage, TheRealDamagedGenomesAreRecognisedAndRepaired)
{
    using enum DamageKind;
    const std::vector<RealDamage> expected = {
        {"v1-03", {ReplacementCharacters}, 129},
        {"v1-04", {LineFeedsRemoved, CarriageReturnsToLineFeeds, ReplacementCharacters}, 147},
        {"v1-05", {LineFeedsRemoved}, 27},
        {"v1-06", {LineFeedsRemoved}, 21},
        {"v1-07", {LineFeedsRemoved}, 27},
        {"v1-08", {LineFeedsRemoved}, 27},
        {"v1-09", {LineFeedsRemoved}, 26},
        {"v1-10", {LineFeedsRemoved}, 27},
        {"v1-11", {LineFeedsRemoved}, 27},
        {"v1-12", {LineFeedsRemoved}, 26},
        {"v2-08", {LengthChanged}, 1},
    };
    const auto genomes = test::LoadRealGenomes();
    // The V1 stock genome serves as the reference for every repair below.
    const auto stock = test::LoadRealGenome("v1-02");
    if (genomes.empty() || !stock)
        GTEST_SKIP() << "no real genomes in this workplace";
    std::map<std::string, const RealDamage*> byName;
    for (const auto& entry : expected)
        byName[entry.name] = &entry;
    for (const auto& real : genomes) {
        const DamageReport report = FindDamage(*real.genome);
        const auto found = byName.find(real.name);
        if (found == byName.end()) {
            // Any real genome missing from the table must be found sound.
            EXPECT_FALSE(report.damaged()) << real.name << ": " << DamageSummary(report);
            continue;
        }
        EXPECT_EQ(Kinds(report), found->second->kinds) << real.name;
        EXPECT_EQ(report.genes.size(), found->second->genes) << real.name;
        // Repair is checked only for genomes whose sole damage is removed line feeds.
        if (found->second->kinds != std::set{LineFeedsRemoved})
            continue;
        const auto repair = RepairGenome(*real.genome, *stock);
        ASSERT_TRUE(repair.ok());
        EXPECT_EQ(repair->count(RepairStatus::Restored), found->second->genes) << real.name;
        for (const auto& gene : repair->genome->genes())
            EXPECT_TRUE(CheckGeneFit(kGenomeV1, *gene).lengthFits()) << real.name;
    }
    const auto v105 = test::LoadRealGenome("v1-05");
    // The count in the text is the same 27 that the table lists for v1-05.
    EXPECT_EQ(DamageSummary(FindDamage(*v105)),
              "This genome looks damaged by a text-mode transfer: line feeds were removed. 27 "
              "genes are affected.");
}

} // namespace
} // namespace hw

namespace hw {
namespace {

// A short gene and no line feed say little in a hand-made genome of a few genes; in one as large
// as a creature's they are the marks of a transfer.
TEST(TransferDamage, ASmallGenomeIsNotCalledDamagedForOneOddGene)
{
    // Gene 3 has six data bytes and gene 4 has nine. Both deltas are measured against eight bytes:
    // 6 − 8 = −2 and 9 − 8 = +1.
    const std::vector<test::GeneSpec> genes = {{2, 1, 1, Bytes(9, 0)},
                                               {1, 0, 3, {0, 0, 0, 0x3A, 0, 0}},
                                               {1, 0, 4, {0, 0, 0, 0x3A, 0, 0, 0, 0, 0}}};
    // Without ballast, the same three genes are not called damaged.
    EXPECT_FALSE(FindDamage(*test::MakeGenome(kGenomeV1, genes)).damaged());
    const DamageReport large = FindDamage(*test::MakeGenome(kGenomeV1, WithBallast(genes)));
    EXPECT_EQ(Kinds(large), (std::set{DamageKind::LineFeedsRemoved, DamageKind::LengthChanged}));
    ASSERT_EQ(large.genes.size(), 2u);
    EXPECT_EQ(large.genes[0].lengthDelta, -2);
    EXPECT_EQ(large.genes[1].lengthDelta, 1);
    // Replacement characters are a transfer's mark at any size.
    const auto replaced =
        test::MakeGenome(kGenomeV1, {{1, 0, 3, {0, 0, 0, 0xEF, 0xBF, 0xBD, 0, 0, 0, 0}}});
    EXPECT_EQ(Kinds(FindDamage(*replaced)), std::set{DamageKind::ReplacementCharacters});
}

} // namespace
} // namespace hw
