#include "app/macroview/frmMacroView.h"

#include "app/macroview/MediaClip.h"
#include "app/surface/Accessibility.h"
#include "app/surface/CenterForm.h"
#include "app/surface/OptionChoices.h"
#include "app/surface/Translated.h"
#include "core/macroview/ClipTime.h"
#include "core/shell/FilePath.h"
#include "core/surface/DisplaySize.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {

void placeTwips(QWidget* w, const QRectF& r) { Toolkit::SetGeometryTwips(w, r.left(), r.top(), r.width(), r.height()); }

// A click on the position bar goes to the moment under the pointer, not a second towards it.
class PositionBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

frmMacroView::frmMacroView(QWidget* parent, const QString& programFolder)
    : QWidget(parent), m_programFolder(programFolder)
{
    using namespace MacroViewLayout;
    setObjectName(QStringLiteral("frmMacroView"));
    Translated::SetWindowTitle(this, TrText("frmMacroView", "Macroscopic View"));
    setWindowIcon(Toolkit::ProgramIcon());
    // The window opens at its designed client area and may be made larger, not smaller.
    Toolkit::SetMinimumSizeTwips(this, ClientWidth, ClientHeight);
    resize(minimumSize());
    m_factor = DisplaySize::Factor();
    m_designed = size();
    m_sizeAtFactor = size();

    picMovie = new QFrame(this);
    picMovie->setObjectName(QStringLiteral("picMovie"));
    placeTwips(picMovie, QRectF(0, 0, MovieWidth, MovieHeight));
    oleMovie = new MediaClip(picMovie);
    oleMovie->setObjectName(QStringLiteral("oleMovie"));
    oleMovie->setGeometry(picMovie->rect());
    // The film keeps the focus while its buttons are clicked, so Space goes on playing and
    // holding it; Tab still reaches every button, and Space presses the one it is on.
    oleMovie->setFocusPolicy(Qt::StrongFocus);

    m_commands = new QButtonGroup(this);
    const char* const captions[CommandCount] = {QT_TRANSLATE_NOOP("frmMacroView", "Exit"),
                                                QT_TRANSLATE_NOOP("frmMacroView", "Play"),
                                                QT_TRANSLATE_NOOP("frmMacroView", "Pause"), nullptr, nullptr};
    for (int i = 0; i < CommandCount; ++i) {
        cmdCommand[i] = new QPushButton(this);
        if (captions[i])
            Translated::SetText(cmdCommand[i], TrText{"frmMacroView", captions[i]});
        cmdCommand[i]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        cmdCommand[i]->setFocusPolicy(Qt::TabFocus);
        m_commands->addButton(cmdCommand[i], i);
    }
    // Signs, not words: a frame back and a frame on; their names and hints are words.
    cmdCommand[FrameBack]->setText(QStringLiteral("◀|"));
    cmdCommand[FrameOn]->setText(QStringLiteral("|▶"));
    Translated::SetToolTip(cmdCommand[FrameBack], TrText("frmMacroView", "One frame back (Left arrow)"));
    Translated::SetToolTip(cmdCommand[FrameOn], TrText("frmMacroView", "One frame forward (Right arrow)"));
    connect(m_commands, &QButtonGroup::idClicked, this, &frmMacroView::cmdCommand_Click);

    sldPosition = new QSlider(Qt::Horizontal, this);
    sldPosition->setObjectName(QStringLiteral("sldPosition"));
    auto* barStyle = new PositionBarStyle;
    barStyle->setParent(sldPosition);
    sldPosition->setStyle(barStyle);
    Translated::SetToolTip(sldPosition, TrText("frmMacroView", "Where the film is: drag to move through it"));
    connect(sldPosition, &QSlider::valueChanged, this, &frmMacroView::sldPosition_Change);
    lblTime = new QLabel(this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkLoop = new QCheckBox(this);
    chkLoop->setObjectName(QStringLiteral("chkLoop"));
    chkLoop->setFocusPolicy(Qt::TabFocus);
    Translated::SetText(chkLoop, TrText("frmMacroView", "Loop"));
    connect(chkLoop, &QCheckBox::clicked, this, &frmMacroView::chkLoop_Click);

    // The arrows step a frame wherever the focus is in the window, on a button too.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Left, FrameBack}, {Qt::Key_Right, FrameOn}};
    for (const auto& [key, command] : steps) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command = command] { cmdCommand_Click(command); });
    }

    connect(oleMovie, &MediaClip::FilmChange, this, &frmMacroView::ShowFilmState);
    connect(&OptionChoices::instance(), &OptionChoices::sizeChanged, this, &frmMacroView::followDisplaySize);

    Form_Load();
    ShowFilmState();
    nameControls();
    Toolkit::ApplyAccessibility(this);
}

