/*
 * Checks that every typed sample editor fits a laptop screen with no label cropped, and can save a
 * picture of each editor. Style, font and locale are fixed once in initTestCase, before any row
 * runs, so the measured sizes do not depend on the machine's defaults. The data function adds one
 * row per sample gene. Each row opens that gene's editor through RunEdit. The step sizes and
 * measures the dialog, then presses OK, and the checks run on what the step recorded.
 */
#include "EditorTestSupport.h"
#include "SampleGenes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStyleFactory>
#include <QtTest>

using namespace hw;
using namespace hw::gui;
using namespace hw::gui::test;

namespace {

// What is left of a 1366 by 768 laptop screen once a task bar and the window frame are drawn.
constexpr int kScreenWidth = 1366;
// 768 - 40 - 30 leaves 698 pixels for the dialog's height.
constexpr int kUsableHeight = 768 - 40 - 30;

} // namespace

// Every typed editor fits a laptop screen. With HW_SCREENSHOT_DIR set, each editor is also saved
// there as a picture, for the documentation.
class EditorLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fusion is applied only if the style factory can create it; otherwise the platform style
        // stays.
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        QLocale::setDefault(QLocale::c());
    }

    void editorFitsALaptopScreen_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("kind");
        // Each row carries the version as an int and the kind name, and Sample() looks the gene up
        // again from these two values.
        for (const SampleGene& sample : SampleGenes())
            QTest::newRow(qPrintable(SampleRowName(sample)))
                << static_cast<int>(sample.version) << sample.name;
    }

    void editorFitsALaptopScreen()
    {
        QFETCH(int, version);
        QFETCH(QString, kind);
        ScriptedUserDialogs dialogs;
        const SampleGene sample = Sample(kind, static_cast<GenomeVersion>(version));
        Genome genome(sample.version);
        auto gene = hw::test::MakeGene(sample.spec);
        QSize size;
        QStringList clipped;
        const EditRun run = RunEdit(
            genome, *gene, true, {ThenOk([&](QDialog& dialog) {
                // adjustSize shrinks or grows the dialog to its contents, so the size read here is
                // the natural one and not a leftover default.
                dialog.adjustSize();
                size = dialog.size();
                // Every caption shows whole: no label is narrower than its text.
                for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                    // Hidden labels are skipped, because a label that is not shown cannot be
                    // cropped.
                    if (label->isVisible() && label->width() < label->minimumSizeHint().width())
                        clipped << label->text();
                }
                const QString folder = qEnvironmentVariable("HW_SCREENSHOT_DIR");
                if (!folder.isEmpty()) {
                    QDir().mkpath(folder);
                    QString file =
                        SampleRowName(sample).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
                    // If the save fails, QVERIFY leaves only the lambda; ThenOk still presses OK
                    // afterwards.
                    QVERIFY(
                        dialog.grab().save(QDir(folder).filePath(file + QStringLiteral(".png"))));
                }
            })});
        // An empty problem list means the single step was used and no dialog was left open.
        QVERIFY(run.problems.isEmpty());
        QVERIFY2(size.width() <= kScreenWidth, qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() <= kUsableHeight, qPrintable(QString::number(size.height())));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(EditorLayoutTest)
#include "EditorLayoutTest.moc"
