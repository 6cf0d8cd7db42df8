/*
 * Builds the Options menu as three submenus of exclusive items and turns a click into a signal
 * carrying the item's index in its submenu. It applies no choice itself: that is left to whoever
 * receives the signal. Ticks come back by two paths, size and speed through the signals of the
 * shared OptionChoices object, the language through a call of ShowLanguage.
 */
#include "app/shell/OptionsMenu.h"

#include "app/surface/OptionChoices.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace {

// A submenu of exclusive choices named `name(i)`, the one `checked` marked; `caption` gives each
// its text and `choose` answers a click.
template <size_t N>
void addChoices(QMenu* menu, const char* name, std::array<QAction*, N>& items, int checked,
                const std::function<void(QAction*, int)>& caption, const std::function<void(int)>& choose)
{
    // The group is exclusive by default, so ticking one item unticks the rest; the code below
    // therefore only ever calls setChecked(true).
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < int(N); ++i) {
        QAction* a = menu->addAction(QString());
        caption(a, i);
        a->setObjectName(Toolkit::IndexedName(name, i));
        a->setCheckable(true);
        a->setChecked(i == checked);
        group->addAction(a);
        // `triggered` comes from a user's click, not from setChecked, so a tick set by the program
        // does not emit the choice again. `choose` is captured by value because the function
        // passed in is gone once the constructor has run.
        QObject::connect(a, &QAction::triggered, menu, [choose, i] { choose(i); });
        items[size_t(i)] = a;
    }
}

} // namespace

OptionsMenu::OptionsMenu(QMenuBar* bar, QObject* parent) : QObject(parent)
{
    QMenu* options = bar->addMenu(QString());
    Translated::SetText(options, TrText("MDIMain", "Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->menuAction()->setObjectName(QStringLiteral("mnuOptions"));

    QMenu* language = options->addMenu(QString());
    Translated::SetText(language, TrText("MDIMain", "&Language"));
    language->setObjectName(QStringLiteral("mnuOptionsLanguage"));
    // The languages' own names, the same in every language; "As designed" in the one in use.
    addChoices(
        language, "mnuOptionsLanguageItem", m_languageItems, ProgramLanguage::Current(),
        [](QAction* a, int i) {
            if (i == ProgramLanguage::AsDesigned)
                Translated::SetText(a, TrText{"ProgramLanguage", ProgramLanguage::AsDesignedCaption()});
            else
                a->setText(ProgramLanguage::Caption(ProgramLanguage::Language(i)));
        },
        [this](int i) { emit LanguageChosen(i); });

    QMenu* size = options->addMenu(QString());
    Translated::SetText(size, TrText("Options", "&Size"));
    size->setObjectName(QStringLiteral("mnuOptionsSize"));
    // The order must follow DisplaySize's values, since one index picks the caption, the tick and
    // the number emitted. The array is static so that the captionless-capture lambda below can
    // read it.
    static const char* const sizeCaptions[DisplaySize::SizeCount] = {QT_TRANSLATE_NOOP("MDIMain", "Normal"),
                                                                     QT_TRANSLATE_NOOP("MDIMain", "Large"),
                                                                     QT_TRANSLATE_NOOP("MDIMain", "Projector")};
    addChoices(
        size, "mnuOptionsSizeItem", m_sizeItems, DisplaySize::Current(),
        [](QAction* a, int i) {
            Translated::SetText(a, TrText{"MDIMain", sizeCaptions[i]});
        },
        [this](int i) { emit SizeChosen(i); });

    QMenu* speed = options->addMenu(QString());
    Translated::SetText(speed, TrText("MDIMain", "Simulation s&peed"));
    speed->setObjectName(QStringLiteral("mnuOptionsSpeed"));
    addChoices(
        speed, "mnuOptionsSpeedItem", m_speedItems, SimulationSpeed::Current(),
        [](QAction* a, int i) {
            Translated::SetText(a, TrText{"SimulationSpeed", SimulationSpeed::CaptionSource(SimulationSpeed::Pace(i))});
        },
        [this](int i) { emit SpeedChosen(i); });

    // A size or speed chosen anywhere (the menu, the Microscopic View, a test) shows its tick here.
    connect(&OptionChoices::instance(), &OptionChoices::sizeChanged, this,
            [this](DisplaySize::Size size) { m_sizeItems[size_t(size)]->setChecked(true); });
    // The enum value is the array index, so items must stay in the order of SimulationSpeed::Pace.
    connect(&OptionChoices::instance(), &OptionChoices::speedChanged, this,
            [this](SimulationSpeed::Pace pace) { m_speedItems[size_t(pace)]->setChecked(true); });
}

// `index` must lie between 0 and ProgramLanguage::Count - 1, as the array access does not check
// it.
void OptionsMenu::ShowLanguage(int index) { m_languageItems[size_t(index)]->setChecked(true); }
