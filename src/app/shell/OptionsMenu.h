#pragma once
#include "core/shell/ProgramLanguage.h"
#include "core/shell/SimulationSpeed.h"
#include "core/surface/DisplaySize.h"

#include <QObject>
#include <array>

class QAction;
class QMenuBar;

/// The main window's "Options" menu: the language of the texts, the size everything is shown
/// at and the simulation's speed, each a submenu of exclusive choices named
/// `mnuOptionsLanguageItem(i)`, `mnuOptionsSizeItem(i)` and `mnuOptionsSpeedItem(i)`. A speed
/// chosen elsewhere is ticked at once; the language and the size are ticked when told.
class OptionsMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the menu to `bar`, after the menus it has; `parent` owns the menu's logic.
    OptionsMenu(QMenuBar* bar, QObject* parent);

    /// Ticks language `index` (0 "As designed", 1 "English", 2 "Ελληνικά").
    void ShowLanguage(int index);

signals:
    /// An item was clicked: its index in its submenu.
    void LanguageChosen(int Index);
    void SizeChosen(int Index);
    void SpeedChosen(int Index);

private:
    std::array<QAction*, ProgramLanguage::Count> m_languageItems{};
    std::array<QAction*, DisplaySize::SizeCount> m_sizeItems{};
    std::array<QAction*, SimulationSpeed::PaceCount> m_speedItems{};
};
