/*
 * Starts the program and holds small helpers for its dialogs. RunProgram checks for a display,
 * makes the application, restores the choices, fits the size to the screen, and only then sets the
 * font and calls Main. It returns the event loop's exit code, or 2 when no display is found.
 */
#include "shell/GlobDef.h"

#include "macroview/MediaBackend.h"
#include "shell/OptionChoices.h"
#include "shell/ProgramSettings.h"
#include "shell/QuietMessages.h"
#include "shell/StatusLine.h"
#include "surface/MessageBox.h"
#include "surface/Toolkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>

int RunProgram(int argc, char** argv)
{
    // A platform named by hand, such as offscreen, may need no display, so the check is then left
    // out.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "nimbulo: no display found.\n"
                     "Run it on a desktop, or without one under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "nimbulo");
        return 2;
    }
    // Set before QApplication is made, since Qt can give the note while making it.
    QuietMessages::Install();
    SelectMediaBackend();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nimbulo"));
    QApplication::setWindowIcon(Toolkit::ProgramIcon());
    // The size chosen last, as far as the screen has room for it, sets the font and every
    // window's scale from the first window on.
    ProgramSettings::Restore();
    // Follows Restore, so that the stored size is the one fitted; the primary screen is known only
    // once the application exists.
    OptionChoices::instance().followScreen();
    Toolkit::ApplyProgramFont();
    Main();
    return app.exec();
}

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

void ShowOptionsButtonHint(int16_t Index)
{
    switch (Index) {
    case 0: SetStatusText(QCoreApplication::translate("GlobDef", "Accept parameter values and exit")); break;
    case 1: SetStatusText(QCoreApplication::translate("GlobDef", "Cancel changes and exit")); break;
    case 2: SetStatusText(QCoreApplication::translate("GlobDef", "Default values for all parameters")); break;
    // An index outside 0..2 empties the line.
    default: SetStatusText(QString()); break;
    }
}
