#include "shell/GlobDef.h"

#include "about/frmIdentify.h"
#include "macroview/MediaClip.h"
#include "shell/MDIMain.h"
#include "shell/StatusLine.h"
#include "shell/Views.h"
#include "surface/Toolkit.h"
#include "surface/Translated.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<frmIdentify>& splash()
{
    static QPointer<frmIdentify> window;
    return window;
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
    if (frmIdentify* f = splash()) {
        splash() = nullptr;
        f->EffectTimer()->stop();
        f->close();
    }
}
