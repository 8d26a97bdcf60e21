/*
 * Finds notes whose identity no gene in the genome holds, and merges those findings into the whole
 * genome check. The genes' identity keys go into a set. Each note's triple is packed the same way
 * and looked up, and a note with any part above one byte counts as orphaned. CheckGenomeWithNotes
 * puts the notes' findings after the genome-wide ones and before those about genes.
 */
#include "core/check/NotesCheck.h"

#include "core/check/FindingCodes.h"
#include "core/check/FindingMessages.h"
#include "core/check/GenomeCheck.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <set>

namespace hw {
namespace {

// "01/02/1C", wider where a note's number does not fit a byte.
std::string IdentityText(const GeneNote& note)
{
    const auto hex = [](std::uint32_t value) {
        // Prints at least two uppercase hex digits: 1 gives "01", 0x1C gives "1C" and 0x123 gives
        // "123".
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QStringLiteral("%1/%2/%3")
        .arg(hex(note.type), hex(note.subtype), hex(note.id))
        .toStdString();
}

} // namespace

GenomeFindings CheckNotesOrphaned(const Genome& genome, const GeneNotes& notes)
{
    std::set<std::uint32_t> held;
    for (const auto& gene : genome.genes())
        held.insert(gene->identityKey());
    GenomeFindings findings;
    for (std::size_t index = 0; index < notes.entries.size(); ++index) {
        const GeneNote& note = notes.entries[index];
        // Without this test, a part wider than a byte would spill into the bits of its neighbour.
        // A subtype of 0x101, for example, would add 1 to the type. Such a note is orphaned
        // whatever the key finds.
        const bool fits = note.type <= 0xFF && note.subtype <= 0xFF && note.id <= 0xFF;
        const std::uint32_t key =
            std::uint32_t{note.type} << 16 | std::uint32_t{note.subtype} << 8 | (note.id & 0xFF);
        if (!fits || held.count(key) == 0) {
            findings.push_back({std::nullopt, finding::kNotesOrphaned,
                                msg::NotesOrphanedFinding(index, IdentityText(note))});
        }
    }
    return findings;
}

GenomeFindings CheckGenomeWithNotes(const Genome& genome, const GeneNotes* notes)
{
    GenomeFindings findings = CheckGenomeRules(genome);
    if (notes == nullptr)
        return findings;
    GenomeFindings orphaned = CheckNotesOrphaned(genome, *notes);
    // Genome-wide findings, which have no gene, come first from CheckGenomeRules. Inserting before
    // the first finding that has a gene places the notes' findings last among them, or at the end
    // when no finding has a gene.
    const auto firstOfAGene = std::find_if(findings.begin(), findings.end(),
                                           [](const GenomeFinding& found) { return found.gene; });
    findings.insert(firstOfAGene, std::make_move_iterator(orphaned.begin()),
                    std::make_move_iterator(orphaned.end()));
    return findings;
}

} // namespace hw
