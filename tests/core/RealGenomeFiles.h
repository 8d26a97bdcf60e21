#pragma once

#include "core/genome/Genome.h"

#include <memory>
#include <string>
#include <vector>

// The real genomes of the workplace, read in place.
namespace hw::test {

struct RealGenome {
    std::string name; // "v1-03"
    std::unique_ptr<Genome> genome;
};

// Every real genome in name order; empty when the workplace has none. A file that does not read
// fails the calling test.
std::vector<RealGenome> LoadRealGenomes();

// One real genome by name ("v1-08"), or nullptr when absent.
std::unique_ptr<Genome> LoadRealGenome(const std::string& name);

} // namespace hw::test
