#include "core/microview/ForceMeasurement.h"
#include "core/model/SharedRandom.h"
#include "app/shell/StartUp.h"
#include "core/shell/Numeric.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Views.h"
#include "app/surface/CommonDialog.h"
#include "core/surface/ImageSurface.h"
#include "app/surface/MessageBox.h"
#include "app/surface/OpenFileDialog.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/WorksheetPrinting.h"
#include "core/experiment/ExperimentFile.h"
#include "core/experiment/ReadySetUps.h"
#include "app/surface/PictureBox.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include "app/macroview/MediaClip.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

// A user who never tires: the whole program, started as a person sees it, under a long run of
// random clicks, keys, pastes, drags and window moves. Any Qt warning, any NaN or infinity
// handed to a drawing call, any handler slower than a pupil would bear, or a broken promise of
// the windows (Ok only with valid numbers, one of each view) ends the run with the seed and the
// last events, so the run can be made again.

namespace {

// Sanitizers slow everything several times over; the limit grows with them, nothing else does.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif
constexpr qint64 HandlerLimitMs = Sanitized ? 1000 : 100;

// ---------------------------------------------------------------------------------------------
// Messages

QtMessageHandler previousHandler = nullptr;
QMutex messageMutex;
QStringList unexpectedMessages;

// Messages that are no fault of the program. Each names its source and its exact text.
bool tolerated(const QMessageLogContext& context, const QString& message)
{
    Q_UNUSED(context);
    // The headless platform of the test cannot pass a fixed window size on to a window system.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return true;
    // The media player turns video frames into pictures on the processor where no graphics
    // hardware is at hand, and says so once.
    if (message == QLatin1String("QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion."))
        return true;
    // The media library looks for a sound server when a player is made; the clip has no sound,
    // and machines without a server sometimes say so. The program itself moves the line out of
    // sight, but this test's handler replaces the program's.
    if (message == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return true;
    return false;
}

std::map<QString, int> toleratedMessages;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The program logs nothing; what the media backend tells while it looks for decoders would
    // only bury the driver's report.
    if (type == QtDebugMsg)
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&messageMutex);
        if (tolerated(context, message)) {
            ++toleratedMessages[message];
            return;
        }
        unexpectedMessages << QStringLiteral("%1%2").arg(
            context.category && qstrcmp(context.category, "default") ? QStringLiteral("[%1] ").arg(context.category)
                                                                      : QString(),
            message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

int unexpectedMessageCount()
{
    QMutexLocker lock(&messageMutex);
    return int(unexpectedMessages.size());
}

// ---------------------------------------------------------------------------------------------
// Dice: the driver's own generator, so the program's draws stay the program's.

class Dice {
public:
    explicit Dice(quint64 seed) : m_gen(seed) {}
    /// 0 .. n-1.
    int below(int n) { return n <= 1 ? 0 : int(m_gen() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    std::mt19937_64 m_gen;
};

// ---------------------------------------------------------------------------------------------
// What the options dialogs check each text box against, by the box's name.

struct NumberRule {
    int16_t flags;
    int16_t maximum;
    /// The least whole value the box may store (a mass stored as 0 is no mass).
    int16_t least = INT16_MIN;
    /// A box that holds no plain number (a list of temperatures) has its own reading instead.
    std::function<bool(const QString&)> reads = nullptr;
};

const std::map<QString, NumberRule>& numberRules()
{
    static const std::map<QString, NumberRule> rules = {
        {QStringLiteral("txtm"), {9, 999, 1}},    {QStringLiteral("txtR"), {9, 100}},
        {QStringLiteral("txtx"), {10, 999}},      {QStringLiteral("txty"), {10, 999}},
        {QStringLiteral("txtux"), {10, 100}},     {QStringLiteral("txtuy"), {10, 100}},
        {QStringLiteral("txtNoOfRows"), {1, 6}},  {QStringLiteral("txtNoOfColumns"), {1, 5}},
        {QStringLiteral("txte"), {9, 1}},
        {QStringLiteral("txtTemperatures"),
         {0, 0, INT16_MIN, [](const QString& t) { return ForceMeasurement::ParseTemperatures(t).has_value(); }}},
        {QStringLiteral("txtSeconds"),
         {0, 0, INT16_MIN, [](const QString& t) { return ForceMeasurement::ParseSeconds(t).has_value(); }}},
    };
    return rules;
}

QString baseName(const QString& objectName)
{
    const int paren = int(objectName.indexOf(QLatin1Char('(')));
    return paren < 0 ? objectName : objectName.left(paren);
}

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    QString where;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->parentWidget() && qobject_cast<const QMdiSubWindow*>(p->parentWidget())) {
            where = p->objectName();
            break;
        }
    if (where.isEmpty())
        where = w->window()->objectName();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return where == name ? name : QStringLiteral("%1 in %2").arg(name, where);
}

// Texts a user may type or paste: numbers near and over each limit, signs and points in odd
// places, letters, Greek, emoji, other scripts' digits, and very long strings.
QString randomText(Dice& dice, bool allowLong)
{
    static const std::vector<QString> pieces = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "99", "100", "101", "999", "1000",
        "-", "-", "+", ".", ".", "-.", ",", " ", "\t", "e", "E5", "a", "Z", "x", "NaN", "inf",
        QStringLiteral("α"), QStringLiteral("Πλάγια"), QStringLiteral("ώ"), QStringLiteral("😀"),
        QStringLiteral("🎈"), QStringLiteral("€"), QStringLiteral("½"), QStringLiteral("٣"),
        QStringLiteral("１"), QStringLiteral("e\u0301"), QStringLiteral("\u00A0")};
    switch (dice.below(12)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // A number a pupil might mean, sometimes with a sign or a point.
        QString t = dice.chance(25) ? QStringLiteral("-") : QString();
        const int digits = 1 + dice.below(3);
        for (int i = 0; i < digits; ++i)
            t += QChar(u'0' + dice.below(10));
        if (dice.chance(20))
            t += QLatin1Char('.') + QChar(u'0' + dice.below(10));
        return t;
    }
    case 4: return QString::number(1 + dice.below(8));
    case 10: return QString();
    case 11:
        if (allowLong) {
            QString t;
            while (t.size() < 1000)
                t += dice.pick(pieces);
            return t;
        }
        Q_FALLTHROUGH();
    default: {
        QString t;
        const int n = 1 + dice.below(4);
        for (int i = 0; i < n; ++i)
            t += dice.pick(pieces);
        return t;
    }
    }
}

