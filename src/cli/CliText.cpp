#include "CliText.h"

#include "catalogue/GeneCatalogue.h"
#include "catalogue/GeneText.h"
#include "files/FileNames.h"

namespace hw::cli {

std::string Text(const QString& text)
{
    // File names came in as bytes and go out as the same bytes; any other text is UTF-8.
    return EncodeFileName(text).toStdString();
}

QString FromText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string UnknownCommandText(const QString& name)
{
    return kToolPrefix + std::string("unknown command ") + Text(name) + "\n" +
           "Run 'helixwright-cli --help' for the list of commands.\n";
}

std::string UsageErrorText(std::string_view command, std::string_view arguments,
                           const QString& message)
{
    std::string text = "helixwright-cli ";
    text.append(command).append(": ").append(Text(message)).append("\n");
    text.append("Usage: helixwright-cli ").append(command).append(" ").append(arguments);
    text.append("\nRun 'helixwright-cli ").append(command).append(" --help' for more.\n");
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
