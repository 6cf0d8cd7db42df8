#include "app/about/frmIdentify.h"
#include "core/introduction/Book.h"
#include "app/introduction/frmCollisionOptions.h"
#include "app/introduction/frmIntroduction.h"
#include "app/macroview/frmMacroView.h"
#include "app/microview/frmLGOptions.h"
#include "app/microview/frmMeasure.h"
#include "app/microview/frmMicroView.h"
#include "app/shell/MDIMain.h"
#include "app/surface/OptionChoices.h"
#include "core/shell/ParameterStore.h"
#include "app/shell/Views.h"
#include "core/surface/DisplaySize.h"
#include "core/shell/ProgramLanguage.h"
#include "app/help/GuideWindow.h"
#include "app/help/SearchWindow.h"
#include "app/surface/MessageBox.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include "app/support/OffscreenScreen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>
#include <memory>

namespace {

// The screen the offscreen platform is given; a real display is taken as it is.
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

// Where windows may go: the primary screen less its panels.
QRect ScreenRoom() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// What a control's text needs beyond the room it has, as "name: needs WxH, shows WxH"; empty
// when it fits or the control shows no text of these kinds.
QString Clipping(QWidget* w)
{
    QSize needs, shows;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return {};
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm(l->font());
        const int flags = Qt::TextShowMnemonic | (l->wordWrap() ? Qt::TextWordWrap : 0);
        needs = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text()).size();
        shows = room.size();
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        const QFontMetrics fm(b->font());
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        needs = fm.size(Qt::TextShowMnemonic, b->text()) + QSize(margin, 2 * frame);
        shows = b->size();
    } else if (auto* c = qobject_cast<QAbstractButton*>(w); qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        if (c->text().isEmpty())
            return {};
        // Box or circle, the gap and the text, as the style draws them.
        const bool radio = qobject_cast<QRadioButton*>(w);
        QStyle* st = c->style();
        const int mark = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, c);
        const int gap = st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
        const QSize text = QFontMetrics(c->font()).size(Qt::TextShowMnemonic, c->text());
        needs = QSize(mark + gap + text.width(), text.height());
        shows = c->size();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {};
        const QFontMetrics fm(g->font());
        needs = QSize(fm.size(Qt::TextShowMnemonic, g->title()).width() + 2 * fm.averageCharWidth(), 0);
        shows = QSize(g->width(), 0);
    } else {
        return {};
    }
    // A control pushed past its parent's edge shows only part of its text, or of a button's
    // frame around it.
    const QWidget* parent = w->parentWidget();
    const QRect shown = qobject_cast<QPushButton*>(w) ? w->geometry() : QRect(w->pos(), needs.boundedTo(w->size()));
    if (parent && !w->isWindow() && !parent->rect().contains(shown))
        return QStringLiteral("%1: at %2,%3 %4x%5 goes past the %6x%7 of %8")
            .arg(w->objectName())
            .arg(w->x())
            .arg(w->y())
            .arg(w->width())
            .arg(w->height())
            .arg(parent->width())
            .arg(parent->height())
            .arg(parent->objectName());
    if (needs.width() <= shows.width() && needs.height() <= shows.height())
        return {};
    return QStringLiteral("%1: needs %2x%3, shows %4x%5")
        .arg(w->objectName())
        .arg(needs.width())
        .arg(needs.height())
        .arg(shows.width())
        .arg(shows.height());
}

// Every clipped text among the controls `window` shows.
QStringList ClippedIn(QWidget* window)
{
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window))
            if (const QString c = Clipping(w); !c.isEmpty())
                clipped << c;
    return clipped;
}

} // namespace

// Every window at every display size: no text of a label, button, check box, option button or
// frame caption wider or taller than its control shows, and at Projector every window, alone or
// in the main window, on a 1920 x 1080 screen.
class tst_TextFits : public QObject {
    Q_OBJECT
public:
    static void initMain() { UseOffscreenScreen(ScreenWidth, ScreenHeight); }

private slots:
    void initTestCase();
    void cleanup();

    void windows_data();
    void windows();
    void introductionPages_data();
    void introductionPages();
    void textsFitAfterALiveSizeChange();

private:
    // The rows every test runs: every size in every language.
    static void addRows();
    void setSize();
    // Notes the clipped texts of `window`; with `outer`, checks it fits the screen.
    void check(QWidget* window, const QString& where, bool outer = true);
    // Checks at Projector that each view opened in `main` is wholly in its work area.
    void checkViewsIn(MDIMain* main);

    QList<MsgRequest> m_messages;
    // Every text found clipped in the row so far.
    QStringList m_clipped;
};

void tst_TextFits::addRows()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("language");
    const char* const names[DisplaySize::SizeCount] = {"Normal", "Large", "Projector"};
    for (int s = 0; s < DisplaySize::SizeCount; ++s)
        for (int l = 0; l < ProgramLanguage::Count; ++l) {
            const QString caption = ProgramLanguage::Caption(ProgramLanguage::Language(l));
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(names[s], caption))) << s << l;
        }
}

void tst_TextFits::initTestCase()
{
    if (QGuiApplication::platformName() == "offscreen")
        QCOMPARE(ScreenRoom(), QRect(0, 0, ScreenWidth, ScreenHeight));
    RegisterViews();
    OptionChoices::instance().followScreen();
    SetMsgBoxResponder([this](const MsgRequest& r) {
        m_messages << r;
        return MsgResult::OK;
    });
}

void tst_TextFits::cleanup()
{
    DisplaySize::setCurrent(DisplaySize::Normal);
    Toolkit::ApplyProgramFont();
    ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
}

void tst_TextFits::setSize()
{
    m_clipped.clear();
    QFETCH(int, size);
    QFETCH(int, language);
    DisplaySize::setCurrent(DisplaySize::Size(size));
    Toolkit::ApplyProgramFont();
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));
}

