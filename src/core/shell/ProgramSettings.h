#pragma once
#include "core/shell/ProgramLanguage.h"
#include "core/shell/SimulationSpeed.h"
#include "core/surface/DisplaySize.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

/// The choices kept from one run to the next: the language, the display size and the
/// simulation speed, in `Nimbulo/Nimbulo.conf` (an INI file) in the user's configuration folder.
/// Nothing is written until the user changes one of them; a file that cannot be used gives the
/// defaults and one line of warning, never a stop.
class ProgramSettings {
public:
    /// Where the settings are kept: the file QSettings names for organisation and application
    /// "Nimbulo" in the user scope (`~/.config/Nimbulo/Nimbulo.conf` on Linux), held as INI text;
    /// empty when the system names no configuration folder (nothing is then read or written).
    static QString Path();

    /// Reads the stored choices and makes them current: the language in `ProgramLanguage`, the
    /// display size and simulation speed in `DisplaySize` and `SimulationSpeed`. A missing file leaves the defaults
    /// without a word; an unreadable or damaged one, or a value that is no choice, gives the default for it and one
    /// warning. The default language is the one of the user's languages `uiLanguages` (in order of preference, as the
    /// system locale gives them) that `ProgramLanguage::ForLocale` picks; once chosen, any language, "As designed" too,
    /// is kept.
    static void Restore(const QStringList& uiLanguages = QLocale::system().uiLanguages());

    /// The language in use, a `ProgramLanguage::Language`.
    static int Language();
    /// Each setter makes its choice current and, when it differs from the current one, writes
    /// all three choices to the file.
    static void setLanguage(int language);
    static void setSize(DisplaySize::Size size);
    static void setSpeed(SimulationSpeed::Pace pace);

    /// Returns once the choices made so far are in the file (or their warning is given): the
    /// setters leave the writing to a thread of their own. Restore waits so by itself.
    static void WaitForWrites();

    /// Where warnings go, one line each without its end of line; by default standard error,
    /// as "nimbulo: ..."; a write's warning comes from the writing thread. An empty function goes
    /// back to that.
    static void SetWarningOutput(std::function<void(const QString&)> output);

private:
    static void store();
};
