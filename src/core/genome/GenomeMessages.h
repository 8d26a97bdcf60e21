#pragma once

// The texts the user reads when a genome cannot be read or written, word for word.
namespace hw::msg {

// Reading a file
inline constexpr const char* kCouldNotOpenFile = "Could not open the file.";
inline constexpr const char* kCouldNotGetFileSize = "Could not get file size.";
inline constexpr const char* kCouldNotAllocateLoad = "Could not allocate memory to load file.";
inline constexpr const char* kCouldNotReadFile = "Could not read file.";
inline constexpr const char* kCouldNotCloseFile = "Could not close file.";
inline constexpr const char* kCouldNotAllocateGenome = "Could not allocate memory for genome";
inline constexpr const char* kIllegalFileFormat = "illegal file format.";

// Parsing the genes
inline constexpr const char* kAtLeastFourBytesExpected =
    "malformed gene file - at least 4 bytes expected";
inline constexpr const char* kGeneExpected = "\"gene\" expected - file malformed.";
inline constexpr const char* kExpectedGeneHeader = "malformed gene file - expected a gene header";
inline constexpr const char* kExpectedAtLeastFourBytes =
    "malformed gene file - expected at least 4 bytes";
inline constexpr const char* kCouldNotAllocateGene = "Could not allocate memory for gene.";

// Writing
inline constexpr const char* kCouldNotAllocateSerialize =
    "Could not allocate memory to serialize genome.";
inline constexpr const char* kCouldNotWriteFile = "Could not write file.";

} // namespace hw::msg
