#include "core/shell/ProgramSettings.h"

#include "core/shell/FileCheck.h"
#include "core/shell/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr const char* LanguageKey = "Options/Language";
constexpr const char* SizeKey = "Options/Size";
constexpr const char* SpeedKey = "Options/Speed";
// Three small numbers: anything larger is no settings file of this program.
constexpr qint64 MaxFileBytes = 64 * 1024;

// A file that could not be written is named once, not at every choice.
std::atomic<bool> writeWarned{false};

std::function<void(const QString&)>& warningOutput()
{
    static std::function<void(const QString&)> output;
    return output;
}

void warn(const QString& text)
{
    if (warningOutput())
        warningOutput()(text);
    else
        std::fprintf(stderr, "nimbulo: %s\n", qPrintable(text));
}

bool missing(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

// The stored number of `key`, if it is one in 0..count-1; `bad` gets the key's name otherwise.
int readChoice(const QSettings& s, const char* key, int count, int fallback, QStringList& bad)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (ok && n >= 0 && n < count)
        return n;
    bad << QString::fromLatin1(key).section(QLatin1Char('/'), 1);
    return fallback;
}

// The three choices as INI text.
QByteArray choicesText()
{
    const std::pair<const char*, int> choices[] = {{LanguageKey, int(ProgramLanguage::Current())},
                                                   {SizeKey, int(DisplaySize::Current())},
                                                   {SpeedKey, int(SimulationSpeed::Current())}};
    // Every key is "section/name", all in one section.
    QString text = QStringLiteral("[%1]\n").arg(QString::fromLatin1(LanguageKey).section(QLatin1Char('/'), 0, 0));
    for (const auto& [key, value] : choices)
        text += QStringLiteral("%1=%2\n").arg(QString::fromLatin1(key).section(QLatin1Char('/'), 1)).arg(value);
    return text.toLatin1();
}

// Puts the choices in place, or says once why it cannot.
void storeNow(const QString& path, const QByteArray& bytes)
{
    QString problem;
    if (path.isEmpty())
        problem = QStringLiteral("the system names no configuration folder");
    else if (!missing(path))
        problem = FileCheck::ProblemOf(path);
    else if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        problem = QStringLiteral("its folder cannot be made");
    // Whole or not at all, through a temporary file of its own: a reader finds the old file or
    // the new one, never a part, and two copies of the program never share a temporary file
    // nor open anything planted beside the settings. A damaged file is replaced.
    if (problem.isEmpty())
        problem = SafeFile::WriteBytes(path, bytes);
    if (!problem.isEmpty() && !writeWarned.exchange(true))
        warn(path.isEmpty() ? QStringLiteral("the settings are not kept: %1.").arg(problem)
                            : QStringLiteral("the settings are not kept in %1: %2.").arg(path, problem));
}

// Writes on a thread of its own, so a choice in the menu never waits for the disk: right after a
// large build a small write, its sync to the disk and the rename can take a tenth of a second.
// Only the latest choices are written; reading them back, and the program's end, wait for the
// write.
class Writer {
public:
    static Writer& instance()
    {
        static Writer writer;
        return writer;
    }
    void post(QString path, QByteArray bytes)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_path = std::move(path);
        m_bytes = std::move(bytes);
        m_pending = true;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
    }
    ~Writer()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
            m_wake.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Made first, so the warnings' output outlives the last write at the program's end.
    Writer() { warningOutput(); }
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_pending || m_quit; });
            if (!m_pending)
                return;
            const QString path = std::move(m_path);
            const QByteArray bytes = std::move(m_bytes);
            m_pending = false;
            m_busy = true;
            lock.unlock();
            storeNow(path, bytes);
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::thread m_thread;
    QString m_path;
    QByteArray m_bytes;
    bool m_pending = false, m_busy = false, m_quit = false;
};

} // namespace

QString ProgramSettings::Path()
{
    // The place and name QSettings itself gives the user's settings on this platform; the
    // file is read and written as INI text everywhere.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Nimbulo/Nimbulo.conf");
}

void ProgramSettings::Restore(const QStringList& uiLanguages)
{
    WaitForWrites();
    // Until one is chosen, the program speaks the user's language, one language throughout.
    const ProgramLanguage::Language first = ProgramLanguage::ForLocale(uiLanguages);
    DisplaySize::setCurrent(DisplaySize::Normal);
    SimulationSpeed::setCurrent(SimulationSpeed::Normal);
    const QString path = Path();
    int language = first;
    const auto speak = qScopeGuard([&language] {
        if (language != ProgramLanguage::Current())
            ProgramLanguage::setCurrent(ProgramLanguage::Language(language));
    });
    if (path.isEmpty() || missing(path))
        return;
    // A pipe or a device would block QSettings or feed it without end: only an ordinary
    // readable file of a sensible size is read.
    QString problem = FileCheck::ProblemOf(path);
    if (problem.isEmpty() && QFileInfo(path).size() > MaxFileBytes)
        problem = QStringLiteral("it is too large to be the program's settings");
    if (!problem.isEmpty()) {
        warn(QStringLiteral("the settings in %1 are not read: %2; the defaults are used.").arg(path, problem));
        return;
    }
    const QSettings s(path, QSettings::IniFormat);
    // The file is read at the first question; only then is its status known.
    static_cast<void>(s.allKeys());
    if (s.status() != QSettings::NoError) {
        warn(QStringLiteral("the settings in %1 are not read: the file is damaged; the defaults are used.").arg(path));
        return;
    }
    QStringList bad;
    language = readChoice(s, LanguageKey, ProgramLanguage::Count, first, bad);
    DisplaySize::setCurrent(
        DisplaySize::Size(readChoice(s, SizeKey, DisplaySize::SizeCount, DisplaySize::Normal, bad)));
    SimulationSpeed::setCurrent(
        SimulationSpeed::Pace(readChoice(s, SpeedKey, SimulationSpeed::PaceCount, SimulationSpeed::Normal, bad)));
    if (!bad.isEmpty())
        warn(QStringLiteral("the settings in %1 hold no valid %2; the defaults are used for them.")
                 .arg(path, bad.join(QStringLiteral(", "))));
}

int ProgramSettings::Language() { return ProgramLanguage::Current(); }

void ProgramSettings::setLanguage(int l)
{
    if (l < 0 || l >= ProgramLanguage::Count || l == ProgramLanguage::Current())
        return;
    // A translation that cannot be loaded leaves the texts as designed, and that is kept.
    ProgramLanguage::setCurrent(ProgramLanguage::Language(l));
    store();
}

void ProgramSettings::setSize(DisplaySize::Size size)
{
    if (DisplaySize::FromIndex(size) == DisplaySize::Current())
        return;
    DisplaySize::setCurrent(size);
    store();
}

void ProgramSettings::setSpeed(SimulationSpeed::Pace pace)
{
    if (SimulationSpeed::FromIndex(pace) == SimulationSpeed::Current())
        return;
    SimulationSpeed::setCurrent(pace);
    store();
}

void ProgramSettings::SetWarningOutput(std::function<void(const QString&)> output)
{
    WaitForWrites();
    warningOutput() = std::move(output);
    writeWarned = false;
}

void ProgramSettings::store()
{
    // The choices are taken now, on the caller's thread; the disk is left to the writer.
    Writer::instance().post(Path(), choicesText());
}

void ProgramSettings::WaitForWrites() { Writer::instance().wait(); }
