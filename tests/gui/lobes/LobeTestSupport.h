#pragma once

#include "../editors/EditorTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

// Lobe genes of both versions and ways to drive the lobe sheet in tests.
namespace hw::gui::test {

using hw::test::Bytes;

// Where a lobe gene keeps the fields the tests touch, as the gene's documentation gives them.
struct LobeOffsets {
    std::size_t winner;
    std::size_t d0Growth;
    std::size_t d0Dynamics;
    std::size_t d1Growth;
    std::size_t d1Dynamics;
    std::size_t rule; // rule length
    std::size_t length;
};
inline const LobeOffsets& OffsetsOf(GenomeVersion version)
{
    static const LobeOffsets v1{17, 18, 28, 65, 75, 8, 112};
    static const LobeOffsets v2{21, 22, 32, 109, 119, 12, 196};
    return version == kGenomeV2 ? v2 : v1;
}

// A lobe's data as a genome would hold it. Every byte that is not a rule token or a choice has
// a value of its own, so that a byte written to the wrong place shows.
inline Bytes LobeData(GenomeVersion version)
{
    const LobeOffsets& at = OffsetsOf(version);
    Bytes data(at.length);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(0x40 + i);
    const auto put = [&data](std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    const auto rule = [&](std::size_t offset, std::initializer_list<std::uint8_t> tokens) {
        std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(offset), at.rule, 0);
        put(offset, tokens);
    };
    put(0, {0x10, 0x08, 0x08, 0x06, 1}); // X, Y, Width, Height, copied to perception
    rule(9, {0x09, 0x17, 0x0A, 0x00});   // state:PLUS:output (V1)
    data[at.winner] = 1;
    for (std::size_t growth : {at.d0Growth, at.d1Growth}) {
        put(growth, {0x03, 0x01, 0x08, 0x01}); // source, min, max, spread
        data[growth + 9] = 1;                  // migration
    }
    for (std::size_t dynamics : {at.d0Dynamics, at.d1Dynamics}) {
        const std::size_t r = at.rule;
        rule(dynamics + 4, {0x0A, 0x00});               // gain every
        rule(dynamics + 5 + r, {0x10, 0x0B, 0x00});     // loose every
        rule(dynamics + 5 + 2 * r, {0x05, 0x00});       // susceptibility
        rule(dynamics + 5 + 3 * r, {0x06, 0x12, 0x00}); // reinforcement
        if (version == kGenomeV2) {
            rule(dynamics + 5 + 4 * r, {0x13, 0x00}); // forward
            rule(dynamics + 5 + 5 * r, {0x14, 0x00}); // backward
        }
    }
    return data;
}

// A lobe gene (00 brain / 00 lobes, id 01 perception) with the given data.
inline std::unique_ptr<GeneRecord> LobeGene(GenomeVersion version, Bytes data)
{
    const std::uint8_t mutationRate = version == kGenomeV2 ? 0x80 : 0;
    return hw::test::MakeGene({0, 0, 1, std::move(data), 3, 0x0D, mutationRate});
}
inline std::unique_ptr<GeneRecord> LobeGene(GenomeVersion version)
{
    return LobeGene(version, LobeData(version));
}

inline QTabWidget* Tabs(QDialog& sheet)
{
    return sheet.findChild<QTabWidget*>(QStringLiteral("pages"));
}

// Brings a page to the front, as a click on its tab does; returns the page.
inline QWidget* ShowPage(QDialog& sheet, const QString& title)
{
    QTabWidget* tabs = Tabs(sheet);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title) {
            tabs->setCurrentIndex(i);
            return tabs->widget(i);
        }
    }
    return nullptr;
}

// A control on one page.
template <class Widget> Widget* On(QDialog& sheet, const QString& page, const QString& name)
{
    QWidget* pageWidget = sheet.findChild<QWidget*>(page);
    return pageWidget != nullptr ? pageWidget->findChild<Widget*>(name) : nullptr;
}

// Picks an entry of a drop-down as the user does: the entry becomes current and the drop-down
// reports the choice.
inline void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Screens and screenshots look the same on every machine.
inline void UseFixedLook()
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QLocale::setDefault(QLocale::c());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);
}

} // namespace hw::gui::test

// Bytes in failure messages, as hex.
template <> inline char* QTest::toString(const std::vector<std::uint8_t>& bytes)
{
    return QTest::toString(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
            .toHex(' '));
}
