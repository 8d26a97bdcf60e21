#include "core/check/FindingSeverity.h"

#include "RealGenomeFiles.h"
#include "TestGenomes.h"
#include "core/check/CheckBaseline.h"
#include "core/check/FindingCodes.h"
#include "core/check/GenomeCheck.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hw {
namespace {

using test::Bytes;

TEST(FindingSeverity, EveryCodeHasOneSeverityAndItsReason)
{
    using namespace finding;
    const std::set<std::string_view> codes = {
        kKindUnknown,    kKindNotInVersion, kDataLength,          kReadBack,
        kLifeStage,      kLobeOutsideGrid,  kDendriteMinAboveMax, kDendriteSourceMissing,
        kStateRuleToken, kChemicalUnnamed,  kValueUnknown,        kIdentityRepeated,
        kGenusMissing,   kGenusNotFirst,    kBeforeFirstOrgan,    kOrganEmpty,
        kDuplicate,      kNotesOrphaned,    kFileDamaged,         kLobeSourceMissing};
    std::set<std::string_view> listed;
    for (const CodeSeverity& entry : FindingSeverities()) {
        EXPECT_TRUE(listed.insert(entry.code).second) << entry.code << " twice";
        EXPECT_FALSE(entry.reason.empty()) << entry.code;
    }
    EXPECT_EQ(listed, codes);
    for (Severity severity : {Severity::Note, Severity::Warning, Severity::Error})
        EXPECT_EQ(SeverityNamed(SeverityName(severity)), severity);
    EXPECT_EQ(SeverityNamed("fatal"), std::nullopt);
    // A code without an entry is never passed over.
    EXPECT_EQ(SeverityOf("no-such-code"), Severity::Error);
    EXPECT_LT(Severity::Note, Severity::Warning);
    EXPECT_LT(Severity::Warning, Severity::Error);
}

// The game's own genomes, by severity: what each real genome's check finds. The unmodified
// genomes pass (no warning or error); v2-03 carries its one real fault, v2-08 its damaged genus
// gene, and the players' V1 genomes the damage of their transfer.
TEST(FindingSeverity, TheGamesGenomesByTheirFindingsSeverities)
{
    const auto genomes = test::LoadRealGenomes();
    if (genomes.empty())
        GTEST_SKIP() << "no real genomes in this workplace";
    struct Counts {
        int errors = 0;
        int warnings = 0;
        int notes = 0;
        bool operator==(const Counts&) const = default;
    };
    // clang-format off
    const std::map<std::string, Counts> expected = {
        {"v1-01", {0, 0, 0}},
        {"v1-02", {0, 0, 0}},
        {"v1-03", {259, 21, 40}},
        {"v1-04", {281, 25, 53}},
        {"v1-05", {55, 5, 16}},
        {"v1-06", {43, 3, 11}},
        {"v1-07", {55, 5, 17}},
        {"v1-08", {55, 6, 18}},
        {"v1-09", {53, 5, 17}},
        {"v1-10", {55, 5, 16}},
        {"v1-11", {55, 6, 17}},
        {"v1-12", {53, 5, 17}},
        {"v2-01", {0, 0, 60}},
        {"v2-02", {0, 0, 17}},
        {"v2-03", {0, 1, 25}},
        {"v2-04", {0, 0, 27}},
        {"v2-05", {0, 0, 78}},
        {"v2-06", {0, 0, 62}},
        {"v2-07", {0, 0, 61}},
        {"v2-08", {3, 0, 60}},
    };
    // clang-format on
    ASSERT_EQ(genomes.size(), expected.size());
    for (const auto& real : genomes) {
        Counts counts;
        for (const GenomeFinding& finding : CheckGenomeRules(*real.genome)) {
            switch (SeverityOf(finding.code)) {
            case Severity::Error:
                ++counts.errors;
                break;
            case Severity::Warning:
                ++counts.warnings;
                break;
            case Severity::Note:
                ++counts.notes;
                break;
            }
        }
        const Counts& wanted = expected.at(real.name);
        EXPECT_EQ(counts.errors, wanted.errors) << real.name;
        EXPECT_EQ(counts.warnings, wanted.warnings) << real.name;
        EXPECT_EQ(counts.notes, wanted.notes) << real.name;
    }
}

// Faults planted in a sound genome are found at their severity.
TEST(FindingSeverity, PlantedFaultsAreFoundAtTheirSeverity)
{
    const auto sound = [] {
        Bytes lobe(196, 0);
        lobe[0] = lobe[1] = lobe[2] = lobe[3] = 1;
        return test::MakeGenome(kGenomeV2, {
                                               {2, 1, 1, Bytes(9, 0)},                 // 0 genus
                                               {0, 1, 1, Bytes(5, 0)},                 // 1 brain
                                               {0, 0, 1, lobe},                        // 2 lobe
                                               {3, 0, 1, Bytes(5, 0)},                 // 3 organ
                                               {1, 0, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}}, // 4
                                           });
    };
    ASSERT_TRUE(CheckGenomeRules(*sound()).empty());
    struct Case {
        const char* name;
        std::function<void(Genome&)> plant;
        std::string_view code;
        Severity severity;
    };
    using namespace finding;
    const Case cases[] = {
        {"genus gone", [](Genome& g) { g.take(0); }, kGenusMissing, Severity::Error},
        {"short receptor", [](Genome& g) { g.gene(4).data.pop_back(); }, kDataLength,
         Severity::Error},
        {"dendrites from a lobe not there",
         [](Genome& g) {
             g.gene(2).data[22] = 3;
             g.gene(2).data[24] = 1;
         },
         kDendriteSourceMissing, Severity::Error},
        {"D0 strength range upside down",
         [](Genome& g) {
             g.gene(2).data[29] = 255; // minimum strength
             g.gene(2).data[30] = 254; // maximum strength, as in v2-03's gene 624
         },
         kDendriteMinAboveMax, Severity::Warning},
        {"genus second", [](Genome& g) { g.move(0, 1); }, kGenusNotFirst, Severity::Warning},
        {"stage 7", [](Genome& g) { g.gene(4).header[kActiveSinceByte] = 7; }, kLifeStage,
         Severity::Warning},
        {"a copy", [](Genome& g) { g.gene(4).header[kSpareByte] = 1; }, kDuplicate, Severity::Note},
        {"unnamed chemical", [](Genome& g) { g.gene(4).data[3] = 0xC8; }, kChemicalUnnamed,
         Severity::Note},
    };
    for (const Case& c : cases) {
        auto genome = sound();
        c.plant(*genome);
        const GenomeFindings findings = CheckGenomeRules(*genome);
        ASSERT_EQ(findings.size(), 1u) << c.name;
        EXPECT_EQ(findings[0].code, c.code) << c.name;
        EXPECT_EQ(SeverityOf(findings[0].code), c.severity) << c.name;
    }
}

