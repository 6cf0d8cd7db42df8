/*
 * Swaps translators under an open Introduction and compares its text, caption and picture with
 * what the book gives in that language. init() loads both translations, fixes the collision
 * settings and the font, and opens the window; goTo() then turns to a page through the window's
 * own boxes, and setLanguage() replaces the translator. A last test walks through the whole book
 * in each language to see that captions and texts have room.
 */
#include "app/introduction/frmIntroduction.h"
#include "core/shell/ParameterStore.h"
#include "core/surface/ImageSurface.h"
#include "app/surface/PictureBox.h"
#include "app/surface/MessageBox.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The Introduction's book in another language: the page on show changes its words as soon as
// a translator comes or goes, and the words still fit.
class tst_BookLanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shownPageFollowsTheLanguage_data();
    void shownPageFollowsTheLanguage();
    void everyPageFits_data();
    void everyPageFits();

private:
    QPushButton* button(int i) const
    {
        return m_window->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", i));
    }
    QGroupBox* frame() const { return m_window->findChild<QGroupBox*>("fraDraw"); }
    QPlainTextEdit* text() const { return m_window->findChild<QPlainTextEdit*>("txtIntro"); }
    // Types both numbers over the old ones and then presses button 6, which turns to the page.
    // Selecting everything first matters: typing 3 behind an existing 1 would give 13.
    void goTo(int unit, int page)
    {
        for (const auto& [name, value] : {std::pair{"txtUnit", unit}, std::pair{"txtPage", page}}) {
            TextBox* b = m_window->findChild<TextBox*>(name);
            b->setFocus();
            b->selectAll();
            QTest::keyClicks(b, QString::number(value));
        }
        QTest::mouseClick(button(6), Qt::LeftButton);
    }
    void setLanguage(QTranslator* translator)
    {
        // The old translator goes first, so at most one is installed. Null therefore means the
        // built-in words and not a leftover language.
        if (m_installed)
            QCoreApplication::removeTranslator(m_installed);
        m_installed = translator;
        if (translator)
            QCoreApplication::installTranslator(translator);
        // The application posts the change to its windows.
        QCoreApplication::processEvents();
    }

    // Turns null if the window is deleted, so cleanup() can delete it without asking.
    QPointer<frmIntroduction> m_window;
    // Members and not locals, since the application keeps a pointer to an installed translator.
    QTranslator m_greek, m_english;
    QTranslator* m_installed = nullptr;
    QFont m_font;
};

void tst_BookLanguage::init()
{
    QVERIFY(m_greek.load(QStringLiteral(":/i18n/book_el.qm")));
    QVERIFY(m_english.load(QStringLiteral(":/i18n/book_en.qm")));
    SetMsgBoxResponder([](const MsgRequest&) { return MsgResult::OK; });
    // The page may depend on the stored collision, so it starts as elastic with a restitution of 1
    // in each test.
    Store().CollisionType2 = 0;
    Store().CollisionRestitution = 1;
    // The words are measured in the font the program writes them in.
    m_font = QApplication::font();
    Toolkit::ApplyProgramFont();
    m_window = new frmIntroduction;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_BookLanguage::cleanup()
{
    // The translator is removed while the window still exists and before init() loads the
    // translations again.
    setLanguage(nullptr);
    delete m_window;
    QApplication::setFont(m_font);
    SetMsgBoxResponder({});
}

void tst_BookLanguage::shownPageFollowsTheLanguage_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("running");
    QTest::newRow("plain page") << 1 << 1 << false;
    QTest::newRow("page that opens a view") << 4 << 3 << false;
    QTest::newRow("demonstration running") << 2 << 8 << true;
    QTest::newRow("collision running") << 3 << 2 << true;
}

