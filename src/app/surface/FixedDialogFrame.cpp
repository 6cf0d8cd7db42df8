/*
 * Changes the window type of a dialog under Openbox by way of an event filter that acts when the
 * dialog is shown. The filter first asks the X server for the window manager's name, through the
 * root window's check property, and then rewrites the dialog's type list. Built without XCB, or
 * run without an X11 connection, it leaves the window as it is.
 */
#include "app/surface/FixedDialogFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef NIMBULO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef NIMBULO_HAVE_XCB
xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes
    // back only when the request fails.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The bytes of `property` of `window`, at most 1 KB.
QByteArray windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length counts 32-bit units: 256 of them are 1024 bytes.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, property, type, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    // A missing property or one of another type gives an empty array, which callers treat as no
    // answer.
    if (!reply || reply->type != type)
        return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}
#endif

} // namespace

void FixedDialogFrame::Apply(QWidget* dialog)
{
    if (dialog)
        dialog->installEventFilter(new FixedDialogFrame(dialog));
}

bool FixedDialogFrame::WindowManagerIs(const char* name)
{
#ifdef NIMBULO_HAVE_XCB
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The window manager names itself on the window the root's check property points at.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QByteArray wm = windowProperty(c, root, check, XCB_ATOM_WINDOW);
    // A window id takes four bytes; a shorter value means that no window manager has announced
    // itself, and copying it would read past the end.
    if (wm.size() < int(sizeof(xcb_window_t)))
        return false;
    xcb_window_t holder;
    std::memcpy(&holder, wm.constData(), sizeof holder);
    return windowProperty(c, holder, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")) == QByteArray(name);
#else
    static_cast<void>(name);
    return false;
#endif
}

bool FixedDialogFrame::eventFilter(QObject* watched, QEvent* e)
{
#ifdef NIMBULO_HAVE_XCB
    // Shown, the window exists and is not mapped yet: the window manager reads its type when
    // it maps it.
    auto* w = qobject_cast<QWidget*>(watched);
    // A frameless window (the About window as the splash) has no frame to speak of.
    if (e->type() == QEvent::Show && w && w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint) && connection()
        && WindowManagerIs("Openbox")) {
        xcb_connection_t* c = connection();
        // The list is in order of preference, so the toolbar type must stand before the dialog
        // type.
        const xcb_atom_t types[2] = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), atom(c, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 2, types);
        // xcb buffers its requests; the flush sends the change now.
        xcb_flush(c);
    }
#else
    static_cast<void>(watched);
    static_cast<void>(e);
#endif
    return false;
}
