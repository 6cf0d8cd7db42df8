#include "app/shell/MDIMain.h"

#include "app/about/frmIdentify.h"
#include "app/help/GuideWindow.h"
#include "app/help/SearchWindow.h"
#include "app/introduction/frmIntroduction.h"
#include "app/shell/ExperimentMenu.h"
#include "app/shell/OptionsMenu.h"
#include "app/shell/ProgramMessages.h"
#include "app/shell/StartPage.h"
#include "app/surface/CenterForm.h"
#include "app/surface/OptionChoices.h"
#include "app/surface/PictureBox.h"
#include "app/surface/StatusLine.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/help/GuidePages.h"
#include "core/shell/ProgramLanguage.h"
#include "core/shell/ProgramSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const ViewCaptions[MDIMain::ViewCount] = {QT_TRANSLATE_NOOP("MDIMain", "Introduction"),
                                                      QT_TRANSLATE_NOOP("MDIMain", "Macroscopic View"),
                                                      QT_TRANSLATE_NOOP("MDIMain", "Microscopic View of Gas")};

std::array<std::function<QWidget*(ViewNavigator&)>, MDIMain::ViewCount>& viewFactories()
{
    static std::array<std::function<QWidget*(ViewNavigator&)>, MDIMain::ViewCount> factories;
    return factories;
}

std::function<void()>& endProgram()
{
    static std::function<void()> end;
    return end;
}

QPointer<MDIMain>& current()
{
    static QPointer<MDIMain> window;
    return window;
}

QWidget* makeEmptyView(int index)
{
    auto* w = new QWidget;
    Translated::SetWindowTitle(w, TrText{"MDIMain", ViewCaptions[index]});
    w->resize(Toolkit::PixelsX(6000), Toolkit::PixelsY(4000));
    return w;
}

// The sub-window's own menu (its icon, Alt+-) is Qt's; its words are made the program's so they
// follow its language like every other text.
void translateSystemMenu(QMdiSubWindow* sub)
{
    if (!sub->systemMenu())
        return;
    const char* const items[] = {
        QT_TRANSLATE_NOOP("MDIMain", "&Restore"),  QT_TRANSLATE_NOOP("MDIMain", "&Move"),
        QT_TRANSLATE_NOOP("MDIMain", "&Size"),     QT_TRANSLATE_NOOP("MDIMain", "Mi&nimize"),
        QT_TRANSLATE_NOOP("MDIMain", "Ma&ximize"), QT_TRANSLATE_NOOP("MDIMain", "Stay on &Top"),
        QT_TRANSLATE_NOOP("MDIMain", "&Close")};
    for (QAction* a : sub->systemMenu()->actions())
        for (const char* item : items)
            if (a->text() == QLatin1String(item))
                Translated::SetText(a, TrText{"MDIMain", item});
}

} // namespace

MDIMain* MainWindow() { return current(); }

void MDIMain::SetViewFactory(int index, std::function<QWidget*(ViewNavigator&)> make)
{
    if (index >= 0 && index < ViewCount)
        viewFactories()[size_t(index)] = std::move(make);
}

void MDIMain::SetEndProgram(std::function<void()> end) { endProgram() = std::move(end); }

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIMain"));
    Translated::SetWindowTitle(this, TrText("MDIMain", "Phyludo - The Nimbulon (Nimbulo)"));
    setWindowIcon(Toolkit::ProgramIcon());

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_mdiArea = new QMdiArea(body);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // The workspace colour behind the child windows.
    m_mdiArea->setBackground(m_mdiArea->palette().brush(QPalette::Dark));
    setWorkAreaScrolls();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MDIMain::setWorkAreaScrolls);
    // The start page lies over the work area, which keeps its size beneath it.
    auto* work = new QGridLayout;
    work->addWidget(m_mdiArea, 0, 0);
    m_startPage = new StartPage(body);
    work->addWidget(m_startPage, 0, 0);
    connect(m_startPage, &StartPage::ViewChosen, this, &MDIMain::mnuContentsItem_Click);
    connect(m_startPage, &StartPage::GuideChosen, this,
            [this] { GuideWindow::ShowGuide(this, *this, GuidePages::HomePage()); });
    connect(m_startPage, &StartPage::LanguageChosen, this, &MDIMain::mnuOptionsLanguageItem_Click);
    layout->addLayout(work, 1);
    setCentralWidget(body);

    buildMenus();
    buildStatusLine();
    layout->addWidget(m_picStatusLine);
    ShowStartPage();

    current() = this;
}

