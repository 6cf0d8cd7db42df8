/*
 * Builds the About dialog, which doubles as the start-up splash while its timer runs. The
 * constructor creates the controls, connects them and fills in the memory report, leaving the
 * timer stopped. Once the timer runs, its interval is also the phase: at 50 EffectTimer_Timer
 * scrolls the credit frame up, at 1000 it sends SplashFinished. A click on the credits only
 * switches to the second phase, whereas closing passes through closeEvent to Form_Unload, which
 * hands over if the timer is still active. Mouse input arrives through the dialog's own events,
 * the picture boxes' signals and the event filter, which lead to the small handler methods.
 */
#include "app/about/frmIdentify.h"

#include "app/surface/Accessibility.h"
#include "app/surface/FixedDialogFrame.h"
#include "app/surface/PictureBox.h"
#include "app/surface/Translated.h"
#include "core/shell/ProgramLanguage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// One replaceable source shared by all instances, returned by reference so that
// SetMemoryStatusSource can assign to it. While it is empty, Form_Load asks the operating system
// instead.
std::function<Toolkit::MemoryStatus()>& memorySource()
{
    static std::function<Toolkit::MemoryStatus()> source;
    return source;
}

// The index is both the key in m_lblID and the number in the label's object name, so it need not
// follow the order on the screen. The text is kept untranslated, only marked for translation;
// buildCredits hands it on with its context.
struct CreditLine {
    int index;
    float top;    // twips on the logo picture
    float height; // twips
    const char* text;
};

// Top to bottom; 6 is the program title and 2 its subtitle.
constexpr CreditLine CreditLines[] = {
    {0, 120, 240, QT_TRANSLATE_NOOP("frmIdentify", "The Phyludo Series")},
    {1, 390, 240, QT_TRANSLATE_NOOP("frmIdentify", "Physics through Play")},
    {6, 720, 375, QT_TRANSLATE_NOOP("frmIdentify", "Nimbulon (Nimbulo)")},
    {2, 1140, 330, QT_TRANSLATE_NOOP("frmIdentify", "Simulation Program")},
    {12, 1590, 240, QT_TRANSLATE_NOOP("frmIdentify", "Why a Hot-Air Balloon Drifts")},
    {3, 1920, 240, QT_TRANSLATE_NOOP("frmIdentify", "Nimbulo project")},
    {4, 2220, 240, QT_TRANSLATE_NOOP("frmIdentify", "Version 1.0 - 2025")},
    {5, 2520, 240, QT_TRANSLATE_NOOP("frmIdentify", "For Pupils and Teachers")},
};

