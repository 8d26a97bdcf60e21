/*
 * Shared text helpers for what the commands print: names encoded back to their bytes, the escaped
 * form of text read from files, help wrapping, usage and error lines, and short gene and version
 * summaries.
 */
#include "cli/CliText.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/catalogue/GeneText.h"
#include "core/files/FileNames.h"
#include "core/text/PrintableText.h"

#include <QStringList>

namespace hw::cli {

std::string Text(const QString& text)
{
    // File names came in as bytes and go out as the same bytes; any other text is UTF-8.
    return EncodeFileName(text).toStdString();
}

std::string FieldText(const QString& text)
{
    // Escaped through PrintableText, for text read from files.
    return PrintableText(text).toStdString();
}

QString FromText(std::string_view text)
{
    // Bytes that are not valid UTF-8 become Qt's replacement characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string UnknownCommandText(const QString& name)
{
    return kToolPrefix + std::string("unknown command ") + Text(name) + "\n" +
           "Run 'helixwright-cli --help' for the list of commands.\n";
}

QString WrappedHelpText(const QString& text, qsizetype indent)
{
    QString wrapped;
    // The caller has already placed the first line at indent, so counting starts there and no
    // leading spaces are written.
    qsizetype column = indent;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word that starts a line never wraps, even when too long. A later word wraps when a
        // space and the word would end past kHelpWidth. Splitting on single spaces and skipping
        // empty parts collapses runs of spaces.
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            wrapped += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            wrapped += QLatin1Char(' ');
            ++column;
        }
        wrapped += word;
        column += word.size();
    }
    return wrapped;
}

std::string UsageLines(std::string_view command, std::string_view arguments)
{
    // " | " parts the forms of a command; a single "|" parts words within one form.
    constexpr std::string_view kFormBreak = " | ";
    std::string text;
    std::string_view lead = "Usage: ";
    // Each pass prints one form. Forms after the first start with seven spaces, the width of
    // "Usage: ", so they line up: "A | B" gives a "Usage:" line for A and an indented line for B.
    for (;;) {
        const std::size_t end = arguments.find(kFormBreak);
        text.append(lead).append("helixwright-cli ").append(command);
        if (!arguments.empty())
            text.append(" ").append(arguments.substr(0, end));
        text.append("\n");
        if (end == std::string_view::npos)
            return text;
        arguments.remove_prefix(end + kFormBreak.size());
        lead = "       ";
    }
}

std::string UsageErrorText(std::string_view command, std::string_view arguments,
                           const QString& message)
{
    std::string text = "helixwright-cli ";
    text.append(command).append(": ").append(Text(message)).append("\n");
    text.append(UsageLines(command, arguments));
    text.append("Run 'helixwright-cli ").append(command).append(" --help' for more.\n");
    return text;
}

std::string NoNameTableText(const QString& name)
{
    return "helixwright-cli names: no name table " + Text(name) +
           "; 'helixwright-cli names' lists them.\n";
}

std::string FailureText(const QString& fileName, std::string_view message, std::string_view detail)
{
    std::string text = Text(fileName);
    text.append(": ").append(message);
    // The detail, when given, follows in parentheses: "FILE: message (detail)".
    if (!detail.empty())
        text.append(" (").append(detail).append(")");
    return text;
}

std::string WillNotReadBackText(std::size_t number, std::string_view gene, std::string_view why)
{
    std::string text = "gene " + std::to_string(number) + " (";
    text.append(gene).append(") will not read back: ").append(why);
    return text;
}

std::string VersionName(GenomeVersion version)
{
    // A known version prints as V and its number; any other prints as "version" and the number.
    if (IsKnownGenomeVersion(version))
        return "V" + std::to_string(version);
    return "version " + std::to_string(version);
}

std::string GeneSummary(GenomeVersion version, const GeneRecord& gene)
{
    std::string summary = GeneHeaderText(version, gene);
    summary += '\t';
    summary += DescribeGeneLine(version, gene.type(), gene.subtype(), gene.id());
    return summary;
}

} // namespace hw::cli