MDIMain::~MDIMain()
{
    // The work area and its children outlive this part of the window and still report closing.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        disconnect(sub, nullptr, this, nullptr);
    if (lblStatusLine() == m_lblStatusLine)
        SetStatusLineLabel(nullptr);
}

void MDIMain::buildMenus()
{
    QMenu* contents = menuBar()->addMenu(QString());
    Translated::SetText(contents, TrText("MDIMain", "Contents"));
    contents->setObjectName(QStringLiteral("mnuContents"));
    const char* const contentsItems[] = {
        QT_TRANSLATE_NOOP("MDIMain", "Introduction"), QT_TRANSLATE_NOOP("MDIMain", "Macroscopic View"),
        QT_TRANSLATE_NOOP("MDIMain", "Microscopic View"), "-", QT_TRANSLATE_NOOP("MDIMain", "Exit")};
    for (int i = 0; i < 5; ++i) {
        // A "-" item is a separator line.
        QAction* a = i == 3 ? contents->addSeparator() : contents->addAction(QString());
        if (i != 3)
            Translated::SetText(a, TrText{"MDIMain", contentsItems[i]});
        a->setObjectName(Toolkit::IndexedName("mnuContentsItem", i));
        if (i != 3)
            connect(a, &QAction::triggered, this, [this, i] { mnuContentsItem_Click(i); });
    }

    m_experiments = new ExperimentMenu(
        this, menuBar(), *this, [this](View v) { return view(int(v)); },
        [this] { return m_mdiArea->activeSubWindow() ? m_mdiArea->activeSubWindow()->widget() : nullptr; });
    buildOptionsMenu();

    QMenu* help = menuBar()->addMenu(QString());
    Translated::SetText(help, TrText("MDIMain", "Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    const char* const helpItems[] = {QT_TRANSLATE_NOOP("MDIMain", "Contents"),
                                     QT_TRANSLATE_NOOP("MDIMain", "Search for..."), "-",
                                     QT_TRANSLATE_NOOP("MDIMain", "About...")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = i == 2 ? help->addSeparator() : help->addAction(QString());
        if (i != 2)
            Translated::SetText(a, TrText{"MDIMain", helpItems[i]});
        a->setObjectName(Toolkit::IndexedName("mnuHelpItem", i));
        if (i != 2)
            connect(a, &QAction::triggered, this, [this, i] { mnuHelpItem_Click(i); });
    }
}

void MDIMain::mnuOptionsLanguageItem_Click(int Index)
{
    ProgramSettings::setLanguage(Index);
    // A language that cannot be loaded leaves the texts as designed; the menu says which.
    m_options->ShowLanguage(ProgramLanguage::Current());
}

void MDIMain::buildOptionsMenu()
{
    m_options = new OptionsMenu(menuBar(), this);
    connect(m_options, &OptionsMenu::LanguageChosen, this, &MDIMain::mnuOptionsLanguageItem_Click);
    connect(m_options, &OptionsMenu::SizeChosen, this, &MDIMain::mnuOptionsSizeItem_Click);
    connect(m_options, &OptionsMenu::SpeedChosen, this, &MDIMain::mnuOptionsSpeedItem_Click);
    connect(&OptionChoices::instance(), &OptionChoices::sizeChanged, this, &MDIMain::ShowSize);
}

void MDIMain::mnuOptionsSizeItem_Click(int Index)
{
    OptionChoices::instance().chooseSize(DisplaySize::FromIndex(Index));
}

void MDIMain::mnuOptionsSpeedItem_Click(int Index)
{
    OptionChoices::instance().chooseSpeed(SimulationSpeed::FromIndex(Index));
}

void MDIMain::ShowSize()
{
    // The status line and the child windows' frames go round their new contents.
    picStatusLine_Resize();
    PlaceViews();
    // The menu bar and the status line take their new heights a moment later, and the work
    // area shrinks with them: the views are placed again in the room that is left.
    QTimer::singleShot(0, this, &MDIMain::PlaceViews);
    setWorkAreaScrolls();
}

void MDIMain::PlaceViews()
{
    for (QLayout* l : {layout(), centralWidget() ? centralWidget()->layout() : nullptr})
        if (l)
            l->activate();
    // The work area as it shows now; a view placed inside needs no scroll bar.
    const QSize area = m_mdiArea->viewport()->size();
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        QWidget* w = sub->widget();
        if (!w || sub->isHidden() || sub->isMaximized() || sub->isMinimized() || w->minimumSize() != w->maximumSize())
            continue;
        if (QLayout* frame = sub->layout())
            frame->activate();
        sub->resize(sub->sizeHint());
        // Where the view goes when it opens, inside the work area as far as it has room: one
        // move, so the work area never shows scroll bars for a place the view only passes.
        const QPoint at = CenteredPlace(w);
        sub->move(std::max(0, std::min(at.x(), area.width() - sub->width())),
                  std::max(0, std::min(at.y(), area.height() - sub->height())));
    }
    setWorkAreaScrolls();
}

