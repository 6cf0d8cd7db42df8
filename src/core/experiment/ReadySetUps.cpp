/*
 * Maps an index to a bundled experiment and its title. Read opens the file that Path names and
 * leaves the checking to ExperimentFile::Parse, so a set-up that breaks the format's rules is
 * refused with the same messages as a user's file.
 */
#include "core/experiment/ReadySetUps.h"

#include <QFile>
#include <QtGlobal>

// The files live in the core's static library, which nothing else would pull them from.
static void initExperimentsResource() { Q_INIT_RESOURCE(experiments); }

namespace {

struct Entry {
    const char* name;
    // Kept untranslated and looked up by Title at each call, so it follows a change of language.
    const char* title;
};

const Entry Entries[ReadySetUps::Count] = {
    {"equal-masses", QT_TRANSLATE_NOOP("ReadySetUps", "Equal masses, head-on")},
    {"heavy-on-light", QT_TRANSLATE_NOOP("ReadySetUps", "A heavy body hits a light one")},
    {"light-on-heavy", QT_TRANSLATE_NOOP("ReadySetUps", "A light body hits a heavy one")},
    {"plastic", QT_TRANSLATE_NOOP("ReadySetUps", "Plastic collision (e = 0)")},
    {"half-elastic", QT_TRANSLATE_NOOP("ReadySetUps", "Partly elastic collision (e = 0.5)")},
    {"oblique-30", QT_TRANSLATE_NOOP("ReadySetUps", "Oblique collision at 30°")},
    {"cold-and-hot-gas", QT_TRANSLATE_NOOP("ReadySetUps", "Cold and hot gas (290 K and 330 K)")},
};

// An index out of range is clamped: -1 gives the first entry, 7 the last.
const Entry& entry(int index) { return Entries[qBound(0, index, ReadySetUps::Count - 1)]; }

} // namespace

QString ReadySetUps::Title(int index) { return tr(entry(index).title); }

QString ReadySetUps::Path(int index)
{
    // The static runs the registration once, before the first path is handed out.
    static const bool registered = (initExperimentsResource(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/experiments/%1.nimbulo").arg(QLatin1String(entry(index).name));
}

ExperimentReading ReadySetUps::Read(int index)
{
    QFile f(Path(index));
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt, QString(), tr("the ready set-up is missing from the program")};
    return ExperimentFile::Parse(f.read(ExperimentFile::MaxBytes + 1));
}
