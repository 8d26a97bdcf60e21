#include "CliText.h"
#include "Commands.h"
#include "GenomeCheck.h"
#include "GenomeIo.h"
#include "JsonWriter.h"

namespace hw::cli {
namespace {

void WriteCheckJson(const Genome& genome, const std::vector<CheckFinding>& findings,
                    std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("version");
    json.value(static_cast<std::size_t>(genome.version()));
    json.key("clean");
    json.value(findings.empty());
    json.key("findings");
    json.beginArray();
    for (const auto& finding : findings) {
        json.beginObject();
        if (finding.gene) {
            WriteGeneKeys(json, genome.version(), genome.gene(*finding.gene), finding.gene);
        } else {
            json.key("number");
            json.null();
        }
        json.key("message");
        json.value(finding.message);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.finish();
}

int RunCheck(const QStringList& arguments, Io& io)
{
    CommandLine line(CheckCommand().info,
                     {JsonOption(QStringLiteral("whether the genome is clean and its findings"))});
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    auto genome = ReadGenome(line.positional().at(0), io);
    if (!genome)
        return kExitError;

    const auto findings = CheckGenome(*genome);
    if (line.isSet(QStringLiteral("json"))) {
        WriteCheckJson(*genome, findings, io.out);
        return findings.empty() ? kExitOk : kExitFindings;
    }
    for (const auto& finding : findings) {
        if (finding.gene) {
            io.out << *finding.gene + 1 << '\t'
                   << GeneSummary(genome->version(), genome->gene(*finding.gene)) << '\t';
        }
        io.out << finding.message << '\n';
    }
    return findings.empty() ? kExitOk : kExitFindings;
}

} // namespace

const Command& CheckCommand()
{
    static const Command command{
        {"check", "[--json] FILE", "Report the genes the editor would object to.",
         "Reports, one line per finding (number, header, description and the finding,\n"
         "separated by tabs):\n"
         "  - genes whose kind the gene catalogue does not know (\"Gene description not\n"
         "    found!\") or does not expect in the file's version (\"Genes of this kind should\n"
         "    not appear in V1!\");\n"
         "  - genes whose data length differs from the catalogue's (\"Expected 9 bytes gene\n"
         "    data; found 8 bytes.\");\n"
         "  - genes that would not read back as they are written: a marker other than\n"
         "    \"gene\", or data holding \"gene\" or \"gend\".\n"
         "Prints nothing for a clean genome. Exit status 0 when clean, 1 when something was\n"
         "reported."},
        RunCheck};
    return command;
}

} // namespace hw::cli