void MDIMain::buildStatusLine()
{
    m_picStatusLine = new PictureBox(this);
    m_picStatusLine->setObjectName(QStringLiteral("picStatusLine"));
    Toolkit::SetFixedHeightTwips(m_picStatusLine, Toolkit::StatusLineHeight);
    const QColor face = palette().color(QPalette::Window);
    m_picStatusLine->surface().setBackColor(RGB(face.red(), face.green(), face.blue()));
    m_picStatusLine->surface().Cls();
    connect(m_picStatusLine, &PictureBox::Paint, this, [this] { m_picStatusLine->surface().Cls(); });

    m_lblStatusLine = new QLabel(m_picStatusLine);
    m_lblStatusLine->setObjectName(QStringLiteral("lblStatusLine"));
    m_lblStatusLine->setAlignment(Qt::AlignCenter);
    const QRect inner = m_picStatusLine->contentsRect();
    m_lblStatusLine->setGeometry(inner.left(), inner.top(), inner.width(), Toolkit::PixelsY(Toolkit::StatusLineHeight));
    SetStatusLineLabel(m_lblStatusLine);

    m_picStatusLine->installEventFilter(this);
}

bool MDIMain::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_picStatusLine && e->type() == QEvent::Resize)
        picStatusLine_Resize();
    // Scrolling the work area moves every child window, a maximised one too; it belongs at
    // the area's corner, or the area keeps showing and hiding its scroll bars around it.
    // Checked once the move is over: restoring a sub-window moves it before it leaves the
    // maximised state.
    // A sub-window maximised or restored while the main window is inactive is not activated,
    // so no activation signal tells the work area; its own state change does, once over
    // (maximising hides and shows it on the way).
    if (qobject_cast<QMdiSubWindow*>(watched)
        && (e->type() == QEvent::WindowStateChange || e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
        QTimer::singleShot(0, this, &MDIMain::setWorkAreaScrolls);
        QTimer::singleShot(0, this, &MDIMain::ShowStartPage);
    }
    // A sub-window being laid out again reports itself not maximised for a moment, and a view
    // that grows with it may move it then: every move is checked.
    if (e->type() == QEvent::Move)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
            QTimer::singleShot(0, sub, [sub] {
                if (sub->isMaximized() && sub->pos() != QPoint(0, 0))
                    sub->move(0, 0);
            });
    return QMainWindow::eventFilter(watched, e);
}

void MDIMain::picStatusLine_Resize()
{
    const QRect inner = m_picStatusLine->contentsRect();
    m_lblStatusLine->setGeometry(inner.left(), inner.top(), inner.width(), Toolkit::PixelsY(Toolkit::StatusLineHeight));
}

QWidget* MDIMain::view(int index) const
{
    if (index < 0 || index >= ViewCount || !isOpen(m_views[size_t(index)]))
        return nullptr;
    return m_views[size_t(index)]->widget();
}

bool MDIMain::isOpen(const QMdiSubWindow* sub)
{
    // A closed sub-window lingers, hidden, until it is deleted; it is no longer the view.
    return sub && !sub->isHidden();
}

void MDIMain::ShowStartPage()
{
    const QList<QMdiSubWindow*> subs = m_mdiArea->subWindowList();
    const bool anyOpen = std::any_of(subs.begin(), subs.end(), [](const QMdiSubWindow* s) { return isOpen(s); });
    m_startPage->setVisible(!anyOpen);
}

void MDIMain::ShowView(int index)
{
    QPointer<QMdiSubWindow>& slot = m_views[size_t(index)];
    if (isOpen(slot)) {
        if (slot->isMinimized())
            slot->showNormal();
        m_mdiArea->setActiveSubWindow(slot);
        slot->raise();
        return;
    }
    const auto& make = viewFactories()[size_t(index)];
    QWidget* w = make ? make(*this) : makeEmptyView(index);
    if (!w)
        return;
    m_startPage->hide();
    // The view's own size, which the sub-window's frame goes around.
    const QSize designed = w->size();
    auto* sub = m_mdiArea->addSubWindow(w);
    // A maximised sub-window is larger than a fixed-size view: the view stays in its middle.
    // A view that can grow fills the sub-window instead.
    QLayout* frame = sub->layout();
    if (frame && w->minimumSize() == w->maximumSize())
        frame->setAlignment(w, Qt::AlignCenter);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &MDIMain::setWorkAreaScrolls);
    sub->installEventFilter(this);
    sub->setWindowTitle(w->windowTitle());
    translateSystemMenu(sub);
    sub->setWindowIcon(w->windowIcon().isNull() ? Toolkit::ProgramIcon() : w->windowIcon());
    slot = sub;
    w->show();
    sub->show();
    sub->resize(designed + (sub->size() - w->size()));
    m_mdiArea->setActiveSubWindow(sub);
}

