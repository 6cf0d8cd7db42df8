#include "app/help/GuideWindow.h"

#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/help/GuidePages.h"
#include "core/help/HelpSearch.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QPointer<GuideWindow>& current()
{
    static QPointer<GuideWindow> window;
    return window;
}
} // namespace

// A dialog's place under the window manager: it stays above the main window while a view is
// used beside it, yet it can be resized, maximised and minimised like a window.
GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        cmdHelp[i] = new QPushButton(this);
        cmdHelp[i]->setObjectName(Toolkit::IndexedName("cmdHelp", i));
        group->addButton(cmdHelp[i], i);
        buttons->addWidget(cmdHelp[i]);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Links are followed here: a book link is not a page the browser could load.
    txtHelp->setOpenLinks(false);
    // Pages of running text read better in the plain weight than in the windows' bold; only
    // the weight is its own, so the size follows the program's font.
    QFont plain;
    plain.setBold(false);
    txtHelp->setFont(plain);
    layout->addWidget(txtHelp, 1);

    connect(group, &QButtonGroup::idClicked, this, &GuideWindow::cmdHelp_Click);
    connect(txtHelp, &QTextBrowser::anchorClicked, this, &GuideWindow::txtHelp_AnchorClicked);
    connect(txtHelp, &QTextBrowser::historyChanged, this, &GuideWindow::ApplyButtons);
    connect(txtHelp, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(txtHelp->documentTitle()); });

    static const char* const captions[3][2] = {
        {QT_TRANSLATE_NOOP("GuideWindow", "&Back"),
         QT_TRANSLATE_NOOP("GuideWindow", "Back to the page you read before (Alt+Left)")},
        {QT_TRANSLATE_NOOP("GuideWindow", "&Forward"), QT_TRANSLATE_NOOP("GuideWindow", "Forward again (Alt+Right)")},
        {QT_TRANSLATE_NOOP("GuideWindow", "&Home"), QT_TRANSLATE_NOOP("GuideWindow", "The guide's first page")}};
    for (int i = 0; i < 3; ++i) {
        Translated::SetText(cmdHelp[i], TrText{"GuideWindow", captions[i][0]});
        Translated::SetToolTip(cmdHelp[i], TrText{"GuideWindow", captions[i][1]});
    }
    // The pages are named alone; the language's folder is where the browser finds them, so
    // the history stays valid when the language changes.
    txtHelp->setSearchPaths({GuidePages::Folder(GuidePages::Current())});
    txtHelp->setSource(QUrl(GuidePages::HomePage()));

    // About a third of the screen's width and most of its height: beside a view, not over it.
    const QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1280, 1024);
    resize(std::max(480, area.width() * 2 / 5), std::max(400, area.height() * 3 / 4));
    ApplyButtons();
}

GuideWindow* GuideWindow::Current() { return current(); }

GuideWindow* GuideWindow::ShowGuide(QWidget* owner, ViewNavigator& navigator, const QString& page)
{
    GuideWindow* w = current();
    if (!w) {
        w = new GuideWindow(owner);
        current() = w;
        if (owner) {
            // At the right edge of the main window, where it covers least of a view.
            const QRect o = owner->geometry();
            w->move(std::max(o.left(), o.right() - w->width() - 16), o.top() + 48);
        }
    }
    w->m_navigator = &navigator;
    if (!page.isEmpty())
        w->Open(QUrl(page));
    // Activating brings a window forward under a window manager; a minimised one is restored.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->activateWindow();
    return w;
}

QString GuideWindow::PageName() const { return txtHelp->source().path(); }

void GuideWindow::Open(const QUrl& url)
{
    int unit = 0, page = 0;
    if (GuidePages::BookLink(url, unit, page)) {
        if (m_navigator)
            m_navigator->openBookPage(int16_t(unit), int16_t(page));
    } else if (url.scheme().isEmpty() && GuidePages::Names().contains(url.path()))
        txtHelp->setSource(url);
}

void GuideWindow::ShowFound(const QString& query)
{
    const QStringList terms = HelpSearch::Terms(query);
    const QString text = txtHelp->document()->toPlainText();
    const int at = terms.isEmpty() ? -1 : HelpSearch::Position(text, terms.first());
    if (at < 0)
        return;
    // The plain text has one character for every position of the document.
    QTextCursor c(txtHelp->document());
    c.setPosition(at);
    c.setPosition(at + HelpSearch::LengthAt(text, at, terms.first()), QTextCursor::KeepAnchor);
    txtHelp->setTextCursor(c);
    txtHelp->ensureCursorVisible();
}

void GuideWindow::cmdHelp_Click(int Index)
{
    switch (Index) {
    case Back: txtHelp->backward(); break;
    case Forward: txtHelp->forward(); break;
    case Home: txtHelp->setSource(QUrl(GuidePages::HomePage())); break;
    default: break;
    }
}

void GuideWindow::txtHelp_AnchorClicked(const QUrl& url)
{
    // A link within the page ("#part") keeps the page's name.
    Open(url.path().isEmpty() && url.scheme().isEmpty() ? QUrl(PageName() + '#' + url.fragment()) : url);
}

void GuideWindow::ApplyButtons()
{
    cmdHelp[Back]->setEnabled(txtHelp->isBackwardAvailable());
    cmdHelp[Forward]->setEnabled(txtHelp->isForwardAvailable());
}

void GuideWindow::ApplyLanguage()
{
    const QString folder = GuidePages::Folder(GuidePages::Current());
    if (txtHelp->searchPaths() != QStringList{folder}) {
        txtHelp->setSearchPaths({folder});
        txtHelp->reload();
        setWindowTitle(txtHelp->documentTitle());
    }
}

void GuideWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ApplyLanguage();
}
