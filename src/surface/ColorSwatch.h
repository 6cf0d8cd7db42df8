#pragma once
#include "surface/DrawingSurface.h"

#include <QLabel>

/// A label with a border whose background shows a colour.
class ColorSwatch : public QLabel {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    /// The colour shown, packed red + 256 green + 65536 blue.
    Color BackColor() const { return m_color; }
    /// Shows `c` (only its low 24 bits count).
    void setBackColor(Color c);

private:
    Color m_color = 0;
};
