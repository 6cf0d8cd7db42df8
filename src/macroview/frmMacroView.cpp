#include "macroview/frmMacroView.h"

#include "macroview/MediaClip.h"
#include "shell/GlobDef.h"
#include "surface/Accessibility.h"
#include "surface/Translated.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>

frmMacroView::frmMacroView(QWidget* parent, const QString& programFolder)
    : QWidget(parent)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("frmMacroView"));
    Translated::SetWindowTitle(this, TrText("frmMacroView", "Macroscopic View"));
    setWindowIcon(Toolkit::ProgramIcon());
    // A fixed border: the window keeps its designed client area.
    Toolkit::SetFixedSizeTwips(this, ClientWidth, ClientHeight);

    picMovie = new QFrame(this);
    picMovie->setObjectName(QStringLiteral("picMovie"));
    Toolkit::SetGeometryTwips(picMovie, 0, 0, MovieWidth, MovieHeight);
    oleMovie = new MediaClip(picMovie);
    oleMovie->setObjectName(QStringLiteral("oleMovie"));
    oleMovie->setGeometry(picMovie->rect());

    m_commands = new QButtonGroup(this);
    const char* const captions[2]
        = {QT_TRANSLATE_NOOP("frmMacroView", "Exit"), QT_TRANSLATE_NOOP("frmMacroView", "Play")};
    for (int i = 0; i < 2; ++i) {
        cmdCommand[i] = new QPushButton(this);
        Translated::SetText(cmdCommand[i], TrText{"frmMacroView", captions[i]});
        cmdCommand[i]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        Toolkit::SetGeometryTwips(cmdCommand[i], 0, 0, ButtonWidth, ButtonHeight);
        m_commands->addButton(cmdCommand[i], i);
    }
    connect(m_commands, &QButtonGroup::idClicked, this, &frmMacroView::cmdCommand_Click);

    Form_Load();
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
    case 0:
        outerWindow()->close();
        break;
    case 1:
        oleMovie->DoVerb(0);
        break;
    default:
        break;
    }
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
    const float width = float(Toolkit::TwipsX(outerPx.width()));
    const float height = float(Toolkit::TwipsY(outerPx.height()));

    const float movieLeft = (width - MovieWidth) / 2;
    const float movieTop = (height - MovieHeight) / 3;
    Toolkit::SetGeometryTwips(picMovie, movieLeft, movieTop, MovieWidth, MovieHeight);
    oleMovie->setGeometry(picMovie->rect());

    const float exitTop = movieTop + MovieHeight + ButtonHeight / 3;
    const float exitLeft = movieLeft + MovieWidth - ButtonWidth;
    Toolkit::SetGeometryTwips(cmdCommand[0], exitLeft, exitTop, ButtonWidth, ButtonHeight);
    const float playLeft = exitLeft - ButtonWidth - ButtonGap;
    Toolkit::SetGeometryTwips(cmdCommand[1], playLeft, exitTop, ButtonWidth, ButtonHeight);
}

void frmMacroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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
    // A clip that could not be loaded says why in the language shown: it is checked again.
    // A clip that plays is left alone.
    if (event->type() == QEvent::LanguageChange && oleMovie->failed())
        oleMovie->CreateEmbed(m_clipPath);
}

// Inside the main window the sub-window's frame is the outer window: it gets a fixed border
// and no minimise or maximise button.
void frmMacroView::adoptFrame()
{
    QWidget* outer = outerWindow();
    if (outer == this || outer == m_adoptedFrame)
        return;
    const bool shown = outer->isVisible();
    outer->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (outer->layout())
        outer->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (shown)
        outer->show();
    m_adoptedFrame = outer;
    // The frame grows and shrinks with the display size after the view has; the layout follows.
    outer->installEventFilter(this);
}

bool frmMacroView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_adoptedFrame && event->type() == QEvent::Resize && outerWindow()->size() != m_laidOutFor)
        Form_Resize();
    return QWidget::eventFilter(watched, event);
}
