/*
 * Runs a fuzz check on a byte buffer. Bytes that fail to parse pass only if the reader's error is
 * one of its known messages. A genome that does parse must have a known version and clean genes,
 * and must write back as a prefix of the input. The read-back check must agree with an actual
 * write and re-read. Importing the genome into itself must replace genes as expected, and undoing
 * the merge must restore it exactly. The bytes left over after the written genome then act as an
 * edit script, and the read-back check is run once more on the edited genome. An empty string
 * means no disagreement was found.
 */
#include "GenomeBytesCheck.h"

#include "core/genome/GeneMerge.h"
#include "core/genome/GenomeFormat.h"
#include "core/genome/GenomeMessages.h"
#include "core/genome/ReadBackCheck.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace hw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A parse failure carrying one of these messages is an ordinary rejection of bad input; any other
// message is reported.
bool IsReaderMessage(const std::string& message)
{
    for (const char* known :
         {msg::kIllegalFileFormat, msg::kAtLeastFourBytesExpected, msg::kGeneExpected,
          msg::kExpectedGeneHeader, msg::kExpectedAtLeastFourBytes, msg::kCouldNotAllocateGene}) {
        if (message == known)
            return true;
    }
    return false;
}

// Edit instructions, one byte at a time; past the end every byte reads as 0.
class EditScript {
public:
    explicit EditScript(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    bool done() const { return m_at >= m_bytes.size(); }
    std::uint8_t next() { return done() ? 0 : m_bytes[m_at++]; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// An op is chosen by one byte modulo kEditOpCount, which is 6: byte 13, for example, gives
// InsertData. The comments list the operand bytes that follow each op.
enum EditOp : std::uint8_t {
    OverwriteData,   // gene, offset, count (0-7), bytes: may lengthen the data
    InsertData,      // gene, offset, count (0-7), bytes
    EraseData,       // gene, offset, count (0-7)
    SetHeaderByte,   // gene, header index within the version's header size, value
    ToggleSelected,  // gene
    SwitchSelection, // write every gene, or only the selected ones
    kEditOpCount
};

// Changes genes only the ways the editors can: data bytes and length, header bytes within the
// version's header size (the marker included, which the hex editor can change), the selection.
GeneSelection ApplyEdits(Genome& genome, EditScript& script)
{
    // Writing starts from all genes; each SwitchSelection op flips between all genes and only the
    // selected ones.
    GeneSelection which = GeneSelection::All;
    const std::size_t headerSize = GeneHeaderSize(genome.version());
    while (!script.done()) {
        const auto op = static_cast<EditOp>(script.next() % kEditOpCount);
        if (op == SwitchSelection) {
            which = which == GeneSelection::All ? GeneSelection::SelectedOnly : GeneSelection::All;
            continue;
        }
        // With no genes, the op's operands are not read, so the next byte is taken as another op.
        if (genome.empty())
            continue;
        // The gene index is one byte modulo the gene count, so only the first 256 genes can be
        // edited.
        GeneRecord& gene = genome.gene(script.next() % genome.geneCount());
        auto& data = gene.data;
        switch (op) {
        case OverwriteData:
        case InsertData: {
            // The offset ranges from 0 to the data size inclusive, so bytes can also be appended
            // at the end.
            const std::size_t at = script.next() % (data.size() + 1);
            Bytes bytes(script.next() % 8);
            for (auto& byte : bytes)
                byte = script.next();
            if (op == InsertData) {
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(),
                            bytes.end());
            } else {
                // Overwriting past the end lengthens the data; for example, size 3 with offset 3
                // and 2 bytes resizes to 5 and then copies.
                data.resize(std::max(data.size(), at + bytes.size()));
                std::copy(bytes.begin(), bytes.end(),
                          data.begin() + static_cast<std::ptrdiff_t>(at));
            }
            break;
        }
        case EraseData: {
            const std::size_t at = script.next() % (data.size() + 1);
            // The count is clamped to the bytes after the offset, so an offset at the end erases
            // nothing.
            const std::size_t count = std::min<std::size_t>(script.next() % 8, data.size() - at);
            const auto first = data.begin() + static_cast<std::ptrdiff_t>(at);
            data.erase(first, first + static_cast<std::ptrdiff_t>(count));
            break;
        }
        case SetHeaderByte: {
            // Only header bytes within the version's header size can be set, as in the editors.
            const std::size_t index = script.next() % headerSize;
            gene.header[index] = script.next();
            break;
        }
        case ToggleSelected:
            gene.selected = !gene.selected;
            break;
        default:
            break;
        }
    }
    return which;
}

// Lists the genes that a write with this selection includes, in genome order, which is the order
// the reread genes are compared in.
std::vector<const GeneRecord*> ChosenGenes(const Genome& genome, GeneSelection which)
{
    std::vector<const GeneRecord*> chosen;
    for (const auto& gene : genome.genes()) {
        if (which == GeneSelection::All || gene->selected)
            chosen.push_back(gene.get());
    }
    return chosen;
}

// Writes the chosen genes, reads them back and compares with what the read-back check foretold.
std::string CheckReadBack(const Genome& genome, GeneSelection which, const char* stage)
{
    // A write is foretold to read back the same when the read-back check finds no problem and the
    // write is not the empty V1 case that cannot be read.
    const bool foretoldSame =
        FindReadBackProblems(genome, which).empty() && !WouldWriteUnreadableEmptyV1(genome, which);
    const Bytes written = SerializeGenome(genome, which);
    const auto reread = ParseGenomeBytes(written);
    const auto chosen = ChosenGenes(genome, which);

    // Reading back the same needs a successful parse, the same version, one gene per chosen gene,
    // and then equal bytes gene by gene.
    bool same = reread.ok() && reread.value()->version() == genome.version() &&
                reread.value()->geneCount() == chosen.size();
    for (std::size_t i = 0; same && i < chosen.size(); ++i)
        same = SameBytes(reread.value()->gene(i), *chosen[i]);
    // An unknown reader message is reported before any comparison with the prediction.
    if (!reread.ok() && !IsReaderMessage(reread.error()))
        return std::string(stage) + ": unknown reader message: " + reread.error();

    // Reports any disagreement between prediction and result, in either direction, tagged with the
    // stage.
    if (same && !foretoldSame)
        return std::string(stage) + ": the read-back check found a problem, but the genes read "
                                    "back the same";
    if (!same && foretoldSame)
        return std::string(stage) + ": the read-back check found no problem, but the genes "
                                    "read back differently";
    return {};
}

// Importing a genome into itself: every gene replaces the first gene of its identity, the last
// gene of an identity winning; no gene is added; taking the merge back restores every record.
std::string CheckImportIntoItself(Genome& genome, std::span<const std::uint8_t> bytes)
{
    // The bytes are parsed twice: the source is given to the merge, which is expected to leave it
    // empty, and the reference stays as read.
    auto source = ParseGenomeBytes(bytes);
    auto reference = ParseGenomeBytes(bytes);
    if (!source.ok() || !reference.ok())
        return "the same bytes did not parse a second time";
    // The genome's serialized form is kept, to compare after the merge is undone.
    const Bytes before = SerializeGenome(genome, GeneSelection::All);

    auto merged = MergeGenes(genome, *source.value());
    if (!merged.ok())
        return "importing a genome into itself failed: " + merged.error();
    if (!source.value()->empty() || genome.geneCount() != reference.value()->geneCount())
        return "importing a genome into itself changed the gene count";

    const Genome& original = *reference.value();
    // For each identity (type, subtype, id), the index of its last gene in the original.
    std::map<std::tuple<int, int, int>, std::size_t> lastOfIdentity;
    for (std::size_t i = 0; i < original.geneCount(); ++i) {
        const GeneRecord& gene = original.gene(i);
        lastOfIdentity[{gene.type(), gene.subtype(), gene.id()}] = i;
    }
    for (std::size_t i = 0; i < genome.geneCount(); ++i) {
        const GeneRecord& gene = genome.gene(i);
        // The first gene of an identity is expected to take the bytes of that identity's last gene
        // and to be flagged injected; every other gene keeps its own bytes. For example, if genes
        // 0 and 2 share an identity, gene 0 gets gene 2's bytes.
        const bool firstOfIdentity = original.findIdentity(original.gene(i)) == i;
        const GeneRecord& expected =
            firstOfIdentity
                ? original.gene(lastOfIdentity[{gene.type(), gene.subtype(), gene.id()}])
                : original.gene(i);
        if (!SameBytes(gene, expected) || gene.injected != firstOfIdentity || gene.selected ||
            gene.modified || gene.found)
            return "importing a genome into itself gave gene " + std::to_string(i) +
                   " other bytes or flags";
    }

    // Undoing the merge must give back the same serialized bytes and leave no status flag on any
    // gene.
    UndoMerge(genome, merged.value());
    if (SerializeGenome(genome, GeneSelection::All) != before)
        return "taking back the import did not give back the genome";
    for (const auto& gene : genome.genes()) {
        if (gene->statusIndex() != 0)
            return "taking back the import left a status flag";
    }
    return {};
}

} // namespace

std::string CheckGenomeBytes(std::span<const std::uint8_t> bytes)
{
    // Bytes that fail to parse with a known reader message pass, and nothing more is checked for
    // them.
    auto parsed = ParseGenomeBytes(bytes);
    if (!parsed.ok())
        return IsReaderMessage(parsed.error()) ? std::string()
                                               : "unknown reader message: " + parsed.error();
    Genome& genome = *parsed.value();
    if (!IsKnownGenomeVersion(genome.version()))
        return "a genome was read with version " + std::to_string(genome.version());
    for (const auto& gene : genome.genes()) {
        // A freshly read gene must have no status flag and must have its gene marker.
        if (gene->statusIndex() != 0 || !gene->hasGeneMarker())
            return "a gene was read with a status flag or without its marker";
        if (genome.version() == kGenomeV1 && gene->header[kMutationRateByte] != 0)
            return "a V1 gene was read with an 11th header byte";
    }

    const Bytes written = SerializeGenome(genome, GeneSelection::All);
    // The written genome must match the start of the input; any bytes after it are allowed, and
    // they become the edit script below.
    if (written.size() > bytes.size() || !std::equal(written.begin(), written.end(), bytes.begin()))
        return "the genome does not write back as the bytes it was read from";
    if (!FindReadBackProblems(genome).empty())
        return "the read-back check finds a problem in a genome as it was read";
    // A genome as read must read back the same when written in full.
    if (auto disagreement = CheckReadBack(genome, GeneSelection::All, "as read");
        !disagreement.empty())
        return disagreement;

    // The self-import runs on the genome as read; its undo restores the genome before the edits.
    if (auto disagreement = CheckImportIntoItself(genome, bytes); !disagreement.empty())
        return disagreement;

    // The edit script is whatever follows the genome's own bytes; if nothing follows, no edits are
    // made and the selection stays at all genes.
    EditScript script(bytes.subspan(written.size()));
    const GeneSelection which = ApplyEdits(genome, script);
    return CheckReadBack(genome, which, "after edits");
}

} // namespace hw::test
