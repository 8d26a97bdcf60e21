#include "ScriptedUserDialogs.h"

#include <QtTest>

using namespace hw::gui;
using namespace hw::gui::test;

// The double itself: a question or file choice it has no answer for, and an answer nobody asked
// for, fail the test that runs it. Each failure here is expected, so the cases pass only when the
// double does fail them.
class ScriptedUserDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unexpectedQuestionFailsTheTest_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes / no") << int(QuestionButtons::YesNo) << int(Answer::No);
        QTest::newRow("yes / no / cancel")
            << int(QuestionButtons::YesNoCancel) << int(Answer::Cancel);
    }

    void unexpectedQuestionFailsTheTest()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        ScriptedUserDialogs dialogs;
        QEXPECT_FAIL("", "no answer is queued for the question", Continue);
        const Answer given =
            Dialogs().ask(nullptr, QStringLiteral("Caption"), QStringLiteral("Really?"),
                          static_cast<QuestionButtons>(buttons));
        // The program still goes on, as after the safest answer.
        QCOMPARE(given, static_cast<Answer>(answer));
        QCOMPARE(dialogs.problems(),
                 QStringList{QStringLiteral("no answer queued for \"Caption: Really?\"")});
    }

    void unexpectedFileChoiceFailsTheTest()
    {
        ScriptedUserDialogs dialogs;
        QEXPECT_FAIL("", "no file is queued for the dialog", Continue);
        const QString chosen = Dialogs().chooseFileToOpen(nullptr, FileKind::Genome);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(dialogs.problems().size(), 1);
    }

    void answersLeftOverFailTheTest()
    {
        {
            ScriptedUserDialogs dialogs;
            dialogs.answer(Answer::Yes).chooseFile(QStringLiteral("a.gen"));
            QCOMPARE(Dialogs().ask(nullptr, QStringLiteral("Caption"), QStringLiteral("Really?"),
                                   QuestionButtons::YesNo),
                     Answer::Yes);
            dialogs.answer(Answer::No);
            QEXPECT_FAIL("", "an answer and a file are still queued", Continue);
        } // the double goes away here
        QVERIFY(QTest::currentTestFailed() == false);
    }

    // What a test queues and uses is no problem at all.
    void usedAnswersPassQuietly()
    {
        ScriptedUserDialogs dialogs;
        dialogs.answer(Answer::Cancel).chooseFile(QString());
        QCOMPARE(Dialogs().ask(nullptr, QStringLiteral("Caption"), QStringLiteral("Really?"),
                               QuestionButtons::YesNoCancel),
                 Answer::Cancel);
        QVERIFY(Dialogs().chooseFileToSave(nullptr, FileKind::GeneExport).isEmpty());
        QVERIFY(dialogs.allUsed());
        QVERIFY(dialogs.problems().isEmpty());
    }
};

QTEST_MAIN(ScriptedUserDialogsTest)
#include "ScriptedUserDialogsTest.moc"
