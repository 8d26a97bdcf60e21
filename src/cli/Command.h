#pragma once

#include "cli/CliIo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

#include <optional>

// One subcommand: its name, what it takes, its help, and the function that runs it.
namespace hw::cli {

struct CommandInfo {
    const char* name;      // "list"
    const char* arguments; // "FILE", as the usage line shows them
    const char* summary;   // one line for the command overview
    const char* details;   // the rest of its --help text
};

// Runs the command on its arguments (those after the command's name); returns an ExitCode.
using CommandFunction = int (*)(const QStringList& arguments, Io& io);

struct Command {
    CommandInfo info;
    CommandFunction run;
};

// The arguments of one run of a command. --help is understood by every command.
class CommandLine {
public:
    explicit CommandLine(const CommandInfo& info, const QList<QCommandLineOption>& options = {});

    // Parses the arguments. Returns an exit code when the command has nothing more to do: the
    // help was shown, or the arguments were wrong (the message went to io.err).
    std::optional<int> parse(const QStringList& arguments, qsizetype minPositional,
                             qsizetype maxPositional, Io& io);

    QStringList positional() const { return m_parser.positionalArguments(); }
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    QStringList values(const QString& name) const { return m_parser.values(name); }

    // The command's --help text.
    QString helpText() const;

    // A usage error: the message and a hint at --help, on io.err; returns kExitError.
    int usageError(const QString& message, Io& io) const;

    // "--json, -h, --help": the options the command takes.
    QString optionList() const;

private:
    const CommandInfo& m_info;
    QList<QCommandLineOption> m_options;
    QCommandLineParser m_parser;
};

// The option -o/--output FILE that names the file a command writes ("-": standard output).
QCommandLineOption OutputOption();

// The file a writing command writes: the value of -o, or, for the commands that also take it as
// a positional argument, that argument at `alias`. Nothing, after a usage error, when neither or
// both are given.
std::optional<QString> OutputArgument(const CommandLine& line, Io& io,
                                      std::optional<qsizetype> alias = std::nullopt);

// A usage error when two of the inputs both name standard input ("-"), which can be read once.
bool ReadsStandardInputTwice(const CommandLine& line, const QStringList& inputs, Io& io);

// The option --json: one JSON document on standard output instead of lines of text.
QCommandLineOption JsonOption(const QString& form);

} // namespace hw::cli
