#pragma once
#include <QHash>
#include <QObject>

class QWidget;

/// The mouse-move and click events of one control, or of a control array, as signals carrying
/// the index of the control they happened on. A control reports the pointer only while it is on
/// the control itself, not on a control that it holds: a frame's hint does not replace the hint
/// of a label inside it.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QObject* parent = nullptr) : QObject(parent) {}

    /// Starts reporting `control` (mouse tracking is switched on) under `index`.
    void watch(QWidget* control, int index = 0);

signals:
    /// The pointer moved over the control.
    void MouseMove(int Index);
    /// Left button pressed and released over the control.
    void Click(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, int> m_index;
};
