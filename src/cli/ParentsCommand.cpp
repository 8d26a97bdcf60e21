/*
 * Implements parents. It reads a child and its two parents and has CompareWithParents match each
 * child gene to the parents' genes. For each child gene it prints the origin and the byte changes,
 * then the parents' genes the child lacks, the count of each origin and of missing genes, and the
 * crossover count. The text and JSON forms write these parts in the same order. Trio keeps the
 * three genomes together so that each index from the comparison is looked up in the genome it
 * belongs to.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/GeneIndexJson.h"
#include "cli/GenomeIo.h"
#include "core/comparison/ParentComparison.h"

#include <array>

namespace hw::cli {
namespace {

// Fixes the order in which origin counts are written, in both forms.
constexpr std::array<GeneOrigin, kGeneOriginCount> kOrigins = {
    GeneOrigin::Both,    GeneOrigin::Mother,    GeneOrigin::Father,
    GeneOrigin::Mutated, GeneOrigin::Duplicate, GeneOrigin::New,
};

// Holds references only, so a Trio must not outlive the genomes; RunParents builds it after all
// three reads succeed.
struct Trio {
    const Genome& child;
    const Genome& mother;
    const Genome& father;

    // Any value other than Mother gives the father.
    const Genome& parent(Parent which) const { return which == Parent::Mother ? mother : father; }
};

void WriteParentsJson(const Trio& trio, const ParentComparison& comparison, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("genes");
    json.beginArray();
    for (const ChildGeneOrigin& gene : comparison.genes) {
        json.beginObject();
        WriteIndexedGene(json, trio.child.gene(gene.index), gene.index);
        json.key("origin");
        json.value(GeneOriginName(gene.origin));
        // "parent" is written only when the comparison set one, so some gene objects lack that
        // key.
        if (gene.parent) {
            json.key("parent");
            json.value(ParentName(*gene.parent));
        }
        json.key("changes");
        json.beginArray();
        for (const ByteChange& change : gene.changes) {
            json.beginObject();
            json.key("field");
            json.value(change.field);
            json.key("part");
            // The part is written as the text "header" or "data".
            json.value(change.part == GenePart::Header ? "header" : "data");
            json.key("offset");
            json.value(change.offset);
            // Either byte can be absent, for a byte that one gene lacks, so both go through
            // WriteOptionalByte.
            WriteOptionalByte(json, "from", change.from);
            WriteOptionalByte(json, "to", change.to);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("missing");
    json.beginArray();
    for (const MissingGene& missing : comparison.missing) {
        json.beginObject();
        json.key("parent");
        json.value(ParentName(missing.parent));
        // A missing gene's index belongs to its parent's genome, so the gene is looked up there
        // and not in the child.
        WriteIndexedGene(json, trio.parent(missing.parent).gene(missing.index), missing.index);
        json.endObject();
    }
    json.endArray();
    json.key("counts");
    json.beginObject();
    // The counts object has one key per origin in kOrigins order, then "missing", for example
    // {"both": 120, ..., "missing": 2}.
    for (GeneOrigin origin : kOrigins) {
        json.key(GeneOriginName(origin));
        json.value(comparison.count(origin));
    }
    json.key("missing");
    json.value(comparison.missing.size());
    json.endObject();
    json.key("crossovers");
    json.value(comparison.crossovers);
    json.endObject();
    json.finish();
}

void PrintParents(const Trio& trio, const ParentComparison& comparison, std::ostream& out)
{
    const GenomeVersion version = trio.child.version();
    for (const ChildGeneOrigin& gene : comparison.genes) {
        // The child gene line holds the number from 1, the summary and the origin, separated by
        // tabs; each byte change follows on its own line, indented by two blanks.
        out << gene.index + 1 << '\t' << GeneSummary(version, trio.child.gene(gene.index)) << '\t'
            << DescribeOrigin(gene) << '\n';
        for (const ByteChange& change : gene.changes)
            out << "  " << DescribeByteChange(change) << '\n';
    }
    for (const MissingGene& missing : comparison.missing) {
        // Missing genes are summarised with the child's version, which relies on the three genomes
        // sharing one version.
        out << DescribeMissing(missing) << '\t'
            << GeneSummary(version, trio.parent(missing.parent).gene(missing.index)) << '\n';
    }
    for (GeneOrigin origin : kOrigins)
        out << GeneOriginName(origin) << ": " << comparison.count(origin) << '\n';
    out << "missing: " << comparison.missing.size() << '\n';
    out << "crossovers: " << comparison.crossovers << '\n';
}

int RunParents(const QStringList& arguments, Io& io)
{
    CommandLine line(ParentsCommand().info,
                     {JsonOption(QStringLiteral("the origin of each gene, the missing genes and "
                                                "the crossovers"))});
    if (auto done = line.parse(arguments, 3, 3, io))
        return *done;
    const QStringList files = line.positional();
    // Naming standard input more than once is refused before any genome is read.
    if (ReadsStandardInputTwice(line, files, io))
        return kExitError;
    // Files are read in the order child, mother, father, and the first failed read ends the
    // command.
    auto child = ReadGenome(files.at(0), io);
    if (!child)
        return kExitError;
    auto mother = ReadGenome(files.at(1), io);
    if (!mother)
        return kExitError;
    auto father = ReadGenome(files.at(2), io);
    if (!father)
        return kExitError;

    // The comparison's error is printed with the program's prefix.
    const auto comparison = CompareWithParents(*child, *mother, *father);
    if (!comparison) {
        io.err << "helixwright-cli: " << comparison.error() << '\n';
        return kExitError;
    }
    const Trio trio{*child, *mother, *father};
    // The text and JSON forms share the same Trio and comparison; only the output form differs.
    if (line.isSet(QStringLiteral("json")))
        WriteParentsJson(trio, comparison.value(), io.out);
    else
        PrintParents(trio, comparison.value(), io.out);
    return kExitOk;
}

} // namespace

const Command& ParentsCommand()
{
    static const Command command{
        {"parents", "[--json] CHILD MOTHER FATHER",
         "Show which parent each gene of a child came from, and what mutated.",
         "A child's gene matches a parent's gene with the same type, sub type, sub type number\n"
         "and occurrence (the n-th gene of that identity in file order). Prints one line per\n"
         "child gene (number from 1, header, description and origin, separated by tabs):\n"
         "  both                  equal to its match in both parents\n"
         "  mother, father        equal to its match in that parent only\n"
         "  mutated from P N      a match in a parent but equal to neither; P is the nearer\n"
         "                        parent (fewer differing bytes, the mother on a tie) and N its\n"
         "                        gene, followed by one indented line per differing byte:\n"
         "                        \"half-life of 04 alcohol: 48 -> 27\" (hex, \"--\" for a byte\n"
         "                        one gene lacks)\n"
         "  duplicate             no match, and a copy of another gene of the child\n"
         "  new                   no match and no copy\n"
         "then \"missing from P N\" for each parent's gene the child lacks, the count of each\n"
         "origin (\"both: 120\") and of missing genes, and \"crossovers: N\", the number of times\n"
         "the parent changes along the genes inherited from one parent. The three genomes must\n"
         "be of one version. Exit status 0."},
        RunParents};
    return command;
}

} // namespace hw::cli
