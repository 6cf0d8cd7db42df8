#pragma once
#include <QString>
#include <cstdint>

/// The three views the main window opens, numbered as its Contents menu numbers them.
enum class View : int16_t { Introduction = 0, MacroView = 1, MicroView = 2 };

/// What a window may ask of the main window without knowing it: the main window implements
/// this and hands it to each window it makes, so the views and the guide stand below it.
class ViewNavigator {
public:
    /// Opens `view`, or brings it forward when it is open.
    virtual void openView(View view) = 0;
    /// Opens the Introduction at `unit`, `page` of the book, as its "Go To" does, in front.
    virtual void openBookPage(int16_t unit, int16_t page) = 0;
    /// Writes a hint on the status line.
    virtual void showHint(const QString& text) = 0;
    /// Asks for an experiment file and opens it, each of its parts in its view.
    virtual void openExperiment() = 0;

protected:
    ~ViewNavigator() = default;
};
