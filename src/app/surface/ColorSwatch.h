#pragma once
#include "core/surface/DrawingSurface.h"

#include <QLabel>

class CommonDialog;

/// A label with a border whose background shows a colour.
class ColorSwatch : public QLabel {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    /// The colour shown, packed red + 256 green + 65536 blue.
    Color BackColor() const { return m_color; }
    /// Shows `c` (only its low 24 bits count).
    void setBackColor(Color c);
    /// Lets the user choose the swatch's colour with the options dialogs' colour picker
    /// ("VOZ Color Selection" as designed, "Choose a colour" in English), starting from the
    /// swatch's colour; a cancelled picker leaves the swatch as it was.
    void ChooseColor(CommonDialog& picker);

private:
    Color m_color = 0;
};
