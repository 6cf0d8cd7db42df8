#pragma once
#include "core/help/HelpSearch.h"
#include "core/shell/ViewNavigator.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

/// "Search for...": a word typed in `txtSearch` and Enter (or `cmdSearch`) list in
/// `lstResults` the guide's and the book's pages that hold it; double-click or Enter on one
/// opens it, a guide page in the help window, a book page in the Introduction. It stays open,
/// so several results can be read one after the other.
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    /// The role of a result's target (a guide page's name or a `book:` link) in its list item.
    static constexpr int TargetRole = Qt::UserRole + 1;

    explicit SearchWindow(QWidget* parent = nullptr);

    /// Shows the program's one search window, made on first use, with the cursor in the box;
    /// the pages it opens go to `navigator`.
    static SearchWindow* ShowSearch(QWidget* owner, ViewNavigator& navigator);

    /// Lists the pages that hold the words of the box.
    void cmdSearch_Click();
    void lstResults_ItemActivated(QListWidgetItem* item);
    void cmdClose_Click();

protected:
    void changeEvent(QEvent* e) override;

private:
    void Search(const QString& query);
    void ShowHits(const QVector<HelpHit>& hits);

    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QListWidget* lstResults = nullptr;
    QPushButton* cmdClose = nullptr;
    /// The query last listed, searched again in the new language at a language change.
    QString m_listed;
    ViewNavigator* m_navigator = nullptr;
};
