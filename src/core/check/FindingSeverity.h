#pragma once

#include <optional>
#include <span>
#include <string_view>

// How much a finding of the genome check matters, one table for every code. The severities were
// decided on the game's own genomes (../shared/real-genomes): what they all carry is a note,
// what is legal but almost surely a mistake a warning, and what makes the game or this editor
// misread the genome an error.
namespace hw {

enum class Severity { Note, Warning, Error }; // in rising order

struct CodeSeverity {
    std::string_view code;
    Severity severity;
    std::string_view reason; // why the code has its severity, for the documentation
};

// Every code, in the order the check's help lists them.
std::span<const CodeSeverity> FindingSeverities();
// The severity of a code; a code the table does not hold is an error, so that a rule added
// without a severity is never passed over.
Severity SeverityOf(std::string_view code);
// "error", "warning", "note"; and back, nothing for another word.
std::string_view SeverityName(Severity severity);
std::optional<Severity> SeverityNamed(std::string_view name);

} // namespace hw
