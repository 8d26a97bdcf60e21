/*
 * Implements names. With no argument it lists the name of every table. With one argument it finds
 * the table by name, ignoring case, and prints that table's labels for the version chosen by --v1
 * or --v2, with V2 as the default.
 */
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/VersionOptions.h"
#include "core/catalogue/NameTable.h"

namespace hw::cli {
namespace {

// A linear search: the first table whose name equals `name` ignoring case is returned, or nullptr
// when none does.
const NameTable* FindTableIgnoringCase(const QString& name)
{
    for (const NameTable* table : AllNameTables()) {
        if (FromText(table->name).compare(name, Qt::CaseInsensitive) == 0)
            return table;
    }
    return nullptr;
}

int RunNames(const QStringList& arguments, Io& io)
{
    CommandLine line(NamesCommand().info,
                     VersionOptions(QStringLiteral("The labels a V1 genome shows."),
                                    QStringLiteral("The labels a V2 genome shows (the default).")));
    if (auto done = line.parse(arguments, 0, 1, io))
        return *done;
    // The version is checked even when no table is named, so a bad version option fails in both
    // forms.
    const auto version = ChosenVersion(line, io, kGenomeV2);
    if (!version)
        return kExitError;

    if (line.positional().isEmpty()) {
        for (const NameTable* table : AllNameTables())
            io.out << table->name << '\n';
        return kExitOk;
    }
    const QString name = line.positional().at(0);
    const NameTable* table = FindTableIgnoringCase(name);
    if (table == nullptr) {
        // The whole message comes from NoNameTableText; no line break is added here.
        io.err << NoNameTableText(name);
        return kExitError;
    }
    // The labels depend on the chosen version and are printed one a line.
    for (const std::string& label : NameList(table, *version))
        io.out << label << '\n';
    return kExitOk;
}

} // namespace

const Command& NamesCommand()
{
    static const Command command{
        {"names", "[TABLE] [--v1|--v2]", "List the name tables, or the labels of one.",
         "Without TABLE, prints the names of the tables, one a line (ChemicalNames, ...).\n"
         "With TABLE (any case), prints its 256 labels in code order, one a line, exactly as a\n"
         "drop-down of a genome of that version shows them: \"63 adenosine triphosphate (ATP)\";\n"
         "codes without a label read \"%02X unknown\", e.g. \"FF unknown\"."},
        RunNames};
    return command;
}

} // namespace hw::cli
