#pragma once

#include <QString>

// The settings of a GUI test program live in a temporary folder (TemporarySettings.cpp).
namespace hw::gui::test {

// The folder the program's settings are kept in.
QString SettingsFolderPath();
// Forgets everything the editor remembered so far.
void ClearSettings();

} // namespace hw::gui::test
