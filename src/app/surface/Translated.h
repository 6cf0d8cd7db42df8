#pragma once
#include <QString>

class QObject;
class QWidget;

/// A text of the program as written in the source, with the context it is translated in.
/// Written `TrText("Context", "source")`, so lupdate reads it as a translate() call
/// (tools/update_translations.sh names it so).
struct TrText {
    TrText(const char* context, const char* source) : Context(context), Source(source) {}
    /// The text in the current language.
    QString Shown() const;
    const char* Context;
    const char* Source;
};

/// Texts set through these follow the language: the object keeps its context and source, and
/// when a window changes language every such text of it is set again, translated. Labels,
/// buttons, check and option boxes, group boxes, menus and actions take a text; every widget
/// and action a hint (tool tip); a widget a window title.
namespace Translated {
void SetText(QObject* control, const TrText& text);
void SetToolTip(QObject* control, const TrText& text);
void SetWindowTitle(QWidget* window, const TrText& text);
/// A window title that is no text of the program (the splash's empty one): kept as it is.
void SetPlainWindowTitle(QWidget* window, const QString& title);
/// Sets every recorded text of `object` again, in the current language.
void Renew(QObject* object);
/// Renews `window`, every widget inside it and their actions at once: a window that lays its
/// texts out again on a change of language does so after this.
void RenewTree(QWidget* window);
} // namespace Translated
