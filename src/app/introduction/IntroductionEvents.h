#pragma once
#include <QObject>

struct IntroductionControls;
class QWidget;

/// The events of the Introduction's controls that Qt has no signal for, as signals shaped like
/// the window's handlers: each control's mouse moves with the buttons, the shift keys and the
/// position in twips, the page label's click, and the frame being minimised or restored.
class IntroductionEvents : public QObject {
    Q_OBJECT
public:
    /// Watches the controls, which must be built already; `parent` owns the watcher.
    IntroductionEvents(const IntroductionControls& controls, QObject* parent);
    /// Reports the window states of `frame`, the sub-window the form sits in.
    void watchFrame(QWidget* frame);

signals:
    void cmdCommandMouseMove(int Index, int Button, int Shift, float X, float Y);
    void txtIntroMouseMove(int Button, int Shift, float X, float Y);
    void txtUnitMouseMove(int Button, int Shift, float X, float Y);
    void txtPageMouseMove(int Button, int Shift, float X, float Y);
    void lblUnitMouseMove(int Button, int Shift, float X, float Y);
    void lblPageClick();
    void txtResultsMouseMove();
    void hsrReplayMouseMove();
    void cmdSaveDataMouseMove();
    void cmdSavePictureMouseMove();
    void FrameStateChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseMove(QObject* watched, int Button, int Shift, float X, float Y);

    const IntroductionControls& m_controls;
    QObject* m_frame = nullptr;
};
