#include "app/macroview/MediaBackend.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcMedia, "nimbulo.media", QtWarningMsg)

namespace {

QString& chosen()
{
    static QString name;
    return name;
}

// Whether the FFmpeg media plugin is installed where Qt will look for it.
bool ffmpegPluginInstalled()
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders) {
        const QDir dir(folder + QStringLiteral("/multimedia"));
        if (!dir.entryList({QStringLiteral("*ffmpegmediaplugin*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// FFmpeg's own log lines, routed into a logging category. Only a fatal error stays a warning:
// the rest is the library thinking aloud (hardware it looked for, packets it skipped), and the
// clip window says in words what went wrong with a file.
void ffmpegLog(void*, int level, const char* format, va_list args)
{
    constexpr int AvLogFatal = 8; // AV_LOG_FATAL
    const bool fatal = level <= AvLogFatal;
    if (!fatal && !lcMedia().isDebugEnabled())
        return;
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    QByteArray text(line);
    while (text.endsWith('\n'))
        text.chop(1);
    if (text.isEmpty())
        return;
    if (fatal)
        qCWarning(lcMedia, "%s", text.constData());
    else
        qCDebug(lcMedia, "%s", text.constData());
}

// The media library looks for a sound server as soon as a player exists, although the clip has
// no sound; where none runs it sometimes warns that it could not connect. That line is moved to
// the media category; every other message goes on as before.
QtMessageHandler previousHandler = nullptr;
void quietSoundServerProbe(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("PulseAudioService: pa_context_connect() failed")) {
        qCDebug(lcMedia, "%s", qPrintable(message));
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The clip is small and decodes in software. Looking for VDPAU hardware, the media library asks
// libvdpau for a device, and libvdpau prints its failure to load a driver straight to stderr on
// every machine without one; answering "no implementation" here, before libvdpau is asked, keeps
// that probe silent. Every program linking this file exports the symbol (see CMakeLists.txt), so
// that it is found first.
extern "C" __attribute__((visibility("default"))) int vdp_device_create_x11(void*, int, uint32_t*, void**)
{
    constexpr int VdpStatusNoImplementation = 1;
    return VdpStatusNoImplementation;
}

QString SelectMediaBackend()
{
    const QString wanted = QString::fromLocal8Bit(qgetenv("QT_MEDIA_BACKEND"));
    const bool asked = qEnvironmentVariableIsSet("QT_MEDIA_BACKEND");
    // The media plugins print their probing through Qt's default category as debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    static const bool handlerInstalled = [] {
        previousHandler = qInstallMessageHandler(quietSoundServerProbe);
        return true;
    }();
    Q_UNUSED(handlerInstalled);
    if (!ffmpegPluginInstalled()) {
        // Without a backend Qt aborts the first time a player is made; the clip window makes none.
        chosen().clear();
        return chosen();
    }
    if (asked && wanted != QLatin1String("ffmpeg"))
        std::fprintf(stderr, "nimbulo: QT_MEDIA_BACKEND=\"%s\" is not used; the clip plays with ffmpeg.\n",
                     qPrintable(wanted));
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    chosen() = QStringLiteral("ffmpeg");
    return chosen();
}

QString MediaBackend() { return chosen(); }

void QuietMediaLibraries()
{
    static bool done = false;
    if (done || chosen().isEmpty())
        return;
    done = true;
    // The library the backend already loaded; opening it again only finds it.
    for (const char* name : {"libavutil.so.57", "libavutil.so.58", "libavutil.so.59", "libavutil.so.56"}) {
        void* lib = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
        if (!lib)
            continue;
        using Callback = void (*)(void*, int, const char*, va_list);
        using SetCallback = void (*)(Callback);
        if (auto set = reinterpret_cast<SetCallback>(dlsym(lib, "av_log_set_callback")))
            set(&ffmpegLog);
        dlclose(lib);
        return;
    }
}
