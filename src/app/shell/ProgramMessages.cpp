/*
 * Shows two fixed messages through MsgBox, translating the text at each call; any answer but Yes
 * to the exit question counts as no.
 */
#include "app/shell/ProgramMessages.h"

#include "app/surface/MessageBox.h"

#include <QCoreApplication>

bool ConfirmExit()
{
    return MsgBox(QCoreApplication::translate("GlobDef", "Are you sure you want to exit ?"), MsgButtons::YesNo,
                  MsgIcon::Question)
           == MsgResult::Yes;
}

void ShowNotImplemented()
{
    MsgBox(QCoreApplication::translate("GlobDef", "Sorry, feature not yet implemented"), MsgButtons::OK,
           MsgIcon::Critical);
}