void tst_TextFits::check(QWidget* window, const QString& where, bool outer)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (const QString& c : ClippedIn(window))
        m_clipped << where + ": " + c;
    // A window that can be resized, the main window, is as large as the screen lets it be.
    if (!outer || DisplaySize::Current() != DisplaySize::Projector || window->minimumSize() != window->maximumSize())
        return;
    // Its frame fits the screen; where it stands is the window manager's choice on a real
    // display, which may know the frame's height only after the window has been placed: there
    // its client area is on the screen. The window manager may place it a moment after it is
    // shown.
    const QSize frame = window->frameGeometry().size();
    QVERIFY2(frame.width() <= ScreenRoom().width() && frame.height() <= ScreenRoom().height(),
             qPrintable(QStringLiteral("%1 is %2x%3").arg(where).arg(frame.width()).arg(frame.height())));
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    QTRY_VERIFY2(ScreenRoom().contains(offscreen ? window->frameGeometry() : window->geometry()),
                 qPrintable(QStringLiteral("%1 is %2x%3 at %4,%5")
                                .arg(where)
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())));
}

void tst_TextFits::checkViewsIn(MDIMain* main)
{
    if (DisplaySize::Current() != DisplaySize::Projector)
        return;
    QTRY_VERIFY(ScreenRoom().contains(main->frameGeometry()));
    const QRect area = main->mdiArea()->viewport()->rect();
    for (int i = 0; i < MDIMain::ViewCount; ++i) {
        main->mnuContentsItem_Click(i);
        QVERIFY(main->view(i));
        const QWidget* sub = main->view(i)->parentWidget();
        QVERIFY(qobject_cast<const QMdiSubWindow*>(sub));
        QVERIFY2(area.contains(sub->geometry()),
                 qPrintable(QStringLiteral("%1 is %2x%3 at %4,%5 in a work area of %6x%7")
                                .arg(main->view(i)->objectName())
                                .arg(sub->width())
                                .arg(sub->height())
                                .arg(sub->x())
                                .arg(sub->y())
                                .arg(area.width())
                                .arg(area.height())));
    }
}

void tst_TextFits::windows_data() { addRows(); }

void tst_TextFits::windows()
{
    setSize();
    {
        MDIMain main;
        main.showMaximized();
        check(&main, "main window");
        checkViewsIn(&main);
    }
    {
        frmMicroView micro;
        check(&micro, "Microscopic View");
    }
    {
        frmLGOptions options;
        check(&options, "options of the particle demonstration");
    }
    {
        frmMeasure measure(GasSetup(), QSizeF(4530, 4290));
        check(&measure, "measurement of force against temperature");
    }
    {
        frmMacroView macro;
        check(&macro, "Macroscopic View");
    }
    {
        frmIdentify about;
        check(&about, "About");
    }
    {
        GuideWindow guide;
        check(&guide, "Help");
    }
    {
        SearchWindow search;
        check(&search, "Search");
    }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    QVERIFY(m_messages.isEmpty());
}

void tst_TextFits::introductionPages_data() { addRows(); }

void tst_TextFits::introductionPages()
{
    setSize();
    frmIntroduction intro;
    check(&intro, "Introduction");
    const Book& book = intro.book();
    auto* unitBox = intro.findChild<TextBox*>("txtUnit");
    auto* pageBox = intro.findChild<TextBox*>("txtPage");
    auto* goTo = intro.findChild<QPushButton*>("cmdCommand(6)");
    QVERIFY(unitBox && pageBox && goTo);
    for (int unit = 1; unit <= Book::Units; ++unit)
        for (int page = 1; page <= book.PagesPerUnit(unit); ++page) {
            const QString where = QStringLiteral("Introduction, unit %1 page %2").arg(unit).arg(page);
            unitBox->setText(QString::number(unit));
            pageBox->setText(QString::number(page));
            QVERIFY2(goTo->isEnabled(), qPrintable(where));
            QTest::mouseClick(goTo, Qt::LeftButton);
            QCOMPARE(intro.PageNo(), int16_t(page));
            // Turning a page leaves the window's size.
            check(&intro, where, false);
            Store().CurrentPage = int16_t(page);
            const Laboratory lab = book.LaboratoryOf(unit, page);
            if (lab == Laboratory::ParticleDemonstration) {
                frmLGOptions options(&intro);
                check(&options, where + ", its options");
            } else if (lab == Laboratory::Collision) {
                frmCollisionOptions options(RGB(0, 0, 0), &intro);
                check(&options, where + ", its options");
            }
        }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    QVERIFY(m_messages.isEmpty());
}

// Rows that made room for a long translation make it again when the open windows are laid
// out at another size.
void tst_TextFits::textsFitAfterALiveSizeChange()
{
    m_clipped.clear();
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    DisplaySize::setCurrent(DisplaySize::Projector);
    Toolkit::ApplyProgramFont();
    frmMicroView micro;
    frmIntroduction intro;
    micro.show();
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&micro) && QTest::qWaitForWindowExposed(&intro));
    for (const DisplaySize::Size size : {DisplaySize::Normal, DisplaySize::Large, DisplaySize::Projector}) {
        DisplaySize::setCurrent(size);
        Toolkit::ApplyDisplaySize();
        QCoreApplication::processEvents();
        const QString at = QStringLiteral(" after a change to size %1").arg(int(size));
        for (const QString& c : ClippedIn(&micro))
            m_clipped << "Microscopic View" + at + ": " + c;
        for (const QString& c : ClippedIn(&intro))
            m_clipped << "Introduction" + at + ": " + c;
    }
    QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
}

QTEST_MAIN(tst_TextFits)
#include "tst_textfits.moc"
