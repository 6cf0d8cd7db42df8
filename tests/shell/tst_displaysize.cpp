#include "introduction/frmIntroduction.h"
#include "microview/frmMicroView.h"
#include "shell/MDIMain.h"
#include "shell/ProgramSettings.h"
#include "shell/Views.h"
#include "surface/DisplaySize.h"
#include "surface/MessageBox.h"
#include "surface/PictureBox.h"
#include "surface/ProgramFont.h"
#include "surface/TextBox.h"
#include "surface/Toolkit.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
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
    double sum = 0;
    for (int j = 0; j < small.height(); ++j)
        for (int i = 0; i < small.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * small.width() * small.height());
}
constexpr double MaxDifference = 8;
} // namespace

// The Options menu's size and speed as the open windows show them: a size is applied at once to
// every open window and undone exactly, a running experiment runs on through it, and the speed
// is one setting in the menu and in the Microscopic View.
class tst_DisplaySize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openWindowsFollowAtOnce();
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
    QCOMPARE(QApplication::font().pointSizeF(), 2 * font.pointSizeF());
    QCOMPARE(ProgramFont().pointSizeF(), 2 * font.pointSizeF());
    // Each pixel measure twice what it was, give or take the rounding of one.
    auto doubled = [](int now, int was) { return std::abs(now - 2 * was) <= 1; };
    auto* macro = m_main->view(1);
    for (const auto& [w, r] : normal) {
        // The Macroscopic View centres its clip in its frame, caption included, which does not
        // double; the clip and its buttons stay inside the view.
        if (w != macro && macro->isAncestorOf(w)) {
            QVERIFY2(macro->rect().contains(w->geometry()), qPrintable(w->objectName()));
            continue;
        }
        QRect g = w->geometry();
        // A view sits inside its frame, whose edges stay as thick.
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            g.moveTopLeft(2 * r.topLeft());
        QVERIFY2(doubled(g.x(), r.x()) && doubled(g.y(), r.y()) && doubled(g.width(), r.width())
                     && doubled(g.height(), r.height()),
                 qPrintable(QStringLiteral("%1 was %2,%3 %4x%5, is %6,%7 %8x%9")
                                .arg(w->objectName())
                                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    }
    // The pictures grew and were drawn again, each at once.
    for (const auto& [p, size] : pictures) {
        QVERIFY2(std::abs(p->surface().pixelWidth() - 2 * size.width()) <= 3, qPrintable(p->objectName()));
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
