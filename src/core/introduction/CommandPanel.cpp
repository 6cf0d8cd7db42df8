/*
 * Derives the state of the command buttons from the run, the page's laboratory and the view the
 * page opens; nothing is remembered between calls. For answers which buttons work, what they say
 * and whether the timer is on. AfterPause and AfterStep answer the run state that a press leads
 * to, from which For can build the next panel, and Hint words the buttons for the same states.
 */
#include "core/introduction/CommandPanel.h"

#include <QCoreApplication>

CommandPanel CommandPanel::For(Run run, Laboratory lab, bool simulationAllowed, bool goToAllowed, BookText::View opens)
{
    CommandPanel p;
    p.Enabled[CmdExit] = true;
    const bool idle = run == Run::Idle;
    const bool hasLab = lab != Laboratory::None;
    for (int i : {CmdPreviousUnit, CmdPreviousPage, CmdNextPage, CmdNextUnit})
        p.Enabled[size_t(i)] = idle;
    // A page change during a run would leave the run without its picture: the run ends first.
    p.Enabled[CmdGoTo] = idle && goToAllowed;
    p.Enabled[CmdOptions] = idle && hasLab;
    p.Enabled[CmdPause] = !idle;
    p.Enabled[CmdStep] = !idle;
    // Off while stepping as well as when paused: in a stepped run the Pause button serves as Next
    // instead.
    p.TimerOn = run == Run::Running;
    // The demonstration runs until it is finished; the collision run ends by itself.
    const bool demo = lab == Laboratory::ParticleDemonstration;
    // Captions stay in the source language, since the macro only marks them for translation under
    // IntroductionControls; Hint, by contrast, answers translated text.
    p.Caption[CmdSimulation] = !idle && demo ? QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Finish"))
                                             : QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Simulation"));
    // A page about a view opens it: there is no run to start, so nothing else changes.
    const bool opensView = !hasLab && opens != BookText::View::None;
    // When idle, a laboratory page also needs simulationAllowed, while a page that opens a view
    // does not. During a run only the demonstration keeps the button on, as Finish; for a
    // collision it is off.
    p.Enabled[CmdSimulation] = idle ? (hasLab && simulationAllowed) || opensView : demo;
    switch (run) {
    case Run::Idle: break; // Pause and Step keep the captions of the run's end.
    case Run::Running:
        p.Caption[CmdPause] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Pause"));
        p.Caption[CmdStep] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Step"));
        break;
    case Run::Paused:
        p.Caption[CmdPause] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Continue"));
        p.Caption[CmdStep] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Step"));
        break;
    case Run::Stepping:
        p.Caption[CmdPause] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Next"));
        p.Caption[CmdStep] = QStringLiteral(QT_TRANSLATE_NOOP("IntroductionControls", "Restore"));
        break;
    }
    return p;
}

Run CommandPanel::AfterPause(Run run)
{
    // While stepping, the Pause button reads Next, so pressing it must not leave that state; Idle
    // stays Idle too.
    switch (run) {
    case Run::Running: return Run::Paused;
    case Run::Paused: return Run::Running;
    default: return run;
    }
}

Run CommandPanel::AfterStep(Run run)
{
    switch (run) {
    case Run::Running:
    case Run::Paused: return Run::Stepping;
    // Restore leads to Running even when stepping began from a pause: Paused, Stepping, Running.
    case Run::Stepping: return Run::Running;
    default: return run;
    }
}

QString CommandPanel::Hint(int Index, Run run, Laboratory lab, BookText::View opens)
{
    switch (Index) {
    case CmdExit: return QCoreApplication::translate("CommandPanel", "Exit introduction");
    case CmdPreviousUnit: return QCoreApplication::translate("CommandPanel", "Go to previous unit");
    case CmdPreviousPage: return QCoreApplication::translate("CommandPanel", "Go to previous page");
    case CmdNextPage: return QCoreApplication::translate("CommandPanel", "Go to next page");
    case CmdNextUnit: return QCoreApplication::translate("CommandPanel", "Go to next unit");
    case CmdSimulation:
        // The view counts only without a laboratory, the same condition under which For lets the
        // button open one.
        if (lab == Laboratory::None && opens == BookText::View::Microscopic)
            return QCoreApplication::translate("CommandPanel", "Open the Microscopic View");
        if (lab == Laboratory::None && opens == BookText::View::Macroscopic)
            return QCoreApplication::translate("CommandPanel", "Open the Macroscopic View");
        return run != Run::Idle && lab == Laboratory::ParticleDemonstration
                   ? QCoreApplication::translate("CommandPanel", "Stop simulation")
                   : QCoreApplication::translate("CommandPanel", "Simulation of phenomenon");
    case CmdGoTo: return QCoreApplication::translate("CommandPanel", "Go to Unit and/or Page");
    case CmdOptions: return QCoreApplication::translate("CommandPanel", "Define collision parameters");
    case CmdPause:
        switch (run) {
        case Run::Running: return QCoreApplication::translate("CommandPanel", "Pause simulation");
        case Run::Paused: return QCoreApplication::translate("CommandPanel", "Resume simulation");
        case Run::Stepping: return QCoreApplication::translate("CommandPanel", "Next snapshot of simulation process");
        // For disables Pause when idle, so there is nothing to hint at; Step keeps its text even
        // then.
        case Run::Idle: return QString();
        }
        return QString();
    case CmdStep:
        return run == Run::Stepping ? QCoreApplication::translate("CommandPanel", "Deactivate step by step simulation")
                                    : QCoreApplication::translate("CommandPanel", "Activate step by step simulation");
    default: return QString();
    }
}
