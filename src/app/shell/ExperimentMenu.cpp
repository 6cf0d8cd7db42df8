/*
 * Builds the Experiment menu and carries experiments between files, ready set-ups and the views. A
 * file that was read, or a ready set-up, ends in OpenExperiment, which opens a view for each part
 * present and hands the part over. In the other direction OpenParts gathers what the open views
 * hold, both for saving and for deciding which items are enabled. No view is stored here: each
 * action looks it up again through m_view, so a view closed in the meantime is simply found to be
 * null.
 */
#include "app/shell/ExperimentMenu.h"

#include "app/introduction/frmIntroduction.h"
#include "app/microview/frmMicroView.h"
#include "app/surface/ExperimentFiles.h"
#include "app/surface/MessageBox.h"
#include "app/surface/StatusLine.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/experiment/ReadySetUps.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <utility>

ExperimentMenu::ExperimentMenu(QWidget* window, QMenuBar* bar, ViewNavigator& navigator,
                               std::function<QWidget*(View)> view, std::function<QWidget*()> inFront)
    : QObject(window), m_window(window), m_navigator(navigator), m_view(std::move(view)), m_inFront(std::move(inFront))
{
    m_menu = bar->addMenu(QString());
    Translated::SetText(m_menu, TrText("ExperimentMenu", "&Experiment"));
    m_menu->setObjectName(QStringLiteral("mnuExperiment"));
    // The position in this table is the item's index in m_items and in its object name, so it must
    // agree with the Item enum: PrintItem is 3 because the separator takes 2. The last entry is
    // null because the loop stops before it, and index 6 goes to the submenu below.
    const char* const captions[ItemCount] = {QT_TRANSLATE_NOOP("ExperimentMenu", "&Open experiment..."),
                                             QT_TRANSLATE_NOOP("ExperimentMenu", "&Save experiment..."),
                                             "-",
                                             QT_TRANSLATE_NOOP("ExperimentMenu", "&Print worksheet..."),
                                             QT_TRANSLATE_NOOP("ExperimentMenu", "Worksheet as P&DF..."),
                                             "-",
                                             nullptr};
    const QKeySequence keys[ItemCount] = {QKeySequence::Open, QKeySequence::Save, {}, QKeySequence::Print, {}, {}, {}};
    for (int i = 0; i < ItemCount - 1; ++i) {
        QAction* a = captions[i][0] == '-' ? m_menu->addSeparator() : m_menu->addAction(QString());
        a->setObjectName(Toolkit::IndexedName("mnuExperimentItem", i));
        if (captions[i][0] != '-') {
            Translated::SetText(a, TrText{"ExperimentMenu", captions[i]});
            a->setShortcut(keys[i]);
        }
        m_items[size_t(i)] = a;
    }
    connect(m_items[OpenItem], &QAction::triggered, this, &ExperimentMenu::Open);
    connect(m_items[SaveItem], &QAction::triggered, this, &ExperimentMenu::Save);
    connect(m_items[PrintItem], &QAction::triggered, this, [this] { PrintWorksheet(false); });
    connect(m_items[PdfItem], &QAction::triggered, this, [this] { PrintWorksheet(true); });

    // The ready set-ups, each one click away, titled in the language of the moment.
    QMenu* ready = m_menu->addMenu(QString());
    Translated::SetText(ready, TrText("ExperimentMenu", "&Ready set-ups"));
    ready->setObjectName(QStringLiteral("mnuReadySetUps"));
    ready->menuAction()->setObjectName(Toolkit::IndexedName("mnuExperimentItem", ItemCount - 1));
    m_items[ItemCount - 1] = ready->menuAction();
    for (int i = 0; i < ReadySetUps::Count; ++i) {
        QAction* a = ready->addAction(ReadySetUps::Title(i));
        a->setObjectName(Toolkit::IndexedName("mnuReadySetUpItem", i));
        connect(a, &QAction::triggered, this, [this, i] { OpenReadySetUp(i); });
    }
    // Title gives plain text, so it is fetched again at each showing. The submenu holds only these
    // actions, added in index order, so actions()[i] is set-up i.
    connect(ready, &QMenu::aboutToShow, this, [ready] {
        for (int i = 0; i < ReadySetUps::Count; ++i)
            ready->actions()[i]->setText(ReadySetUps::Title(i));
    });
    connect(m_menu, &QMenu::aboutToShow, this, &ExperimentMenu::EnableItems);
    // Greyed only while the menu shows: a disabled action's shortcut does nothing, and Ctrl+S or
    // Ctrl+P pressed later, with a view open, must work (with none open they say so).
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        for (int item : {SaveItem, PrintItem, PdfItem})
            m_items[item]->setEnabled(true);
    });
}

