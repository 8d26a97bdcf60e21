/*
 * Tests egg files: turning an Egg value into bytes, reading bytes back, replacing one genome in
 * existing bytes, taking monikers from file names, and saving and loading files. ExpectedBytes
 * writes out the layout by hand. There is a 22-byte header of "eggf", sex, picture, two zero
 * numbers and the mother's and father's monikers at offsets 14 and 18. Then come length-prefixed
 * blocks for the description, the mother's genome and, only when there is a father, the father's
 * genome. The offsets used in the tests below (18, 22, 36) all come from this layout.
 */
#include "core/archives/Egg.h"

#include "TestGenomes.h"
#include "core/archives/ArchiveMessages.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hw {
namespace {

using test::Ascii;
using test::Bytes;
using test::Concat;
using test::GeneSpec;

Bytes U32(std::uint32_t value)
{
    // Little-endian, the low byte first.
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

Bytes Block(const Bytes& bytes)
{
    // A block is a 4-byte little-endian length followed by that many bytes. "A fine egg" gives
    // {10, 0, 0, 0} and then ten letters.
    return Concat({U32(static_cast<std::uint32_t>(bytes.size())), bytes});
}

const std::vector<GeneSpec> kMotherGenes = {{1, 4, 0, {1, 2}}, {2, 1, 0, {0, 'A', 'B', 'C', 'D'}}};
const std::vector<GeneSpec> kFatherGenes = {{1, 4, 0, {3, 4, 5}}};

// Without a father, fatherMoniker stays empty and father stays null. The egg is then written with
// four zero bytes where the moniker goes and no third block.
Egg MakeEgg(bool withFather)
{
    Egg egg;
    egg.sex = EggSex::Female;
    egg.picture = 16;
    egg.motherMoniker = "6KUC";
    egg.description = "A fine egg";
    egg.mother = test::MakeGenome(kGenomeV2, kMotherGenes);
    if (withFather) {
        egg.fatherMoniker = "1KCB";
        egg.father = test::MakeGenome(kGenomeV2, kFatherGenes);
    }
    return egg;
}

// The egg of MakeEgg, byte by byte as the layout lists its fields.
Bytes ExpectedBytes(bool withFather)
{
    Bytes bytes = Concat({Ascii("eggf"),
                          {2},
                          {16},
                          U32(0),
                          U32(0),
                          Ascii("6KUC"),
                          withFather ? Ascii("1KCB") : Bytes{0, 0, 0, 0},
                          Block(Ascii("A fine egg")),
                          Block(test::GenomeBytes(kGenomeV2, kMotherGenes))});
    // Nothing in the header marks a father. His block is simply present or absent at the end.
    if (withFather)
        bytes = Concat({bytes, Block(test::GenomeBytes(kGenomeV2, kFatherGenes))});
    return bytes;
}

TEST(Egg, WritesAndReadsBackOneAndTwoGenomes)
{
    for (const bool withFather : {false, true}) {
        SCOPED_TRACE(withFather ? "two genomes" : "one genome");
        const auto bytes = EggBytes(MakeEgg(withFather));
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        EXPECT_EQ(bytes.value(), ExpectedBytes(withFather));

        const auto egg = ReadEgg(bytes.value());
        ASSERT_TRUE(egg.ok()) << egg.error();
        EXPECT_EQ(egg->sex, EggSex::Female);
        EXPECT_EQ(egg->picture, 16);
        EXPECT_EQ(egg->motherMoniker, "6KUC");
        EXPECT_EQ(egg->fatherMoniker, withFather ? "1KCB" : "");
        EXPECT_EQ(egg->description, "A fine egg");
        ASSERT_NE(egg->mother, nullptr);
        EXPECT_EQ(SerializeGenome(*egg->mother, GeneSelection::All),
                  test::GenomeBytes(kGenomeV2, kMotherGenes));
        ASSERT_EQ(egg->father != nullptr, withFather);
        if (withFather) {
            EXPECT_EQ(SerializeGenome(*egg->father, GeneSelection::All),
                      test::GenomeBytes(kGenomeV2, kFatherGenes));
        }
    }
}

TEST(Egg, DecidesTheFatherByTheBytesLeftNotByTheMoniker)
{
    // A father's moniker without a father's genome: one genome.
    Bytes bytes = ExpectedBytes(false);
    // Offset 18 is the father's moniker, the last four bytes of the 22-byte header.
    std::copy_n("1KCB", 4, bytes.begin() + 18);
    const auto egg = ReadEgg(bytes);
    ASSERT_TRUE(egg.ok()) << egg.error();
    EXPECT_EQ(egg->father, nullptr);
    EXPECT_EQ(egg->fatherMoniker, "1KCB");
}

TEST(Egg, RefusesEggsItDoesNotRecognise)
{
    const Bytes one = ExpectedBytes(false);
    const Bytes two = ExpectedBytes(true);
    auto with = [](Bytes bytes, std::size_t offset, std::uint8_t value) {
        bytes[offset] = value;
        return bytes;
    };
    const Bytes v1Genome = test::GenomeBytes(kGenomeV1, kMotherGenes);
    // The full 22-byte header, ending just before the description's length.
    const Bytes head(one.begin(), one.begin() + 22);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // A father's length that promises 100 bytes but has 4 behind it is truncated, and so is a
    // trailing length of only 2 bytes. A mother's block that runs past its genome's "gend" is
    // reported as kEggGenomeLength, not as truncated.
    const Case cases[] = {
        {"another start", with(one, 0, 'E'), msg::kNotAnEgg},
        {"an empty file", {}, msg::kNotAnEgg},
        {"a header cut short", Bytes(one.begin(), one.begin() + 21), msg::kEggTruncated},
        {"no description length", head, msg::kEggTruncated},
        {"a genome cut short", Bytes(one.begin(), one.end() - 1), msg::kEggTruncated},
        {"a father's length with too few bytes", Concat({one, U32(100), Ascii("dna2")}),
         msg::kEggTruncated},
        {"a father's length cut short", Concat({one, {1, 0}}), msg::kEggTruncated},
        {"sex 3", with(one, 4, 3), msg::kEggSexUnknown},
        {"picture 17", with(one, 5, 17), msg::kEggPictureUnknown},
        {"a V1 genome", Concat({head, Block({}), Block(v1Genome)}), msg::kEggGenomeNotV2},
        {"bytes after a genome's \"gend\"",
         Concat(
             {head, Block({}), Block(Concat({test::GenomeBytes(kGenomeV2, kMotherGenes), {0}}))}),
         msg::kEggGenomeLength},
        {"a genome that is no genome", Concat({head, Block({}), Block(Ascii("junk"))}),
         msg::kIllegalFileFormat},
        {"more after the father's genome", Concat({two, {0}}), msg::kEggDataAfterGenomes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto egg = ReadEgg(c.bytes);
        ASSERT_FALSE(egg.ok());
        EXPECT_EQ(egg.error(), c.message);
    }
}

TEST(Egg, RefusesToWriteWhatAnEggCannotHold)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so each one converts to this plain function pointer.
        void (*change)(Egg&);
        const char* message;
    };
    const Case cases[] = {
        {"a V1 mother", [](Egg& e) { e.mother = test::MakeGenome(kGenomeV1, kMotherGenes); },
         msg::kEggGenomeNotV2},
        {"a V1 father", [](Egg& e) { e.father = test::MakeGenome(kGenomeV1, kFatherGenes); },
         msg::kEggGenomeNotV2},
        {"no mother", [](Egg& e) { e.mother.reset(); }, msg::kEggGenomeNotV2},
        {"a short moniker", [](Egg& e) { e.motherMoniker = "6KU"; }, msg::kEggMonikerInvalid},
        {"a moniker with a blank", [](Egg& e) { e.fatherMoniker = "1K B"; },
         msg::kEggMonikerInvalid},
        {"sex 3", [](Egg& e) { e.sex = static_cast<EggSex>(3); }, msg::kEggSexUnknown},
        {"picture 17", [](Egg& e) { e.picture = 17; }, msg::kEggPictureUnknown},
        // The egg would read back with a mother cut short, or a father of more genes.
        {"\"gend\" in the mother's data",
         [](Egg& e) { e.mother->gene(0).data = Ascii("xxgendyy"); }, msg::kEggWouldNotReadBack},
        {"\"gene\" in the father's data",
         [](Egg& e) { e.father->gene(0).data = Ascii("xxgeneyyyyyyyyy"); },
         msg::kEggWouldNotReadBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an egg that has a father, so the father's cases have a genome and
        // a moniker to change.
        Egg egg = MakeEgg(true);
        c.change(egg);
        const auto bytes = EggBytes(egg);
        ASSERT_FALSE(bytes.ok());
        EXPECT_EQ(bytes.error(), c.message);
    }
}

// Writing a genome back into an egg replaces that genome and its length and keeps every other
// byte, even those EggBytes would write otherwise (reserved numbers that are not zero).
TEST(Egg, ReplacesOneGenomeAndKeepsEveryOtherByte)
{
    // Genes of another count and size than the mother's, so that the block length must change when
    // they go in.
    const std::vector<GeneSpec> newGenes = {{1, 4, 0, {9, 9, 9, 9, 9}}, {3, 2, 1, {1}}};
    const auto replacement = test::MakeGenome(kGenomeV2, newGenes);
    const Bytes newBlock = Block(test::GenomeBytes(kGenomeV2, newGenes));
    for (const bool withFather : {false, true}) {
        Bytes original = ExpectedBytes(withFather);
        original[6] = 0x5A; // a reserved number the game may one day use
        const auto motherEnd = static_cast<std::ptrdiff_t>(
            22 + 4 + 10 + 4 + test::GenomeBytes(kGenomeV2, kMotherGenes).size());
        // 22 + 4 + 10 = 36, the offset where the mother's length field begins.
        const Bytes head(original.begin(), original.begin() + 36);
        const Bytes tail(original.begin() + motherEnd, original.end());

        SCOPED_TRACE(withFather ? "two genomes" : "one genome");
        const auto mother = ReplaceEggGenome(original, EggGenome::Mother, *replacement);
        ASSERT_TRUE(mother.ok()) << mother.error();
        // Only the mother's block changes: the reserved 0x5A byte and every byte after her block
        // come through as they were.
        EXPECT_EQ(mother.value(), Concat({head, newBlock, tail}));

        const auto father = ReplaceEggGenome(original, EggGenome::Father, *replacement);
        // An egg without a father refuses a father's replacement with kEggWithoutFather.
        if (!withFather) {
            EXPECT_EQ(father.error(), msg::kEggWithoutFather);
            continue;
        }
        ASSERT_TRUE(father.ok()) << father.error();
        // The father's block is the last one, so it starts 4 bytes plus his genome's size before
        // the end.
        const auto fatherStart = static_cast<std::ptrdiff_t>(
            original.size() - 4 - test::GenomeBytes(kGenomeV2, kFatherGenes).size());
        EXPECT_EQ(father.value(),
                  Concat({Bytes(original.begin(), original.begin() + fatherStart), newBlock}));
        const auto egg = ReadEgg(father.value());
        ASSERT_TRUE(egg.ok()) << egg.error();
        EXPECT_EQ(SerializeGenome(*egg->father, GeneSelection::All),
                  test::GenomeBytes(kGenomeV2, newGenes));
    }

    // Refused: a V1 genome, and bytes that are no egg.
    const Bytes egg = ExpectedBytes(true);
    EXPECT_EQ(
        ReplaceEggGenome(egg, EggGenome::Mother, *test::MakeGenome(kGenomeV1, newGenes)).error(),
        msg::kEggGenomeNotV2);
    // One byte short of the father's genome, the egg no longer reads, so nothing is replaced and
    // the reading error is returned.
    EXPECT_EQ(ReplaceEggGenome(Bytes(egg.begin(), egg.end() - 1), EggGenome::Mother, *replacement)
                  .error(),
              msg::kEggTruncated);
}

// A genome put into an egg must read back from it as it went in; the detail names the gene.
TEST(Egg, ReplaceRefusesAGenomeThatWouldNotReadBack)
{
    const Bytes egg = ExpectedBytes(true);
    for (const EggGenome which : {EggGenome::Mother, EggGenome::Father}) {
        // Each marker goes into the second gene of a genome that then replaces the mother's and
        // then the father's genome. Both replacements must refuse it.
        for (const char* data : {"xxgendyy", "xxgeneyyyyyyyyy"}) {
            SCOPED_TRACE(data);
            auto genome = test::MakeGenome(kGenomeV2, kMotherGenes);
            genome->gene(1).data = Ascii(data);
            const auto replaced = ReplaceEggGenome(egg, which, *genome);
            ASSERT_FALSE(replaced.ok());
            EXPECT_EQ(replaced.error(), msg::kEggWouldNotReadBack);
            EXPECT_EQ(replaced.detail().rfind("gene 2 would not read back: its data holds", 0), 0U)
                << replaced.detail();
        }
    }
}

TEST(Egg, TakesMonikersFromFourCharacterFileNames)
{
    // Only a name of four characters before the extension gives a moniker, with its case kept. The
    // others here give none.
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("/genetics/6KUC.gen")), "6KUC");
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("1kcb.gen")), "1kcb");
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("norn.v2.gen")), std::nullopt);
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("mother.gen")), std::nullopt);
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("a b.gen")), std::nullopt);
    EXPECT_EQ(MonikerFromFileName(QStringLiteral("\u00e9t\u00e9.gen")), std::nullopt);
}

TEST(Egg, SavesAndLoadsThroughFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("twins.egg"));
    // A saved egg that has a father must load with both genomes and the father's moniker.
    ASSERT_TRUE(SaveEgg(path, MakeEgg(true)).ok());
    const auto egg = LoadEgg(path);
    ASSERT_TRUE(egg.ok()) << egg.error();
    ASSERT_NE(egg->father, nullptr);
    EXPECT_EQ(egg->fatherMoniker, "1KCB");

    // Refused: nothing is written.
    const QString refused = dir.filePath(QStringLiteral("refused.egg"));
    Egg v1 = MakeEgg(false);
    v1.mother = test::MakeGenome(kGenomeV1, kMotherGenes);
    // A refused save must not create the file at all.
    EXPECT_EQ(SaveEgg(refused, v1).error(), msg::kEggGenomeNotV2);
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_EQ(LoadEgg(dir.filePath(QStringLiteral("missing.egg"))).error(), msg::kCouldNotOpenFile);
}

} // namespace
} // namespace hw
