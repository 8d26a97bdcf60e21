/*
 * Matches genes against a type with an optional subtype and id, prints a selector in hex, and
 * parses one from its text form.
 */
#include "cli/GeneSelector.h"

#include "core/catalogue/HexLabel.h"

#include <QRegularExpression>

namespace hw::cli {

bool GeneSelector::matches(const GeneRecord& gene) const
{
    // An absent subtype or id matches any value, so the selector "1" matches every gene of type 1.
    return gene.type() == type && (!subtype || gene.subtype() == *subtype) &&
           (!id || gene.id() == *id);
}

std::string GeneSelector::text() const
{
    std::string text = HexByte(type);
    if (subtype)
        text += '/' + HexByte(*subtype);
    if (id)
        text += '/' + HexByte(*id);
    return text;
}

std::optional<GeneSelector> ParseGeneSelector(const QString& text)
{
    // Each part has one or two hex digits, so every value fits a byte. An id can only follow a
    // subtype.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9A-Fa-f]{1,2})(?:/([0-9A-Fa-f]{1,2})(?:/([0-9A-Fa-f]{1,2}))?)?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&](int group) -> std::optional<std::uint8_t> {
        if (!match.hasCaptured(group))
            return std::nullopt;
        return static_cast<std::uint8_t>(match.captured(group).toUInt(nullptr, 16));
    };
    // The pattern requires group 1, so number(1) always holds a value here.
    return GeneSelector{*number(1), number(2), number(3)};
}

} // namespace hw::cli
