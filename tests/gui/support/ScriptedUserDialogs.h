#pragma once

#include "gui/platform/UserDialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// A stand-in for the message boxes and file dialogs: records every box the program shows, with
// its caption, text and icon, and answers questions and file choices from queues.
//
// A test cannot pass by a question nobody expected: a question or file choice that finds no
// answer queued fails the running test where it is asked (and is answered No, Cancel or no
// file so that the program goes on), and answers or files still queued when the double goes
// away at the end of the test fail it too.
namespace hw::gui::test {

struct ShownBox {
    enum Kind { Message, Question, OpenFile, SaveFile, Choice } kind = Message;
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    QuestionButtons buttons = QuestionButtons::YesNo;
    FileKind fileKind = FileKind::Genome;
    Answer defaultAnswer = Answer::Yes; // of a question: what Enter would answer
    QStringList items = {};             // of a choice from a list
};

class ScriptedUserDialogs : public UserDialogs {
public:
    ScriptedUserDialogs() : m_scope(*this) {}
    ~ScriptedUserDialogs() override;
    ScriptedUserDialogs(const ScriptedUserDialogs&) = delete;
    ScriptedUserDialogs& operator=(const ScriptedUserDialogs&) = delete;

    // What to answer next.
    ScriptedUserDialogs& answer(Answer answer);
    ScriptedUserDialogs& chooseFile(const QString& fileName); // empty: the user cancels
    ScriptedUserDialogs& chooseItem(int index);               // -1: the user cancels

    const QList<ShownBox>& shown() const { return m_shown; }
    // "caption: text" of every box, in order; file choices read "open file" / "save file".
    QStringList transcript() const;
    int beeps() const { return m_beeps; }
    // Each message box and question stays "open" that many milliseconds, running the event
    // loop as a real one does; 0 (the default) answers at once.
    void keepBoxesOpenFor(int milliseconds) { m_boxTime = milliseconds; }
    // Forgets the boxes shown and the beeps; queued answers and problems stay.
    void clear();

    // Answers and files queued but never asked for, and boxes that found no answer queued.
    bool allUsed() const { return m_answers.isEmpty() && m_files.isEmpty() && m_items.isEmpty(); }
    const QStringList& problems() const { return m_problems; }

    void message(QWidget* owner, const QString& caption, const QString& text,
                 MessageIcon icon) override;
    Answer ask(QWidget* owner, const QString& caption, const QString& text, QuestionButtons buttons,
               MessageIcon icon, Answer defaultAnswer) override;
    QString chooseFileToOpen(QWidget* owner, FileKind kind) override;
    QString chooseFileToSave(QWidget* owner, FileKind kind) override;
    // A choice from a list: recorded as "caption: text", the items in `ShownBox::items`.
    int chooseItem(QWidget* owner, const QString& caption, const QString& text,
                   const QStringList& items) override;
    void beep() override { ++m_beeps; }

private:
    QString nextFile(ShownBox::Kind kind, FileKind fileKind);
    // Records the problem and fails the running test function, if any.
    void problem(const QString& text);

    ScopedUserDialogs m_scope;
    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
    QQueue<int> m_items;
    QList<ShownBox> m_shown;
    QStringList m_problems;
    int m_beeps = 0;
    int m_boxTime = 0;
};

} // namespace hw::gui::test
