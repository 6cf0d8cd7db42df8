#pragma once
#include <QScrollBar>

/// A horizontal scroll bar with the two events the windows rely on: `Change` after every change
/// of its value (by the user or the program, none when set to the value it already has; while
/// the thumb is dragged, only when it is released) and `Scroll` while the thumb is dragged.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    /// The thumb's position: while it is dragged, where it is now.
    int Value() const { return sliderPosition(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }

signals:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
