#include "app/shell/StartUp.h"

#include "app/macroview/MediaBackend.h"
#include "app/surface/OptionChoices.h"
#include "core/shell/ProgramSettings.h"
#include "core/shell/QuietMessages.h"

#include "app/about/frmIdentify.h"
#include "app/macroview/MediaClip.h"
#include "app/shell/ExperimentMenu.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Views.h"
#include "app/surface/StatusLine.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace {
QPointer<frmIdentify>& splash()
{
    static QPointer<frmIdentify> window;
    return window;
}

QString& startExperiment()
{
    static QString path;
    return path;
}
} // namespace

void Main()
{
    RegisterViews();
    auto* f = new frmIdentify;
    f->setAttribute(Qt::WA_DeleteOnClose);
    splash() = f;
    QObject::connect(f, &frmIdentify::SplashFinished, f, &EndSplash);
    // A splash: no caption and no frame at all. It stays a dialog, which window managers
    // centre as asked and give the keyboard (Esc ends it).
    f->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    f->show();
    Translated::SetPlainWindowTitle(f, QString());
    // The credit frame starts at the lower edge of the shortened window and scrolls up.
    f->setFraIdentifyTop(0.8f * f->ScaleHeight());
    Toolkit::SetFixedHeightTwips(f, 3455);
    f->EffectTimer()->start();
    QTimer::singleShot(0, &MediaClip::PreloadBackend);
}

void SetStartExperiment(const QString& path) { startExperiment() = path; }

void EndSplash()
{
    MDIMain* main = MainWindow();
    if (!main) {
        main = new MDIMain;
        main->setAttribute(Qt::WA_DeleteOnClose);
    }
    SetStatusText(QString());
    // Without a window manager to maximise it, the main window still fills the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    // The main window shows before the splash goes, so the program never has no window.
    main->showMaximized();
    if (!startExperiment().isEmpty()) {
        QPointer<MDIMain> shown = main;
        QTimer::singleShot(0, main, [shown, path = std::exchange(startExperiment(), QString())] {
            if (shown)
                shown->experiments()->OpenFile(path);
        });
    }
    if (frmIdentify* f = splash()) {
        splash() = nullptr;
        f->EffectTimer()->stop();
        f->close();
    }
}

int RunProgram(int argc, char** argv)
{
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "nimbulo: no display found.\n"
                     "Run it on a desktop, or without one under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "nimbulo");
        return 2;
    }
    QuietMessages::Install();
    SelectMediaBackend();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nimbulo"));
    QApplication::setWindowIcon(Toolkit::ProgramIcon());
    // The size chosen last, as far as the screen has room for it, sets the font and every
    // window's scale from the first window on.
    ProgramSettings::Restore();
    // The first argument that is no option names an experiment to open; Qt has taken its own.
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-'))) {
            SetStartExperiment(QFileInfo(arguments[i]).absoluteFilePath());
            break;
        }
    OptionChoices::instance().followScreen();
    Toolkit::ApplyProgramFont();
    Main();
    return app.exec();
}
