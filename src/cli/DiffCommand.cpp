/*
 * Compares two genome files and prints their differences, either as lines of text or as one JSON
 * document. It reads both genomes before printing anything, and its exit status tells whether they
 * are equal.
 */
#include "cli/Commands.h"
#include "cli/GenomeDiff.h"
#include "cli/GenomeIo.h"

namespace hw::cli {
namespace {

int RunDiff(const QStringList& arguments, Io& io)
{
    CommandLine line(DiffCommand().info,
                     {JsonOption(QStringLiteral("the removed, added and changed genes"))});
    // Exactly two positional arguments: A and B.
    if (auto done = line.parse(arguments, 2, 2, io))
        return *done;
    // Checked before either genome is read, because "-" for both would ask standard input for a
    // second genome after the first has used it up.
    if (ReadsStandardInputTwice(line, line.positional(), io))
        return kExitError;
    // A is read first, so a failure on A stops the command before B is opened.
    auto before = ReadGenome(line.positional().at(0), io);
    if (!before)
        return kExitError;
    auto after = ReadGenome(line.positional().at(1), io);
    if (!after)
        return kExitError;

    // Printed as the differences are found, one gene's at a time.
    const bool equal = line.isSet(QStringLiteral("json"))
                           ? WriteDiffJsonAsFound(*before, *after, io.out)
                           : PrintDiffAsFound(*before, *after, io.out);
    // kExitFindings is the "they differ" status, not a failure; the help promises 1 for it.
    return equal ? kExitOk : kExitFindings;
}

} // namespace

const Command& DiffCommand()
{
    // The details double as the description of the text format that PrintDiffAsFound writes.
    static const Command command{
        {"diff", "[--json] A B", "Show how genome B differs from genome A.",
         "Genes are paired by identity (gene type, sub type and sub type number), the n-th\n"
         "gene of an identity in A with the n-th of that identity in B. Prints, with gene\n"
         "numbers counting from 1 and each gene's header and description:\n"
         "  version: V1 -> V2             when the versions differ\n"
         "  removed N                     a gene of A without partner in B\n"
         "  added N                       a gene of B without partner in A\n"
         "  moved N -> M                  a gene that changed its place among the others\n"
         "                                (the fewest genes that explain the new order)\n"
         "  changed N -> M                a gene whose bytes differ\n"
         "followed, for moved and changed genes, by the header fields that differ (\"marker\",\n"
         "\"spare byte\", \"active since\", \"flags\", \"mutation rate\") and the data:\n"
         "\"data length: 8 -> 9\" and \"data[3]: 0A -> 0B\" for each data offset (counting\n"
         "from 0) whose byte differs, \"--\" standing for a byte the shorter gene lacks. A byte\n"
         "the gene's editor names is named after its offset, as the editor captions it:\n"
         "\"data[170] half-life of AA alcohol: 48 -> 27\", \"data[23] D0 Minimum #: 01 -> 02\".\n"
         "Removed genes come first, then the others in B's order. Prints nothing for two\n"
         "equal genomes. Exit status 0 when equal, 1 when they differ."},
        RunDiff};
    return command;
}

} // namespace hw::cli
