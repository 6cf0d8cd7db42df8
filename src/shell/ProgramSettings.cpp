#include "shell/ProgramSettings.h"

#include "shell/FileCheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <utility>

namespace {

constexpr const char* LanguageKey = "Options/Language";
constexpr const char* SizeKey = "Options/Size";
constexpr const char* SpeedKey = "Options/Speed";
// Three small numbers: anything larger is no settings file of this program.
constexpr qint64 MaxFileBytes = 64 * 1024;

// A file that could not be written is named once, not at every choice.
bool writeWarned = false;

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

// The three choices as INI text, in a file of their own first and then under the settings'
// name, so a reader finds the old file or the new one, whole; a damaged file is replaced. Not
// through QSettings: it syncs the file to the disk, which on a busy disk holds up the menu
// choice for a tenth of a second and more.
bool writeChoices(const QString& path)
{
    const std::pair<const char*, int> choices[] = {{LanguageKey, int(ProgramLanguage::Current())},
                                                   {SizeKey, int(DisplaySize::Current())},
                                                   {SpeedKey, int(SimulationSpeed::Current())}};
    // Every key is "section/name", all in one section.
    QString text = QStringLiteral("[%1]\n").arg(QString::fromLatin1(LanguageKey).section(QLatin1Char('/'), 0, 0));
    for (const auto& [key, value] : choices)
        text += QStringLiteral("%1=%2\n").arg(QString::fromLatin1(key).section(QLatin1Char('/'), 1)).arg(value);
    const QString fresh = path + QStringLiteral(".new");
    QFile f(fresh);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toLatin1();
    bool written = f.write(bytes) == bytes.size() && f.flush();
    // A file's time ticks coarsely, and QSettings takes a file of the same length and time as
    // the one it has read for unchanged: the new file is always later than the one it replaces.
    const QDateTime before = QFileInfo(path).lastModified();
    if (written && before.isValid() && f.fileTime(QFileDevice::FileModificationTime) <= before)
        written = f.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    f.close();
    if (!written || std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

} // namespace

QString ProgramSettings::Path()
{
    // The place and name QSettings itself gives the user's settings on this platform; the
    // file is read and written as INI text everywhere.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Nimbulo/Nimbulo.conf");
}

void ProgramSettings::Restore()
{
    if (ProgramLanguage::Current() != ProgramLanguage::AsDesigned)
        ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
    DisplaySize::setCurrent(DisplaySize::Normal);
    SimulationSpeed::setCurrent(SimulationSpeed::Normal);
    const QString path = Path();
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
    const int language = readChoice(s, LanguageKey, ProgramLanguage::Count, ProgramLanguage::AsDesigned, bad);
    DisplaySize::setCurrent(DisplaySize::Size(readChoice(s, SizeKey, DisplaySize::SizeCount, DisplaySize::Normal, bad)));
    SimulationSpeed::setCurrent(
        SimulationSpeed::Pace(readChoice(s, SpeedKey, SimulationSpeed::PaceCount, SimulationSpeed::Normal, bad)));
    if (!bad.isEmpty())
        warn(QStringLiteral("the settings in %1 hold no valid %2; the defaults are used for them.")
                 .arg(path, bad.join(QStringLiteral(", "))));
    if (language != ProgramLanguage::AsDesigned)
        ProgramLanguage::setCurrent(ProgramLanguage::Language(language));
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
    warningOutput() = std::move(output);
    writeWarned = false;
}

void ProgramSettings::store()
{
    const QString path = Path();
    QString problem;
    if (path.isEmpty())
        problem = QStringLiteral("the system names no configuration folder");
    else if (!missing(path))
        problem = FileCheck::ProblemOf(path);
    else if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        problem = QStringLiteral("its folder cannot be made");
    if (problem.isEmpty() && !writeChoices(path))
        problem = QStringLiteral("the file cannot be written");
    if (!problem.isEmpty() && !writeWarned) {
        writeWarned = true;
        warn(path.isEmpty() ? QStringLiteral("the settings are not kept: %1.").arg(problem)
                            : QStringLiteral("the settings are not kept in %1: %2.").arg(path, problem));
    }
}
