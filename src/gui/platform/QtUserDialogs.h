#pragma once

#include "gui/platform/UserDialogs.h"

namespace hw::gui {

// The real message boxes and file dialogs.
class QtUserDialogs final : public UserDialogs {
public:
    void message(QWidget* owner, const QString& caption, const QString& text,
                 MessageIcon icon) override;
    Answer ask(QWidget* owner, const QString& caption, const QString& text, QuestionButtons buttons,
               MessageIcon icon, Answer defaultAnswer) override;
    QString chooseFileToOpen(QWidget* owner, FileKind kind) override;
    QString chooseFileToSave(QWidget* owner, FileKind kind) override;
    int chooseItem(QWidget* owner, const QString& caption, const QString& text,
                   const QStringList& items) override;
    void beep() override;
};

// Title, filter and default suffix of the file dialogs for each kind of file.
struct FileDialogSettings {
    QString title;
    QString filter;
    QString defaultSuffix;
};
FileDialogSettings SettingsFor(FileKind kind);

} // namespace hw::gui
