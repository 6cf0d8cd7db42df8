#pragma once
#include "core/surface/DrawingSurface.h"

#include <QString>
#include <functional>
#include <optional>

/// The colour picker of the options dialogs. It remembers the colour it last returned
/// (black at first) and, with flag 1, starts from it.
class CommonDialog {
public:
    QString DialogTitle;
    int Flags = 0;

    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c & 0xFFFFFF; }

    /// Shows the colour chooser modally; true when a colour was chosen (then `color()` holds it),
    /// false when it was cancelled (the colour is unchanged).
    bool ShowColor();

private:
    Color m_color = 0;
};

/// Answers colour choosers without a person (tests): gets the title and the starting colour,
/// returns the chosen colour or nothing for Cancel. An empty function restores the real chooser.
void SetColorPickerResponder(std::function<std::optional<Color>(const QString& title, Color start)> responder);
