/*
 * Gives each row origin its words and its colour: a translated word for the window, the core's
 * English name for object names, and a colour for the strip and the swatches. Both lookup tables
 * are indexed by the origin's enum value, so their entries must stay in the enum's order and
 * number kRowOriginCount.
 */
#include "gui/comparison/ComparisonRows.h"

#include "core/comparison/GenomeComparison.h"
#include "core/comparison/ParentComparison.h"

#include <QCoreApplication>

#include <array>

namespace hw::gui {
namespace {

// Inherited genes in the colours of their parent, both parents' grey between them; what is not
// inherited in warm colours, so that mutations stand out of the strip.
constexpr std::array<QRgb, kRowOriginCount> kOriginColours = {
    qRgb(0xA8, 0xA8, 0xA8), // both
    qRgb(0xE0, 0x4C, 0x8C), // mother
    qRgb(0x3C, 0x78, 0xD8), // father
    qRgb(0xF0, 0xA0, 0x10), // mutated
    qRgb(0x8C, 0x3C, 0xC8), // duplicate
    qRgb(0x2C, 0xA8, 0x3C), // new
    qRgb(0x50, 0x50, 0x50), // missing
    qRgb(0xA8, 0xA8, 0xA8), // equal
    qRgb(0xF0, 0xA0, 0x10), // changed
    qRgb(0x2C, 0xA8, 0x3C), // only here
    qRgb(0x50, 0x50, 0x50), // only there
};

// The origins' words as RowOriginName gives them, marked for translation.
constexpr std::array<const char*, kRowOriginCount> kOriginTexts = {
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "both"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "mother"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "father"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "mutated"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "duplicate"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "new"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "missing"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "equal"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "changed"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "only here"),
    QT_TRANSLATE_NOOP("hw::gui::ComparisonRows", "only there"),
};

} // namespace

QString RowOriginText(RowOrigin origin)
{
    // at() throws on a value past the table instead of reading beyond it. The context string must
    // match the one given to QT_TRANSLATE_NOOP, or no translation is found and the English word
    // shows.
    return QCoreApplication::translate("hw::gui::ComparisonRows",
                                       kOriginTexts.at(static_cast<std::size_t>(origin)));
}

QString RowOriginName(RowOrigin origin)
{
    // Parent origins and differences take their names from the core's own naming functions;
    // Missing is spelled out here, as it has no case in either core enum.
    switch (origin) {
    case RowOrigin::Both:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::Both));
    case RowOrigin::Mother:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::Mother));
    case RowOrigin::Father:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::Father));
    case RowOrigin::Mutated:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::Mutated));
    case RowOrigin::Duplicate:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::Duplicate));
    case RowOrigin::New:
        return QString::fromLatin1(GeneOriginName(GeneOrigin::New));
    case RowOrigin::Missing:
        return QStringLiteral("missing");
    case RowOrigin::Equal:
        return QString::fromLatin1(GeneDifferenceName(GeneDifferenceKind::Equal));
    case RowOrigin::Changed:
        return QString::fromLatin1(GeneDifferenceName(GeneDifferenceKind::Changed));
    case RowOrigin::OnlyHere:
        return QString::fromLatin1(GeneDifferenceName(GeneDifferenceKind::OnlyHere));
    case RowOrigin::OnlyThere:
        return QString::fromLatin1(GeneDifferenceName(GeneDifferenceKind::OnlyThere));
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QRgb RowOriginColour(RowOrigin origin)
{
    // Indexed by enum value like the texts; several origins share a value, for example Both with
    // Equal and Mutated with Changed.
    return kOriginColours.at(static_cast<std::size_t>(origin));
}

} // namespace hw::gui
