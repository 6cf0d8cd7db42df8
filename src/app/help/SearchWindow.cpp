#include "app/help/SearchWindow.h"

#include "app/help/GuideWindow.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/introduction/Book.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<SearchWindow>& current()
{
    static QPointer<SearchWindow> window;
    return window;
}
} // namespace

// A window of its own, not a dialog kept above the main window: a book page opened from it
// comes to the front with the main window.
SearchWindow::SearchWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QGridLayout(this);
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setClearButtonEnabled(true);
    lblSearch->setBuddy(txtSearch);
    cmdSearch = new QPushButton(this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lstResults = new QListWidget(this);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setWordWrap(true);
    lstResults->setAlternatingRowColors(true);
    lstResults->setSpacing(2);
    // Titles and their context are running text, easier to read in the plain weight; only the
    // weight is its own, so the size follows the program's font.
    QFont plain;
    plain.setBold(false);
    lstResults->setFont(plain);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter belongs to the box (search) and to the list (open), never to a default button.
    for (QPushButton* b : {cmdSearch, cmdClose}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    layout->addWidget(lblSearch, 0, 0);
    layout->addWidget(txtSearch, 0, 1);
    layout->addWidget(cmdSearch, 0, 2);
    layout->addWidget(lstResults, 1, 0, 1, 3);
    layout->addWidget(cmdClose, 2, 2);
    layout->setColumnStretch(1, 1);

    connect(txtSearch, &QLineEdit::returnPressed, this, &SearchWindow::cmdSearch_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &SearchWindow::cmdSearch_Click);
    connect(lstResults, &QListWidget::itemActivated, this, &SearchWindow::lstResults_ItemActivated);
    connect(cmdClose, &QPushButton::clicked, this, &SearchWindow::cmdClose_Click);
    Translated::SetWindowTitle(this, TrText("SearchWindow", "Search the guide and the book"));
    Translated::SetText(lblSearch, TrText("SearchWindow", "&Word:"));
    Translated::SetText(cmdSearch, TrText("SearchWindow", "&Search"));
    Translated::SetText(cmdClose, TrText("SearchWindow", "&Close"));
    Translated::SetToolTip(txtSearch, TrText("SearchWindow", "Type a word, then press Enter"));
    Translated::SetToolTip(lstResults, TrText("SearchWindow", "Double-click a page, or press Enter, to open it"));
    resize(Toolkit::PixelsX(8400), Toolkit::PixelsY(6300));
}

SearchWindow* SearchWindow::ShowSearch(QWidget* owner, ViewNavigator& navigator)
{
    SearchWindow* w = current();
    if (!w)
        current() = w = new SearchWindow(owner);
    w->m_navigator = &navigator;
    // Activating brings a window forward under a window manager; a minimised one is restored.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->activateWindow();
    w->txtSearch->setFocus();
    w->txtSearch->selectAll();
    return w;
}

void SearchWindow::cmdSearch_Click() { Search(txtSearch->text()); }

void SearchWindow::Search(const QString& query)
{
    // What the list shows: an edit of the box after the search does not change it.
    m_listed = query;
    const GuideLanguage language = GuidePages::Current();
    QVector<HelpPage> pages = HelpSearch::GuidePagesOf(language);
    pages += HelpSearch::BookPagesOf(Book::Shipped());
    ShowHits(HelpSearch::Find(pages, m_listed));
}

void SearchWindow::ShowHits(const QVector<HelpHit>& hits)
{
    lstResults->clear();
    const bool noWord = HelpSearch::Terms(m_listed).isEmpty();
    if (noWord || hits.isEmpty()) {
        const QString says = noWord ? tr("Type a word and press Enter.")
                                    : tr("No page of the guide or the book contains “%1”.").arg(m_listed.simplified());
        auto* item = new QListWidgetItem(says, lstResults);
        // A message, not a page: it cannot be chosen.
        item->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const HelpHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.Title + QStringLiteral("\n    ") + hit.Snippet, lstResults);
        item->setData(TargetRole, hit.Target);
        item->setToolTip(hit.Snippet);
    }
    lstResults->setCurrentRow(0);
}

void SearchWindow::lstResults_ItemActivated(QListWidgetItem* item)
{
    const QString target = item ? item->data(TargetRole).toString() : QString();
    if (target.isEmpty() || !m_navigator)
        return;
    int unit = 0, page = 0;
    if (GuidePages::BookLink(QUrl(target), unit, page))
        m_navigator->openBookPage(int16_t(unit), int16_t(page));
    else
        GuideWindow::ShowGuide(parentWidget(), *m_navigator, target)->ShowFound(m_listed);
}

void SearchWindow::cmdClose_Click() { close(); }

void SearchWindow::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && lstResults->count() > 0)
        Search(m_listed);
}
