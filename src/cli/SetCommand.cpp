/*
 * Runs the set command: it reads the output, the gene selectors and the header change from the
 * options, and only then reads FILE, so a usage error is reported before any file is opened. It
 * checks the change against the genome's version and requires every selector to match some gene
 * before touching anything. It then applies the change to the chosen genes, writes OUT, and lists
 * the genes whose bytes changed, but only once the write has not failed.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/GeneSelector.h"
#include "cli/GenomeIo.h"
#include "core/genome/GeneHeaderChange.h"

#include <algorithm>
#include <vector>

namespace hw::cli {
namespace {

// Built once on first call; RunSet registers it and later reads its values by the name "gene".
const QCommandLineOption& GeneOption()
{
    static const QCommandLineOption option(
        QStringLiteral("gene"),
        QStringLiteral("Genes to change, by gene type and optionally sub type and sub type "
                       "number in hex (T, T/S or T/S/N). Give it once for each; without it every "
                       "gene changes."),
        QStringLiteral("T[/S[/N]]"));
    return option;
}

// "mutable,deletable": the flags of a comma list; nothing after a usage error.
std::optional<std::uint8_t> ParseFlags(const CommandLine& line, const QString& option, Io& io)
{
    // Bits are ORed over every occurrence of the option and every comma item, so "--set mutable
    // --set dormant" sets both; an option not given yields 0, not an empty result.
    std::uint8_t flags = 0;
    for (const QString& list : line.values(option)) {
        for (const QString& name : list.split(QLatin1Char(','))) {
            const auto flag = SettableFlagNamed(Text(name.trimmed()));
            if (!flag) {
                line.usageError(QString::fromLatin1(kNotAFlag).arg(name, option), io);
                return std::nullopt;
            }
            flags |= *flag;
        }
    }
    return flags;
}

// A byte given in decimal (or hex with 0x) into `byte`, which stays empty when the option is
// not given; false after a usage error.
bool ParseByte(const CommandLine& line, const QString& option, std::optional<std::uint8_t>& byte,
               Io& io)
{
    if (!line.isSet(option))
        return true;
    bool ok = false;
    // Base 0 lets Qt pick the base from the prefix, so "0x1F" is 31 and "200" is 200; by the same
    // rule a leading 0 reads as octal.
    const uint value = line.value(option).toUInt(&ok, 0);
    // Both a failed parse (such as "-1" or "abc") and a value over 255 (such as 256) fall here.
    if (!ok || value > 0xFF) {
        line.usageError(QString::fromLatin1(kNotAByte).arg(line.value(option), option), io);
        return false;
    }
    byte = static_cast<std::uint8_t>(value);
    return true;
}

// The change the options describe; nothing after a usage error.
std::optional<GeneHeaderChange> ReadChange(const CommandLine& line, Io& io)
{
    GeneHeaderChange change;
    const auto set = ParseFlags(line, QStringLiteral("set"), io);
    // --clear is read only when --set parsed, so one run prints at most one flag error; an empty
    // clear therefore also stands for a failed set, and the single check covers both.
    const auto clear = set ? ParseFlags(line, QStringLiteral("clear"), io) : std::nullopt;
    if (!clear)
        return std::nullopt;
    // A flag in both lists, as in --set mutable --clear mutable, would ask for opposite things and
    // is refused.
    if ((*set & *clear) != 0) {
        line.usageError(QString::fromLatin1(kSetAndClear), io);
        return std::nullopt;
    }
    change.setFlags = *set;
    change.clearFlags = *clear;
    // The || stops at the first failure, so a bad --active-since leaves --mutation-rate unread and
    // prints only one error.
    if (!ParseByte(line, QStringLiteral("active-since"), change.activeSince, io) ||
        !ParseByte(line, QStringLiteral("mutation-rate"), change.mutationRate, io))
        return std::nullopt;
    if (line.isSet(QStringLiteral("sex"))) {
        change.sexDependence = SexDependenceNamed(Text(line.value(QStringLiteral("sex"))));
        if (!change.sexDependence) {
            line.usageError(QString::fromLatin1(kNotASex).arg(line.value(QStringLiteral("sex"))),
                            io);
            return std::nullopt;
        }
    }
    // A change that empty() reports as asking for nothing would rewrite the file unchanged, so it
    // is refused as a usage error.
    if (change.empty()) {
        line.usageError(QString::fromLatin1(kNoHeaderChange), io);
        return std::nullopt;
    }
    return change;
}

int RunSet(const QStringList& arguments, Io& io)
{
    const QCommandLineOption setOption(
        QStringLiteral("set"),
        QStringLiteral("Flags to set: a comma list of mutable, duplicatable, deletable, dormant."),
        QStringLiteral("FLAGS"));
    const QCommandLineOption clearOption(QStringLiteral("clear"),
                                         QStringLiteral("Flags to clear, as for --set."),
                                         QStringLiteral("FLAGS"));
    const QCommandLineOption activeOption(QStringLiteral("active-since"),
                                          QStringLiteral("The life stage the genes switch on at."),
                                          QStringLiteral("N"));
    const QCommandLineOption sexOption(QStringLiteral("sex"),
                                       QStringLiteral("Sex dependence: none, male, female, both."),
                                       QStringLiteral("SEX"));
    const QCommandLineOption rateOption(QStringLiteral("mutation-rate"),
                                        QStringLiteral("Mutation rate 0 to 255 (V2 genomes)."),
                                        QStringLiteral("N"));
    CommandLine line(SetCommand().info, {GeneOption(), setOption, clearOption, activeOption,
                                         sexOption, rateOption, OutputOption()});
    // A value from parse means the run is over (help shown or an error printed) and that value is
    // the exit code.
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    const auto out = OutputArgument(line, io);
    if (!out)
        return kExitError;
    std::vector<GeneSelector> selectors;
    for (const QString& text : line.values(QStringLiteral("gene"))) {
        const auto selector = ParseGeneSelector(text);
        // Each --gene must parse; the first bad one ends the run with usageError's exit code.
        if (!selector)
            return line.usageError(QString::fromLatin1(kGeneOptionNotSelector).arg(text), io);
        selectors.push_back(*selector);
    }
    const auto change = ReadChange(line, io);
    if (!change)
        return kExitError;

    const QString in = line.positional().at(0);
    auto genome = ReadGenome(in, io);
    if (!genome)
        return kExitError;
    // A change the genome's version cannot hold is reported against the input file before any gene
    // changes.
    if (const char* problem = HeaderChangeProblem(*change, genome->version()))
        return ReportFailure(InputName(in), problem, io);
    // Every selector must match at least one gene, or the run fails here and nothing is written.
    for (const GeneSelector& selector : selectors) {
        const auto& genes = genome->genes();
        if (std::none_of(genes.begin(), genes.end(),
                         [&](const auto& gene) { return selector.matches(*gene); }))
            return ReportFailure(InputName(in), kNoGene + selector.text(), io);
    }

    std::vector<std::size_t> changed;
    for (std::size_t index = 0; index < genome->geneCount(); ++index) {
        GeneRecord& gene = genome->gene(index);
        // With no selectors every gene is chosen; a gene matched by several selectors is still
        // changed and listed only once.
        const bool chosen = selectors.empty() || std::any_of(selectors.begin(), selectors.end(),
                                                             [&](const auto& selector) {
                                                                 return selector.matches(gene);
                                                             });
        // An index is recorded only when ApplyHeaderChange returns true, so genes already as asked
        // are not listed.
        if (chosen && ApplyHeaderChange(gene, *change, genome->version()))
            changed.push_back(index);
    }
    // The report follows the write and only when it did not fail; the write's result is the exit
    // code.
    const int written = WriteGenomeFile(*out, *genome, io);
    if (written != kExitError) {
        // When the genome goes to a standard stream, the report goes to standard error so the
        // lines do not mix with the genome's bytes.
        std::ostream& report = IsStandardStream(*out) ? io.err : io.out;
        for (const std::size_t index : changed) {
            // Gene numbers shown are one-based: index 0 prints "changed 1".
            report << "changed " << index + 1 << '\t'
                   << GeneSummary(genome->version(), genome->gene(index)) << '\n';
        }
    }
    return written;
}

} // namespace

const Command& SetCommand()
{
    // Built once on first call and returned by reference, so every caller shares one Command.
    static const Command command{
        {"set", "FILE -o OUT [--gene T[/S[/N]]]...", "Set header fields of many genes at once.",
         "Changes the headers of the genes of FILE that a --gene names (every gene without\n"
         "one) and writes the result to OUT, as the editor's \"Set header of selected genes\"\n"
         "does. --set and --clear take a comma list of mutable, duplicatable, deletable and\n"
         "dormant; --active-since, --sex (none, male, female, both) and --mutation-rate (V2)\n"
         "set those fields. Numbers are decimal, or hex with 0x. Locking the lobe genes:\n"
         "  helixwright-cli set norn.gen --gene 0/0 \\\n"
         "      --clear mutable,duplicatable,deletable -o out.gen\n"
         "Prints \"changed N\" with the gene's number and its new header for each gene whose\n"
         "bytes changed; genes already as asked are not listed. A --gene that matches no\n"
         "gene is an error, and nothing is written. With -o -, the lines go to standard error."},
        RunSet};
    return command;
}

} // namespace hw::cli
