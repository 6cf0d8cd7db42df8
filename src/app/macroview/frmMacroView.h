#pragma once
#include "app/surface/Toolkit.h"
#include "core/macroview/MacroViewLayout.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class MediaClip;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

/// The Macroscopic View: a video clip of the balloon in flight, played on request. Under the
/// clip a class can hold it, step through it a frame at a time, move to any place of it and let
/// it run in a loop; the window can be enlarged, and the clip grows with it.
class frmMacroView : public QWidget {
    Q_OBJECT
public:
    /// The buttons: `cmdCommand(0..4)`.
    enum Command : int { Exit = 0, Play = 1, PauseOrContinue = 2, FrameBack = 3, FrameOn = 4 };
    static constexpr int CommandCount = 5;

    /// `programFolder` is where the clip is looked for: the program's own folder unless a test
    /// points elsewhere.
    explicit frmMacroView(QWidget* parent = nullptr, const QString& programFolder = Toolkit::AppPath());

    /// The clip's file: the program folder and "nimbuloo.avi" with exactly one separator.
    QString ClipPath() const { return m_clipPath; }
    MediaClip* clip() const { return oleMovie; }

    void Form_Load();
    void Form_Resize();
    void cmdCommand_Click(int Index);
    void sldPosition_Change();
    void chkLoop_Click();

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* outerWindow();
    void adoptFrame();
    void followFrame();
    void followDisplaySize();
    // What the controls show follows from the clip's state, set here alone.
    void ShowFilmState();
    // Names in words for the controls that show signs or a picture.
    void nameControls();

    QString m_programFolder;
    QString m_clipPath;
    QFrame* picMovie = nullptr;
    MediaClip* oleMovie = nullptr;
    QPushButton* cmdCommand[CommandCount] = {};
    QButtonGroup* m_commands = nullptr;
    QSlider* sldPosition = nullptr;
    QLabel* lblTime = nullptr;
    QCheckBox* chkLoop = nullptr;
    QPointer<QWidget> m_adoptedFrame;
    QSize m_laidOutFor;
    // The display size's factor the window was last sized at, its designed client area then and
    // the size it had.
    double m_factor = 1;
    QSize m_designed;
    QSize m_sizeAtFactor;
};