// The key a character comes from, as far as a keyboard has one.
Qt::Key keyOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return Qt::Key(Qt::Key_0 + int(c - U'0'));
    if (c >= U'a' && c <= U'z')
        return Qt::Key(Qt::Key_A + int(c - U'a'));
    if (c >= U'A' && c <= U'Z')
        return Qt::Key(Qt::Key_A + int(c - U'A'));
    switch (c) {
    case U'-': return Qt::Key_Minus;
    case U'+': return Qt::Key_Plus;
    case U'.': return Qt::Key_Period;
    case U',': return Qt::Key_Comma;
    case U' ': return Qt::Key_Space;
    case U'\t': return Qt::Key_Tab;
    default: return Qt::Key_unknown;
    }
}

// ---------------------------------------------------------------------------------------------
// The driver

class RandomUser : public QObject {
public:
    RandomUser(quint64 seed, long events) : m_dice(seed), m_seed(seed), m_target(events) {}

    /// Runs until the events are sent or something failed; returns the failure, or empty.
    QString run()
    {
        m_clock.start();
        m_refusedAtStart = ImageSurface::NonFiniteInputs();
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(0, this, [this] { step(); });
        loop.exec();
        m_loop = nullptr;
        return m_failure;
    }

    long sent() const { return m_sent; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }
    qint64 slowestMs() const { return m_slowestNs / 1000000; }
    QString slowestEvent() const { return m_slowestWhat; }
    const std::map<QString, int>& windowsSeen() const { return m_windowsSeen; }
    const std::map<QString, int>& messagesSeen() const { return m_messagesSeen; }
    const std::map<QString, long>& kindsSent() const { return m_kinds; }
    int programEnds() const { return m_ends; }
    /// The views opened from the menu and the modal dialogs worked in, by class.
    int viewKinds() const { return int(m_viewKeys.size()); }
    int dialogKinds() const { return int(m_dialogs.size()); }

    /// The exit question: mostly No; Yes ends the program, which the driver starts again.
    MsgResult answer(const MsgRequest& r)
    {
        ++m_messagesSeen[r.text.left(60)];
        if (r.buttons == MsgButtons::YesNo)
            return m_finishing || m_dice.chance(20) ? MsgResult::Yes : MsgResult::No;
        return MsgResult::OK;
    }

    /// A colour picker: a random colour or Cancel.
    std::optional<Color> pickColour(const QString& title)
    {
        ++m_windowsSeen[QStringLiteral("colour picker \"%1\"").arg(title)];
        if (m_dice.chance(40))
            return std::nullopt;
        return Color(m_dice.below(1 << 24));
    }

    /// The open dialog: a file of the folder of good and damaged experiments, something that is
    /// no file at all, or Cancel.
    QString pickExperiment(const QString& title)
    {
        ++m_windowsSeen[QStringLiteral("open dialog \"%1\"").arg(title)];
        if (m_dice.chance(20) || m_experiments.empty())
            return QString();
        return m_dice.pick(m_experiments);
    }
    void setExperiments(std::vector<QString> paths) { m_experiments = std::move(paths); }

