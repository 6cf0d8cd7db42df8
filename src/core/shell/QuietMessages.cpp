#include "core/shell/QuietMessages.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler shownMessages = nullptr;

// Whether the system has no font at all: every font then comes out without a size.
bool noFontAtAll()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    static const bool none = QFontInfo(QFont()).pixelSize() <= 0;
    return none;
}

void quietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
        return;
    // Qt's menu style sets each item's font to the size the font came out at, which without
    // fonts is no size, and says so at every item painted.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QFont::setPointSizeF: Point size <= 0"))
        && noFontAtAll())
        return;
    shownMessages(type, context, message);
}

} // namespace

void QuietMessages::Install()
{
    if (!shownMessages)
        shownMessages = qInstallMessageHandler(quietNotes);
}
