#pragma once

#include "genome/GeneRecord.h"
#include "genome/GenomeVersion.h"

#include <QString>

#include <string>
#include <string_view>

// Small conversions between the core's texts, Qt's strings and what the tool prints.
namespace hw::cli {

// A Qt string as UTF-8 for the output streams.
std::string Text(const QString& text);
QString FromText(std::string_view text);

// "V1" or "V2"; any other version as "version N".
std::string VersionName(GenomeVersion version);

// "gene 01 02 05 00 00 03 80\t01 biochemistry / 02 reactions / 05 ...": the gene header as the
// gene list shows it and the description line as the status bar shows it, joined by a tab.
std::string GeneSummary(GenomeVersion version, const GeneRecord& gene);

} // namespace hw::cli
