/*
 * Shows a message and waits for the answer, or hands the whole request to an installed responder,
 * in which case no box is built. The box belongs to the active window and offers either Yes and No
 * or a single OK.
 */
#include "app/surface/MessageBox.h"

#include "app/surface/Toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {
std::function<MsgResult(const MsgRequest&)>& responder()
{
    static std::function<MsgResult(const MsgRequest&)> r;
    return r;
}
} // namespace

void SetMsgBoxResponder(std::function<MsgResult(const MsgRequest&)> r) { responder() = std::move(r); }

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    if (responder())
        return responder()({text, title, buttons, icon});
    // Only the critical and question icons are passed on; any other value shows no icon.
    QMessageBox box(icon == MsgIcon::Critical   ? QMessageBox::Critical
                    : icon == MsgIcon::Question ? QMessageBox::Question
                                                : QMessageBox::NoIcon,
                    title, text, buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowIcon(Toolkit::ProgramIcon());
    // Qt's own words for the buttons, made the program's so they follow its language.
    if (buttons == MsgButtons::YesNo) {
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MsgBox", "&Yes"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("MsgBox", "&No"));
    } else {
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MsgBox", "OK"));
    }
    const int answer = box.exec();
    // Whatever is not Yes counts as No, so a box closed without choosing Yes never reads as
    // consent.
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::OK;
}
