#pragma once
#include <QObject>

class QWidget;

/// A dialog of a fixed size whose frame offers a close box only: no minimise, maximise or full
/// screen. Qt's window flags and a fixed size say so to every window manager; Openbox heeds
/// the size (no maximise) but offers minimise to every window of a dialog's type, and leaves it
/// out only for a torn-off toolbar's. Under Openbox the dialog therefore names that type first,
/// before the dialog's, when it is first shown.
class FixedDialogFrame : public QObject {
    Q_OBJECT
public:
    /// Gives `dialog` the frame; it keeps the filter that does so.
    static void Apply(QWidget* dialog);

    /// Whether the window manager of the display the program runs on calls itself `name`
    /// (its `_NET_WM_NAME`); false off X11 or without one.
    static bool WindowManagerIs(const char* name);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit FixedDialogFrame(QObject* parent) : QObject(parent) {}
};
