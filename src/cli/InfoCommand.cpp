#include "CliText.h"
#include "Commands.h"
#include "GenomeIo.h"
#include "catalogue/GeneCatalogue.h"
#include "catalogue/HexLabel.h"

#include <map>
#include <utility>

namespace hw::cli {
namespace {

int RunInfo(const QStringList& arguments, Io& io)
{
    CommandLine line(InfoCommand().info);
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;

    std::map<std::uint8_t, std::size_t> perType;
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::size_t> perSubtype;
    for (const auto& gene : genome->genes()) {
        ++perType[gene->type()];
        ++perSubtype[{gene->type(), gene->subtype()}];
    }

    const GenomeVersion version = genome->version();
    io.out << "version\t" << VersionName(version) << '\n'
           << "genes\t" << genome->geneCount() << '\n';
    for (const auto& [type, count] : perType) {
        io.out << DescribeGeneType(version, type).value_or(UnknownLabel(type)) << '\t' << count
               << '\n';
        for (auto it = perSubtype.lower_bound({type, 0});
             it != perSubtype.end() && it->first.first == type; ++it) {
            const std::uint8_t subtype = it->first.second;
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
    static const Command command{
        {"info", "FILE", "Show a genome's version and its number of genes of each kind.",
         "Prints \"version\" and \"genes\" (the gene count), then for each gene type present the\n"
         "number of its genes, followed by the count of each of its sub types, indented;\n"
         "labels and counts are separated by a tab. Types and sub types the catalogue does\n"
         "not know for the genome's version read \"%02X unknown\"."},
        RunInfo};
    return command;
}

} // namespace hw::cli
