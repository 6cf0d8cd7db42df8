#pragma once
#include "core/introduction/Book.h"

#include <QString>
#include <array>

/// Where a laboratory's run stands.
enum class Run { Idle, Running, Paused, Stepping };

/// The Introduction's command buttons, by their index in `cmdCommand`.
enum Command : int {
    CmdExit = 0,
    CmdPreviousUnit = 1,
    CmdPreviousPage = 2,
    CmdNextPage = 3,
    CmdNextUnit = 4,
    CmdSimulation = 5,
    CmdGoTo = 6,
    CmdOptions = 7,
    CmdPause = 8,
    CmdStep = 9,
};

/// What the command buttons and the timer show for one run state: the one place that decides
/// them, so that they always match the state.
struct CommandPanel {
    static constexpr int Buttons = 10;
    std::array<bool, Buttons> Enabled{};
    /// A caption to show, as written in the source (translated where it is shown); empty
    /// leaves the button's caption as it is.
    std::array<QString, Buttons> Caption;
    bool TimerOn = false;

    /// The panel for `run` on a page with laboratory `lab`. `simulationAllowed`: the page's
    /// set-up may be run (its check passed and no run has ended since it was shown).
    /// `goToAllowed`: the unit and page boxes name a page to go to. `opens`: the view that
    /// "Simulation" opens from a page without a laboratory.
    static CommandPanel For(Run run, Laboratory lab, bool simulationAllowed, bool goToAllowed,
                            BookText::View opens = BookText::View::None);

    /// The state "Pause" (then "Continue") leads to from `run`. Idle stays, and so does
    /// Stepping, where the button takes one step instead.
    static Run AfterPause(Run run);
    /// The state "Step" (then "Run") leads to from `run`; Idle stays.
    static Run AfterStep(Run run);

    /// The status-line hint of a button while the run is in `run`.
    static QString Hint(int Index, Run run, Laboratory lab, BookText::View opens = BookText::View::None);
};
