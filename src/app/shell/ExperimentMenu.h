#pragma once
#include "core/experiment/Experiment.h"
#include "core/shell/ViewNavigator.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

/// The main window's "Experiment" menu: an experiment file opened (each part in its view, the
/// laboratory at its page, the gas with its settings and, if the file says so, its measurement
/// window) or saved from the views that are open; the ready set-ups in one click; the worksheet
/// of the laboratory or of the gas's measurement on the printer or as a PDF.
class ExperimentMenu : public QObject {
    Q_OBJECT
public:
    /// Items of the menu, named `mnuExperimentItem(i)`; the ready set-ups are
    /// `mnuReadySetUpItem(i)` in the submenu `mnuReadySetUps`.
    enum Item { OpenItem = 0, SaveItem = 1, PrintItem = 3, PdfItem = 4, ItemCount = 7 };

    /// Adds the menu to `bar`, after the menus it has, for the main window `window`, which opens
    /// the views (`navigator`), tells which is open (`view`, null when closed) and which is in
    /// front (`inFront`, null for none).
    ExperimentMenu(QWidget* window, QMenuBar* bar, ViewNavigator& navigator, std::function<QWidget*(View)> view,
                   std::function<QWidget*()> inFront);

    /// "Open experiment...": asks for a file and opens it.
    void Open();
    /// Opens the file at `path` (the program's command line); a refusal is said in a message.
    void OpenFile(const QString& path);
    /// Opens ready set-up `index`.
    void OpenReadySetUp(int index);
    /// Gives each part of `experiment` to its view, opening the view as needed.
    void OpenExperiment(const Experiment& experiment);
    /// "Save experiment...": the laboratory's set-up and the gas's settings, as far as they are open.
    void Save();
    /// The worksheet of the view in front (the laboratory, else the gas), printed or as a PDF.
    void PrintWorksheet(bool pdf);

    /// What "Save experiment..." saves now: the parts of the open views.
    Experiment OpenParts() const;

private:
    /// Save and the worksheet's items only while there is something to save or print.
    void EnableItems();
    /// Says that there is nothing to save or print until the laboratory or the gas is open.
    void SayNothingOpen();

    QWidget* m_window;
    ViewNavigator& m_navigator;
    std::function<QWidget*(View)> m_view;
    std::function<QWidget*()> m_inFront;
    QMenu* m_menu = nullptr;
    std::array<QAction*, ItemCount> m_items{};
};
