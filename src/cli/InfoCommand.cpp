/*
 * Implements the info command, which reads one genome and counts its genes per type and per type
 * and sub type pair, in two ordered maps. The counts are then printed either as tab-separated
 * lines or, with --json, through JsonWriter. Both forms walk the types in ascending order. Under
 * each type they list its sub types by starting a range at lower_bound of (type, 0).
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GenomeIo.h"
#include "cli/JsonWriter.h"
#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/HexLabel.h"

#include <map>
#include <utility>

namespace hw::cli {
namespace {

using SubtypeCounts = std::map<std::pair<std::uint8_t, std::uint8_t>, std::size_t>;

// Gives one object with the version, the gene count and a types array; each type holds its own
// subtypes array. JsonWriter places the commas and indents.
void WriteInfoJson(const Genome& genome, const std::map<std::uint8_t, std::size_t>& perType,
                   const SubtypeCounts& perSubtype, std::ostream& out)
{
    const GenomeVersion version = genome.version();
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    // The cast gives the version as a JSON number and not as text.
    json.value(static_cast<std::size_t>(version));
    json.key("genes");
    json.value(genome.geneCount());
    json.key("types");
    json.beginArray();
    for (const auto& [type, count] : perType) {
        json.beginObject();
        json.key("type");
        json.value(HexByte(type));
        json.key("label");
        json.value(LabelOrUnknown(DescribeGeneType(version, type), type));
        json.key("genes");
        json.value(count);
        json.key("subtypes");
        json.beginArray();
        // Sub type 0 is the smallest key, so lower_bound finds this type's first entry and the
        // loop stops at the next type. With entries (3,0), (3,5) and (4,1), type 3 lists sub types
        // 0 and 5.
        for (auto it = perSubtype.lower_bound({type, 0});
             it != perSubtype.end() && it->first.first == type; ++it) {
            const std::uint8_t subtype = it->first.second;
            json.beginObject();
            json.key("subtype");
            json.value(HexByte(subtype));
            json.key("label");
            json.value(LabelOrUnknown(DescribeGeneSubtype(version, type, subtype), subtype));
            json.key("genes");
            json.value(it->second);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    // Ends the text with a newline.
    json.finish();
}

int RunInfo(const QStringList& arguments, Io& io)
{
    CommandLine line(InfoCommand().info,
                     {JsonOption(QStringLiteral("the version, the gene count and the counts "
                                                "per type and sub type"))});
    // When parse gives a value, the command stops there and that value is its exit status.
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    // ReadGenome has already printed the reason.
    if (!genome)
        return kExitError;

    std::map<std::uint8_t, std::size_t> perType;
    SubtypeCounts perSubtype;
    // Each gene adds one to both maps, so the per-type counts add up to the gene count.
    for (const auto& gene : genome->genes()) {
        ++perType[gene->type()];
        ++perSubtype[{gene->type(), gene->subtype()}];
    }
    if (line.isSet(QStringLiteral("json"))) {
        WriteInfoJson(*genome, perType, perSubtype, io.out);
        return kExitOk;
    }

    const GenomeVersion version = genome->version();
    io.out << "version\t" << VersionName(version) << '\n'
           << "genes\t" << genome->geneCount() << '\n';
    for (const auto& [type, count] : perType) {
        // Types the catalogue does not name are labelled with UnknownLabel, the "%02X unknown"
        // form the help text describes.
        io.out << DescribeGeneType(version, type).value_or(UnknownLabel(type)) << '\t' << count
               << '\n';
        for (auto it = perSubtype.lower_bound({type, 0});
             it != perSubtype.end() && it->first.first == type; ++it) {
            const std::uint8_t subtype = it->first.second;
            // Sub type lines are indented by two spaces under their type.
            io.out << "  "
                   << DescribeGeneSubtype(version, type, subtype).value_or(UnknownLabel(subtype))
                   << '\t' << it->second << '\n';
        }
    }
    return kExitOk;
}

} // namespace

const Command& InfoCommand()
{
    // The command is built once, on the first call, and the same object is returned after that.
    static const Command command{
        {"info", "[--json] FILE", "Show a genome's version and its number of genes of each kind.",
         "Prints \"version\" and \"genes\" (the gene count), then for each gene type present the\n"
         "number of its genes, followed by the count of each of its sub types, indented;\n"
         "labels and counts are separated by a tab. Types and sub types the catalogue does\n"
         "not know for the genome's version read \"%02X unknown\"."},
        RunInfo};
    return command;
}

} // namespace hw::cli