void tst_BookLanguage::shownPageFollowsTheLanguage()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(bool, running);
    goTo(unit, page);
    QCOMPARE(m_window->UnitNo(), int16_t(unit));
    QCOMPARE(m_window->PageNo(), int16_t(page));
    const QString designedText = text()->toPlainText(), designedCaption = frame()->title();
    // A copy of its own, so later drawing on the surface cannot change the picture kept for
    // comparison.
    const QImage designedPicture = m_window->picture()->surface().image().copy();
    // True for pages whose picture the book draws itself; a page that belongs to a laboratory has
    // no labels here to translate.
    const bool drawn = m_window->book().LaboratoryOf(unit, page) == Laboratory::None;
    if (running) {
        QTest::mouseClick(button(5), Qt::LeftButton);
        QCOMPARE(m_window->RunState(), Run::Running);
    }
    // The same Book answers in whatever language is installed when it is asked, so the expected
    // words below change with setLanguage().
    const Book& book = m_window->book();

    setLanguage(&m_greek);
    const QString greek = text()->toPlainText();
    // The book ends its lines with CR LF, while the text box returns plain LF, so the expected
    // text is converted first.
    QCOMPARE(greek, book.Text(unit, page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(greek != designedText);
    QCOMPARE(frame()->title(), *book.FrameCaption(unit, page));
    QVERIFY(frame()->title() != designedCaption);
    // A drawn picture's labels change with it.
    if (!running)
        QCOMPARE(m_window->picture()->surface().image() != designedPicture, drawn);
    // The language changes the words only: the page, the run and its timer go on.
    QCOMPARE(m_window->UnitNo(), int16_t(unit));
    // Button 5 was pressed before the change, so a run stopped or restarted by the new words would
    // show here and in the timer.
    QCOMPARE(m_window->RunState(), running ? Run::Running : Run::Idle);
    QCOMPARE(m_window->findChild<QTimer*>("Timer1")->isActive(), running);

    // Goes straight from one translator to another, and then to none, to cover each kind of
    // change.
    setLanguage(&m_english);
    QCOMPARE(text()->toPlainText(), book.Text(unit, page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setLanguage(nullptr);
    QCOMPARE(text()->toPlainText(), designedText);
    QCOMPARE(frame()->title(), designedCaption);
    if (drawn)
        QCOMPARE(m_window->picture()->surface().image(), designedPicture);
    QCOMPARE(m_window->RunState(), running ? Run::Running : Run::Idle);
}

void tst_BookLanguage::everyPageFits_data()
{
    QTest::addColumn<bool>("greek");
    QTest::addColumn<bool>("halfABoxToScroll");
    // English keeps the few lines to scroll of today; Greek, about a quarter longer, half a
    // boxful more at most.
    QTest::newRow("English") << false << false;
    QTest::newRow("Greek") << true << true;
}

void tst_BookLanguage::everyPageFits()
{
    QFETCH(bool, greek);
    QFETCH(bool, halfABoxToScroll);
    setLanguage(greek ? &m_greek : &m_english);
    const Book& book = m_window->book();
    // Describes the group box to the style, which is then asked for the real width of the frame,
    // as that depends on the platform's look.
    QStyleOptionGroupBox option;
    option.initFrom(frame());
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // Units and pages are counted from 1, so both loops include their upper bound.
    for (int unit = 1; unit <= Book::Units; ++unit)
        for (int page = 1; page <= book.PagesPerUnit(unit); ++page) {
            goTo(unit, page);
            const QString where = QStringLiteral("unit %1, page %2").arg(unit).arg(page);
            // The caption changes from page to page, so the option is brought up to date before
            // each measurement.
            option.text = frame()->title();
            const int room = frame()->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxFrame, frame()).width();
            const int caption = frame()->fontMetrics().horizontalAdvance(frame()->title());
            // At least 17 pixels must stay free: in a frame of 400 pixels the caption may be 383
            // wide.
            QVERIFY2(caption < room - 16, qPrintable(where + QStringLiteral(": caption %1 px in %2").arg(caption).arg(room)));
            // The collision pages keep their old words and their scrolling.
            const QScrollBar* bar = text()->verticalScrollBar();
            // The plain text box scrolls by lines, so these are line counts. English may have 3
            // lines to scroll; Greek may have half of what is visible, such as 7 when 14 lines
            // show.
            const int most = halfABoxToScroll ? bar->pageStep() / 2 : 3;
            QVERIFY2(book.LaboratoryOf(unit, page) == Laboratory::Collision || bar->maximum() <= most,
                     qPrintable(where + QStringLiteral(": %1 lines to scroll").arg(bar->maximum())));
        }
}

QTEST_MAIN(tst_BookLanguage)
#include "tst_booklanguage.moc"
