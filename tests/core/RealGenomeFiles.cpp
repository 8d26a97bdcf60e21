/*
 * These helpers load the real .gen files from the directory that RealGenomesDir names. An empty
 * directory string means there are none, so LoadRealGenome returns nullptr and LoadRealGenomes
 * returns an empty list. LoadRealGenomes collects the file stems, sorts them, and loads each one
 * through LoadRealGenome.
 */
#include "RealGenomeFiles.h"

#include "TestGenomes.h"
#include "core/genome/GenomeFile.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace hw::test {

std::unique_ptr<Genome> LoadRealGenome(const std::string& name)
{
    const std::string dir = RealGenomesDir();
    if (dir.empty())
        return nullptr;
    const std::filesystem::path path = std::filesystem::path(dir) / (name + ".gen");
    if (!std::filesystem::exists(path))
        return nullptr;
    auto genome = LoadGenomeFile(QString::fromStdString(path.string()));
    // A file that fails to load marks the calling test failed without stopping it. nullptr is
    // returned, so LoadRealGenomes leaves that file out.
    EXPECT_TRUE(genome.ok()) << path << ": " << (genome.ok() ? "" : genome.error());
    return genome.ok() ? std::move(genome).value() : nullptr;
}

std::vector<RealGenome> LoadRealGenomes()
{
    std::vector<RealGenome> genomes;
    const std::string dir = RealGenomesDir();
    if (dir.empty())
        return genomes;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".gen")
            names.push_back(entry.path().stem().string());
    }
    // Sorting gives name order whatever order the directory iteration yields.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        if (auto genome = LoadRealGenome(name))
            genomes.push_back({name, std::move(genome)});
    }
    return genomes;
}

} // namespace hw::test
