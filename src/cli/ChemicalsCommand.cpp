/*
 * Lists each chemical that the genome's genes name, with the genes listed as its emitters,
 * receptors, reactions, instincts and stimuli. CrossReferenceChemicals does the work. The table
 * kGeneLists lets the JSON and the text walk the same five gene lists, in the same order and under
 * the same names.
 */
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "core/chemistry/ChemicalCrossReference.h"

#include <vector>

namespace hw::cli {
namespace {

struct GeneList {
    const char* key; // the JSON key and the text's label
    // A pointer to one of ChemicalEntry's index vectors, read as chemical.*genes, so one loop
    // serves all five lists.
    std::vector<std::size_t> ChemicalEntry::*genes;
};

constexpr GeneList kGeneLists[] = {
    {"emitters", &ChemicalEntry::emitters},   {"receptors", &ChemicalEntry::receptors},
    {"reactions", &ChemicalEntry::reactions}, {"instincts", &ChemicalEntry::instincts},
    {"stimuli", &ChemicalEntry::stimuli},
};

void WriteChemicalsJson(const std::vector<ChemicalEntry>& chemicals, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("chemicals");
    json.beginArray();
    for (const ChemicalEntry& chemical : chemicals) {
        json.beginObject();
        json.key("code");
        json.value(HexByte(chemical.code));
        json.key("name");
        json.value(chemical.name);
        // Half-life and initial concentration are optional, since the genome may say nothing of
        // them; WriteOptionalByte takes care of the empty case.
        WriteOptionalByte(json, "half_life", chemical.halfLife);
        WriteOptionalByte(json, "initial", chemical.initial);
        for (const GeneList& list : kGeneLists)
            WriteIndices(json, list.key, chemical.*list.genes);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

void PrintChemicals(const std::vector<ChemicalEntry>& chemicals, std::ostream& out)
{
    for (const ChemicalEntry& chemical : chemicals) {
        // HexOrDashes prints "--" where a value is absent, as the command's help promises.
        out << chemical.name << "\thalf-life " << HexOrDashes(chemical.halfLife) << "\tinitial "
            << HexOrDashes(chemical.initial);
        for (const GeneList& list : kGeneLists) {
            // Every label is printed even for an empty list, so a chemical with no receptors still
            // shows "receptors:" with nothing after it.
            out << '\t' << list.key << ':';
            // Gene indices are stored from 0 and printed from 1.
            for (std::size_t index : chemical.*list.genes)
                out << ' ' << index + 1;
        }
        out << '\n';
    }
}

int RunChemicals(const QStringList& arguments, Io& io)
{
    CommandLine line(ChemicalsCommand().info,
                     {JsonOption(QStringLiteral("one object per chemical the genes name"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;
    const auto chemicals = CrossReferenceChemicals(*genome);
    if (line.isSet(QStringLiteral("json")))
        WriteChemicalsJson(chemicals, io.out);
    else
        PrintChemicals(chemicals, io.out);
    return kExitOk;
}

} // namespace

const Command& ChemicalsCommand()
{
    // Static, so the returned reference stays valid; all its strings are literals.
    static const Command command{
        {"chemicals", "[--json] FILE", "Show which genes make, sense and use each chemical.",
         "One line per chemical that a gene other than the half-lives gene names, in code\n"
         "order, its fields separated by tabs: the chemical (\"3A glucose\"), \"half-life XX\"\n"
         "from the half-lives gene and \"initial XX\" from its initial concentration gene (in\n"
         "hex, \"--\" where the genome says nothing), then the numbers (from 1) of the genes\n"
         "that name it after \"emitters:\", \"receptors:\", \"reactions:\" (as a reactant or a\n"
         "product), \"instincts:\" and \"stimuli:\"."},
        RunChemicals};
    return command;
}

} // namespace hw::cli
