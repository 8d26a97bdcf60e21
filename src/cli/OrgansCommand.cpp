/*
 * Implements organs. It reads one genome, has MapOrgans group its genes under the organ genes, and
 * prints that grouping as text or, with --json, as an object with one entry per organ plus the
 * genes before the first organ. A failure from MapOrgans is reported with the file name. Both
 * forms take gene indices from the map and look each gene up in the genome.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "core/organs/OrganMap.h"
#include "core/organs/OrganSummary.h"

namespace hw::cli {
namespace {

// Each organ object holds the organ gene's own keys and the indices of its genes.
// before_first_organ follows the organs array in the same root object.
void WriteOrgansJson(const Genome& genome, const OrganMap& map, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("organs");
    json.beginArray();
    for (const Organ& organ : map.organs) {
        json.beginObject();
        WriteIndexedGene(json, genome.gene(organ.index), organ.index);
        WriteIndices(json, "genes", organ.genes);
        json.endObject();
    }
    json.endArray();
    WriteIndices(json, "before_first_organ", map.beforeFirstOrgan);
    json.endObject();
    json.finish();
}

// A gene line is the indent, the number from 1 and the summary, with a tab before the summary.
void PrintGene(const Genome& genome, std::size_t index, const char* indent, std::ostream& out)
{
    out << indent << index + 1 << '\t' << GeneSummary(genome.version(), genome.gene(index)) << '\n';
}

// "Clock rate 80, Repair rate 10, ...": the organ's rates in hex, "--" for a byte it lacks.
std::string RatesInHex(const GeneRecord& gene)
{
    // ", " goes only between rates. For example, two rates give "Clock rate 80, Repair rate 10".
    std::string text;
    for (const OrganRate& rate : SummariseOrgan(gene)) {
        if (!text.empty())
            text += ", ";
        text += std::string(rate.caption) + ' ' + HexOrDashes(rate.value);
    }
    return text;
}

void PrintOrgans(const Genome& genome, const OrganMap& map, std::ostream& out)
{
    // The heading is printed only when some genes come before the first organ gene.
    if (!map.beforeFirstOrgan.empty()) {
        out << "before the first organ\n";
        for (std::size_t index : map.beforeFirstOrgan)
            PrintGene(genome, index, "  ", out);
    }
    for (const Organ& organ : map.organs) {
        const GeneRecord& gene = genome.gene(organ.index);
        // The organ line has three tab-separated fields: "organ N", the summary and the rates.
        out << "organ " << organ.index + 1 << '\t' << GeneSummary(genome.version(), gene) << '\t'
            << RatesInHex(gene) << '\n';
        for (std::size_t index : organ.genes)
            PrintGene(genome, index, "  ", out);
    }
}

int RunOrgans(const QStringList& arguments, Io& io)
{
    CommandLine line(OrgansCommand().info,
                     {JsonOption(QStringLiteral("the organ genes and the genes of each"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    const QString fileName = line.positional().at(0);
    auto genome = ReadGenome(fileName, io);
    if (!genome)
        return kExitError;
    // The map is checked before either writer runs, and both forms use the same map.
    const auto map = MapOrgans(*genome);
    if (!map)
        return ReportFailure(fileName, map.failure(), io);
    if (line.isSet(QStringLiteral("json")))
        WriteOrgansJson(*genome, map.value(), io.out);
    else
        PrintOrgans(*genome, map.value(), io.out);
    return kExitOk;
}

} // namespace

const Command& OrgansCommand()
{
    static const Command command{
        {"organs", "[--json] FILE", "Show the organs of a V2 genome and the genes in each.",
         "A receptor, emitter or reaction gene acts in the organ whose organ gene (the brain\n"
         "organ or a body organ) precedes it, so moving such a gene moves it to another organ.\n"
         "Prints the genes before the first organ gene under \"before the first organ\", then\n"
         "each organ gene as \"organ N\" with its header, description and rates in hex (\"Clock\n"
         "rate 80, Repair rate 40, ...\"), followed by its receptor, emitter and reaction genes,\n"
         "indented; genes are numbered from 1. A V1 genome is an error (\"Organs exist in V2\n"
         "genomes only.\")."},
        RunOrgans};
    return command;
}

} // namespace hw::cli
