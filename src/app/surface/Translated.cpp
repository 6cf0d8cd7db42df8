/*
 * Keeps the context and source of each text as dynamic properties on the object that shows it, so
 * the text can be translated again whenever the language changes. The setters record a text and
 * show it at once. The first recording also installs one event filter on the application, and from
 * then on a LanguageChange event reaching a widget runs `Renew`, which reads the properties back
 * and sets the texts anew.
 */
#include "app/surface/Translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

// The dynamic properties an object keeps its source texts in.
const char* const TextContext = "nimbuloTrTextContext";
const char* const TextSource = "nimbuloTrText";
const char* const TipContext = "nimbuloTrTipContext";
const char* const TipSource = "nimbuloTrTip";
const char* const TitleContext = "nimbuloTrTitleContext";
const char* const TitleSource = "nimbuloTrTitle";

// `context` and `source` are the names of properties, not texts; the texts are read from `o`. The
// temporary byte arrays live until the end of the whole expression, so both pointers stay valid
// during the call.
QString translated(const QObject* o, const char* context, const char* source)
{
    return QCoreApplication::translate(o->property(context).toByteArray().constData(),
                                       o->property(source).toByteArray().constData());
}

void applyText(QObject* o, const QString& s)
{
    // An object of none of these classes is left as it is, without a message, though its text
    // stays recorded.
    if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(s);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(s);
    else if (auto* group = qobject_cast<QGroupBox*>(o))
        group->setTitle(s);
    else if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(s);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setText(s);
}

void applyTip(QObject* o, const QString& s)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(s);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setToolTip(s);
}

// Qt hands LanguageChange to every widget, child by child; one filter on the application
// renews the recorded texts of each widget and of its actions as it passes.
class Renewer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The widget test comes first because it makes the cast below valid. Actions are not
        // widgets, so they are renewed through the widget that lists them.
        if (e->type() == QEvent::LanguageChange && watched->isWidgetType()) {
            Translated::Renew(watched);
            for (QAction* a : static_cast<QWidget*>(watched)->actions())
                Translated::Renew(a);
        }
        // False lets the event go on to the widget, whose own handler then finds its new texts
        // already set.
        return false;
    }
};

void record(QObject* o, const char* contextName, const char* sourceName, const TrText& text)
{
    // The flag sits on the application object, so one filter serves every recorded object, and the
    // application owns it. The application must therefore exist before the first text is set.
    if (!qApp->property("nimbuloTrRenewer").toBool()) {
        qApp->installEventFilter(new Renewer(qApp));
        qApp->setProperty("nimbuloTrRenewer", true);
    }
    o->setProperty(contextName, QByteArray(text.Context));
    o->setProperty(sourceName, QByteArray(text.Source));
}

} // namespace

QString TrText::Shown() const { return QCoreApplication::translate(Context, Source); }

namespace Translated {

void SetText(QObject* control, const TrText& text)
{
    record(control, TextContext, TextSource, text);
    applyText(control, text.Shown());
}

void SetToolTip(QObject* control, const TrText& text)
{
    record(control, TipContext, TipSource, text);
    applyTip(control, text.Shown());
}

void SetWindowTitle(QWidget* window, const TrText& text)
{
    record(window, TitleContext, TitleSource, text);
    window->setWindowTitle(text.Shown());
}

void SetPlainWindowTitle(QWidget* window, const QString& title)
{
    // An invalid value removes a dynamic property. Were the old source kept, the next change of
    // language would put the earlier title back over this one.
    window->setProperty(TitleContext, QVariant());
    window->setProperty(TitleSource, QVariant());
    window->setWindowTitle(title);
}

void Renew(QObject* o)
{
    if (o->property(TextSource).isValid())
        applyText(o, translated(o, TextContext, TextSource));
    if (o->property(TipSource).isValid())
        applyTip(o, translated(o, TipContext, TipSource));
    if (auto* w = qobject_cast<QWidget*>(o); w && o->property(TitleSource).isValid())
        w->setWindowTitle(translated(o, TitleContext, TitleSource));
}

void RenewTree(QWidget* window)
{
    // `findChildren` goes down through all levels but leaves out the window itself, hence the
    // prepend. An action listed by two widgets is renewed twice, with the same result.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        Renew(w);
        for (QAction* a : w->actions())
            Renew(a);
    }
}

} // namespace Translated
