#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

namespace hw::test {

// The texts of an SVG's text elements.
inline QStringList SvgTexts(const QByteArray& svg)
{
    QStringList texts;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    auto matches = text.globalMatch(QString::fromUtf8(svg));
    while (matches.hasNext())
        texts << matches.next().captured(1).trimmed();
    return texts;
}

} // namespace hw::test