void frmMacroView::Form_Load()
{
    m_clipPath = JoinPath(m_programFolder, QStringLiteral("nimbuloo.avi"));
    oleMovie->CreateEmbed(m_clipPath);
}

void frmMacroView::cmdCommand_Click(int Index)
{
    switch (Index) {
    case Exit: outerWindow()->close(); break;
    case Play: oleMovie->DoVerb(0); break;
    case PauseOrContinue:
        if (oleMovie->playing())
            oleMovie->Pause();
        else
            oleMovie->DoVerb(0);
        break;
    case FrameBack: oleMovie->StepFrames(-1); break;
    case FrameOn: oleMovie->StepFrames(1); break;
    default: break;
    }
}

void frmMacroView::sldPosition_Change() { oleMovie->Seek(sldPosition->value()); }

void frmMacroView::chkLoop_Click() { oleMovie->setLoop(chkLoop->isChecked()); }

void frmMacroView::keyPressEvent(QKeyEvent* event)
{
    // Space reaches the window when the film or the position bar has the focus; on a button
    // it presses that button instead.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            cmdCommand_Click(oleMovie->playing() ? PauseOrContinue : Play);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMacroView::ShowFilmState()
{
    const bool playable = oleMovie->player() && !oleMovie->failed();
    const bool seekable = oleMovie->seekable();
    const bool playing = oleMovie->playing();
    // "Continue" where the film was held partway; at its start or end Play starts it.
    const bool held = seekable && !playing && !oleMovie->ended() && oleMovie->time() > 0;
    QPushButton* pause = cmdCommand[PauseOrContinue];
    const bool showsContinue = held;
    if (pause->property("showsContinue").toBool() != showsContinue || pause->text().isEmpty()) {
        pause->setProperty("showsContinue", showsContinue);
        Translated::SetText(pause,
                            showsContinue ? TrText("frmMacroView", "Continue") : TrText("frmMacroView", "Pause"));
    }
    pause->setEnabled(playing || held);
    cmdCommand[FrameBack]->setEnabled(seekable);
    cmdCommand[FrameOn]->setEnabled(seekable);
    chkLoop->setEnabled(playable);
    sldPosition->setEnabled(seekable);
    lblTime->setEnabled(seekable);

    const qint64 duration = oleMovie->duration();
    const qint64 time = std::min(oleMovie->time(), duration);
    lblTime->setText(ClipTime::PositionText(time, duration));
    const QSignalBlocker quiet(sldPosition);
    sldPosition->setRange(0, int(std::min<qint64>(duration, INT32_MAX)));
    sldPosition->setSingleStep(std::max(1, int(std::lround(ClipTime::FrameLength(oleMovie->framesPerSecond())))));
    sldPosition->setPageStep(1000);
    if (!sldPosition->isSliderDown())
        sldPosition->setValue(int(time));
}

void frmMacroView::nameControls()
{
    cmdCommand[FrameBack]->setAccessibleName(QCoreApplication::translate("frmMacroView", "One frame back"));
    cmdCommand[FrameOn]->setAccessibleName(QCoreApplication::translate("frmMacroView", "One frame forward"));
    oleMovie->setAccessibleName(QCoreApplication::translate("frmMacroView", "The film"));
    sldPosition->setAccessibleName(QCoreApplication::translate("frmMacroView", "Position in the film"));
}

QWidget* frmMacroView::outerWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void frmMacroView::Form_Resize()
{
    CenterForm(this);
    // The layout works from the window's outer size, frame and caption included.
    QWidget* outer = outerWindow();
    const QSize outerPx = outer->isWindow() ? outer->frameGeometry().size() : outer->size();
    m_laidOutFor = outerPx;
    const QSizeF outerTwips(Toolkit::TwipsX(outerPx.width()), Toolkit::TwipsY(outerPx.height()));
    const QSizeF client(Toolkit::TwipsX(width()), Toolkit::TwipsY(height()));
    const MacroViewLayout::Boxes b = MacroViewLayout::Place(outerTwips, client);
    placeTwips(picMovie, b.movie);
    oleMovie->setGeometry(picMovie->rect());
    placeTwips(cmdCommand[FrameBack], b.stepBack);
    placeTwips(sldPosition, b.position);
    placeTwips(cmdCommand[FrameOn], b.stepForward);
    placeTwips(lblTime, b.time);
    placeTwips(cmdCommand[PauseOrContinue], b.pause);
    placeTwips(chkLoop, b.loop);
    placeTwips(cmdCommand[Play], b.play);
    placeTwips(cmdCommand[Exit], b.exit);
}

void frmMacroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (DisplaySize::Factor() == m_factor)
        m_sizeAtFactor = size();
    Form_Resize();
}

