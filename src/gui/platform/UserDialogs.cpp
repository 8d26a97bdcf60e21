/*
 * Keeps the one UserDialogs object that every message box and file choice goes through, lets a
 * scoped guard swap it, and builds the save-or-overwrite loop on top of it.
 */
#include "gui/platform/UserDialogs.h"

#include "core/archives/FileContent.h"
#include "gui/platform/QtUserDialogs.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QFileInfo>

namespace hw::gui {
namespace {

UserDialogs*& Current()
{
    // Function-local statics: the real dialogs are made on first use, and the pointer whose
    // reference is returned is the slot ScopedUserDialogs rewrites.
    static QtUserDialogs real;
    static UserDialogs* current = &real;
    return current;
}

} // namespace

UserDialogs& Dialogs()
{
    return *Current();
}

// Each guard saves the object in use and restores it when it ends, so nested guards must end in
// reverse order.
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
    Dialogs().message(owner, UiText(kErrorCaption), text, MessageIcon::Stop);
}

namespace {

// What a file of the kind holds once written.
FileContent ContentOf(FileKind kind)
{
    // Only pictures, eggs and notes have content of their own; every other kind, gene exports
    // included, writes genome content.
    switch (kind) {
    case FileKind::Picture:
        return FileContent::Picture;
    case FileKind::Egg:
        return FileContent::Egg;
    case FileKind::GeneNotes:
        return FileContent::GeneNotes;
    case FileKind::Genome:
    case FileKind::GeneExport:
    case FileKind::GenomeFolder:
    case FileKind::MotherGenome:
    case FileKind::FatherGenome:
    case FileKind::ReferenceGenome:
        break;
    }
    return FileContent::Genome;
}

} // namespace

QString ChooseFileToSaveOrOverwrite(QWidget* owner, FileKind kind)
{
    const QString sameKindQuestion =
        kind == FileKind::Genome      ? UiText(kGenomeFileExistsQuestion)
        : kind == FileKind::Picture   ? UiText(kPictureFileExistsQuestion)
        : kind == FileKind::Egg       ? UiText(kEggFileExistsQuestion)
        : kind == FileKind::GeneNotes ? UiText(kNotesFileExistsQuestion)
                                      : UiText(kExportFileExistsQuestion);
    for (;;) {
        QString fileName = Dialogs().chooseFileToSave(owner, kind);
        // An empty name is a cancelled dialog, and a name with no file needs no question.
        if (fileName.isEmpty() || !QFileInfo::exists(fileName))
            return fileName;
        // A file of another kind (an egg where a picture goes) is named with what it is, and
        // kept unless the user says otherwise.
        const FileContent content = IdentifyFileContent(fileName);
        const FileContent written = ContentOf(kind);
        // Missing counts as the same kind. Example: a picture over "a.egg" gives Egg against
        // Picture, so otherKind is true.
        const bool otherKind = content != FileContent::Missing && content != written;
        const QString question =
            otherKind ? UiText(kReplaceOtherKindQuestion)
                            .arg(QFileInfo(fileName).fileName(), CoreText(FileContentName(content)),
                                 kind == FileKind::GeneExport ? UiText(kGeneExportFileName)
                                                              : CoreText(FileContentName(written)))
                      : sameKindQuestion;
        // Overwriting another kind of file defaults to No, the same kind to Yes; No loops back to
        // the file dialog.
        const Answer answer =
            Dialogs().ask(owner, UiText(kOopsCaption), question, QuestionButtons::YesNoCancel,
                          MessageIcon::Question, otherKind ? Answer::No : Answer::Yes);
        if (answer == Answer::Cancel)
            return QString();
        if (answer == Answer::Yes)
            return fileName;
    }
}

} // namespace hw::gui
