#pragma once
#include "core/shell/ProgramLanguage.h"
#include "core/shell/StartEntries.h"

#include <QScrollArea>
#include <array>

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QLabel;
class QPushButton;
class QRadioButton;
class StartEntryButton;

/// What the main window's work area shows while no view is open: the three views as large
/// entries (`cmdView(0..2)`, numbered as the views of the Contents menu), "Where to start"
/// (`cmdWhereToStart`, the guide's first page) and the language (`optLanguage(0..2)`, as
/// Options → Language). It grows with the display size, follows the language at once and
/// scrolls when the work area is smaller than it. It only says what was chosen; the main
/// window opens it.
class StartPage : public QScrollArea {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);

    void cmdView_Click(int Index);
    void cmdWhereToStart_Click();
    void optLanguage_Click(int Index);

signals:
    /// A view was chosen, by its number in the Contents menu.
    void ViewChosen(int view);
    /// "Where to start" was pressed.
    void GuideChosen();
    /// A language was chosen, a `ProgramLanguage::Language`.
    void LanguageChosen(int language);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The layout's spaces and the heading's size at the display size now chosen.
    void ApplySize();
    // The language in use checked, the entries' lines in it.
    void ShowLanguage();
    void SizeEntries();

    QWidget* m_content = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<StartEntryButton*, StartEntries::Count> cmdView{};
    QPushButton* cmdWhereToStart = nullptr;
    QGroupBox* fraLanguage = nullptr;
    std::array<QRadioButton*, ProgramLanguage::Count> optLanguage{};
    QButtonGroup* m_views = nullptr;
    QButtonGroup* m_languages = nullptr;
    QHBoxLayout* m_entries = nullptr;
    std::array<QSpacerItem*, 3> m_gaps{};
};
