// Linked into every window test and benchmark: whatever they choose in the Options menu is kept in
// a folder of their own, removed at the end, never among the settings of whoever runs them. This
// runs before main(), so before anything looks for the settings.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <unistd.h>

namespace {
QByteArray& folder()
{
    static QByteArray path;
    return path;
}

const bool placeChosen = [] {
    folder() = QFile::encodeName(QDir::tempPath()) + "/nimbulo-test-settings-" + QByteArray::number(qint64(getpid()));
    qputenv("XDG_CONFIG_HOME", folder());
    std::atexit([] { QDir(QFile::decodeName(folder())).removeRecursively(); });
    return true;
}();
} // namespace
