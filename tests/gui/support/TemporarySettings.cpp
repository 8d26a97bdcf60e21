// Linked into every GUI test program: the editor's settings (QSettings) go to a folder of the
// program's own, made when the application starts and removed when it ends, so that no test
// reads or writes the settings of the user running it.

#include "TemporarySettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QTemporaryDir& SettingsFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void UseTemporarySettings()
{
    QStandardPaths::setTestModeEnabled(true);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, SettingsFolder().path());
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTemporarySettings)

namespace hw::gui::test {

QString SettingsFolderPath()
{
    return SettingsFolder().path();
}

void ClearSettings()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("helixwright"),
              QStringLiteral("helixwright"))
        .clear();
}

} // namespace hw::gui::test
