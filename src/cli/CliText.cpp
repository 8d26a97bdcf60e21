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

std::string VersionName(GenomeVersion version)
{
    if (IsKnownGenomeVersion(version))
        return "V" + std::to_string(version);
    return "version " + std::to_string(version);
}

std::string GeneSummary(GenomeVersion version, const GeneRecord& gene)
{
    return GeneHeaderText(version, gene) + '\t' +
           DescribeGeneLine(version, gene.type(), gene.subtype(), gene.id());
}

} // namespace hw::cli
