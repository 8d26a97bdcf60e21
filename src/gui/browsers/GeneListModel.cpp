#include "browsers/GeneListModel.h"

#include "catalogue/GeneText.h"

#include <algorithm>
#include <array>

namespace hw::gui {
namespace {

constexpr std::array<const char*, GeneListModel::ColumnCount> kTitles = {"status", "gene header",
                                                                         "gene data"};

// Header bytes after the marker: type, sub type, sub type number, spare, active since, flags,
// and the mutation rate in V2.
std::size_t HeaderBytesShown(GenomeVersion version)
{
    return GeneHeaderSize(version) - kTypeByte;
}

} // namespace

QString GeneHeaderText(const GeneRecord& gene, GenomeVersion version)
{
    return QString::fromStdString(hw::GeneHeaderText(version, gene));
}

QString GeneDataText(const GeneRecord& gene)
{
    const std::size_t shown = std::min(gene.dataLength(), kShownDataBytes);
    QString text = QString::fromStdString(HexBytes(std::span(gene.data).first(shown)));
    if (shown != 0)
        text += QLatin1Char(' ');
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
