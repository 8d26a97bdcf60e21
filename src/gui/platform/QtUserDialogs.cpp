/*
 * Implements the user dialogs with Qt's message boxes, file dialog and input dialog. RunFileDialog
 * serves both opening and saving: it takes title, filter and suffix from SettingsFor and starts in
 * the folder remembered for the kind. It loops until the user cancels or picks a path whose folder
 * exists, and then remembers that folder. ask maps Qt's buttons back to an Answer.
 */
#include "gui/platform/QtUserDialogs.h"

#include "gui/platform/EditorSettings.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace hw::gui {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    }
    // Reached only for a value outside the enum's named cases.
    return QMessageBox::NoIcon;
}

QString RunFileDialog(QWidget* owner, FileKind kind, QFileDialog::AcceptMode mode)
{
    const FileDialogSettings settings = SettingsFor(kind);
    QString filter = settings.filter;
    // The genomes inside creature exports and eggs open like genome files, and are saved back
    // into them.
    if (kind == FileKind::Genome) {
        filter += QStringLiteral(";;") + UiText(kCreatureExportFilter) + QStringLiteral(";;") +
                  UiText(kEggFileFilter);
    }
    // Each kind of file starts where the last one of its kind was chosen.
    QFileDialog dialog(owner, settings.title, EditorSettings::lastFolder(kind), filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    // Overwriting is asked by the program itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Choosing a folder overrides the file mode just set, for opening and saving alike.
    if (kind == FileKind::GenomeFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
    for (;;) {
        // Cancelling, or accepting with nothing selected, returns an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        QString chosen = dialog.selectedFiles().constFirst();
        // The path must exist: a file to save goes into a folder that is already there.
        const QFileInfo folder(QFileInfo(chosen).absolutePath());
        // When the folder is missing, a warning names it with native separators and the same
        // dialog is shown again.
        if (folder.isDir()) {
            EditorSettings::rememberFolderOf(kind, chosen);
            return chosen;
        }
        QMessageBox box(QMessageBox::Warning, settings.title,
                        UiText(kPathDoesNotExist).arg(QDir::toNativeSeparators(folder.filePath())),
                        QMessageBox::Ok, owner);
        box.exec();
    }
}

} // namespace

FileDialogSettings SettingsFor(FileKind kind)
{
    // No filter and no suffix, since this dialog chooses folders.
    if (kind == FileKind::GenomeFolder)
        return {UiText(kGenomeFolderDialogTitle), QString(), QString()};
    if (kind == FileKind::Picture) {
        return {UiText(kPictureFileDialogTitle), UiText(kPictureFileFilter), QStringLiteral("svg")};
    }
    if (kind == FileKind::Egg) {
        return {UiText(kEggFileDialogTitle), UiText(kEggFileFilter), QStringLiteral("egg")};
    }
    if (kind == FileKind::GeneNotes) {
        return {UiText(kNotesFileDialogTitle), UiText(kNotesFileFilter), QStringLiteral("gno")};
    }
    if (kind == FileKind::GeneExport) {
        return {UiText(kExportFileDialogTitle), UiText(kExportFileFilter), QStringLiteral("gex")};
    }
    // Every remaining kind is a genome in some role; all share filter and suffix and differ only
    // in title.
    const char* title = kind == FileKind::MotherGenome      ? kMotherFileDialogTitle
                        : kind == FileKind::FatherGenome    ? kFatherFileDialogTitle
                        : kind == FileKind::ReferenceGenome ? kReferenceFileDialogTitle
                                                            : kGenomeFileDialogTitle;
    return {UiText(title), UiText(kGenomeFileFilter), QStringLiteral("gen")};
}

void QtUserDialogs::message(QWidget* owner, const QString& caption, const QString& text,
                            MessageIcon icon)
{
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, owner);
    box.exec();
}

Answer QtUserDialogs::ask(QWidget* owner, const QString& caption, const QString& text,
                          QuestionButtons buttons, MessageIcon icon, Answer defaultAnswer)
{
    const bool withCancel = buttons == QuestionButtons::YesNoCancel;
    QMessageBox box(ToQt(icon), caption, text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                               : QMessageBox::Yes | QMessageBox::No,
                    owner);
    // Any default other than No or Cancel makes Yes the default button.
    box.setDefaultButton(defaultAnswer == Answer::No       ? QMessageBox::No
                         : defaultAnswer == Answer::Cancel ? QMessageBox::Cancel
                                                           : QMessageBox::Yes);
    // The owner's window is made active first, so the box opens over it.
    if (owner != nullptr)
        owner->activateWindow();
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box without a button gives Cancel where Cancel is offered and No otherwise.
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

QString QtUserDialogs::chooseFileToOpen(QWidget* owner, FileKind kind)
{
    return RunFileDialog(owner, kind, QFileDialog::AcceptOpen);
}

QString QtUserDialogs::chooseFileToSave(QWidget* owner, FileKind kind)
{
    return RunFileDialog(owner, kind, QFileDialog::AcceptSave);
}

int QtUserDialogs::chooseItem(QWidget* owner, const QString& caption, const QString& text,
                              const QStringList& items)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(text);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // A cancelled choice returns -1.
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The chosen text is looked up in the items, so with two equal items the first one's index is
    // returned.
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

void QtUserDialogs::beep()
{
    QApplication::beep();
}

} // namespace hw::gui
