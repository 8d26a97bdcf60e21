#pragma once

#include <cstdint>
#include <span>
#include <string>

// What must hold for any bytes handed to the genome reader, whoever wrote them. Shared by the
// fuzz target (which aborts on a disagreement) and the regression tests (which replay the seed
// corpus and every input the fuzzer ever broke the reader with).
namespace hw::test {

// Reads the bytes as a genome and checks, when they parse:
//  - the genome writes back as exactly the bytes it was read from, up to and including "gend";
//  - it reads back as the same genes, and the read-back check finds no problem in it;
//  - importing the genome into itself keeps the gene count and is taken back completely;
//  - after the edits that the bytes following "gend" describe (the reader ignores them), the
//    read-back check is right: the genes read back the same exactly when it finds no problem.
// When they do not parse, the failure must carry one of the reader's messages.
// Returns what disagreed, or an empty string.
std::string CheckGenomeBytes(std::span<const std::uint8_t> bytes);

} // namespace hw::test
