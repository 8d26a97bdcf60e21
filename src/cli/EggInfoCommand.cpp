/*
 * Reads one egg archive and shows its sex, picture, monikers, description and genome count, either
 * as a JSON object or as tab-separated label and value lines. The monikers and the description go
 * from their stored Windows-1252 bytes to UTF-8 on both paths; only the text lines escape control
 * characters, through FieldText.
 */
#include "cli/ArchiveIo.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "core/notes/Windows1252.h"

namespace hw::cli {
namespace {

// Monikers and the description are Windows-1252 bytes as the egg stores them, whatever they
// hold: JSON gets them as the characters they stand for, the lines of text with every control
// character escaped.
std::string JsonText(std::string_view stored)
{
    return Text(FromWindows1252(stored));
}

std::string LineText(std::string_view stored)
{
    return FieldText(FromWindows1252(stored));
}

// "father" is null, and "genomes" is 1, when the egg holds no father genome; whether there is a
// father depends on the genome, not on the moniker.
void WriteEggJson(const Egg& egg, std::ostream& out)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("sex");
    json.value(EggSexName(egg.sex));
    json.key("picture");
    json.value(std::size_t{egg.picture});
    json.key("mother");
    json.value(JsonText(egg.motherMoniker));
    json.key("father");
    if (egg.father)
        json.value(JsonText(egg.fatherMoniker));
    else
        json.null();
    json.key("description");
    json.value(JsonText(egg.description));
    json.key("genomes");
    json.value(std::size_t{egg.father ? 2U : 1U});
    json.endObject();
    json.finish();
}

void PrintEgg(const Egg& egg, std::ostream& out)
{
    // Gives, for example, "V2, 100 genes". It dereferences the pointer, so it is called for the
    // father only when the egg holds one.
    auto genome = [](const std::unique_ptr<Genome>& parent) {
        return VersionName(parent->version()) + ", " + std::to_string(parent->geneCount()) +
               " genes";
    };
    // int{egg.picture} is needed because a std::uint8_t sent to an ostream is written as a
    // character, not as digits. A mother line reads, for example, "mother\t6KUC\tV2, 100 genes".
    out << "sex\t" << EggSexName(egg.sex) << '\n'
        << "picture\t" << int{egg.picture} << '\n'
        << "mother\t" << LineText(egg.motherMoniker) << '\t' << genome(egg.mother) << '\n'
        << "father\t"
        << (egg.father ? LineText(egg.fatherMoniker) + '\t' + genome(egg.father) : "none") << '\n'
        << "description\t" << LineText(egg.description) << '\n'
        << "genomes\t" << (egg.father ? 2 : 1) << '\n';
}

int RunEggInfo(const QStringList& arguments, Io& io)
{
    CommandLine line(EggInfoCommand().info,
                     {JsonOption(QStringLiteral("the egg's sex, picture, parents' monikers, "
                                                "description and number of genomes"))});
    // Exactly one positional argument, the egg file.
    if (auto done = line.parse(arguments, 1, 1, io))
        return *done;
    const auto egg = ReadEggFile(line.positional().at(0), io);
    if (!egg)
        return kExitError;
    if (line.isSet(QStringLiteral("json")))
        WriteEggJson(*egg, io.out);
    else
        PrintEgg(*egg, io.out);
    return kExitOk;
}

} // namespace

const Command& EggInfoCommand()
{
    static const Command command{
        {"egg-info", "[--json] FILE.egg", "Show what an egg holds.",
         "Prints the sex the egg hatches (random, male or female), its picture (0 to 16), the\n"
         "mother's moniker and genome (version and gene count), the father's, or \"none\" for an\n"
         "egg of one genome (a clone of the mother), the description and the number of genomes,\n"
         "one a line, the label and the value separated by a tab. The monikers and the\n"
         "description are Windows-1252 in the egg and printed as UTF-8, with line breaks, tabs,\n"
         "other control characters and backslashes escaped (\\n, \\t, \\x1B, \\\\), so that\n"
         "each stays on its line."},
        RunEggInfo};
    return command;
}

} // namespace hw::cli