// A child is checked against its parents: what they carry already is left out, by the gene's
// identity (and occurrence) and the finding's code, wherever the gene stands.
TEST(CheckBaseline, LeavesOutWhatTheParentsCarry)
{
    const test::GeneSpec genus{2, 1, 1, Bytes(9, 0)};
    const test::GeneSpec organ{3, 0, 1, Bytes(5, 0)};
    test::GeneSpec staged{1, 0, 1, {0, 0, 0, 0x46, 0, 0, 0, 0}};
    staged.activeSince = 7;
    test::GeneSpec unnamed{1, 0, 2, {0, 0, 0, 0xC8, 0, 0, 0, 0}};
    test::GeneSpec mutated = unnamed;
    mutated.data[3] = 0xC9; // the mutation names another unnamed chemical: the same finding
    test::GeneSpec added{1, 0, 3, {0, 0, 0, 0xCA, 0, 0, 0, 0}};
    const auto mother = test::MakeGenome(kGenomeV2, {genus, organ, staged});
    const auto father = test::MakeGenome(kGenomeV2, {genus, organ, unnamed});
    // The child: the mother's staged gene, the father's gene mutated, a new gene, and the
    // staged gene's copy (a second occurrence of its identity, which no parent has).
    const auto child = test::MakeGenome(kGenomeV2, {genus, organ, mutated, staged, added, staged});

    const GenomeFindings findings = CheckGenomeRules(*child);
    std::vector<CheckBaseline> parents;
    parents.push_back({mother.get(), CheckGenomeRules(*mother)});
    parents.push_back({father.get(), CheckGenomeRules(*father)});
    const GenomeFindings added_ = FindingsNotInBaselines(*child, findings, parents);
    std::vector<std::pair<std::size_t, std::string_view>> found;
    for (const GenomeFinding& finding : added_)
        found.emplace_back(*finding.gene, finding.code);
    const std::vector<std::pair<std::size_t, std::string_view>> expected = {
        {4, finding::kChemicalUnnamed}, {5, finding::kLifeStage}, {5, finding::kIdentityRepeated}};
    EXPECT_EQ(found, expected);

    // One parent alone leaves the other's findings in; no baseline leaves everything.
    EXPECT_EQ(FindingsNotInBaselines(*child, findings, std::span(parents).first(1)).size(), 4u);
    EXPECT_EQ(FindingsNotInBaselines(*child, findings, {}), findings);
    // A genome against itself adds nothing.
    const CheckBaseline itself{child.get(), findings};
    EXPECT_TRUE(FindingsNotInBaselines(*child, findings, std::span(&itself, 1)).empty());
}

} // namespace
} // namespace hw
