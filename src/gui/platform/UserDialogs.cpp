#include "platform/UserDialogs.h"

#include "platform/QtUserDialogs.h"
#include "platform/UiTexts.h"

#include <QFileInfo>

namespace hw::gui {
namespace {

UserDialogs*& Current()
{
    static QtUserDialogs real;
    static UserDialogs* current = &real;
    return current;
}

} // namespace

UserDialogs& Dialogs()
{
    return *Current();
}

ScopedUserDialogs::ScopedUserDialogs(UserDialogs& dialogs) : m_previous(Current())
{
    Current() = &dialogs;
}

ScopedUserDialogs::~ScopedUserDialogs()
{
    Current() = m_previous;
}

void ShowError(QWidget* owner, const QString& text)
{
    Dialogs().message(owner, QString::fromLatin1(kErrorCaption), text, MessageIcon::Stop);
}

QString ChooseFileToSaveOrOverwrite(QWidget* owner, FileKind kind)
{
    const QString question =
        kind == FileKind::Genome      ? QString::fromLatin1(kGenomeFileExistsQuestion)
        : kind == FileKind::Picture   ? QString::fromLatin1(kPictureFileExistsQuestion)
        : kind == FileKind::Egg       ? QString::fromLatin1(kEggFileExistsQuestion)
        : kind == FileKind::GeneNotes ? QString::fromLatin1(kNotesFileExistsQuestion)
                                      : QString::fromLatin1(kExportFileExistsQuestion);
    for (;;) {
        QString fileName = Dialogs().chooseFileToSave(owner, kind);
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            return fileName;
        const Answer answer = Dialogs().ask(owner, QString::fromLatin1(kOopsCaption), question,
                                            QuestionButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return QString();
        if (answer == Answer::Yes)
            return fileName;
    }
}

} // namespace hw::gui
