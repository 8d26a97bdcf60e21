/*
 * Wraps QCommandLineParser for every subcommand and turns its results into help text or usage
 * errors on io.err. A command builds a CommandLine with its own options, calls parse with the
 * fewest and most positional arguments it takes, then reads positional(), isSet() and value().
 * OutputArgument and ReadsStandardInputTwice check the parsed arguments further and report through
 * the same usageError. Both the help table and the option list write one-letter names with "-" and
 * longer ones with "--".
 */
#include "cli/CliText.h"
#include "cli/Command.h"

namespace hw::cli {
namespace {

// A function-local static, built once, so that parse asks isSet of the very option the constructor
// appended.
const QCommandLineOption& HelpOption()
{
    static const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help."));
    return help;
}

// "-o, --output <FILE>"
QString OptionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    // Options that take no value, such as --json or -h/--help, get no "<...>" after their names.
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

} // namespace

// m_info is kept as a reference, so the CommandInfo must outlive the CommandLine; the commands
// pass the info of their static Command. Help is appended after the command's own options, so it
// is listed last in the help and in optionList.
CommandLine::CommandLine(const CommandInfo& info, const QList<QCommandLineOption>& options)
    : m_info(info), m_options(options)
{
    m_options.append(HelpOption());
    // A single-dash word is read as several one-letter options: "-ho" is -h then -o.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.addOptions(m_options);
}

// Order matters: a parse error is reported first, then --help is answered before the positional
// count is checked. So "copy --help" prints the help and returns kExitOk even though copy needs at
// least one argument.
std::optional<int> CommandLine::parse(const QStringList& arguments, qsizetype minPositional,
                                      qsizetype maxPositional, Io& io)
{
    // The parser expects the program's name first.
    if (!m_parser.parse(QStringList{QString::fromLatin1(m_info.name)} + arguments)) {
        // The parser's own error text, then, for example, " The options of copy are: -o, --output,
        // -h, --help."
        return usageError(m_parser.errorText() +
                              QString::fromLatin1(kOptionsAre)
                                  .arg(QString::fromLatin1(m_info.name), optionList()),
                          io);
    }
    if (m_parser.isSet(HelpOption())) {
        io.out << Text(helpText());
        return kExitOk;
    }
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < minPositional)
        return usageError(QString::fromLatin1(kMissingArguments), io);
    // The first argument past the limit is named: with maxPositional 2 and three given, the one at
    // index 2.
    if (count > maxPositional)
        return usageError(QString::fromLatin1(kUnexpectedArgument)
                              .arg(m_parser.positionalArguments().at(maxPositional)),
                          io);
    // Nothing returned means the caller goes on to run the command.
    return std::nullopt;
}

// The help text is the usage lines, the summary, the details as a paragraph when there are any,
// then an Options table. The names are padded to the widest entry, with two spaces before and
// after. With "-o, --output <FILE>" (19 characters) as the widest, descriptions start at column
// 23, which is also the indent WrappedHelpText gives their later lines.
QString CommandLine::helpText() const
{
    QString text = FromText(UsageLines(m_info.name, m_info.arguments));
    text += QLatin1Char('\n') + QString::fromLatin1(m_info.summary) + QLatin1Char('\n');
    // An empty details string adds no paragraph; details itself is dereferenced, so it must not be
    // null.
    if (*m_info.details != '\0')
        text += QLatin1Char('\n') + QString::fromLatin1(m_info.details) + QLatin1Char('\n');

    text += QStringLiteral("\nOptions:\n");
    qsizetype width = 0;
    for (const auto& option : m_options)
        width = std::max(width, OptionNames(option).size());
    for (const auto& option : m_options) {
        text += QStringLiteral("  %1  ").arg(OptionNames(option).leftJustified(width));
        text += WrappedHelpText(option.description(), width + 4) + QLatin1Char('\n');
    }
    return text;
}

// Unlike OptionNames, no value names: "-o, --output, -h, --help".
QString CommandLine::optionList() const
{
    QStringList names;
    for (const auto& option : m_options) {
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return names.join(QStringLiteral(", "));
}

// Always returns kExitError, so that callers can return its result directly.
int CommandLine::usageError(const QString& message, Io& io) const
{
    io.err << UsageErrorText(m_info.name, m_info.arguments, message);
    return kExitError;
}

QCommandLineOption OutputOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The file to write; - writes standard output."),
                              QStringLiteral("FILE"));
}

// Four cases: both -o and a positional argument at alias are given (error), only the positional
// (it is the file), neither (error), or only -o (its value). For "copy IN OUT" with alias 1, there
// are 2 positional arguments, which is more than 1, so OUT is taken. Without alias, only -o can
// name the file.
std::optional<QString> OutputArgument(const CommandLine& line, Io& io,
                                      std::optional<qsizetype> alias)
{
    const bool option = line.isSet(QStringLiteral("output"));
    const bool positional = alias && line.positional().size() > *alias;
    if (option && positional) {
        line.usageError(
            QString::fromLatin1(kOutputGivenTwice)
                .arg(line.value(QStringLiteral("output")), line.positional().at(*alias)),
            io);
        return std::nullopt;
    }
    if (positional)
        return line.positional().at(*alias);
    if (!option) {
        line.usageError(QString::fromLatin1(kOutputMissing), io);
        return std::nullopt;
    }
    return line.value(QStringLiteral("output"));
}

bool ReadsStandardInputTwice(const CommandLine& line, const QStringList& inputs, Io& io)
{
    // Only exact "-" entries count; a single one is allowed.
    if (inputs.count(QStringLiteral("-")) < 2)
        return false;
    line.usageError(QString::fromLatin1(kStandardInputTwice), io);
    return true;
}

QCommandLineOption JsonOption(const QString& form)
{
    // HW_DOC_DIR must expand to a string literal, as QStringLiteral takes only literals.
    return QCommandLineOption(
        QStringLiteral("json"),
        QStringLiteral("Print one JSON document instead: %1 (see %2/cli-json.md).")
            .arg(form, QStringLiteral(HW_DOC_DIR)));
}

} // namespace hw::cli
