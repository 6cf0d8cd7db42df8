#include "app/introduction/frmIntroduction.h"
#include "app/macroview/frmMacroView.h"
#include "app/microview/frmMicroView.h"
#include "app/shell/MDIMain.h"
#include "app/surface/OptionChoices.h"
#include "core/shell/ProgramSettings.h"
#include "app/shell/Views.h"
#include "core/surface/DisplaySize.h"
#include "app/surface/MessageBox.h"
#include "app/surface/PictureBox.h"
#include "core/surface/ProgramFont.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include "app/support/OffscreenScreen.h"
#include "core/support/PictureCompare.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>

namespace {
// Where the balloon's orange body is in a picture of the Macroscopic Movement.
QRect OrangeBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 150, 40))
                r |= QRect(x, y, 1, 1);
    return r;
}

// How far apart two pictures of one size are seen from afar: the mean difference of their
// colours, 0 to 255, shrunk to an eighth.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QSize small = a.size() / 8;
    const QImage x = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    return PictureCompare::MeanDifference(x, y);
}
constexpr double MaxDifference = 8;
} // namespace

// The Options menu's size and speed as the open windows show them: a size is applied at once to
// every open window and undone exactly, as large as the screen has room for, a running
// experiment runs on through it, and the speed is one setting in the menu and in the
// Microscopic View.
class tst_DisplaySize : public QObject {
    Q_OBJECT
public:
    // Room for Projector's twice on the offscreen platform.
    static void initMain() { UseOffscreenScreen(3840, 2160); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openWindowsFollowAtOnce();
    void sizeFitsTheScreensRoom_data();
    void sizeFitsTheScreensRoom();
    void runsGoOnThroughSizeChanges();
    void speedIsOneSettingInMenuAndView();
    void introductionDrawnAgainAsBuilt_data();
    void introductionDrawnAgainAsBuilt();

private:
    void chooseSize(DisplaySize::Size size);
    template <typename T>
    T* view(int index) const
    {
        return qobject_cast<T*>(m_main->view(index));
    }
    QAction* item(const char* name, int index) const
    {
        return m_main->findChild<QAction*>(Toolkit::IndexedName(name, index));
    }

    QTemporaryDir m_config;
    MDIMain* m_main = nullptr;
};

void tst_DisplaySize::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    SetMsgBoxResponder([](const MsgRequest&) { return MsgResult::OK; });
    RegisterViews();
    if (QGuiApplication::platformName() == "offscreen")
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 3840, 2160));
    OptionChoices::instance().followScreen();
}

void tst_DisplaySize::init()
{
    Toolkit::ApplyProgramFont();
    m_main = new MDIMain;
    m_main->resize(1920, 1080);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        m_main->mnuContentsItem_Click(i);
    for (int i = 0; i < MDIMain::ViewCount; ++i)
        QVERIFY(m_main->view(i));
}

void tst_DisplaySize::cleanup()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    emit screen->availableGeometryChanged(screen->availableGeometry());
    chooseSize(DisplaySize::Normal);
    item("mnuOptionsSpeedItem", SimulationSpeed::Normal)->trigger();
    delete m_main;
    m_main = nullptr;
}

void tst_DisplaySize::chooseSize(DisplaySize::Size size)
{
    item("mnuOptionsSizeItem", size)->trigger();
    QCOMPARE(DisplaySize::Current(), size);
    QVERIFY(item("mnuOptionsSizeItem", size)->isChecked());
}

