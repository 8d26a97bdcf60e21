#pragma once

#include "core/comparison/GeneDifferences.h"
#include "core/genome/Genome.h"

#include <QRgb>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The rows of the comparison window, for a comparison with one genome and with two parents
// alike: one row per gene of the open genome in file order, then the compared genomes' genes it
// lacks.
namespace hw::gui {

// Where a gene of the open genome came from (a comparison with the parents), or how it differs
// from the compared genome (with one genome).
enum class RowOrigin {
    Both,
    Mother,
    Father,
    Mutated,
    Duplicate,
    New,
    Missing, // a parent's gene the child lacks
    Equal,
    Changed,
    OnlyHere,  // in the open genome only
    OnlyThere, // in the compared genome only
};
inline constexpr std::size_t kRowOriginCount = 11;

// The origins a comparison with the parents shows, and those of a comparison with one genome.
inline constexpr RowOrigin kParentOrigins[] = {
    RowOrigin::Mother,    RowOrigin::Father, RowOrigin::Both,    RowOrigin::Mutated,
    RowOrigin::Duplicate, RowOrigin::New,    RowOrigin::Missing,
};
inline constexpr RowOrigin kGenomeOrigins[] = {
    RowOrigin::Equal,
    RowOrigin::Changed,
    RowOrigin::OnlyHere,
    RowOrigin::OnlyThere,
};

// "mother", "only here", ...: the core's word for the origin, in English (object names are made
// from it).
QString RowOriginName(RowOrigin origin);
// The word for the origin as the window shows it, in the user's language: RowOriginName,
// translated.
QString RowOriginText(RowOrigin origin);
// The origin's colour in the strip and beside each row.
QRgb RowOriginColour(RowOrigin origin);

// A genome the open one is compared with, and the file it came from.
struct ComparedGenome {
    std::unique_ptr<Genome> genome;
    QString fileName;
};

struct ComparisonRow {
    RowOrigin origin = RowOrigin::Equal;
    std::optional<std::size_t> here; // the gene's place in the open genome
    const Genome* genome = nullptr;  // the genome the row's gene stands in
    std::size_t index = 0;           // and its place there
    QString originText;              // "mutated from mother 12", "missing from father 3"
    std::vector<ByteChange> changes; // Mutated, Changed: the bytes that differ
    bool genus = false;              // the genus gene
    bool headerOnly = false;         // changes, all in the gene header
};

} // namespace hw::gui
