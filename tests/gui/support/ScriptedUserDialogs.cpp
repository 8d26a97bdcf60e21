/*
 * Implements the scripted dialog double. Each message, question, choice or file call appends a
 * ShownBox to m_shown. Questions, choices and files then take their answer from their own queue
 * (m_answers, m_items, m_files). A call that finds its queue empty reports a problem and returns a
 * fallback so the program goes on. The queueing setters return the double so calls chain, and the
 * destructor reports any queue not yet drained.
 */
#include "ScriptedUserDialogs.h"

#include <QTest>

namespace hw::gui::test {

// Leftovers are checked only inside a running test function that has not failed yet; outside
// tests, or after an earlier failure, they pass silently.
ScriptedUserDialogs::~ScriptedUserDialogs()
{
    // A test that failed already may have stopped before it used its answers.
    if (QTest::currentTestFunction() == nullptr || QTest::currentTestFailed())
        return;
    // One phrase per non-empty queue, joined with "; ", e.g. one answer and file "a.gen" left give
    // "1 answer(s) queued but never asked for; file(s) queued but never chosen: \"a.gen\"".
    QStringList unused;
    if (!m_answers.isEmpty())
        unused << QStringLiteral("%1 answer(s) queued but never asked for").arg(m_answers.size());
    if (!m_items.isEmpty())
        unused << QStringLiteral("%1 choice(s) queued but never asked for").arg(m_items.size());
    if (!m_files.isEmpty())
        unused
            << QStringLiteral("file(s) queued but never chosen: \"%1\"")
                   .arg(QStringList(m_files.begin(), m_files.end()).join(QStringLiteral("\", \"")));
    if (!unused.isEmpty())
        problem(unused.join(QStringLiteral("; ")));
}

void ScriptedUserDialogs::problem(const QString& text)
{
    m_problems << text;
    // With no test function running, the problem is only recorded, so problems() still shows it.
    if (QTest::currentTestFunction() != nullptr)
        QTest::qFail(qPrintable(QStringLiteral("scripted dialogs: ") + text), __FILE__, __LINE__);
}

ScriptedUserDialogs& ScriptedUserDialogs::answer(Answer answer)
{
    m_answers.enqueue(answer);
    return *this;
}

ScriptedUserDialogs& ScriptedUserDialogs::chooseFile(const QString& fileName)
{
    m_files.enqueue(fileName);
    return *this;
}

ScriptedUserDialogs& ScriptedUserDialogs::chooseItem(int index)
{
    m_items.enqueue(index);
    return *this;
}

int ScriptedUserDialogs::chooseItem(QWidget*, const QString& caption, const QString& text,
                                    const QStringList& items)
{
    ShownBox box{ShownBox::Choice, caption, text, MessageIcon::Question};
    box.items = items;
    m_shown.append(box);
    // An empty queue yields -1, the same value a queued cancel gives.
    if (m_items.isEmpty()) {
        problem(QStringLiteral("no choice queued for \"%1: %2\"").arg(caption, text));
        return -1;
    }
    return m_items.dequeue();
}

QStringList ScriptedUserDialogs::transcript() const
{
    QStringList lines;
    for (const ShownBox& box : m_shown) {
        switch (box.kind) {
        case ShownBox::OpenFile:
            lines << QStringLiteral("open file");
            break;
        case ShownBox::SaveFile:
            lines << QStringLiteral("save file");
            break;
        // Message, Question and Choice boxes all read "caption: text".
        default:
            lines << box.caption + QStringLiteral(": ") + box.text;
        }
    }
    return lines;
}

// Queues and m_problems are left as they are, so a later check still sees them.
void ScriptedUserDialogs::clear()
{
    m_shown.clear();
    m_beeps = 0;
}

void ScriptedUserDialogs::message(QWidget*, const QString& caption, const QString& text,
                                  MessageIcon icon)
{
    // A message has no buttons or file, so those fields take fixed values.
    m_shown.append(
        {ShownBox::Message, caption, text, icon, QuestionButtons::YesNo, FileKind::Genome});
    // A real box runs the event loop while it is open: whatever was waiting (a file watch's
    // report, a queued call) happens before the program goes on.
    if (m_boxTime > 0)
        QTest::qWait(m_boxTime);
}

Answer ScriptedUserDialogs::ask(QWidget*, const QString& caption, const QString& text,
                                QuestionButtons buttons, MessageIcon icon, Answer defaultAnswer)
{
    m_shown.append(
        {ShownBox::Question, caption, text, icon, buttons, FileKind::Genome, defaultAnswer});
    if (m_boxTime > 0)
        QTest::qWait(m_boxTime);
    if (m_answers.isEmpty()) {
        problem(QStringLiteral("no answer queued for \"%1: %2\"").arg(caption, text));
        // Fallback is Cancel when the question offers it, otherwise No.
        return buttons == QuestionButtons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    return m_answers.dequeue();
}

QString ScriptedUserDialogs::nextFile(ShownBox::Kind kind, FileKind fileKind)
{
    // File dialogs record no caption or text; transcript() shows them by kind only.
    m_shown.append(
        {kind, QString(), QString(), MessageIcon::Information, QuestionButtons::YesNo, fileKind});
    if (m_files.isEmpty()) {
        problem(QStringLiteral("no file queued for a file dialog"));
        return {};
    }
    return m_files.dequeue();
}

QString ScriptedUserDialogs::chooseFileToOpen(QWidget*, FileKind kind)
{
    return nextFile(ShownBox::OpenFile, kind);
}

QString ScriptedUserDialogs::chooseFileToSave(QWidget*, FileKind kind)
{
    return nextFile(ShownBox::SaveFile, kind);
}

} // namespace hw::gui::test