    /// The print dialog: mostly Cancel; now and then the worksheet goes into a PDF file, never to
    /// a printer.
    bool answerPrint(QPrinter& printer, const QString& folder)
    {
        ++m_windowsSeen[QStringLiteral("print dialog")];
        if (!m_dice.chance(15))
            return false;
        printer.setOutputFileName(folder + QStringLiteral("/printed.pdf"));
        ++m_windowsSeen[QStringLiteral("worksheet printed to a PDF")];
        return true;
    }

    void programEnded() { ++m_ends; }
    void setFinishing() { m_finishing = true; }

private:
    // One random event, then the next one is already on its way: when this one opens a modal
    // dialog, the next events run inside the dialog's own loop.
    void step()
    {
        if (m_failure.isEmpty() && m_sent < m_target) {
            QTimer::singleShot(0, this, [this] { step(); });
            act();
            return;
        }
        // Done or failed: close whatever is modal, one level at a time, then stop.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTimer::singleShot(0, this, [this] { step(); });
            popup->close();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QTimer::singleShot(0, this, [this] { step(); });
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (m_depth == 0 && m_loop)
            m_loop->quit();
        else
            QTimer::singleShot(0, this, [this] { step(); });
    }

    // Sends one event and measures its handler, without the time spent in a modal dialog that
    // it opened (the events sent there are measured on their own).
    void send(const QString& kind, const QString& what, const std::function<void()>& event)
    {
        if (!m_failure.isEmpty())
            return;
        ++m_sent;
        ++m_kinds[kind];
        m_trace.push_back(QStringLiteral("#%1 %2").arg(m_sent).arg(what));
        if (m_trace.size() > 25)
            m_trace.pop_front();
        if (!m_frames.empty() && m_frames.back().nestedStart < 0)
            m_frames.back().nestedStart = m_frames.back().timer.nsecsElapsed();
        m_frames.push_back(Frame{});
        m_frames.back().timer.start();
        ++m_depth;
        event();
        --m_depth;
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        const qint64 total = frame.timer.nsecsElapsed();
        const qint64 own = frame.nestedStart < 0 ? total : frame.nestedStart + (total - frame.nestedEnd);
        if (!m_frames.empty())
            m_frames.back().nestedEnd = m_frames.back().timer.nsecsElapsed();
        if (own > m_slowestNs) {
            m_slowestNs = own;
            m_slowestWhat = what;
        }
        if (own > HandlerLimitMs * 1000000)
            fail(QStringLiteral("the handler took %1 ms (limit %2 ms)").arg(own / 1000000).arg(HandlerLimitMs));
        checkInvariants();
    }

    void fail(const QString& why)
    {
        if (!m_failure.isEmpty())
            return;
        m_failure = QStringLiteral("after event %1 with NIMBULO_RANDOM_SEED=%2: %3").arg(m_sent).arg(m_seed).arg(why);
        qInfo("the last events before the failure:");
        for (const QString& t : m_trace)
            qInfo("  %s", qPrintable(t));
    }

    void checkInvariants()
    {
        if (unexpectedMessageCount() > m_messagesReported) {
            QMutexLocker lock(&messageMutex);
            const QString first = unexpectedMessages.at(m_messagesReported);
            m_messagesReported = int(unexpectedMessages.size());
            lock.unlock();
            fail(QStringLiteral("Qt warned: ") + first);
        }
        const long refused = ImageSurface::NonFiniteInputs() - m_refusedAtStart;
        if (refused > 0)
            fail(QStringLiteral("%1 drawing call(s) got a NaN or an infinity").arg(refused));
        checkOptionsDialogs();
        checkOneOfEachView();
    }

