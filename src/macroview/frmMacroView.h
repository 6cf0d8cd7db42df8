#pragma once
#include "surface/Toolkit.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class MediaClip;
class QButtonGroup;
class QFrame;
class QPushButton;

/// The Macroscopic View: a video clip of the balloon in flight, played on request.
class frmMacroView : public QWidget {
    Q_OBJECT
public:
    /// `programFolder` is where the clip is looked for: the program's own folder unless a test
    /// points elsewhere.
    explicit frmMacroView(QWidget* parent = nullptr, const QString& programFolder = Toolkit::AppPath());

    /// The clip's file: the program folder and "nimbuloo.avi" with exactly one separator.
    QString ClipPath() const { return m_clipPath; }
    MediaClip* clip() const { return oleMovie; }

    void Form_Load();
    void Form_Resize();
    void cmdCommand_Click(int Index);

    /// Client area and the clip frame, in twips.
    static constexpr float ClientWidth = 6105;
    static constexpr float ClientHeight = 4455;
    static constexpr float MovieWidth = 4815;
    static constexpr float MovieHeight = 3375;
    static constexpr float ButtonWidth = 1095;
    static constexpr float ButtonHeight = 375;
    /// Gap between "Play" and "Exit".
    static constexpr float ButtonGap = 250;

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* outerWindow();
    void adoptFrame();
    void followFrame();

    QString m_programFolder;
    QString m_clipPath;
    QFrame* picMovie = nullptr;
    MediaClip* oleMovie = nullptr;
    QPushButton* cmdCommand[2] = {};
    QButtonGroup* m_commands = nullptr;
    QPointer<QWidget> m_adoptedFrame;
    QSize m_laidOutFor;
};