// The title and subtitle among the credit lines: bold, larger, in their own colour.
void StressCredit(QLabel* label, qreal pointSize, const QColor& colour)
{
    QFont f = label->font();
    f.setBold(true);
    Toolkit::SetFontPoints(label, f, pointSize);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// The logo: a pale sky with a balloon rising on the left, behind the credit lines.
QImage LogoPicture()
{
    // A new QImage holds undefined pixels, so the sky has to cover the whole rectangle before
    // anything else is drawn. At 15 twips to the pixel the labels start at 1080 / 15 = 72, and the
    // balloon stays to the left of that.
    QImage img(384, 192, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 192);
    sky.setColorAt(0, QColor(214, 232, 255));
    sky.setColorAt(1, QColor(250, 252, 255));
    p.fillRect(img.rect(), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    for (const QRectF& puff : {QRectF(6, 150, 40, 16), QRectF(24, 144, 34, 18), QRectF(300, 20, 44, 14),
                               QRectF(322, 14, 30, 16), QRectF(250, 160, 52, 14)})
        p.drawEllipse(puff);

    // Envelope with gores.
    QRadialGradient hot(QPointF(28, 40), 34);
    hot.setColorAt(0, QColor(255, 224, 120));
    hot.setColorAt(0.6, QColor(240, 120, 40));
    hot.setColorAt(1, QColor(190, 30, 30));
    QPainterPath env;
    // The two curves mirror each other about x = 36: the control points 10 and 8 lie as far to the
    // left as 62 and 64 lie to the right. A change to one side needs the same change on the other,
    // and in the gores and ropes too.
    env.moveTo(36, 104);
    env.cubicTo(10, 86, 8, 22, 36, 22);
    env.cubicTo(64, 22, 62, 86, 36, 104);
    p.setBrush(hot);
    p.setPen(QPen(QColor(120, 20, 20), 1.2));
    p.drawPath(env);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 40, 30, 160), 1));
    p.drawLine(QPointF(36, 22), QPointF(36, 104));
    QPainterPath left, right;
    left.moveTo(36, 22);
    left.cubicTo(22, 34, 22, 80, 36, 104);
    right.moveTo(36, 22);
    right.cubicTo(50, 34, 50, 80, 36, 104);
    p.drawPath(left);
    p.drawPath(right);

    // Ropes and basket.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.drawLine(QPointF(31, 101), QPointF(32, 114));
    p.drawLine(QPointF(41, 101), QPointF(40, 114));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(31, 114, 10, 8));

    // A few molecules striking the envelope from inside: what makes it drift.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 160));
    for (const QPointF& m : {QPointF(26, 50), QPointF(44, 44), QPointF(36, 70), QPointF(28, 80), QPointF(46, 66)})
        p.drawEllipse(m, 2.2, 2.2);
    p.end();
    return img;
}

// RGB32 has no transparency, so the icon's clear parts would show undefined pixels without the
// fill. The colour passed in must be that of the surface the icon will lie on.
QImage IconPicture(const QColor& back)
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(back);
    QPainter p(&img);
    p.drawPixmap(0, 0, Toolkit::ProgramIcon().pixmap(32, 32));
    p.end();
    return img;
}

// The cast is unchecked: call this only for mouse button events. A widget that took the press also
// gets the release when the pointer has since left it, hence the test of the position, which is in
// the widget's own coordinates.
bool releasedInside(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    auto* me = static_cast<QMouseEvent*>(e);
    return w && me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint());
}

} // namespace