    // In every open options dialog Ok is enabled exactly when every number box is valid.
    void checkOptionsDialogs()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdCommand(0)"));
            const QList<TextBox*> boxes = dialog->findChildren<TextBox*>();
            if (!ok || boxes.isEmpty())
                continue;
            // A dialog at work (a measurement running) takes no numbers meanwhile.
            if (std::none_of(boxes.begin(), boxes.end(), [](const TextBox* b) { return b->isEnabled(); }))
                continue;
            bool allValid = true;
            QStringList invalid;
            for (TextBox* box : boxes) {
                const auto rule = numberRules().find(baseName(box->objectName()));
                if (rule == numberRules().end()) {
                    fail(QStringLiteral("a number box without a known rule: %1").arg(describe(box)));
                    return;
                }
                const bool valid = rule->second.reads ? rule->second.reads(box->text())
                                                      : IsValidNumber(rule->second.flags, box->text(), rule->second.maximum)
                                                            && CInt(Val(box->text())) >= rule->second.least;
                if (!valid) {
                    allValid = false;
                    invalid << QStringLiteral("%1=\"%2\"").arg(box->objectName(), box->text().left(20));
                }
            }
            if (ok->isEnabled() != allValid)
                fail(QStringLiteral("in %1 Ok is %2 while %3")
                         .arg(dialog->objectName(), ok->isEnabled() ? "enabled" : "disabled",
                              allValid ? QStringLiteral("every number is valid")
                                       : QStringLiteral("these are invalid: ") + invalid.join(", ")));
        }
    }

    // Each view is open at most once: every window that has ever been a view, known by its class
    // and name, is counted wherever it is open, in the main window or on its own.
    static QString viewKey(const QWidget* w)
    {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }

    void checkOneOfEachView()
    {
        if (MDIMain* main = MainWindow())
            for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
                if (sub->widget())
                    m_viewKeys.insert(viewKey(sub->widget()));
        std::map<QString, int> open;
        for (QWidget* w : QApplication::allWidgets()) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            const bool isOpen = sub ? sub->widget() == w && sub->isVisible() : w->isWindow() && w->isVisible();
            if (isOpen && m_viewKeys.count(viewKey(w)))
                ++open[viewKey(w)];
        }
        for (const auto& [key, n] : open)
            if (n > 1)
                fail(QStringLiteral("the view %1 is open %2 times").arg(key).arg(n));
    }

    // -----------------------------------------------------------------------------------------
    // Choosing an event

    void act()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            send("popup", QStringLiteral("close the popup %1").arg(describe(popup)), [popup] { popup->close(); });
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        MDIMain* main = MainWindow();
        if (!modal && (!main || !main->isVisible())) {
            // The program was ended (Yes to the exit question): start it again once it is gone.
            if (!main)
                send("start", QStringLiteral("start the program again"), [] { EndSplash(); });
            return;
        }
        QWidget* root = modal ? modal : main;
        noteWindows(root);

        std::vector<QWidget*> widgets;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && reachable(w))
                widgets.push_back(w);

        struct Choice {
            int weight;
            std::function<bool()> act;
        };
        const std::vector<Choice> choices = {
            {30, [&] { return clickButton(widgets); }},
            {6, [&] { return clickLabel(widgets); }},
            {10, [&] { return mouseOnPicture(widgets); }},
            {8, [&] { return moveOver(widgets); }},
            {8, [&] { return scroll(widgets); }},
            {4, [&] { return drag(widgets); }},
            {14, [&] { return typeInto(widgets); }},
            {5, [&] { return paste(widgets); }},
            {5, [&] { return editKeys(widgets); }},
            {5, [&] { return keyboard(root); }},
            {modal ? 0 : 8, [&] { return menuChoice(main); }},
            {modal ? 0 : 6, [&] { return subWindow(main); }},
            {modal ? 0 : 1, [&] { return mainWindowState(main); }},
            {modal ? 1 : 0, [&] { return closeModal(modal); }},
            {modal ? 0 : 2, [&] { return visitLaboratory(main); }},
        };
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        // A choice that finds nothing to act on gives way to another.
        for (int attempt = 0; attempt < 20; ++attempt) {
            int r = m_dice.below(total);
            for (const Choice& c : choices) {
                if (r < c.weight) {
                    if (c.act())
                        return;
                    break;
                }
                r -= c.weight;
            }
        }
    }

    // Qt's own parts of windows (title bars, menu bar, scroll areas' corners) are not controls
    // of the program; menus are chosen through their items.
    static bool reachable(QWidget* w)
    {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            return false;
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) || qobject_cast<QMdiSubWindow*>(w))
            return false;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QMenuBar*>(p))
                return false;
        return true;
    }

    void noteWindows(QWidget* root)
    {
        const QString cls = QString::fromLatin1(root->metaObject()->className());
        if (root != m_lastRoot) {
            ++m_windowsSeen[cls];
            m_lastRoot = root;
            if (!qobject_cast<MDIMain*>(root))
                m_dialogs.insert(cls);
        }
        if (auto* main = qobject_cast<MDIMain*>(root))
            for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
                if (sub->widget() && !m_openViews.count(sub)) {
                    m_openViews.insert(sub);
                    ++m_windowsSeen[QString::fromLatin1(sub->widget()->metaObject()->className())];
                }
    }

    template <class T>
    std::vector<T*> only(const std::vector<QWidget*>& widgets)
    {
        std::vector<T*> out;
        for (QWidget* w : widgets)
            if (auto* t = qobject_cast<T*>(w))
                out.push_back(t);
        return out;
    }

    QPoint somewhere(QWidget* w) { return QPoint(m_dice.below(std::max(1, w->width())), m_dice.below(std::max(1, w->height()))); }

    bool clickButton(const std::vector<QWidget*>& widgets)
    {
        const auto buttons = only<QAbstractButton>(widgets);
        if (buttons.empty())
            return false;
        QPointer<QAbstractButton> b = m_dice.pick(buttons);
        // Check boxes and option buttons react on their box and text; push buttons anywhere.
        const bool onBox = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        const QPoint at = onBox && m_dice.chance(70) ? QPoint(6, b->height() / 2) : somewhere(b);
        send("click", QStringLiteral("click %1").arg(describe(b)), [b, at] {
            QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, at);
            if (b)
                QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, at);
        });
        return true;
    }

    bool clickLabel(const std::vector<QWidget*>& widgets)
    {
        const auto labels = only<QLabel>(widgets);
        if (labels.empty())
            return false;
        QPointer<QLabel> l = m_dice.pick(labels);
        const QPoint at = somewhere(l);
        send("click", QStringLiteral("click %1").arg(describe(l)), [l, at] {
            QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, at);
            if (l)
                QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, at);
        });
        return true;
    }

    bool mouseOnPicture(const std::vector<QWidget*>& widgets)
    {
        const auto pictures = only<PictureBox>(widgets);
        if (pictures.empty())
            return false;
        QPointer<PictureBox> p = m_dice.pick(pictures);
        const Qt::MouseButton button = m_dice.chance(50) ? Qt::LeftButton : Qt::RightButton;
        const Qt::KeyboardModifiers mods = m_dice.chance(20) ? Qt::ShiftModifier : Qt::NoModifier;
        const QPoint at = somewhere(p);
        const bool pressFirst = m_dice.chance(70);
        send("picture", QStringLiteral("%1 %2 at (%3,%4) on %5")
                            .arg(pressFirst ? "click" : "release", button == Qt::LeftButton ? "left" : "right")
                            .arg(at.x()).arg(at.y()).arg(describe(p)),
             [p, button, mods, at, pressFirst] {
                 if (pressFirst)
                     QTest::mousePress(p, button, mods, at);
                 if (p)
                     QTest::mouseRelease(p, button, mods, at);
             });
        return true;
    }

    bool moveOver(const std::vector<QWidget*>& widgets)
    {
        if (widgets.empty())
            return false;
        QPointer<QWidget> w = m_dice.pick(widgets);
        const QPoint at = somewhere(w);
        send("move", QStringLiteral("move over %1").arg(describe(w)), [w, at] {
            QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        });
        return true;
    }

    // Scroll bars and sliders (the film's position) alike.
    bool scroll(const std::vector<QWidget*>& widgets)
    {
        const auto bars = only<QAbstractSlider>(widgets);
        if (bars.empty())
            return false;
        QPointer<QAbstractSlider> bar = m_dice.pick(bars);
        if (m_dice.chance(30)) {
            const QPoint at = somewhere(bar);
            send("scroll", QStringLiteral("click (%1,%2) on %3").arg(at.x()).arg(at.y()).arg(describe(bar)),
                 [bar, at] {
                     QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
                     if (bar)
                         QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
                 });
            return true;
        }
        const auto action = QAbstractSlider::SliderAction(1 + m_dice.below(6));
        send("scroll", QStringLiteral("scroll action %1 on %2").arg(int(action)).arg(describe(bar)),
             [bar, action] { bar->triggerAction(action); });
        return true;
    }

    bool drag(const std::vector<QWidget*>& widgets)
    {
        const auto bars = only<QAbstractSlider>(widgets);
        if (bars.empty())
            return false;
        QPointer<QAbstractSlider> bar = m_dice.pick(bars);
        send("drag", QStringLiteral("grab the thumb of %1").arg(describe(bar)), [bar] { bar->setSliderDown(true); });
        const int moves = 1 + m_dice.below(5);
        for (int i = 0; i < moves && bar; ++i) {
            const int to = bar->minimum() + m_dice.below(bar->maximum() - bar->minimum() + 1);
            send("drag", QStringLiteral("drag the thumb of %1 to %2").arg(describe(bar)).arg(to),
                 [bar, to] { bar->setSliderPosition(to); });
        }
        if (bar)
            send("drag", QStringLiteral("let go of the thumb of %1").arg(describe(bar)), [bar] { bar->setSliderDown(false); });
        return true;
    }

    QPointer<QLineEdit> someTextBox(const std::vector<QWidget*>& widgets)
    {
        const auto boxes = only<QLineEdit>(widgets);
        if (boxes.empty())
            return nullptr;
        return m_dice.pick(boxes);
    }

    void focus(QLineEdit* box)
    {
        if (!box->hasFocus())
            send("click", QStringLiteral("click into %1").arg(describe(box)), [box] {
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
            });
    }

    bool typeInto(const std::vector<QWidget*>& widgets)
    {
        QPointer<QLineEdit> box = someTextBox(widgets);
        if (!box)
            return false;
        focus(box);
        if (m_dice.chance(60) && box)
            send("key", QStringLiteral("select all in %1").arg(describe(box)),
                 [box] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
        // Long texts are mostly pasted; typing one now and then is a thousand keys.
        const QString text = randomText(m_dice, m_dice.chance(3));
        const QList<uint> codes = text.toUcs4();
        for (uint code : codes) {
            if (!box || !box->isVisible() || !box->isEnabled())
                break;
            const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            const Qt::Key key = keyOf(char32_t(code));
            send("type", QStringLiteral("type \"%1\" into %2").arg(ch, describe(box)),
                 [box, key, ch] { QTest::sendKeyEvent(QTest::Click, box, key, ch, Qt::NoModifier); });
        }
        return true;
    }

    bool paste(const std::vector<QWidget*>& widgets)
    {
        QPointer<QLineEdit> box = someTextBox(widgets);
        if (!box)
            return false;
        focus(box);
        const QString text = randomText(m_dice, m_dice.chance(30));
        QApplication::clipboard()->setText(text);
        if (m_dice.chance(50) && box)
            send("key", QStringLiteral("select all in %1").arg(describe(box)),
                 [box] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
        if (box)
            send("paste", QStringLiteral("paste %1 characters \"%2\" into %3").arg(text.size()).arg(text.left(30), describe(box)),
                 [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
        return true;
    }

    bool editKeys(const std::vector<QWidget*>& widgets)
    {
        QPointer<QLineEdit> box = someTextBox(widgets);
        if (!box)
            return false;
        focus(box);
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_Return, Qt::NoModifier}};
        const int n = 1 + m_dice.below(4);
        for (int i = 0; i < n && box && box->isVisible() && box->isEnabled(); ++i) {
            const auto [key, mods] = m_dice.pick(keys);
            send("key", QStringLiteral("key %1 in %2").arg(QKeySequence(QKeyCombination(mods, key)).toString(), describe(box)),
                 [box, key = key, mods = mods] { QTest::keyClick(box, key, mods); });
        }
        return true;
    }

    // Keys on the window as a whole: moving the focus, Enter for the default button, Esc for
    // Cancel, Space on the focused button, access keys.
    bool keyboard(QWidget* root)
    {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Tab, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_O, Qt::AltModifier},   {Qt::Key_Up, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier}};
        const auto [key, mods] = m_dice.pick(keys);
        QWidget* target = root->focusWidget();
        if (!target || !target->isVisible() || !target->isEnabled())
            target = root;
        if (auto* main = qobject_cast<MDIMain*>(root))
            if (QMdiSubWindow* active = main->mdiArea()->activeSubWindow(); active && active->widget()) {
                QWidget* f = active->widget()->focusWidget();
                target = f && f->isVisible() && f->isEnabled() ? f : active->widget();
            }
        QPointer<QWidget> t = target;
        send("keyboard", QStringLiteral("key %1 on %2").arg(QKeySequence(QKeyCombination(mods, key)).toString(), describe(t)),
             [t, key = key, mods = mods] { QTest::keyClick(t, key, mods); });
        return true;
    }

    bool menuChoice(MDIMain* main)
    {
        std::vector<QAction*> actions;
        for (QAction* a : main->findChildren<QAction*>())
            if (!a->isSeparator() && a->isEnabled() && a->objectName().startsWith(QLatin1String("mnu")))
                actions.push_back(a);
        if (actions.empty())
            return false;
        // The three views and About more often than Exit, so that windows stay open a while.
        QPointer<QAction> a = m_dice.pick(actions);
        if (a->objectName() == QLatin1String("mnuContentsItem(4)") && m_dice.chance(60))
            return false;
        send("menu", QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()), [a] { a->trigger(); });
        return true;
    }

    bool subWindow(MDIMain* main)
    {
        // A closed sub-window lingers in the list until it is deleted; it is no longer there to use.
        std::vector<QMdiSubWindow*> subs;
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList())
            if (s->isVisible() && s->widget())
                subs.push_back(s);
        if (subs.empty())
            return false;
        QPointer<QMdiSubWindow> sub = m_dice.pick(subs);
        const QString name = sub->widget() ? sub->widget()->objectName() : QStringLiteral("sub-window");
        switch (m_dice.below(6)) {
        case 0: {
            const QSize to(50 + m_dice.below(1200), 40 + m_dice.below(900));
            send("window", QStringLiteral("resize %1 to %2x%3").arg(name).arg(to.width()).arg(to.height()),
                 [sub, to] { sub->resize(to); });
            break;
        }
        case 1:
            if (!(sub->windowFlags() & Qt::WindowMinimizeButtonHint))
                return false;
            send("window", QStringLiteral("minimise %1").arg(name), [sub] { sub->showMinimized(); });
            break;
        case 2:
            if (!(sub->windowFlags() & Qt::WindowMaximizeButtonHint))
                return false;
            send("window", QStringLiteral("maximise %1").arg(name), [sub] { sub->showMaximized(); });
            break;
        case 3: send("window", QStringLiteral("restore %1").arg(name), [sub] { sub->showNormal(); }); break;
        case 4:
            send("window", QStringLiteral("activate %1").arg(name),
                 [main, sub] { main->mdiArea()->setActiveSubWindow(sub); });
            break;
        default: send("window", QStringLiteral("close %1").arg(name), [sub] { sub->close(); }); break;
        }
        return true;
    }

    bool mainWindowState(MDIMain* main)
    {
        QPointer<MDIMain> m = main;
        if (main->isMinimized())
            send("window", QStringLiteral("restore the main window"), [m] { m->showMaximized(); });
        else if (m_dice.chance(50))
            send("window", QStringLiteral("minimise the main window"), [m] { m->showMinimized(); });
        else
            send("window", QStringLiteral("resize the main window"), [m] { m->showNormal(); m->resize(640, 480); });
        return true;
    }

    // Now and then the user turns to a page with a laboratory on purpose, by its unit and page
    // numbers, and asks for its options: pages that a random walk through the book seldom
    // reaches long enough to press "Options" there.
    bool visitLaboratory(MDIMain* main)
    {
        auto* unit = main->findChild<QLineEdit*>(QStringLiteral("txtUnit"));
        auto* page = main->findChild<QLineEdit*>(QStringLiteral("txtPage"));
        if (!unit || !page || !unit->isVisible() || !unit->isEnabled() || !page->isEnabled())
            return false;
        QWidget* window = unit->window();
        static const std::vector<std::pair<const char*, const char*>> pages = {{"3", "1"}, {"3", "2"}, {"2", "6"}, {"2", "8"}};
        const auto [u, p] = m_dice.pick(pages);
        for (auto [box, text] : {std::pair<QLineEdit*, const char*>{unit, u}, {page, p}}) {
            QPointer<QLineEdit> b = box;
            focus(b);
            if (b)
                send("key", QStringLiteral("select all in %1").arg(describe(b)),
                     [b] { QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); });
            const QString t = QString::fromLatin1(text);
            if (b)
                send("type", QStringLiteral("type \"%1\" into %2").arg(t, describe(b)),
                     [b, t] { QTest::keyClicks(b, t); });
        }
        for (const char* name : {"cmdCommand(6)", "cmdCommand(7)"}) {
            QPointer<QAbstractButton> b = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (!b || !b->isVisible() || !b->isEnabled() || !m_failure.isEmpty())
                break;
            send("click", QStringLiteral("click %1").arg(describe(b)), [b] { QTest::mouseClick(b, Qt::LeftButton); });
            // The options dialog may now be open: the events go on inside it from the next step.
            if (QApplication::activeModalWidget())
                break;
        }
        return true;
    }

    bool closeModal(QWidget* modal)
    {
        QPointer<QWidget> m = modal;
        send("window", QStringLiteral("close box of %1").arg(describe(modal)), [m] { m->close(); });
        return true;
    }

    struct Frame {
        QElapsedTimer timer;
        qint64 nestedStart = -1;
        qint64 nestedEnd = -1;
    };

    Dice m_dice;
    quint64 m_seed;
    long m_target;
    long m_sent = 0;
    int m_depth = 0;
    std::vector<Frame> m_frames;
    QEventLoop* m_loop = nullptr;
    QElapsedTimer m_clock;
    QString m_failure;
    std::deque<QString> m_trace;
    long m_refusedAtStart = 0;
    int m_messagesReported = 0;
    qint64 m_slowestNs = 0;
    QString m_slowestWhat;
    bool m_finishing = false;
    int m_ends = 0;
    QWidget* m_lastRoot = nullptr;
    std::set<QString> m_viewKeys;
    std::set<QString> m_dialogs;
    std::set<QMdiSubWindow*> m_openViews;
    std::vector<QString> m_experiments;
    std::map<QString, int> m_windowsSeen;
    std::map<QString, int> m_messagesSeen;
    std::map<QString, long> m_kinds;
};

