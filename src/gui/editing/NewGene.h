#pragma once

#include "core/genome/Genome.h"
#include "gui/platform/UiTexts.h"

#include <memory>

class QComboBox;
class QWidget;

// Creating a gene of a chosen type and sub type: the user picks a sub type number that no gene
// of that kind in the genome uses, and gets a record filled with zeros, marked injected, not yet
// part of the genome.
namespace hw::gui {

// A new gene, or nullptr when the kind is unknown or has no editor, the user declined, or no
// sub type number was chosen (each refusal shows at most one message).
std::unique_ptr<GeneRecord> CreateGene(QWidget* owner, const Genome& genome, std::uint8_t type,
                                       std::uint8_t subtype);

// Lists the sub type numbers no gene of the kind uses, in ascending order, each with its label;
// the number is the entry's data. False (list untouched) for an unknown version or kind; also
// false when no number is free.
bool FillFreeIdCombo(QComboBox& combo, const Genome& genome, std::uint8_t type,
                     std::uint8_t subtype);

// Runs "Select free gene sub type number": true with `id` set when the user chose one with OK.
bool SelectFreeGeneId(QWidget* owner, const Genome& genome, std::uint8_t type, std::uint8_t subtype,
                      std::uint8_t& id);

} // namespace hw::gui
