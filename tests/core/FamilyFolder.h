#pragma once

#include "core/genome/Genome.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

// A breeder's folder of three generations, shared by the tests of the family and of its
// pedigree. The genomes are bred the way the game breeds them (whole genes crossed from the two
// parents, then mutated, copied, lost or made anew) and written with the core's own writer.
namespace hw::test {

inline constexpr std::uint8_t kGenusType = 2;
inline constexpr std::uint8_t kGenusSubtype = 1;

// A genus gene of the species naming the parents ("" for none).
std::unique_ptr<GeneRecord> Genus(std::uint8_t species, const char* mother, const char* father);
// A concentration gene of that sub type number.
std::unique_ptr<GeneRecord> Concentration(std::uint8_t id, std::uint8_t seed);
// A creature of no known parents: its genus gene, then concentration genes 0..7 of its own.
std::unique_ptr<Genome> Founder(std::uint8_t seed, std::uint8_t species = 0);
// A child: its genus gene naming the parents, then for each letter of `pattern` the gene of that
// identity from the mother ('M'), the father ('F'), or none ('-', a gene lost).
std::unique_ptr<Genome> Cross(const Genome& mother, const char* motherName, const Genome& father,
                              const char* fatherName, const char* pattern);
// The gene of that sub type number, to mutate.
GeneRecord& GeneWithId(Genome& genome, std::uint8_t id);

// Three generations:
//   founders ANNA, BERT, CARL, DORA;
//   EMMA (ANNA x BERT, one crossover, gene 6 mutated), FRED (CARL x DORA, three crossovers,
//   gene 6 lost, a copy of gene 0 and a new gene), JANE (DORA x IVAN, IVAN a founder in a
//   subfolder);
//   GINA (EMMA x FRED), HUGO (EMMA x ZZZZ, a father not in the folder);
// besides: BAD1.gen that is no genome, IVAN.gen once more in a second subfolder, a text file
// and a folder named like a genome.
class ThreeGenerationFolder : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void save(const QString& name, const Genome& genome);
    void write(const QString& name, const QByteArray& bytes);
    void SetUp() override;

    QTemporaryDir m_dir;
};

} // namespace hw::test