// Experiment files for the open dialog, in `folder`: every ready set-up and one of both views,
// then damaged ones (a field out of range, cut short, empty, newer, noise), and what is no file.
std::vector<QString> experimentFiles(const QString& folder)
{
    std::vector<QString> paths;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + QLatin1Char('/') + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        paths.push_back(f.fileName());
    };
    for (int i = 0; i < ReadySetUps::Count; ++i)
        write(QStringLiteral("ready%1.nimbulo").arg(i), ExperimentFile::Write(*ReadySetUps::Read(i).Value));
    Experiment both;
    both.Laboratory = LaboratoryExperiment();
    both.Gas = GasExperiment();
    const QByteArray good = ExperimentFile::Write(both);
    write("both.nimbulo", good);
    write("mass.nimbulo", QByteArray(good).replace("\"mass\": 10", "\"mass\": 1000"));
    write("cut.nimbulo", good.left(good.size() / 3));
    write("empty.nimbulo", QByteArray());
    write("newer.nimbulo", QByteArray(good).replace("\"version\": 1", "\"version\": 7"));
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) >> 3);
    write("noise.nimbulo", noise);
    const QString pipe = folder + QStringLiteral("/pipe.nimbulo");
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0)
        paths.push_back(pipe);
    paths.push_back(folder);
    paths.push_back(folder + QStringLiteral("/missing.nimbulo"));
    return paths;
}

