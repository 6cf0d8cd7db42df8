#include "app/surface/Toolkit.h"

#include "app/surface/TextFit.h"
#include "core/surface/DisplaySize.h"
#include "core/surface/ProgramFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace Toolkit {

namespace {
double logicalDpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}
double logicalDpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
}
} // namespace

double TwipsPerPixelX() { return 1440.0 / logicalDpiX() / DisplaySize::Factor(); }
double TwipsPerPixelY() { return 1440.0 / logicalDpiY() / DisplaySize::Factor(); }
int PixelsX(double twips) { return int(std::lround(twips / TwipsPerPixelX())); }
int PixelsY(double twips) { return int(std::lround(twips / TwipsPerPixelY())); }
double TwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double TwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

namespace {
// What a widget was given in twips and points, as dynamic properties.
constexpr const char* GeometryKey = "nimbuloTwipsGeometry";
constexpr const char* FixedSizeKey = "nimbuloTwipsFixedSize";
constexpr const char* FixedHeightKey = "nimbuloTwipsFixedHeight";
constexpr const char* MinimumSizeKey = "nimbuloTwipsMinimumSize";
constexpr const char* FontPointsKey = "nimbuloFontPoints";

void placeTwips(QWidget* w, const QRectF& r)
{
    w->setGeometry(PixelsX(r.left()), PixelsY(r.top()), PixelsX(r.width()), PixelsY(r.height()));
}
} // namespace

void SetGeometryTwips(QWidget* w, double left, double top, double width, double height)
{
    const QRectF r(left, top, width, height);
    w->setProperty(GeometryKey, r);
    placeTwips(w, r);
}

void SetFixedSizeTwips(QWidget* w, double width, double height)
{
    w->setProperty(FixedSizeKey, QSizeF(width, height));
    w->setProperty(FixedHeightKey, QVariant());
    w->setFixedSize(PixelsX(width), PixelsY(height));
}

void SetFixedHeightTwips(QWidget* w, double height)
{
    const QVariant size = w->property(FixedSizeKey);
    if (size.isValid()) {
        SetFixedSizeTwips(w, size.toSizeF().width(), height);
        return;
    }
    w->setProperty(FixedHeightKey, height);
    w->setFixedHeight(PixelsY(height));
}

void SetMinimumSizeTwips(QWidget* w, double width, double height)
{
    w->setProperty(MinimumSizeKey, QSizeF(width, height));
    w->setMinimumSize(PixelsX(width), PixelsY(height));
}

void SetFontPoints(QWidget* w, QFont font, double points)
{
    w->setProperty(FontPointsKey, points);
    font.setPointSizeF(points * DisplaySize::Factor());
    w->setFont(font);
}

void BringToFront(QWidget* window)
{
    if (!window)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        window->raise();
    window->activateWindow();
}

void ApplyDisplaySize()
{
    QApplication::setFont(ProgramFont());
    // Qt tells the windows of a new font only once its event loop runs; windows shown before
    // that (a test's, a splash's) are told here, the others learn it twice at no harm.
    QEvent fontChange(QEvent::ApplicationFontChange);
    for (QWidget* w : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(w, &fontChange);
    const QList<QWidget*> widgets = QApplication::allWidgets();
    // The pictures take their new scale before any of them is resized, so a picture drawn
    // again on its resize is drawn at the scale it is shown at.
    for (QWidget* w : widgets) {
        QEvent changing(DisplaySizeChanging());
        QCoreApplication::sendEvent(w, &changing);
    }
    for (QWidget* w : widgets) {
        if (const QVariant points = w->property(FontPointsKey); points.isValid())
            SetFontPoints(w, w->font(), points.toDouble());
        if (const QVariant size = w->property(FixedSizeKey); size.isValid())
            SetFixedSizeTwips(w, size.toSizeF().width(), size.toSizeF().height());
        if (const QVariant height = w->property(FixedHeightKey); height.isValid())
            SetFixedHeightTwips(w, height.toDouble());
        if (const QVariant least = w->property(MinimumSizeKey); least.isValid())
            SetMinimumSizeTwips(w, least.toSizeF().width(), least.toSizeF().height());
        if (const QVariant r = w->property(GeometryKey); r.isValid()) {
            placeTwips(w, r.toRectF());
            TextFit::ForgetDesign(w);
        }
    }
    // Rows that made room for a long text do so again at the new size, as they do when the
    // language changes: every window answers that by fitting its texts.
    for (QWidget* w : widgets) {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &languageChange);
    }
    // A picture whose size in pixels stayed has still lost its drawing.
    for (QWidget* w : widgets) {
        QEvent changed(DisplaySizeChanged());
        QCoreApplication::sendEvent(w, &changed);
    }
}

QEvent::Type DisplaySizeChanging()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type DisplaySizeChanged()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void FitDisplaySize(QSize available)
{
    // Measured at Normal, with throwaway widgets as the main window builds its own. The main
    // window's own frame is the window manager's and unknown until it is shown: one like a
    // sub-window's is allowed for.
    QFont font = ProgramFont();
    font.setPointSizeF(font.pointSizeF() / DisplaySize::Factor());
    QMdiArea area;
    area.setFont(font);
    // Large enough that the title bar's buttons do not widen the frame.
    auto* inner = new QWidget;
    inner->setFixedSize(1000, 1000);
    const QMdiSubWindow* sub = area.addSubWindow(inner);
    const QSize frame = sub->sizeHint() - inner->size();
    QMenuBar bar;
    bar.setFont(font);
    bar.addMenu(QStringLiteral("Contents"));
    const double twipsPerPixel = 1440.0 / std::max(logicalDpiX(), logicalDpiY());
    const int statusLine = int(std::ceil(StatusLineHeight / twipsPerPixel));
    const QSize chrome(2 * frame.width(), 2 * frame.height() + bar.sizeHint().height() + statusLine);
    DisplaySize::setScreenRoom(available, chrome, twipsPerPixel);
}

float ScreenWidth()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return float(TwipsX(s ? s->geometry().width() : 1024));
}

float ScreenHeight()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return float(TwipsY(s ? s->geometry().height() : 768));
}

QString AppPath() { return QCoreApplication::applicationDirPath(); }

MemoryStatus GlobalMemoryStatus()
{
    MemoryStatus m;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return m;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        const uint64_t kb = parts[1].toULongLong();
        if (parts[0] == "MemTotal:")
            m.TotalPhys = kb * 1024;
        else if (parts[0] == "MemAvailable:")
            m.AvailPhys = kb * 1024;
    }
    return m;
}

QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void ApplyProgramFont() { QApplication::setFont(ProgramFont()); }

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        // Envelope.
        QRadialGradient g(QPointF(13, 9), 14);
        g.setColorAt(0, QColor(255, 220, 120));
        g.setColorAt(1, QColor(210, 40, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(120, 20, 20), 1));
        QPainterPath env;
        env.moveTo(16, 24);
        env.cubicTo(4, 17, 3, 2, 16, 2);
        env.cubicTo(29, 2, 28, 17, 16, 24);
        p.drawPath(env);
        // Ropes and basket.
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.drawLine(QPointF(13, 22), QPointF(14, 27));
        p.drawLine(QPointF(19, 22), QPointF(18, 27));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(13.5, 26.5, 5, 4));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

int ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int ShiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace Toolkit
