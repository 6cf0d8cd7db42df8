#pragma once
#include "core/shell/ProgramLanguage.h"
#include "core/shell/SimulationSpeed.h"
#include "core/shell/ViewNavigator.h"
#include "core/surface/DisplaySize.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class ExperimentMenu;
class OptionsMenu;
class PictureBox;
class QAction;
class StartPage;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

/// The main window: a multiple-document window whose menu opens the three views as child
/// windows, shows the About window, and ends the program after asking. A one-line status
/// line along the bottom carries the hints of the other windows.
class MDIMain : public QMainWindow, public ViewNavigator {
    Q_OBJECT
public:
    /// Views opened from "Contents": 0 Introduction, 1 Macroscopic View, 2 Microscopic View.
    static constexpr int ViewCount = 3;

    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    /// How view `index` is made, handed the main window to ask for other views through; an
    /// empty function goes back to an empty window with the view's caption. Each call of
    /// `make` must return a new widget.
    static void SetViewFactory(int index, std::function<QWidget*(ViewNavigator&)> make);
    /// What ending the program does; an empty function goes back to leaving the event loop.
    static void SetEndProgram(std::function<void()> end);

    /// The open view of `index`, or nullptr when it is not open.
    QWidget* view(int index) const;
    QMdiArea* mdiArea() const { return m_mdiArea; }
    /// What the work area shows while no child window is open.
    StartPage* startPage() const { return m_startPage; }

    void openView(View view) override;
    void openBookPage(int16_t unit, int16_t page) override;
    void showHint(const QString& text) override;
    void openExperiment() override;
    /// The "Experiment" menu, which also opens a file named on the command line.
    ExperimentMenu* experiments() const { return m_experiments; }

    // Handlers.
    void mnuContentsItem_Click(int Index);
    void mnuHelpItem_Click(int Index);
    /// 0 "As designed", 1 "English", 2 "Ελληνικά".
    void mnuOptionsLanguageItem_Click(int Index);
    void mnuOptionsSizeItem_Click(int Index);
    void mnuOptionsSpeedItem_Click(int Index);
    void MDIForm_Unload(int& Cancel);
    void picStatusLine_Resize();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();
    void buildOptionsMenu();
    void buildStatusLine();
    // Shows the size chosen, in the menu and in the child windows' frames.
    void ShowSize();
    /// Every open view of a fixed size at its new size, where it goes when it opens and inside
    /// the work area.
    void PlaceViews();
    void ShowView(int index);
    void fitRestoredGeometry();
    void setWorkAreaScrolls();
    // The start page shows while no child window is open, over the empty work area.
    void ShowStartPage();
    static bool isOpen(const QMdiSubWindow* sub);

    QMdiArea* m_mdiArea = nullptr;
    StartPage* m_startPage = nullptr;
    ExperimentMenu* m_experiments = nullptr;
    PictureBox* m_picStatusLine = nullptr;
    QLabel* m_lblStatusLine = nullptr;
    std::array<QPointer<QMdiSubWindow>, ViewCount> m_views;
    OptionsMenu* m_options = nullptr;
};

/// The main window while it exists, else nullptr.
MDIMain* MainWindow();
