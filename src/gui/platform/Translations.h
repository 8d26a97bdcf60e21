#pragma once

#include <QString>

#include <string>

class QCoreApplication;
class QLocale;

// The editor in the user's language: its own texts and Qt's (the standard buttons), for the
// languages it has a translation for, and English, exactly as written, for every other.
//
// Texts are translated where they are shown. A class's own texts go through tr(); the named
// texts of UiTexts.h, of the core's *Messages.h files and of the gene field schema are marked
// with QT_TRANSLATE_NOOP in the contexts below and shown through these functions. The gene
// catalogue and the name tables are the game's own words and stay as they are.
namespace hw::gui {

// Installs the translators for the locale's languages, the first one found; none for English.
void InstallTranslations(QCoreApplication& application, const QLocale& locale);

// A text of UiTexts.h (context "UiTexts").
QString UiText(const char* text);
// A text of the core's: a message of its *Messages.h files (context "CoreTexts"), or a failure
// it reported, translated when it is one of those messages and shown as it is otherwise.
QString CoreText(const char* text);
QString CoreText(const std::string& text);
// A caption, help or word of the gene field schema (context "Fields").
QString FieldText(const char* text);

} // namespace hw::gui
