/*
 * Builds in a temporary folder a family of genome files across three generations for tests that
 * derive from ThreeGenerationFolder. Founders carry a genus gene and eight concentration genes
 * whose data holds a seed byte and the id. Cross makes a child by copying whole genes from either
 * parent according to a pattern and writes the parents' names into the child's genus gene. SetUp
 * builds every genome in memory first, then writes them with save, along with files that must not
 * read as genomes: a text file, bad bytes and a directory named like a genome file.
 */
#include "FamilyFolder.h"

#include "core/genome/GenomeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hw::test {
namespace {

// The type and subtype given to every concentration gene made here.
constexpr std::uint8_t kConcentration[] = {1, 4};
constexpr std::uint8_t kGeneCount = 8; // concentration genes 0..7 after the genus gene

} // namespace

std::unique_ptr<GeneRecord> Genus(std::uint8_t species, const char* mother, const char* father)
{
    // Nine data bytes: the species at 0, the mother's name at 1 to 4 and the father's at 5 to 8. A
    // name shorter than four characters leaves the rest of its bytes as make left them.
    auto genus = GeneRecord::make(kGenusType, kGenusSubtype, 0, 9);
    genus->data[0] = species;
    for (std::size_t at = 0; at < 4 && mother[at] != 0; ++at)
        genus->data[1 + at] = static_cast<std::uint8_t>(mother[at]);
    for (std::size_t at = 0; at < 4 && father[at] != 0; ++at)
        genus->data[5 + at] = static_cast<std::uint8_t>(father[at]);
    return genus;
}

std::unique_ptr<GeneRecord> Concentration(std::uint8_t id, std::uint8_t seed)
{
    auto gene = GeneRecord::make(kConcentration[0], kConcentration[1], id, 2);
    // The seed goes first and the id second, so the same id in different founders differs only in
    // its first byte: Concentration(3, 0xA0) holds {0xA0, 3}.
    gene->data = {seed, id};
    return gene;
}

std::unique_ptr<Genome> Founder(std::uint8_t seed, std::uint8_t species)
{
    auto genome = CreateGenome(kGenomeV2);
    AppendGene(*genome, Genus(species, "", ""));
    for (std::uint8_t id = 0; id < kGeneCount; ++id)
        AppendGene(*genome, Concentration(id, seed));
    return genome;
}

std::unique_ptr<Genome> Cross(const Genome& mother, const char* motherName, const Genome& father,
                              const char* fatherName, const char* pattern)
{
    auto child = CreateGenome(kGenomeV2);
    AppendGene(*child, Genus(0, motherName, fatherName));
    // One letter per id: 'M' copies the mother's gene, '-' skips the id, and any other letter
    // copies the father's. "MMFFMM-F" takes ids 0, 1, 4 and 5 from the mother, 2, 3 and 7 from the
    // father, and leaves out 6.
    for (std::uint8_t id = 0; pattern[id] != 0; ++id) {
        if (pattern[id] == '-')
            continue;
        const Genome& parent = pattern[id] == 'M' ? mother : father;
        const auto like = Concentration(id, 0);
        // The parent's gene is looked up through findIdentity with a newly made gene of the same
        // id, then copied whole, so the child keeps the parent's seed byte.
        const auto found = parent.findIdentity(*like);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(found.has_value()) << "no gene " << int(id) << " in the parent";
        AppendGene(*child, std::make_unique<GeneRecord>(parent.gene(*found)));
    }
    return child;
}

GeneRecord& GeneWithId(Genome& genome, std::uint8_t id)
{
    return genome.gene(*genome.findIdentity(*Concentration(id, 0)));
}

void ThreeGenerationFolder::save(const QString& name, const Genome& genome)
{
    // Names such as "sub1/IVAN.gen" need their folder made first.
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    const Status saved = SaveGenomeFile(path(name), genome, GeneSelection::All);
    ASSERT_TRUE(saved.ok()) << saved.error();
}

void ThreeGenerationFolder::write(const QString& name, const QByteArray& bytes)
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ThreeGenerationFolder::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    const auto anna = Founder(0xA0);
    const auto bert = Founder(0xB0);
    const auto carl = Founder(0xC0, 1);
    const auto dora = Founder(0xD0, 1);
    const auto ivan = Founder(0x10);
    auto otherIvan = Founder(0x20);
    // An extra gene with id 9 makes this IVAN differ from the one in sub1, though both files share
    // a name.
    AppendGene(*otherIvan, Concentration(9, 0x20));

    auto emma = Cross(*anna, "ANNA", *bert, "BERT", "MMMMFFFF");
    // Gene 6 came from BERT with data {0xB0, 6}. Flipping the top bit gives {0xB0, 0x86}, so
    // EMMA's gene no longer matches her father's.
    GeneWithId(*emma, 6).data[1] ^= 0x80;

    auto fred = Cross(*carl, "CARL", *dora, "DORA", "MMFFMM-F");
    auto copy = std::make_unique<GeneRecord>(GeneWithId(*fred, 0));
    copy->header[kIdByte] = 20;
    copy->header[kSpareByte] = 1; // the mark a duplicated gene carries
    AppendGene(*fred, std::move(copy));
    // Gene 30 appears in neither parent.
    AppendGene(*fred, Concentration(30, 0x55));

    const auto gina = Cross(*emma, "EMMA", *fred, "FRED", "FFFFMMMM");
    // The father is named ZZZZ, though every gene comes from EMMA, and no ZZZZ file is written.
    const auto hugo = Cross(*emma, "EMMA", *anna, "ZZZZ", "MMMMMMMM");
    const auto jane = Cross(*dora, "DORA", *ivan, "IVAN", "MMMMMMMM");

    save(QStringLiteral("ANNA.gen"), *anna);
    save(QStringLiteral("BERT.gen"), *bert);
    save(QStringLiteral("CARL.gen"), *carl);
    save(QStringLiteral("DORA.gen"), *dora);
    save(QStringLiteral("EMMA.gen"), *emma);
    save(QStringLiteral("FRED.gen"), *fred);
    save(QStringLiteral("GINA.gen"), *gina);
    save(QStringLiteral("HUGO.gen"), *hugo);
    save(QStringLiteral("JANE.gen"), *jane);
    save(QStringLiteral("sub1/IVAN.gen"), *ivan);
    save(QStringLiteral("sub2/IVAN.gen"), *otherIvan);
    // A genome file that holds no genome, a text file that names ANNA, and a directory with a
    // genome file's name.
    write(QStringLiteral("BAD1.gen"), QByteArrayLiteral("no genome at all"));
    write(QStringLiteral("notes.txt"), QByteArrayLiteral("ANNA is the eldest"));
    QDir(m_dir.path()).mkdir(QStringLiteral("DIRS.gen"));
}

} // namespace hw::test