quint64 seedFromEnvironment(bool* fromClock)
{
    const QByteArray text = qgetenv("NIMBULO_RANDOM_SEED").trimmed();
    *fromClock = text == "clock";
    if (*fromClock)
        return quint64(QDateTime::currentMSecsSinceEpoch());
    bool ok = false;
    const quint64 seed = text.toULongLong(&ok);
    return ok ? seed : 20261218;
}

long eventsFromEnvironment()
{
    bool ok = false;
    const long n = qEnvironmentVariable("NIMBULO_RANDOM_EVENTS").toLong(&ok);
    return ok && n > 0 ? n : 20000;
}

} // namespace

class tst_RandomInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomEvents();
    void cleanupTestCase();
};

void tst_RandomInput::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordMessage);
    Toolkit::ApplyProgramFont();
    RegisterViews();
    // As the program does while its splash shows.
    MediaClip::PreloadBackend();
}

void tst_RandomInput::randomEvents()
{
    bool fromClock = false;
    const quint64 seed = seedFromEnvironment(&fromClock);
    const long events = eventsFromEnvironment();
    if (fromClock)
        qInfo("NIMBULO_RANDOM_SEED=%llu (from the clock)", static_cast<unsigned long long>(seed));
    SharedRandom::seed(seed);

    RandomUser user(seed, events);
    SetMsgBoxResponder([&user](const MsgRequest& r) { return user.answer(r); });
    SetColorPickerResponder([&user](const QString& title, Color) { return user.pickColour(title); });
    // A save dialog is cancelled: the random user writes no files but the worksheet printed
    // into a PDF of a folder of its own.
    SetSaveFileResponder([](const QString&, const QString&) { return QString(); });
    QTemporaryDir files;
    QVERIFY(files.isValid());
    user.setExperiments(experimentFiles(files.path()));
    SetOpenFileResponder([&user](const QString& title) { return user.pickExperiment(title); });
    WorksheetPrinting::SetResponder([&user, &files](QPrinter& printer) { return user.answerPrint(printer, files.path()); });
    MDIMain::SetEndProgram([&user] { user.programEnded(); });

    // As the program starts once its splash is over.
    EndSplash();
    QVERIFY(MainWindow());
    const QString failure = user.run();

    qInfo("seed %llu: %ld events in %lld ms, slowest handler %lld ms (%s), program ended and started again %d times",
          static_cast<unsigned long long>(seed), user.sent(), user.elapsedMs(), user.slowestMs(),
          qPrintable(user.slowestEvent()), user.programEnds());
    QStringList kinds;
    for (const auto& [kind, n] : user.kindsSent())
        kinds << QStringLiteral("%1 %2").arg(kind).arg(n);
    qInfo("events: %s", qPrintable(kinds.join(", ")));
    QStringList windows;
    for (const auto& [window, n] : user.windowsSeen())
        windows << QStringLiteral("%1 %2").arg(window).arg(n);
    qInfo("windows reached: %s", qPrintable(windows.join(", ")));
    QStringList messages;
    for (const auto& [text, n] : user.messagesSeen())
        messages << QStringLiteral("\"%1\" %2").arg(text).arg(n);
    qInfo("messages answered: %s", qPrintable(messages.join(", ")));
    std::map<QString, int> tolerance;
    {
        QMutexLocker lock(&messageMutex);
        tolerance = toleratedMessages;
    }
    for (const auto& [text, n] : tolerance)
        qInfo("tolerated %d times: %s", n, qPrintable(text));

    // The program ends as a user ends it: Exit, and Yes.
    user.setFinishing();
    if (QPointer<MDIMain> main = MainWindow()) {
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.isNull());
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(user.sent() >= events);
    // A full run reaches every window: the three views, About and both options dialogs
    // (through the Introduction's pages), and ends the program at least once.
    if (events >= 20000) {
        QCOMPARE(user.viewKinds(), MDIMain::ViewCount);
        QVERIFY2(user.dialogKinds() >= 3, qPrintable(QString::number(user.dialogKinds())));
        QVERIFY(user.programEnds() > 0);
    }
}

void tst_RandomInput::cleanupTestCase()
{
    SetMsgBoxResponder({});
    SetColorPickerResponder({});
    SetSaveFileResponder({});
    SetOpenFileResponder({});
    WorksheetPrinting::SetResponder({});
    MDIMain::SetEndProgram({});
    qInstallMessageHandler(previousHandler);
}

QTEST_MAIN(tst_RandomInput)
#include "tst_randominput.moc"
