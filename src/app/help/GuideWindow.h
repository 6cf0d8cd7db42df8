#pragma once
#include "core/shell/ViewNavigator.h"

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

/// The user guide: a window of its own beside the main window, so that a pupil can read it
/// next to the view it describes. Back, Forward and Home (`cmdHelp(0..2)`) move through the
/// pages; a link to the book opens the Introduction at that page. It reads the guide in the
/// program's language and turns to the other language's page at a language change.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    enum Button : int { Back = 0, Forward = 1, Home = 2 };

    explicit GuideWindow(QWidget* parent = nullptr);

    /// Shows the program's one help window, made on first use, at `page` (a guide page's file
    /// name; empty stays on the page it shows). Its links to the book go to `navigator`.
    static GuideWindow* ShowGuide(QWidget* owner, ViewNavigator& navigator, const QString& page = QString());
    /// The help window while it exists, else nullptr.
    static GuideWindow* Current();

    /// The file name of the page shown.
    QString PageName() const;
    /// Selects the first place the page shows a word of `query`, scrolled into sight.
    void ShowFound(const QString& query);
    /// Shows a guide page by its file name, or a `book:UNIT/PAGE` link in the Introduction.
    void Open(const QUrl& url);

    void cmdHelp_Click(int Index);
    void txtHelp_AnchorClicked(const QUrl& url);

protected:
    void changeEvent(QEvent* e) override;

private:
    void ApplyLanguage();
    void ApplyButtons();

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdHelp[3] = {};
    ViewNavigator* m_navigator = nullptr;
};