frmIdentify::frmIdentify(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIdentify"));
    Translated::SetWindowTitle(this, TrText("frmIdentify", "About..."));
    setWindowIcon(Toolkit::ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    Toolkit::SetFixedSizeTwips(this, 6240, 4335);
    FixedDialogFrame::Apply(this);
    setMouseTracking(true);
    // The controls must exist before Form_Load, which writes into m_lblInfo.
    buildControls();
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

// The handlers come last because connecting needs the pointers that the two builders set.
void frmIdentify::buildControls()
{
    buildCredits();
    buildFooter();
    connectHandlers();
}

void frmIdentify::buildCredits()
{
    m_fraIdentify = new QFrame(this);
    m_fraIdentify->setObjectName(QStringLiteral("FraIdentify"));
    m_fraIdentify->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_fraIdentify->setMouseTracking(true);
    m_fraIdentify->installEventFilter(this);
    // Moves the frame and sets m_fraTop together, so it can only be called once m_fraIdentify
    // exists.
    setFraIdentifyTop(120);

    m_picAuxiliary = new PictureBox(m_fraIdentify);
    m_picAuxiliary->setObjectName(QStringLiteral("picAuxiliary"));
    Toolkit::SetGeometryTwips(m_picAuxiliary, 120, 180, 5775, 2895);

    m_picture2 = new PictureBox(m_picAuxiliary);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setBorderStyle(0);
    m_picture2->setGeometry(m_picAuxiliary->contentsRect());
    m_picAuxiliary->installEventFilter(this);
    m_picture2->surface().setPicture(LogoPicture());
    m_picture2->surface().Cls();
    connect(m_picture2, &PictureBox::Paint, this, [this] { m_picture2->surface().Cls(); });

    for (const CreditLine& line : CreditLines) {
        auto* label = new QLabel(m_picture2);
        Translated::SetText(label, TrText{"frmIdentify", line.text});
        label->setObjectName(Toolkit::IndexedName("lblID", line.index));
        label->setAlignment(Qt::AlignCenter);
        Toolkit::SetGeometryTwips(label, 1080, line.top, 4575, line.height);
        label->installEventFilter(this);
        m_lblID[line.index] = label;
    }
    // Both labels are looked up by index, so 6 and 2 must stay in CreditLines; a missing one would
    // be inserted as a null pointer and then used.
    StressCredit(m_lblID[6], 13.5, QColor(0, 0, 255));
    StressCredit(m_lblID[2], 12, QColor(128, 0, 0));
}

void frmIdentify::buildFooter()
{
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_lblInfo->setAlignment(Qt::AlignCenter);
    {
        QPalette pal = m_lblInfo->palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
        m_lblInfo->setPalette(pal);
    }
    Toolkit::SetGeometryTwips(m_lblInfo, 840, 3600, 4000, 615);
    m_lblInfo->setMouseTracking(true);
    m_lblInfo->installEventFilter(this);

    m_picLogo = new PictureBox(this);
    m_picLogo->setObjectName(QStringLiteral("picLogo"));
    m_picLogo->setBorderStyle(0);
    Toolkit::SetGeometryTwips(m_picLogo, 120, 3600, 480, 480);
    m_picLogo->surface().setPicture(IconPicture(palette().color(QPalette::Window)));
    m_picLogo->surface().Cls();
    connect(m_picLogo, &PictureBox::Paint, this, [this] { m_picLogo->surface().Cls(); });

    m_cmdClose = new QPushButton(this);
    Translated::SetText(m_cmdClose, TrText("frmIdentify", "&OK"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    {
        QPalette pal = m_cmdClose->palette();
        pal.setColor(QPalette::Button, QColor(192, 192, 192));
        m_cmdClose->setPalette(pal);
    }
    Toolkit::SetGeometryTwips(m_cmdClose, 5040, 3720, 975, 375);
    m_cmdClose->setDefault(true);
    m_cmdClose->setMouseTracking(true);
    m_cmdClose->installEventFilter(this);

    m_effectTimer = new QTimer(this);
    m_effectTimer->setObjectName(QStringLiteral("EffectTimer"));
    // The value is more than a speed: EffectTimer_Timer compares it with 50 and 1000 to know its
    // phase, so a change here needs the same change there. The timer is not started here, since an
    // active timer is what marks the window as a splash.
    m_effectTimer->setInterval(50);
}

void frmIdentify::connectHandlers()
{
    connect(m_cmdClose, &QPushButton::clicked, this, &frmIdentify::cmdClose_Click);
    connect(m_effectTimer, &QTimer::timeout, this, &frmIdentify::EffectTimer_Timer);
    connect(m_picAuxiliary, &PictureBox::Click, this, &frmIdentify::picAuxiliary_Click);
    connect(m_picture2, &PictureBox::Click, this, &frmIdentify::Picture2_Click);
    connect(m_picture2, &PictureBox::MouseMove, this, &frmIdentify::Picture2_MouseMove);
    connect(m_picLogo, &PictureBox::MouseMove, this, &frmIdentify::picLogo_MouseMove);
}

void frmIdentify::setFraIdentifyTop(float twips)
{
    // The position is kept in twips instead of being read back from the widget. A step of 25 twips
    // is 1 2/3 pixels at 15 twips each, and rounding to whole pixels would otherwise add up over
    // the scroll.
    m_fraTop = twips;
    Toolkit::SetGeometryTwips(m_fraIdentify, 120, twips, 6015, 3255);
}

float frmIdentify::ScaleHeight() const { return float(Toolkit::TwipsY(height())); }

QLabel* frmIdentify::lblID(int Index) const
{
    // Searching with find leaves the map unchanged for an unknown index, such as 7, and the caller
    // gets null.
    const auto it = m_lblID.find(Index);
    return it == m_lblID.end() ? nullptr : it->second;
}

namespace {
// Bytes as a person reads them: gigabytes from one on, else megabytes, to one decimal, none
// when it is a whole number, written as the language writes numbers.
QString Readable(uint64_t bytes, QLocale locale)
{
    constexpr double MB = 1024.0 * 1024.0, GB = 1024.0 * MB;
    // What would read as 1024 MB reads as 1 GB.
    const bool giga = std::round(double(bytes) / MB * 10) >= 10240;
    // Rounding to whole tenths first makes the number and the choice of decimals agree: 1.97 GB
    // gives 20 tenths and reads "2 GB", 1.54 GB gives 15 and reads "1.5 GB". 1023.96 MB rounds to
    // 10240 tenths, so it is counted in gigabytes and reads "1 GB", while 1023.9 MB stays as it
    // is.
    const double tenths = std::round(double(bytes) / (giga ? GB : MB) * 10);
    // Without this, English would write 1023.9 as "1,023.9". The locale came by value, so the
    // caller's copy keeps its options.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = locale.toString(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1);
    return giga ? frmIdentify::tr("%1 GB").arg(number) : frmIdentify::tr("%1 MB").arg(number);
}
} // namespace

QString frmIdentify::MemoryReport(uint64_t totalBytes, uint64_t availableBytes)
{
    if (ProgramLanguage::Current() == ProgramLanguage::AsDesigned) {
        // Integer division drops the remainder while the other figure keeps it: 2560 bytes give 2
        // as the total but 2.5 as the available memory.
        const uint64_t total = totalBytes / 1024;
        const double available = double(availableBytes) / 1024.0;
        return tr("Total physical memory: %1KB").arg(total) + QChar('\r')
               + tr("Available physical memory: %1KB")
                     .arg(QString::number(available, 'f', QLocale::FloatingPointShortest));
    }
    const QLocale locale(ProgramLanguage::Current() == ProgramLanguage::Greek ? QLocale::Greek : QLocale::English);
    return tr("Total physical memory: %1").arg(Readable(totalBytes, locale)) + QChar('\r')
           + tr("Available physical memory: %1").arg(Readable(availableBytes, locale));
}

void frmIdentify::SetMemoryStatusSource(std::function<Toolkit::MemoryStatus()> source)
{
    // Windows already open keep their figures until Form_Load runs again.
    memorySource() = std::move(source);
}

// The report is put together from several pieces and figures, so it is composed anew in the new
// language. This also reads the memory again, and the numbers may differ from those shown before.
void frmIdentify::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        Form_Load();
}

void frmIdentify::Form_Load()
{
    // The first pair of parentheses fetches the stored function, the second calls it. Calling an
    // empty std::function throws, hence the test.
    const Toolkit::MemoryStatus m = memorySource() ? memorySource()() : Toolkit::GlobalMemoryStatus();
    // The label breaks its line at the carriage return.
    m_lblInfo->setText(MemoryReport(m.TotalPhys, m.AvailPhys).replace(QChar('\r'), QChar('\n')));
}

void frmIdentify::Form_Unload(int& Cancel)
{
    Cancel = 0;
    // Closed while still a splash (its hidden OK pressed by keyboard, Esc, or the window's
    // close box): the program goes on to the main window rather than ending with nothing open.
    if (m_effectTimer->isActive()) {
        // Stopped before the signal goes out, so that a slot which closes the window again finds
        // the timer inactive and this branch does not signal twice.
        m_effectTimer->stop();
        emit SplashFinished();
    }
}

// Only the phase changes: the frame stays where the scroll had brought it, and the handover waits
// for the next tick. On a stopped timer the interval is merely stored.
void frmIdentify::AbortIntroduction() { m_effectTimer->setInterval(1000); }

void frmIdentify::EffectTimer_Timer()
{
    switch (m_effectTimer->interval()) {
    case 50:
        // From a top of 120 the ticks give 95, 70 and 45; the last is past the limit, so the frame
        // is set back to exactly 50 and the pause begins.
        setFraIdentifyTop(m_fraTop - 25);
        if (m_fraTop <= 50) {
            setFraIdentifyTop(50);
            m_effectTimer->setInterval(1000);
        }
        break;
    case 1000: emit SplashFinished(); break;
    default: break;
    }
}

void frmIdentify::cmdClose_Click() { close(); }
void frmIdentify::Form_Click() { AbortIntroduction(); }
void frmIdentify::lblID_Click(int) { AbortIntroduction(); }
void frmIdentify::picAuxiliary_Click() { AbortIntroduction(); }
void frmIdentify::Picture2_Click() { AbortIntroduction(); }

// The icon gets a border while the pointer is on it. No leave event is used, so the handlers below
// take the border off when the pointer moves over a neighbouring part; a new control beside the
// icon would need one too.
void frmIdentify::picLogo_MouseMove() { m_picLogo->setBorderStyle(1); }
void frmIdentify::Form_MouseMove() { m_picLogo->setBorderStyle(0); }
void frmIdentify::FraIdentify_MouseMove() { m_picLogo->setBorderStyle(0); }
void frmIdentify::lblInfo_MouseMove() { m_picLogo->setBorderStyle(0); }
void frmIdentify::Picture2_MouseMove() { m_picLogo->setBorderStyle(0); }
void frmIdentify::cmdClose_MouseMove() { m_picLogo->setBorderStyle(0); }

void frmIdentify::reject()
{
    // Esc on the splash goes through the same unload as any other close.
    if (m_effectTimer->isActive())
        close();
    else
        QDialog::reject();
}

void frmIdentify::closeEvent(QCloseEvent* e)
{
    int Cancel = 0;
    // This must come before QDialog::closeEvent, which calls reject() on a visible dialog. By then
    // Form_Unload has stopped the timer, so reject() takes its plain branch and hides the window
    // instead of calling close() again.
    Form_Unload(Cancel);
    if (Cancel) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Accepting the press claims it for the dialog, so that the release which completes the click is
// delivered here.
void frmIdentify::mousePressEvent(QMouseEvent* e) { e->accept(); }

void frmIdentify::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Form_Click();
}

void frmIdentify::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

bool frmIdentify::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    // The logo fills the picture box at every display size.
    if (watched == m_picAuxiliary && t == QEvent::Resize)
        m_picture2->setGeometry(m_picAuxiliary->contentsRect());
    if (watched == m_fraIdentify) {
        // Returning true below keeps these events from travelling on to the dialog, where a
        // release would count as Form_Click.
        if (t == QEvent::MouseMove)
            FraIdentify_MouseMove();
        // The frame's own edge answers no click.
        if (t == QEvent::MouseMove || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease)
            return true;
    } else if (watched == m_lblInfo) {
        // Only moves are consumed. Presses and releases go on, and as a label with plain text
        // ignores them, they reach the dialog and act as Form_Click.
        if (t == QEvent::MouseMove) {
            lblInfo_MouseMove();
            return true;
        }
    } else if (watched == m_cmdClose) {
        // The event is passed on after this, because the button needs its own mouse events to
        // work.
        if (t == QEvent::MouseMove)
            cmdClose_MouseMove();
    } else if (auto* label = qobject_cast<QLabel*>(watched)) {
        // The map leads from index to label, so finding the index of a label takes a search.
        for (const auto& [index, l] : m_lblID) {
            if (l != label)
                continue;
            // Consumed here so that the click does not also reach the picture box or the dialog
            // behind the label.
            if (t == QEvent::MouseButtonPress)
                return true;
            if (t == QEvent::MouseButtonRelease) {
                // A release outside the label, or of another button, is swallowed without counting
                // as a click.
                if (releasedInside(watched, e))
                    lblID_Click(index);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}
