/*
 * Dispatches the command line. RunCli handles the empty, help and version forms itself. Otherwise
 * it finds the named command in AllCommands and runs it on the remaining arguments. Help, version
 * and command runs end in FinishOutput, except a command that runs out of memory, so a failed
 * output stream turns a command's own status into an error. OverviewText builds the general help
 * from the same command table, in the table's order.
 */
#include "cli/Cli.h"

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/files/FileMessages.h"

#include <algorithm>
#include <array>
#include <new>

namespace hw::cli {
namespace {

const Command* FindCommand(const QString& name)
{
    // A linear search by exact name, where the first match wins and an unknown name gives nullptr.
    const auto commands = AllCommands();
    const auto found = std::find_if(commands.begin(), commands.end(), [&](const Command* command) {
        return name == QLatin1String(command->info.name);
    });
    return found == commands.end() ? nullptr : *found;
}

int UnknownCommand(const QString& name, Io& io)
{
    io.err << UnknownCommandText(name);
    return kExitError;
}

} // namespace

int FinishOutput(int code, Io& io)
{
    io.out.flush();
    // Flushing first makes a failed write of buffered output show in the stream's state. A failure
    // replaces whatever status the command returned.
    if (!io.out) {
        io.err << kToolPrefix << msg::kCouldNotWriteOutput << '\n';
        return kExitError;
    }
    return code;
}

std::span<const Command* const> AllCommands()
{
    // Built on the first call from each command's own accessor. Its order is the order of the
    // overview's command list.
    static const std::array<const Command*, 26> commands = {
        &ListCommand(),   &InfoCommand(),      &CheckCommand(),   &DiffCommand(),
        &OrgansCommand(), &ChemicalsCommand(), &ParentsCommand(), &PatchCommand(),
        &FamilyCommand(), &NamesCommand(),     &CopyCommand(),    &ExportCommand(),
        &ImportCommand(), &SetCommand(),       &SearchCommand(),  &InjectCommand(),
        &DumpCommand(),   &BuildCommand(),     &NotesCommand(),   &SampleCommand(),
        &RenderCommand(), &ExtractCommand(),   &ReplaceCommand(), &EggInfoCommand(),
        &EggCommand(),    &RepairCommand(),
    };
    return commands;
}

std::string OverviewText()
{
    std::string text =
        "Usage: helixwright-cli COMMAND [ARGUMENTS]\n"
        "\n"
        "Lists, checks, compares, converts and changes the genome files of Vivacules (\".gen\",\n"
        "V1 and V2) and gene export files (\".gex\"), with the same library as the Helixwright\n"
        "editor; and the genomes inside exported creatures (\".exp\") and eggs (\".egg\").\n"
        "\n"
        "Commands:\n";
    // Each summary starts at one column, wrapped under itself; a usage too long to leave two
    // spaces before that column takes a line of its own. (help2man reads both forms as a command
    // and its description.)
    constexpr qsizetype kSummaryColumn = 32;
    for (const Command* command : AllCommands()) {
        std::string usage = std::string("  ") + command->info.name;
        // A command without arguments gets no trailing space.
        if (*command->info.arguments != '\0')
            usage += std::string(" ") + command->info.arguments;
        // A usage that leaves fewer than two spaces before column 32 goes on its own line. "
        // chemicals [--json] FILE" is 25 characters, so it is padded with 7 spaces. Check's longer
        // usage breaks, and its summary starts on the next line after 32 spaces.
        const bool ownLine = static_cast<qsizetype>(usage.size()) + 2 > kSummaryColumn;
        text += usage + (ownLine ? '\n' + std::string(kSummaryColumn, ' ')
                                 : std::string(kSummaryColumn - usage.size(), ' '));
        // The summary wraps, with its continuation lines indented to the same column.
        text += Text(WrappedHelpText(QString::fromLatin1(command->info.summary), kSummaryColumn)) +
                '\n';
    }
    // HW_DOC_DIR is joined to the adjacent string literals, so the folder is fixed when the tool
    // is built.
    text += "\n"
            "Every command that writes a genome takes -o FILE. \"-\" as an input reads standard\n"
            "input, and -o - writes standard output, so that commands can be joined by pipes:\n"
            "  helixwright-cli dump a.gen | jq ... | helixwright-cli build - -o - > b.gen\n"
            "When the genome goes to standard output, what a command would print besides goes to\n"
            "standard error. list, info, check, diff, organs, chemicals, parents, patch and\n"
            "family and egg-info print one JSON document with --json.\n"
            "\n"
            "Genes are numbered from 1 in file order. Gene types, sub types, sub type numbers and\n"
            "all other bytes are written as two upper-case hex digits, as the editor shows them.\n"
            "Files are replaced only once they have been written completely, keeping their owner,\n"
            "group and mode; a pipe or device is written in place, never replaced. Pipes are read\n"
            "to their end. A file that cannot be read or written is reported on standard error as\n"
            "\"FILE: message\" with the editor's message (\"illegal file format.\"), a failed\n"
            "write also with why. Output that cannot be written (/dev/full) is an error; a closed\n"
            "pipe ends the tool by SIGPIPE, as it ends other tools. Text read from a file (an\n"
            "egg's description, a moniker, a file name found in a folder) is printed with its\n"
            "control characters and backslashes escaped (\\n, \\t, \\x1B, \\\\); JSON output is\n"
            "always UTF-8.\n"
            "\n"
            "Exit status:\n"
            "  0  done, nothing to report\n"
            "  1  findings: check found problems, diff found differences, search did not find\n"
            "     every gene, patch left conflicts, family found files it could not read or\n"
            "     monikers repeated, or a written file would not read back as written\n"
            "  2  error: wrong arguments, a file that cannot be read or written, a refused merge\n"
            "\n"
            "Options:\n"
            "  -h, --help   Show this help; 'helixwright-cli help COMMAND' or\n"
            "               'helixwright-cli COMMAND --help' shows a command's.\n"
            "  --version    Show the version.\n"
            "\n"
            "Documentation:\n"
            "  " HW_DOC_DIR "/README.md\n"
            "  " HW_DOC_DIR "/cli-json.md      the JSON of --json\n"
            "  " HW_DOC_DIR "/genome-json.md   the JSON of dump and build\n";
    return text;
}

int RunCli(const QStringList& arguments, Io& io)
{
    // With no arguments, the overview goes to io.err and the exit status is 2.
    if (arguments.isEmpty()) {
        io.err << OverviewText();
        return kExitError;
    }
    const QString& first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        // "help COMMAND" runs that command with only --help, so its own parser prints its help;
        // arguments after that name are ignored.
        if (arguments.size() > 1) {
            const Command* command = FindCommand(arguments.at(1));
            if (command == nullptr)
                return UnknownCommand(arguments.at(1), io);
            return FinishOutput(command->run({QStringLiteral("--help")}, io), io);
        }
        io.out << OverviewText();
        return FinishOutput(kExitOk, io);
    }
    // --version is recognised only as the first argument; after a command name it is passed to
    // that command.
    if (first == QLatin1String("--version")) {
        io.out << "helixwright-cli " << HW_VERSION << '\n';
        return FinishOutput(kExitOk, io);
    }
    const Command* command = FindCommand(first);
    if (command == nullptr)
        return UnknownCommand(first, io);
    int code = kExitError;
    try {
        code = command->run(arguments.mid(1), io);
    } catch (const std::bad_alloc&) {
        io.out.flush();
        io.err << kToolPrefix << msg::kOutOfMemory << '\n';
        return kExitError;
    }
    return FinishOutput(code, io);
}

} // namespace hw::cli
