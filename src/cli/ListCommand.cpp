/*
 * Implements the list command. It reads one genome and prints each of its genes in file order,
 * either as one tab-separated line per gene or, with --json, as one object that holds the version
 * and an array of gene objects. Both forms walk the genes by zero-based index and show the numbers
 * counting from 1.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/catalogue/GeneText.h"
#include "core/catalogue/HexLabel.h"

namespace hw::cli {
namespace {

// Builds {"version", "genes": [...]} with keys in a fixed order. The version is written as the
// integer value of the GenomeVersion enum.
void WriteListJson(const Genome& genome, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    json.value(static_cast<std::size_t>(genome.version()));
    json.key("genes");
    json.beginArray();
    for (std::size_t index = 0; index < genome.geneCount(); ++index) {
        const GeneRecord& gene = genome.gene(index);
        json.beginObject();
        // The zero-based index is passed on, and WriteGeneKeys turns it into the number from 1.
        WriteGeneKeys(json, genome.version(), gene, index);
        json.key("activeSince");
        json.value(HexByte(gene.header[kActiveSinceByte]));
        json.key("flags");
        json.value(HexByte(gene.header[kFlagsByte]));
        // The mutation rate byte is written only for versions whose header has one, so the set of
        // keys in a gene object depends on the genome version.
        if (HasMutationRate(genome.version())) {
            json.key("mutationRate");
            json.value(HexByte(gene.header[kMutationRateByte]));
        }
        json.key("data");
        json.value(HexBytes(gene.data));
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

int RunList(const QStringList& arguments, Io& io)
{
    CommandLine line(ListCommand().info,
                     {JsonOption(QStringLiteral("the version and one object per gene"))});
    // Exactly one positional argument is taken. A set value means the command ends here, with that
    // value as its exit status.
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    // Nothing is printed here on failure; only the error status is returned.
    if (!genome)
        return kExitError;
    if (line.isSet(QStringLiteral("json"))) {
        WriteListJson(*genome, io.out);
        return kExitOk;
    }

    // In the plain form each line holds the number from 1, the summary and the data bytes in hex,
    // separated by tabs.
    for (std::size_t index = 0; index < genome->geneCount(); ++index) {
        const GeneRecord& gene = genome->gene(index);
        io.out << index + 1 << '\t' << GeneSummary(genome->version(), gene) << '\t'
               << HexBytes(gene.data) << '\n';
    }
    return kExitOk;
}

} // namespace

const Command& ListCommand()
{
    // The function-local static is built once, on the first call, and every call returns the same
    // reference.
    static const Command command{
        {"list", "[--json] FILE", "List the genes of a genome, one line each, in file order.",
         "Each line holds four fields separated by tabs:\n"
         "  - the gene's number, counting from 1;\n"
         "  - its header as the gene list shows it: the marker, then gene type, sub type,\n"
         "    sub type number, spare byte, active since, flags and (V2 only) mutation rate,\n"
         "    e.g. \"gene 01 02 05 00 00 03 80\";\n"
         "  - its description as the status bar shows it, e.g.\n"
         "    \"01 biochemistry / 02 reactions / 05 drive raiser - hotness\";\n"
         "  - its data bytes in hex, separated by blanks (empty for a gene without data)."},
        RunList};
    return command;
}

} // namespace hw::cli
