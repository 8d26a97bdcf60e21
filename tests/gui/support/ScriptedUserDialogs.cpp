#include "ScriptedUserDialogs.h"

namespace hw::gui::test {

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
        default:
            lines << box.caption + QStringLiteral(": ") + box.text;
        }
    }
    return lines;
}

void ScriptedUserDialogs::clear()
{
    m_shown.clear();
    m_problems.clear();
    m_beeps = 0;
}

void ScriptedUserDialogs::message(QWidget*, const QString& caption, const QString& text,
                                  MessageIcon icon)
{
    m_shown.append(
        {ShownBox::Message, caption, text, icon, QuestionButtons::YesNo, FileKind::Genome});
}

Answer ScriptedUserDialogs::ask(QWidget*, const QString& caption, const QString& text,
                                QuestionButtons buttons, MessageIcon icon, Answer defaultAnswer)
{
    m_shown.append(
        {ShownBox::Question, caption, text, icon, buttons, FileKind::Genome, defaultAnswer});
    if (m_answers.isEmpty()) {
        m_problems << QStringLiteral("no answer queued for \"%1\"").arg(text);
        return buttons == QuestionButtons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    return m_answers.dequeue();
}

QString ScriptedUserDialogs::nextFile(ShownBox::Kind kind, FileKind fileKind)
{
    m_shown.append(
        {kind, QString(), QString(), MessageIcon::Information, QuestionButtons::YesNo, fileKind});
    if (m_files.isEmpty()) {
        m_problems << QStringLiteral("no file queued for a file dialog");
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