// On a real display the window manager adds its frame after the window shows; the layout, made
// from the outer size, follows it when it comes.
void frmMacroView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followFrame();
}

void frmMacroView::followFrame()
{
    if (isWindow() && frameGeometry().size() != m_laidOutFor)
        Form_Resize();
}

void frmMacroView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    adoptFrame();
    Form_Resize();
}

void frmMacroView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        followFrame();
    if (event->type() == QEvent::ParentChange)
        adoptFrame();
    if (event->type() == QEvent::LanguageChange) {
        nameControls();
        // A clip that could not be loaded says why in the language shown: it is checked again.
        // A clip that plays is left alone.
        if (oleMovie->failed())
            oleMovie->CreateEmbed(m_clipPath);
    }
}

// Inside the main window the sub-window's frame is the outer window: it can be maximised and
// pulled larger, never smaller than the view, and has no minimise button.
void frmMacroView::adoptFrame()
{
    QWidget* outer = outerWindow();
    if (outer == this || outer == m_adoptedFrame)
        return;
    const bool shown = outer->isVisible();
    outer->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (outer->layout())
        outer->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    if (shown)
        outer->show();
    m_adoptedFrame = outer;
    // The frame grows and shrinks with the display size after the view has; the layout follows.
    outer->installEventFilter(this);
}

// A window at its designed size takes the designed size of the new display size; one made
// larger grows or shrinks by as much as everything else.
void frmMacroView::followDisplaySize()
{
    const double factor = DisplaySize::Factor();
    if (factor == m_factor)
        return;
    // The size it had at the old factor: the frame may have grown round the new least size since.
    const QSize was = m_sizeAtFactor;
    const bool designed = qAbs(was.width() - m_designed.width()) <= 1 && qAbs(was.height() - m_designed.height()) <= 1;
    const QSize target =
        designed ? minimumSize() : (QSizeF(was) * (factor / m_factor)).toSize().expandedTo(minimumSize());
    m_factor = factor;
    m_designed = minimumSize();
    m_sizeAtFactor = target;
    QWidget* outer = outerWindow();
    if (outer->isMaximized() || outer->isMinimized() || outer->isFullScreen())
        return;
    if (outer->layout())
        outer->layout()->activate();
    outer->resize(target + (outer->size() - size()));
    // Grown, it moves back into the work area as far as that has room.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea()) {
        const QRect area = sub->mdiArea()->viewport()->rect();
        sub->move(std::max(0, std::min(sub->x(), area.width() - sub->width())),
                  std::max(0, std::min(sub->y(), area.height() - sub->height())));
    }
}

bool frmMacroView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_adoptedFrame && event->type() == QEvent::Resize && outerWindow()->size() != m_laidOutFor)
        Form_Resize();
    return QWidget::eventFilter(watched, event);
}