void MDIMain::openView(View view) { mnuContentsItem_Click(int(view)); }

void MDIMain::openBookPage(int16_t unit, int16_t page)
{
    openView(View::Introduction);
    if (auto* intro = qobject_cast<frmIntroduction*>(this->view(int(View::Introduction))))
        intro->ShowBookPage(unit, page);
    Toolkit::BringToFront(this);
}

void MDIMain::showHint(const QString& text) { SetStatusText(text); }

void MDIMain::openExperiment() { m_experiments->Open(); }

void MDIMain::mnuContentsItem_Click(int Index)
{
    switch (Index) {
    case 0:
    case 1:
    case 2: ShowView(Index); break;
    case 4: close(); break;
    default: break;
    }
}

void MDIMain::mnuHelpItem_Click(int Index)
{
    switch (Index) {
    case 0: GuideWindow::ShowGuide(this, *this); break;
    case 1: SearchWindow::ShowSearch(this, *this); break;
    case 3: {
        frmIdentify about(this);
        about.exec();
        break;
    }
    default: break;
    }
}

void MDIMain::MDIForm_Unload(int& Cancel)
{
    // Asked before anything closes: "No" leaves every view, and a run in it, as it was.
    if (!ConfirmExit()) {
        Cancel = 1;
        return;
    }
    // Then the child windows go, each through its own unload; one that stays open keeps the
    // main window open too.
    m_mdiArea->closeAllSubWindows();
    const QList<QMdiSubWindow*> left = m_mdiArea->subWindowList();
    if (std::any_of(left.begin(), left.end(), [](QMdiSubWindow* s) { return s->isVisible(); })) {
        Cancel = 1;
        return;
    }
    if (endProgram())
        endProgram()();
    else
        QApplication::exit(0);
}

void MDIMain::setWorkAreaScrolls()
{
    // A child window larger than the work area can be scrolled into sight; a maximised one
    // fills the area, which then has nothing to scroll.
    const QList<QMdiSubWindow*> subs = m_mdiArea->subWindowList();
    // A closed sub-window lingers, hidden, until it is deleted.
    const bool maximised =
        std::any_of(subs.begin(), subs.end(), [](QMdiSubWindow* s) { return !s->isHidden() && s->isMaximized(); });
    const Qt::ScrollBarPolicy policy = maximised ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    // Setting a policy lays the area out again even when it is unchanged.
    if (m_mdiArea->horizontalScrollBarPolicy() != policy)
        m_mdiArea->setHorizontalScrollBarPolicy(policy);
    if (m_mdiArea->verticalScrollBarPolicy() != policy)
        m_mdiArea->setVerticalScrollBarPolicy(policy);
}

void MDIMain::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A hint in the language left behind would stay until the pointer moves.
    if (e->type() == QEvent::LanguageChange)
        SetStatusText(QString());
    // Window managers send the restored geometry before or after the new state: the size is
    // checked at once and again a moment later.
    if (e->type() == QEvent::WindowStateChange
        && (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, &MDIMain::fitRestoredGeometry);
        QTimer::singleShot(250, this, &MDIMain::fitRestoredGeometry);
    }
}

void MDIMain::fitRestoredGeometry()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen* s = screen();
    if (!s)
        return;
    // Shown maximised from the start, the window's normal size is the whole screen: restored,
    // its caption would lie above the top edge. A normal window leaves room for its frame.
    const QRect area = s->availableGeometry();
    const bool fillsArea = width() >= area.width() && height() >= area.height();
    if (!fillsArea && area.contains(frameGeometry()))
        return;
    const int dx = area.width() / 16, dy = area.height() / 16;
    setGeometry(area.adjusted(dx, dy, -dx, -dy));
}

void MDIMain::closeEvent(QCloseEvent* e)
{
    int Cancel = 0;
    MDIForm_Unload(Cancel);
    if (Cancel)
        e->ignore();
    else
        e->accept();
}
