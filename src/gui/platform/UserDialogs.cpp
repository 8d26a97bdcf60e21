#include "platform/UserDialogs.h"

#include "platform/QtUserDialogs.h"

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
    Dialogs().message(owner, QStringLiteral("Error"), text, MessageIcon::Stop);
}

} // namespace hw::gui