void tst_DisplaySize::openWindowsFollowAtOnce()
{
    // Every named control of the views, where it is at Normal.
    std::map<QWidget*, QRect> normal;
    std::map<QMdiSubWindow*, QSize> frames;
    std::map<PictureBox*, QSize> pictures;
    for (int i = 0; i < MDIMain::ViewCount; ++i) {
        QWidget* v = m_main->view(i);
        normal[v] = v->geometry();
        frames[qobject_cast<QMdiSubWindow*>(v->parentWidget())] = v->parentWidget()->size();
        for (QWidget* w : v->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                normal[w] = w->geometry();
        for (PictureBox* p : v->findChildren<PictureBox*>())
            pictures[p] = QSize(p->surface().pixelWidth(), p->surface().pixelHeight());
    }
    const QFont font = QApplication::font();
    std::map<PictureBox*, std::unique_ptr<QSignalSpy>> painted;
    for (const auto& [p, size] : pictures)
        painted[p] = std::make_unique<QSignalSpy>(p, &PictureBox::Paint);

    chooseSize(DisplaySize::Projector);
    // Twice, where the screen has room for it; a real display's screen may have less.
    const double k = DisplaySize::Factor();
    if (QGuiApplication::platformName() == "offscreen")
        QCOMPARE(k, 2.0);
    QVERIFY(k >= 1 && k <= 2);
    QCOMPARE(QApplication::font().pointSizeF(), k * font.pointSizeF());
    QCOMPARE(ProgramFont().pointSizeF(), k * font.pointSizeF());
    // Each pixel measure k times what it was, give or take the roundings.
    auto grown = [k](int now, int was) { return std::abs(now - k * was) <= k; };
    auto* macro = m_main->view(1);
    for (const auto& [w, r] : normal) {
        // The Macroscopic View centres its clip in its frame, caption included, which does not
        // grow; the clip and its buttons stay inside the view.
        if (w != macro && macro->isAncestorOf(w)) {
            QVERIFY2(macro->rect().contains(w->geometry()), qPrintable(w->objectName()));
            continue;
        }
        QRect g = w->geometry();
        // A view sits inside its frame, whose edges stay as thick.
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            g.moveTopLeft(k * r.topLeft());
        QVERIFY2(grown(g.x(), r.x()) && grown(g.y(), r.y()) && grown(g.width(), r.width())
                     && grown(g.height(), r.height()),
                 qPrintable(QStringLiteral("%1 was %2,%3 %4x%5, is %6,%7 %8x%9")
                                .arg(w->objectName())
                                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    }
    // The pictures grew and were drawn again, each at once.
    for (const auto& [p, size] : pictures) {
        QVERIFY2(std::abs(p->surface().pixelWidth() - k * size.width()) <= 3, qPrintable(p->objectName()));
        QVERIFY2(painted[p]->size() >= 1, qPrintable(p->objectName()));
    }
    // The frames go round the grown views.
    for (const auto& [sub, size] : frames)
        QVERIFY(sub->width() > sub->widget()->width() && sub->height() > sub->widget()->height());

    // Laid out again at a size, a view stands as one built at that size.
    {
        frmMicroView fresh;
        auto* live = view<frmMicroView>(2);
        for (QWidget* w : fresh.findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            QWidget* same = live->findChild<QWidget*>(w->objectName());
            QVERIFY(same);
            QCOMPARE(same->geometry(), w->geometry());
            QVERIFY2(same->font() == w->font(), qPrintable(w->objectName()));
        }
        // The balloon over the grid is drawn at the new scale.
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        auto* livePicture = live->findChild<PictureBox*>("picMacroView");
        auto* freshPicture = fresh.findChild<PictureBox*>("picMacroView");
        livePicture->flush();
        freshPicture->flush();
        // The balloon's body where a view built at this size has it, give or take a pixel or two
        // of rounding (its place is worked out from the box's size in twips).
        const QRect body = OrangeBounds(livePicture->grab().toImage());
        const QRect expected = OrangeBounds(freshPicture->grab().toImage());
        QVERIFY(!expected.isEmpty());
        QVERIFY2(std::abs(body.left() - expected.left()) <= 2 && std::abs(body.right() - expected.right()) <= 2
                     && std::abs(body.top() - expected.top()) <= 2 && std::abs(body.bottom() - expected.bottom()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4, built so: %5,%6 %7x%8")
                                .arg(body.x()).arg(body.y()).arg(body.width()).arg(body.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
    }

    chooseSize(DisplaySize::Large);
    chooseSize(DisplaySize::Normal);
    QCOMPARE(QApplication::font(), font);
    for (const auto& [w, r] : normal)
        QVERIFY2(w->geometry() == r, qPrintable(w->objectName()));
    for (const auto& [sub, size] : frames)
        QCOMPARE(sub->size(), size);
    for (const auto& [p, size] : pictures)
        QCOMPARE(QSize(p->surface().pixelWidth(), p->surface().pixelHeight()), size);
}

void tst_DisplaySize::sizeFitsTheScreensRoom_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("twice");
    QTest::newRow("3840 x 2160: twice") << QSize(3840, 2160) << true;
    QTest::newRow("1920 x 1080: as large as fits") << QSize(1920, 1080) << false;
}

void tst_DisplaySize::sizeFitsTheScreensRoom()
{
    QFETCH(QSize, room);
    QFETCH(bool, twice);
    chooseSize(DisplaySize::Projector);
    // The screen's room changes under open windows.
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(QRect(QPoint(0, 0), room));
    const double k = DisplaySize::Factor();
    if (twice)
        QCOMPARE(k, 2.0);
    else
        QVERIFY2(k > 1 && k < 2, qPrintable(QString::number(k)));
    QVERIFY(item("mnuOptionsSizeItem", DisplaySize::Projector)->isChecked());
    QCOMPARE(QApplication::font().pointSizeF(), ProgramFont().pointSizeF());

    // Each view is laid out at once as one built at the new factor, and in the main window,
    // with the menu bar, the status line and the main window's own frame, it fits the room;
    // the tallest nearly fills it.
    const auto* status = m_main->findChild<QWidget*>("picStatusLine");
    QVERIFY(status);
    const QSize around = m_main->frameGeometry().size() - m_main->size()
                         + QSize(0, m_main->menuBar()->height() + status->height());
    int tallest = 0;
    const std::unique_ptr<QWidget> built[MDIMain::ViewCount]
        = {std::make_unique<frmIntroduction>(), std::make_unique<frmMacroView>(), std::make_unique<frmMicroView>()};
    for (int i = 0; i < MDIMain::ViewCount; ++i) {
        QWidget* v = m_main->view(i);
        QCOMPARE(v->size(), built[i]->size());
        const QSize outer = v->parentWidget()->size() + around;
        QVERIFY2(outer.width() <= room.width() && outer.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 at %4").arg(v->objectName()).arg(outer.width()).arg(outer.height()).arg(k)));
        tallest = std::max(tallest, outer.height());
        // The main window fills a screen of that room: each view stands in its work area.
        if (!twice)
            QVERIFY2(m_main->mdiArea()->viewport()->rect().contains(v->parentWidget()->geometry()),
                     qPrintable(v->objectName()));
    }
    if (!twice)
        QVERIFY2(tallest >= 0.9 * room.height(), qPrintable(QStringLiteral("%1 high at %2").arg(tallest).arg(k)));
}

void tst_DisplaySize::runsGoOnThroughSizeChanges()
{
    auto* micro = view<frmMicroView>(2);
    QTest::mouseClick(micro->findChild<QPushButton*>("cmdCommand(1)"), Qt::LeftButton);
    QVERIFY(micro->SimulationTimer()->isActive());

    // A collision run on the first page with one.
    auto* intro = view<frmIntroduction>(0);
    intro->findChild<TextBox*>("txtUnit")->setText("3");
    intro->findChild<TextBox*>("txtPage")->setText("1");
    QTest::mouseClick(intro->findChild<QPushButton*>("cmdCommand(6)"), Qt::LeftButton);
    QCOMPARE(intro->book().LaboratoryOf(3, 1), Laboratory::Collision);
    QTest::mouseClick(intro->findChild<QPushButton*>("cmdCommand(5)"), Qt::LeftButton);
    QCOMPARE(intro->RunState(), Run::Running);

    for (DisplaySize::Size size : {DisplaySize::Projector, DisplaySize::Large, DisplaySize::Normal}) {
        const int64_t snapshots = micro->NoOfSnapshots();
        const float time = intro->SimulationTime();
        chooseSize(size);
        QVERIFY(micro->SimulationTimer()->isActive());
        QTRY_VERIFY(micro->NoOfSnapshots() > snapshots);
        // The run goes on, or has come to its end.
        QTRY_VERIFY(intro->SimulationTime() > time || intro->RunState() == Run::Idle);
    }
    QCOMPARE(ImageSurface::NonFiniteInputs(), 0L);
}

void tst_DisplaySize::speedIsOneSettingInMenuAndView()
{
    auto* micro = view<frmMicroView>(2);
    auto option = [micro](int i) { return micro->findChild<QRadioButton*>(Toolkit::IndexedName("optSpeed", i)); };
    QVERIFY(option(SimulationSpeed::Normal)->isChecked());
    QVERIFY(item("mnuOptionsSpeedItem", SimulationSpeed::Normal)->isChecked());

    QTest::mouseClick(option(SimulationSpeed::Fastest), Qt::LeftButton);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fastest);
    QVERIFY(item("mnuOptionsSpeedItem", SimulationSpeed::Fastest)->isChecked());
    QCOMPARE(micro->SimulationTimer()->interval(), SimulationSpeed::TimerInterval(SimulationSpeed::Fastest));

    item("mnuOptionsSpeedItem", SimulationSpeed::Slow)->trigger();
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Slow);
    QVERIFY(option(SimulationSpeed::Slow)->isChecked());
    QVERIFY(!option(SimulationSpeed::Fastest)->isChecked());
    QCOMPARE(micro->SimulationTimer()->interval(), SimulationSpeed::TimerInterval(SimulationSpeed::Slow));

    // Kept for the next start.
    ProgramSettings::WaitForWrites();
    const QSettings stored(ProgramSettings::Path(), QSettings::IniFormat);
    QCOMPARE(stored.value("Options/Speed").toInt(), int(SimulationSpeed::Slow));
    QVERIFY(ProgramSettings::Path().startsWith(m_config.path()));
}

namespace {
// Shows `unit`, `page` and, where it has a collision, runs it to its end tick by tick.
void ShowPageRun(frmIntroduction* intro, int unit, int page)
{
    intro->findChild<TextBox*>("txtUnit")->setText(QString::number(unit));
    intro->findChild<TextBox*>("txtPage")->setText(QString::number(page));
    QTest::mouseClick(intro->findChild<QPushButton*>("cmdCommand(6)"), Qt::LeftButton);
    if (intro->book().LaboratoryOf(unit, page) != Laboratory::Collision)
        return;
    QTest::mouseClick(intro->findChild<QPushButton*>("cmdCommand(5)"), Qt::LeftButton);
    intro->findChild<QTimer*>("Timer1")->stop();
    for (int ticks = 0; !intro->RunFinished() && ticks < 1000; ++ticks)
        intro->Timer1_Timer();
}
} // namespace

void tst_DisplaySize::introductionDrawnAgainAsBuilt_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::newRow("a page of the book") << 1 << 1;
    QTest::newRow("a collision with its graphs") << 3 << 2;
}

void tst_DisplaySize::introductionDrawnAgainAsBuilt()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    auto* live = view<frmIntroduction>(0);
    ShowPageRun(live, unit, page);
    chooseSize(DisplaySize::Projector);
    frmIntroduction fresh;
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    ShowPageRun(&fresh, unit, page);
    auto* livePicture = live->findChild<PictureBox*>("picIntroduction");
    auto* freshPicture = fresh.findChild<PictureBox*>("picIntroduction");
    livePicture->flush();
    freshPicture->flush();
    const QImage a = livePicture->grab().toImage(), b = freshPicture->grab().toImage();
    QCOMPARE(a.size(), b.size());
    // Labels placed by their measured widths may land a pixel or so apart; seen from afar the
    // two pictures are the same.
    const double difference = MeanDifference(a, b);
    QVERIFY2(difference < MaxDifference, qPrintable(QString::number(difference)));
}

QTEST_MAIN(tst_DisplaySize)
#include "tst_displaysize.moc"
