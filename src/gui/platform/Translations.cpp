#include "gui/platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hw::gui {

void InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    // The editor's own words, compiled into the program; a language without them is shown in
    // English, and then Qt's buttons stay English too, so that no window mixes two languages.
    auto* own = new QTranslator(&application);
    if (!own->load(locale, QStringLiteral("helixwright"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

QString UiText(const char* text)
{
    return QCoreApplication::translate("UiTexts", text);
}

QString CoreText(const char* text)
{
    return QCoreApplication::translate("CoreTexts", text);
}

QString CoreText(const std::string& text)
{
    return CoreText(text.c_str());
}

QString FieldText(const char* text)
{
    return QCoreApplication::translate("Fields", text);
}

} // namespace hw::gui
