#include "app/surface/Accessibility.h"

#include "app/surface/HScrollBar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace Toolkit {

namespace {

// The values the helper gave, so that a later pass renews them and leaves hand-set ones alone.
const char* const AutoName = "nimbuloAccessibleName";
const char* const AutoDescription = "nimbuloAccessibleDescription";

QString withoutAccessKey(QString text)
{
    // "&&" is a plain ampersand; a single "&" only marks the access key.
    const QChar keep(0xE000);
    text.replace(QLatin1String("&&"), QString(keep));
    text.remove(QLatin1Char('&'));
    text.replace(keep, QLatin1Char('&'));
    return text.simplified();
}

QString captionOf(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return withoutAccessKey(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return withoutAccessKey(l->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return withoutAccessKey(g->title());
    return QString();
}

// Qt's own parts of a window (a scroll area's bars, a menu bar's buttons) are not its controls.
bool isOwnControl(const QWidget* w) { return !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")); }

// Frames and plain panels hold controls; a composite control keeps its inner parts to itself.
bool holdsControls(const QWidget* w)
{
    return !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QAbstractSpinBox*>(w)
           && !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QLineEdit*>(w)
           && !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QAbstractSlider*>(w)
           && !qobject_cast<const QMenuBar*>(w);
}

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// The child controls of `container` in reading order: rows from top to bottom, where a control
// whose top lies within the upper half of a row's first control belongs to that row; each row
// from left to right.
std::vector<QWidget*> childrenInReadingOrder(const QWidget* container)
{
    std::vector<QWidget*> kids;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && isOwnControl(w))
            kids.push_back(w);
    std::stable_sort(kids.begin(), kids.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() != b->geometry().top() ? a->geometry().top() < b->geometry().top()
                                                          : a->geometry().left() < b->geometry().left();
    });
    std::vector<QWidget*> ordered;
    for (size_t first = 0; first < kids.size();) {
        const QRect head = kids[first]->geometry();
        size_t end = first + 1;
        while (end < kids.size() && kids[end]->geometry().top() < head.top() + std::max(1, head.height() / 2))
            ++end;
        std::stable_sort(kids.begin() + long(first), kids.begin() + long(end), [](const QWidget* a, const QWidget* b) {
            return a->geometry().left() != b->geometry().left() ? a->geometry().left() < b->geometry().left()
                                                                : a->geometry().top() < b->geometry().top();
        });
        ordered.insert(ordered.end(), kids.begin() + long(first), kids.begin() + long(end));
        first = end;
    }
    return ordered;
}

void collect(const QWidget* container, QList<QWidget*>& controls, QList<QWidget*>& all)
{
    for (QWidget* w : childrenInReadingOrder(container)) {
        all << w;
        if (takesTab(w))
            controls << w;
        if (holdsControls(w))
            collect(w, controls, all);
    }
}

template <class Get, class Set> void renew(QWidget* w, const char* mark, Get get, Set set, const QString& value)
{
    const QString current = (w->*get)();
    if (!current.isEmpty() && current != w->property(mark).toString())
        return; // set by hand
    if (current != value)
        (w->*set)(value);
    w->setProperty(mark, value);
}

void applyNow(QWidget* window)
{
    QList<QWidget*> controls, all;
    collect(window, controls, all);
#if QT_CONFIG(accessibility)
    if (!window->windowTitle().isEmpty())
        renew(window, AutoName, &QWidget::accessibleName, &QWidget::setAccessibleName, window->windowTitle());
    for (QWidget* w : all) {
        const QString caption = captionOf(w);
        renew(w, AutoName, &QWidget::accessibleName, &QWidget::setAccessibleName,
              caption.isEmpty() ? w->objectName() : caption);
        renew(w, AutoDescription, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription, w->toolTip());
    }
#endif
    for (QWidget* w : all) {
        // A scroll bar of the program is a control like any other: Tab reaches it, arrows move it.
        if (qobject_cast<HScrollBar*>(w) && !takesTab(w))
            w->setFocusPolicy(Qt::StrongFocus);
        // Tab leaves a text that cannot be edited instead of being swallowed by it.
        if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly())
            p->setTabChangesFocus(true);
        if (auto* t = qobject_cast<QTextEdit*>(w); t && t->isReadOnly())
            t->setTabChangesFocus(true);
    }
    // The focus policies may have changed: gather the controls afresh.
    controls.clear();
    all.clear();
    collect(window, controls, all);
    for (int i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

// Renews the window's names and order after it was shown or resized, when its handlers have
// placed the controls; several events in a row make one renewal.
class AccessibilityKeeper : public QObject {
public:
    explicit AccessibilityKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Resize) && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (m_window)
                    applyNow(m_window);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_pending = false;
};

} // namespace

void ApplyAccessibility(QWidget* window)
{
    if (!window)
        return;
    applyNow(window);
    const char* const kept = "nimbuloAccessibilityKept";
    if (!window->property(kept).toBool()) {
        window->setProperty(kept, true);
        new AccessibilityKeeper(window);
    }
}

QList<QWidget*> ReadingOrder(QWidget* window)
{
    QList<QWidget*> controls, all;
    if (window)
        collect(window, controls, all);
    return controls;
}

} // namespace Toolkit
