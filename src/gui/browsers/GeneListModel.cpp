#include "browsers/GeneListModel.h"

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

constexpr std::array<const char*, GeneListModel::ColumnCount> kTitles = {"status", "gene header",
                                                                         "gene data"};

const char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(QString& text, std::uint8_t value)
{
    text += QLatin1Char(kHexDigits[value >> 4]);
    text += QLatin1Char(kHexDigits[value & 0x0F]);
}

// Header bytes after the marker: type, sub type, sub type number, spare, active since, flags,
// and the mutation rate in V2.
std::size_t HeaderBytesShown(GenomeVersion version)
{
    return GeneHeaderSize(version) - kTypeByte;
}

} // namespace

QString GeneHeaderText(const GeneRecord& gene, GenomeVersion version)
{
    QString text;
    text.reserve(4 + 3 * static_cast<qsizetype>(HeaderBytesShown(version)));
    // A marker changed in the hex editor may hold bytes that are not letters.
    for (std::size_t i = kMarkerByte; i < kTypeByte; ++i) {
        const std::uint8_t byte = gene.header[i];
        text += QLatin1Char(byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.');
    }
    for (std::size_t i = kTypeByte; i < kTypeByte + HeaderBytesShown(version); ++i) {
        text += QLatin1Char(' ');
        AppendHex(text, gene.header[i]);
    }
    return text;
}

QString GeneDataText(const GeneRecord& gene)
{
    const std::size_t shown = std::min(gene.dataLength(), kShownDataBytes);
    QString text;
    text.reserve(3 * static_cast<qsizetype>(shown));
    for (std::size_t i = 0; i < shown; ++i) {
        AppendHex(text, gene.data[i]);
        text += QLatin1Char(' ');
    }
    return text;
}

int GeneListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int GeneListModel::widestText(int column) const
{
    int widest = 0;
    switch (column) {
    case StatusColumn:
        widest = 1;
        break;
    case HeaderColumn:
        widest = rowCount() > 0 ? 4 + 3 * static_cast<int>(HeaderBytesShown(version())) : 0;
        break;
    case DataColumn: {
        std::size_t longest = 0;
        for (const GeneRecord* gene : genes())
            longest = std::max(longest, gene->dataLength());
        widest = 3 * static_cast<int>(std::min(longest, kShownDataBytes));
        break;
    }
    default:
        return 0;
    }
    return std::max(widest, static_cast<int>(columnTitle(column).size()));
}

QString GeneListModel::cellText(const GeneRecord& gene, int, int column) const
{
    switch (column) {
    case StatusColumn:
        return QStringLiteral(" ");
    case HeaderColumn:
        return GeneHeaderText(gene, version());
    case DataColumn:
        return GeneDataText(gene);
    default:
        return {};
    }
}

QString GeneListModel::columnTitle(int column) const
{
    return QString::fromLatin1(kTitles[static_cast<std::size_t>(column)]);
}

} // namespace hw::gui
