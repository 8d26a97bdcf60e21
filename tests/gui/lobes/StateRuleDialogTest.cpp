/*
 * Tests the state rule editor by calling EditStateRule on a byte rule and driving its drop-downs
 * from inside its modal loop with a ScopedModalDriver step, then checking what was shown, the
 * returned code and the bytes left in the rule. Run wraps one such call and collects the window
 * titles and problems the driver recorded. The data rows give a V1 rule eight tokens and a V2 rule
 * twelve. The tests expect 1 after OK, 2 after cancel and -1 when the editor refuses the rule
 * without opening.
 */
#include "gui/lobes/StateRuleDialog.h"

#include "LobeTestSupport.h"

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;

namespace {

using Rule = QList<int>;

// Each int is narrowed to a byte; every value the rows use lies between 0x00 and 0xFF, so nothing
// wraps.
Bytes ToBytes(const Rule& rule)
{
    return Bytes(rule.begin(), rule.end());
}

// Drop-downs are named token1, token2 and so on, so position counts from 1; a position past the
// last finds nothing and gives nullptr.
QComboBox* Token(QDialog& dialog, int position)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("token%1").arg(position));
}

// What the user sees of the drop-downs: each one's text, with "(off)" when it is disabled.
QStringList Shown(QDialog& dialog, int count)
{
    QStringList shown;
    for (int i = 1; i <= count; ++i) {
        QComboBox* token = Token(dialog, i);
        shown << token->currentText() + (token->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return shown;
}

// What one call of the editor left behind: its return code, plus the titles and problems the
// driver saw.
struct RuleRun {
    int result = 0;
    QStringList titles;
    QStringList problems;
};

// The step is queued before EditStateRule so that it runs while the dialog is modal; rule goes by
// reference, so the caller sees whatever the editor wrote back into it.
RuleRun Run(GenomeVersion version, Bytes& rule, ScopedModalDriver::Step step)
{
    ScopedModalDriver driver;
    driver.then(std::move(step));
    RuleRun run;
    run.result = EditStateRule(nullptr, QStringLiteral("D0 Gain every state rule"), version, rule);
    run.titles = driver.titles();
    run.problems = driver.problems();
    return run;
}

} // namespace

class StateRuleDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixed style, C locale and font keep the drop-down texts the same on every machine.
    void initTestCase() { UseFixedLook(); }

    // The drop-downs as the dialog opens: everything after the first <end> is <end> and off.
    void opensWithTheRule_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QStringList>("shown");

        const QString end = QStringLiteral("00 - <end>");
        const QString off = QStringLiteral("00 - <end> (off)");
        QTest::newRow("V1 state PLUS output")
            << 1 << Rule{0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0}
            << QStringList{"09 - state", "17 - PLUS", "0A - output", end, off, off, off, off};
        QTest::newRow("V1 code 1F is unknown")
            << 1 << Rule{0x1F, 0x00, 0, 0, 0, 0, 0, 0}
            << QStringList{"1F unknown", end, off, off, off, off, off, off};
        QTest::newRow("V2 code 1F is PLUS")
            << 2 << Rule{0x1F, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QStringList{"1F - PLUS", end, off, off, off, off, off, off, off, off, off, off};
        QTest::newRow("tokens after the first end show as end")
            << 1 << Rule{0x09, 0x00, 0x05, 0x06, 0, 0, 0, 0}
            << QStringList{"09 - state", end, off, off, off, off, off, off};
        QTest::newRow("an empty rule keeps the first drop-down")
            << 1 << Rule{0, 0, 0, 0, 0, 0, 0, 0}
            << QStringList{end, off, off, off, off, off, off, off};
        // With no <end> every drop-down stays enabled; 0x2A has no name under V2 and shows as
        // unknown.
        QTest::newRow("V2 twelve tokens, no end")
            << 2 << Rule{0x05, 0x1F, 0x19, 0x21, 0x28, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x2A}
            << QStringList{"05 - chemical 0", "1F - PLUS",  "19 - chemical 4", "21 - TIMES",
                           "28 - random",     "0B - thres", "0B - thres",      "0B - thres",
                           "0B - thres",      "0B - thres", "0B - thres",      "2A unknown"};
    }

    void opensWithTheRule()
    {
        QFETCH(int, version);
        QFETCH(Rule, rule);
        QFETCH(QStringList, shown);
        // Compared again after the run to show that cancelling writes nothing back.
        Bytes bytes = ToBytes(rule);
        QStringList seen;
        const RuleRun run = Run(static_cast<GenomeVersion>(version), bytes, [&](QDialog& dialog) {
            seen = Shown(dialog, static_cast<int>(rule.size()));
            // One drop-down per rule byte and no more: token9 must not exist for V1, token13 for
            // V2.
            QVERIFY(Token(dialog, static_cast<int>(rule.size()) + 1) == nullptr);
            // Every drop-down offers all 256 byte values, named or not.
            QCOMPARE(Token(dialog, 1)->count(), 256);
            dialog.reject();
        });
        QCOMPARE(seen, shown);
        QCOMPARE(run.titles, QStringList{"D0 Gain every state rule"});
        // Cancel gives 2.
        QCOMPARE(run.result, 2);
        QCOMPARE(bytes, ToBytes(rule));
    }

    // OK stores every drop-down, so that everything after the first <end> becomes 00.
    void okStoresTheSelections_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<Rule>("rule");
        // Position 0 makes the step choose nothing and only press OK.
        QTest::addColumn<int>("position"); // 0: no choice
        QTest::addColumn<int>("code");
        QTest::addColumn<Rule>("stored");

        QTest::newRow("end in drop-down 2 ends the rule there")
            << 1 << Rule{0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0} << 2 << 0x00
            << Rule{0x09, 0x00, 0, 0, 0, 0, 0, 0};
        QTest::newRow("a token in place of the end")
            << 1 << Rule{0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0} << 4 << 0x0B
            << Rule{0x09, 0x17, 0x0A, 0x0B, 0, 0, 0, 0};
        // Example: {09, 00, 05} is saved untouched by the user, yet the 05 after the end is stored
        // as 00.
        QTest::newRow("tokens after the end are dropped")
            << 1 << Rule{0x09, 0x00, 0x05, 0, 0, 0, 0, 0} << 0 << 0
            << Rule{0x09, 0x00, 0x00, 0, 0, 0, 0, 0};
        // 0xFF has no name but stands before the end, so OK stores it back unchanged.
        QTest::newRow("unknown codes survive") << 1 << Rule{0x1F, 0xFF, 0x00, 0, 0, 0, 0, 0} << 0
                                               << 0 << Rule{0x1F, 0xFF, 0x00, 0, 0, 0, 0, 0};
        QTest::newRow("V2 last token") << 2 << Rule{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 12
                                       << 0x28 << Rule{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x28};
        // An <end> in the first drop-down clears all twelve bytes.
        QTest::newRow("V2 end in the first drop-down")
            << 2 << Rule{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 1 << 0x00
            << Rule{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }

    void okStoresTheSelections()
    {
        QFETCH(int, version);
        QFETCH(Rule, rule);
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(Rule, stored);
        Bytes bytes = ToBytes(rule);
        const RuleRun run = Run(static_cast<GenomeVersion>(version), bytes, [&](QDialog& dialog) {
            if (position > 0)
                Choose(Token(dialog, position), code);
            dialog.accept();
        });
        QVERIFY(run.problems.isEmpty());
        // OK gives 1.
        QCOMPARE(run.result, 1);
        QCOMPARE(bytes, ToBytes(stored));
    }

    // The end rule runs again on every choice: an <end> closes what follows it, a token in
    // place of the <end> opens the next drop-down.
    void choicesMoveTheEnd()
    {
        Bytes bytes = ToBytes({0x09, 0x17, 0x0A, 0x00, 0, 0, 0, 0});
        QStringList afterToken;
        QStringList afterEnd;
        Run(kGenomeV1, bytes, [&](QDialog& dialog) {
            // 0x0B in place of the <end> at 4 turns drop-down 5 on as the new <end>; then an <end>
            // at 2 turns 3 to 8 off.
            Choose(Token(dialog, 4), 0x0B);
            afterToken = Shown(dialog, 8);
            Choose(Token(dialog, 2), 0x00);
            afterEnd = Shown(dialog, 8);
            dialog.reject();
        });
        const QString off = QStringLiteral("00 - <end> (off)");
        QCOMPARE(afterToken, (QStringList{"09 - state", "17 - PLUS", "0A - output", "0B - thres",
                                          "00 - <end>", off, off, off}));
        QCOMPARE(afterEnd, (QStringList{"09 - state", "00 - <end>", off, off, off, off, off, off}));
    }

    void cancelLeavesTheRule()
    {
        // The 0x05 after the end would be dropped by OK; cancel must keep even that byte.
        const Bytes before = ToBytes({0x09, 0x17, 0x0A, 0x00, 0x05, 0, 0, 0});
        Bytes bytes = before;
        const RuleRun run = Run(kGenomeV1, bytes, [](QDialog& dialog) {
            Choose(Token(dialog, 1), 0x05);
            Choose(Token(dialog, 2), 0x00);
            dialog.reject();
        });
        QCOMPARE(run.result, 2);
        QCOMPARE(bytes, before);
    }

    void refusesWhatItCannotEdit_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("length");
        // An unknown version is refused even with a full twelve-byte rule.
        QTest::newRow("version 3") << 3 << 12;
        // One byte short of each version's length is refused: V2 needs 12, V1 needs 8.
        QTest::newRow("V2 rule cut short") << 2 << 8;
        QTest::newRow("V1 rule cut short") << 1 << 7;
    }

    void refusesWhatItCannotEdit()
    {
        QFETCH(int, version);
        QFETCH(int, length);
        // Filled with 0x09 so that any byte written by the editor would show in the comparison.
        Bytes bytes(static_cast<std::size_t>(length), 0x09);
        const Bytes before = bytes;
        ScopedModalDriver driver;
        QCOMPARE(EditStateRule(nullptr, QStringLiteral("Neurone state rule"),
                               static_cast<GenomeVersion>(version), bytes),
                 -1);
        // No title recorded means no dialog opened at all.
        QVERIFY(driver.titles().isEmpty());
        QCOMPARE(bytes, before);
    }
};

QTEST_MAIN(StateRuleDialogTest)
#include "StateRuleDialogTest.moc"