void ExperimentMenu::EnableItems()
{
    const Experiment open = OpenParts();
    m_items[SaveItem]->setEnabled(!open.IsEmpty());
    m_items[PrintItem]->setEnabled(!open.IsEmpty());
    m_items[PdfItem]->setEnabled(!open.IsEmpty());
}

// The cast gives null for a closed view and for a widget of another class, and that part then
// stays empty.
Experiment ExperimentMenu::OpenParts() const
{
    Experiment e;
    if (frmIntroduction* intro = qobject_cast<frmIntroduction*>(m_view(View::Introduction)))
        e.Laboratory = intro->LaboratorySetUp();
    if (frmMicroView* micro = qobject_cast<frmMicroView*>(m_view(View::MicroView)))
        e.Gas = micro->Settings();
    return e;
}

void ExperimentMenu::Open()
{
    if (const auto e = ExperimentFiles::AskAndRead(m_window))
        OpenExperiment(*e);
}

void ExperimentMenu::OpenFile(const QString& path)
{
    if (const auto e = ExperimentFiles::Read(m_window, path))
        OpenExperiment(*e);
}

void ExperimentMenu::OpenReadySetUp(int index)
{
    // A set-up that fails to read opens nothing and leaves the status line as it was.
    const ExperimentReading r = ReadySetUps::Read(index);
    if (!r.Ok())
        return;
    OpenExperiment(*r.Value);
    SetStatusText(tr("Ready set-up: %1").arg(ReadySetUps::Title(index)));
}

// The gas comes second, so with both parts present the Microscopic View is activated last and ends
// in front.
void ExperimentMenu::OpenExperiment(const Experiment& e)
{
    if (e.Laboratory) {
        m_navigator.openView(View::Introduction);
        if (frmIntroduction* intro = qobject_cast<frmIntroduction*>(m_view(View::Introduction)))
            intro->OpenLaboratory(*e.Laboratory);
    }
    if (e.Gas) {
        m_navigator.openView(View::MicroView);
        // Guarded because the view may be closed and deleted before the delayed call below runs.
        QPointer<frmMicroView> micro = qobject_cast<frmMicroView*>(m_view(View::MicroView));
        if (!micro)
            return;
        micro->ApplySettings(*e.Gas);
        // Opened once this handler is over, so the menu that chose it has closed.
        if (e.Gas->OpenMeasurement)
            QTimer::singleShot(0, micro, [micro] {
                // A closed view can linger hidden until it is deleted, so a pointer that is not
                // null is not enough.
                if (micro && micro->isVisible())
                    micro->Measure();
            });
    }
}

// The shortcut reaches this even with no view open, since the item is disabled only while the menu
// shows; hence the check here as well.
void ExperimentMenu::Save()
{
    const Experiment open = OpenParts();
    if (open.IsEmpty()) {
        SayNothingOpen();
        return;
    }
    ExperimentFiles::Save(m_window, open);
}

// With both available, the gas prints only if its view is in front: with the Macroscopic View in
// front, the laboratory prints. With one available, that one prints whatever is in front.
void ExperimentMenu::PrintWorksheet(bool pdf)
{
    frmIntroduction* intro = qobject_cast<frmIntroduction*>(m_view(View::Introduction));
    frmMicroView* micro = qobject_cast<frmMicroView*>(m_view(View::MicroView));
    // An open introduction without a laboratory set-up does not count, so the gas can still print.
    const bool lab = intro && intro->LaboratorySetUp();
    // The view in front decides when both could print.
    if (lab && (!micro || m_inFront() != micro))
        pdf ? intro->cmdWorksheetPdf_Click() : intro->cmdPrintWorksheet_Click();
    else if (micro)
        micro->PrintWorksheet(pdf);
    else
        SayNothingOpen();
}

void ExperimentMenu::SayNothingOpen()
{
    MsgBox(tr("There is no experiment open yet: open the laboratory (unit 3 of the book, pages 1 and 2) or the "
              "Microscopic View, or choose one of the ready set-ups."),
           MsgButtons::OK, MsgIcon::None, tr("Experiment"));
}
