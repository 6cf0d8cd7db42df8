/*
 * Puts a filter before Qt's message handler that drops one warning, known by its opening words,
 * and passes the rest on.
 */
#include "shell/QuietMessages.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler shownMessages = nullptr;

void quietRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
        return;
    shownMessages(type, context, message);
}

} // namespace

void QuietMessages::Install()
{
    // Installed twice, the filter would get itself back as the earlier handler and call itself
    // without end.
    if (!shownMessages)
        shownMessages = qInstallMessageHandler(quietRuntimeFolderNote);
}
