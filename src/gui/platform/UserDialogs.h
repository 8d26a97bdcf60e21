#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Everything the program tells or asks the user in a message box or file dialog goes through one
// object, so that tests can replace it with a scripted double that records each text and answers
// from a queue.
namespace hw::gui {

enum class MessageIcon { Stop, Question, Information, Warning };

enum class Answer { Yes, No, Cancel, Ok };

enum class QuestionButtons { YesNo, YesNoCancel };

// What the user picks: genomes (".gen"), gene export files (".gex"), a folder of genomes (to
// open only), the pictures the brain map and biochemistry graph are exported as (".svg",
// ".png"), eggs (".egg") and gene notes (".gno"); the genomes of a creature's mother and father
// are genomes whose dialog says which parent. Opening a genome also offers creature exports
// (".exp") and eggs, whose genomes the editor reads.
enum class FileKind {
    Genome,
    GeneExport,
    GenomeFolder,
    MotherGenome,
    FatherGenome,
    ReferenceGenome,
    Picture,
    Egg,
    GeneNotes
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A message box with an OK button.
    virtual void message(QWidget* owner, const QString& caption, const QString& text,
                         MessageIcon icon) = 0;
    // A question with Yes/No or Yes/No/Cancel; closing the box counts as No or Cancel. Enter
    // gives `defaultAnswer`: No where Yes would risk the user's files.
    virtual Answer ask(QWidget* owner, const QString& caption, const QString& text,
                       QuestionButtons buttons, MessageIcon icon = MessageIcon::Question,
                       Answer defaultAnswer = Answer::Yes) = 0;
    // The file to open or to save to; empty when the user cancelled.
    virtual QString chooseFileToOpen(QWidget* owner, FileKind kind) = 0;
    virtual QString chooseFileToSave(QWidget* owner, FileKind kind) = 0;
    // One of `items`, chosen from a list; -1 when the user cancelled.
    virtual int chooseItem(QWidget* owner, const QString& caption, const QString& text,
                           const QStringList& items) = 0;
    // The system's default beep, for refused keys.
    virtual void beep() = 0;
};

// The dialogs in use: the real ones unless a test installed others.
UserDialogs& Dialogs();
// Installs `dialogs` (not owned) until the returned guard's lifetime ends; for tests.
class ScopedUserDialogs {
public:
    explicit ScopedUserDialogs(UserDialogs& dialogs);
    ~ScopedUserDialogs();
    ScopedUserDialogs(const ScopedUserDialogs&) = delete;
    ScopedUserDialogs& operator=(const ScopedUserDialogs&) = delete;

private:
    UserDialogs* m_previous;
};

// "Error" with the stop icon: how every failure is reported.
void ShowError(QWidget* owner, const QString& text);

// The file to save to, asking "Oops" with the kind's overwrite question ("The genome file exists,
// overwrite ?") when the file exists: Yes takes it, No asks for another file, Cancel (or
// cancelling the file dialog) gives an empty name.
QString ChooseFileToSaveOrOverwrite(QWidget* owner, FileKind kind);

} // namespace hw::gui
