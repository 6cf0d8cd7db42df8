/*
 * Drives the About window with mouse events and compares what it shows with the designed values.
 * Each test builds its own frmIdentify; those that need a real window on the screen show it and
 * wait until it is exposed. The memory status source and the program language are shared by the
 * whole process, so cleanup() empties the first and a scope guard resets the second. The last test
 * plays the splash by starting EffectTimer and calling its tick by hand.
 */
#include "app/support/MovePointer.h"
#include "app/about/frmIdentify.h"
#include "core/shell/ProgramLanguage.h"
#include "app/surface/PictureBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The About window on its own: its designed layout, the memory report, the logo's border and
// the clicks that do nothing while it is no splash.
class tst_Identify : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Toolkit::ApplyProgramFont(); }
    // The source belongs to the class and not to a window, so one left installed would feed its
    // numbers to the windows of later tests.
    void cleanup() { frmIdentify::SetMemoryStatusSource({}); }

    void memoryReport_data();
    void memoryReport();
    void designedLayout_data();
    void designedLayout();
    void captionsAndLabels();
    void aboutHasAFixedDialogBorder();
    void creditLinesTopToBottom();
    void logoBorderFollowsThePointer();
    void clicksDoNothingInTheAboutWindow_data();
    void clicksDoNothingInTheAboutWindow();
    void okUnloads();
    void splashSaysWhenItHasFinished_data();
    void splashSaysWhenItHasFinished();
};

void tst_Identify::memoryReport_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("available");
    QTest::addColumn<QString>("report");
    const int designed = ProgramLanguage::AsDesigned, english = ProgramLanguage::English, greek = ProgramLanguage::Greek;
    // 65536000 / 1024 is exactly 64000, while 1000000 / 1024 is 976.5625, which is shown with all
    // its decimals.
    QTest::newRow("fraction shown, total exact")
        << designed << quint64(65536000) << quint64(1000000)
        << "Total physical memory: 64000KB\rAvailable physical memory: 976.5625KB";
    // The total is 64000 * 1024 + 1023 bytes, one short of 64001 KB, so rounding to nearest would
    // fail here.
    QTest::newRow("total rounded down, whole available without a point")
        << designed << quint64(65537023) << quint64(1024000)
        << "Total physical memory: 64000KB\rAvailable physical memory: 1000KB";
    // 16777217 is 2^24 + 1, the first whole number a single-precision float cannot hold, so this
    // row also catches arithmetic done in float.
    QTest::newRow("large machine, no exponent")
        << designed << quint64(68719476736) << quint64(17179870208)
        << "Total physical memory: 67108864KB\rAvailable physical memory: 16777217KB";
    // The two figures are treated differently: 1023 bytes of total drop to 0 KB, but one available
    // byte is written out as 1/1024.
    QTest::newRow("odd byte count keeps its fraction")
        << designed << quint64(1023) << quint64(1)
        << "Total physical memory: 0KB\rAvailable physical memory: 0.0009765625KB";
    // Read as a person would: gigabytes from one on, megabytes below, one decimal at most.
    QTest::newRow("English, a classroom computer")
        << english << quint64(25270337536) << quint64(23737810944)
        << "Total physical memory: 23.5 GB\rAvailable physical memory: 22.1 GB";
    // Both figures divide evenly by 2^30, and no ".0" is written after them.
    QTest::newRow("English, whole gigabytes")
        << english << quint64(68719476736) << quint64(17179869184)
        << "Total physical memory: 64 GB\rAvailable physical memory: 16 GB";
    // 1000000 bytes are about 0.954 MB, which rounds to 1.0 and is shown as 1.
    QTest::newRow("English, under a gigabyte")
        << english << quint64(65536000) << quint64(1000000)
        << "Total physical memory: 62.5 MB\rAvailable physical memory: 1 MB";
    // The total is 1023.999999 MB, which would read as 1024 MB, so it moves up a unit. 1020 MB is
    // 0.996 GB and would also round to 1 GB, yet it stays in megabytes: rounding the gigabyte
    // figure is not the test for the unit.
    QTest::newRow("English, a byte under one gigabyte reads as one")
        << english << quint64(1073741823) << quint64(1020 * 1048576ull)
        << "Total physical memory: 1 GB\rAvailable physical memory: 1020 MB";
    QTest::newRow("Greek, decimal comma")
        << greek << quint64(25270337536) << quint64(65536000)
        << "Συνολική φυσική μνήμη: 23,5 GB\rΔιαθέσιμη φυσική μνήμη: 62,5 MB";
}

void tst_Identify::memoryReport()
{
    QFETCH(int, language);
    QFETCH(quint64, total);
    QFETCH(quint64, available);
    QFETCH(QString, report);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));
    // A failing QCOMPARE returns from the function at once; the guard still puts the language
    // back, so one bad row does not spoil the next.
    const auto back = qScopeGuard([] { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); });
    QCOMPARE(frmIdentify::MemoryReport(total, available), report);

    // The window asks for the status when it loads and shows the report in lblInfo.
    frmIdentify::SetMemoryStatusSource([=] {
        // The numbers are captured by copy because the source stays installed after this function
        // has returned, until cleanup() runs.
        Toolkit::MemoryStatus m;
        m.TotalPhys = total;
        m.AvailPhys = available;
        return m;
    });
    // Built after the source is set, because the status is read while the window loads.
    frmIdentify w;
    auto* info = w.findChild<QLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(info);
    // Shown on two lines, broken where the carriage return is.
    QCOMPARE(info->text(), QString(report).replace(QChar('\r'), QChar('\n')));
}

void tst_Identify::designedLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height relative to the parent
    QTest::newRow("frame") << "FraIdentify" << QRect(120, 120, 6015, 3255);
    QTest::newRow("picture in the frame") << "picAuxiliary" << QRect(120, 180, 5775, 2895);
    // Ends at 840 + 4000 = 4840 twips, 200 short of the OK button's left edge at 5040, so it
    // cannot grow much wider.
    QTest::newRow("memory report") << "lblInfo" << QRect(840, 3600, 4000, 615);  // wide enough for its two lines at Large
    QTest::newRow("icon") << "picLogo" << QRect(120, 3600, 480, 480);
    QTest::newRow("OK") << "cmdClose" << QRect(5040, 3720, 975, 375);
}

void tst_Identify::designedLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    frmIdentify w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(Toolkit::PixelsX(6240), Toolkit::PixelsY(4335)));
    auto* c = w.findChild<QWidget*>(name);
    QVERIFY2(c, qPrintable(name));
    // The four numbers are converted one by one, as geometry() is relative to the parent.
    // Converting the right or bottom edge instead could differ by a pixel through rounding.
    QCOMPARE(c->geometry(), QRect(Toolkit::PixelsX(twips.x()), Toolkit::PixelsY(twips.y()),
                                  Toolkit::PixelsX(twips.width()), Toolkit::PixelsY(twips.height())));
    QVERIFY(c->isVisible());
}

void tst_Identify::captionsAndLabels()
{
    frmIdentify w;
    QCOMPARE(w.windowTitle(), QStringLiteral("About..."));
    QVERIFY(!w.windowIcon().isNull());
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal limits are what keep the window from being resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());

    auto* ok = w.findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(192, 192, 192));

    QLabel* title = w.lblID(6);
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Nimbulon (Nimbulo)"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(title->font().pointSizeF(), 13.5);
    QVERIFY(title->font().bold());

    QLabel* subtitle = w.lblID(2);
    QVERIFY(subtitle);
    QCOMPARE(subtitle->text(), QStringLiteral("Simulation Program"));
    QCOMPARE(subtitle->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(subtitle->font().pointSizeF(), 12.0);

    auto* info = w.findChild<QLabel*>(QStringLiteral("lblInfo"));
    QCOMPARE(info->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QVERIFY(info->alignment() & Qt::AlignHCenter);
    QVERIFY(info->frameStyle() != QFrame::NoFrame);

    auto* timer = w.findChild<QTimer*>(QStringLiteral("EffectTimer"));
    QVERIFY(timer);
    // The timer moves the splash; as an About window the form must leave it stopped from the
    // start, though its interval is already set.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 50);
}

// Shown as About (not as the splash): a caption and a fixed dialog border, no minimise or
// maximise button.
void tst_Identify::aboutHasAFixedDialogBorder()
{
    frmIdentify w;
    // windowHandle() is null until the native window exists, so the checks below need the window
    // shown first.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint)));
    // What the window manager is told: one size only.
    QVERIFY(w.windowHandle());
    QCOMPARE(w.windowHandle()->minimumSize(), w.windowHandle()->maximumSize());
    QCOMPARE(w.windowHandle()->minimumSize(), w.size());
}

void tst_Identify::creditLinesTopToBottom()
{
    frmIdentify w;
    auto* picture2 = w.findChild<PictureBox*>(QStringLiteral("Picture2"));
    QVERIFY(picture2);
    // Starts above the picture, so a first line at y = 0 passes the comparison.
    int lastBottom = -1;
    // The order on the screen, not the numeric one: 6 comes between 1 and 2, and 12 between 2 and
    // 3. The numbers 7 to 11 are unused.
    for (int index : {0, 1, 6, 2, 12, 3, 4, 5}) {
        QLabel* l = w.lblID(index);
        QVERIFY2(l, qPrintable(QString::number(index)));
        QCOMPARE(l->objectName(), Toolkit::IndexedName("lblID", index));
        QCOMPARE(l->parentWidget(), picture2);
        QVERIFY(!l->text().isEmpty());
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        QCOMPARE(l->x(), Toolkit::PixelsX(1080));
        QCOMPARE(l->width(), Toolkit::PixelsX(4575));
        // QRect::bottom() is y + height - 1, so a line at y 10 of height 5 gives 14, and the next
        // line may start at 14 or lower.
        QVERIFY2(l->y() >= lastBottom, qPrintable(QString::number(index)));
        lastBottom = l->geometry().bottom();
    }
    QVERIFY(lastBottom < picture2->height());
    // Counts the labels by name, so a ninth line left out of the list above is noticed.
    QCOMPARE(w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblID\\("))).size(), 8);
}

void tst_Identify::logoBorderFollowsThePointer()
{
    frmIdentify w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* logo = w.findChild<PictureBox*>(QStringLiteral("picLogo"));
    QVERIFY(logo);
    QCOMPARE(logo->frameStyle(), int(QFrame::NoFrame));

    // The frame shows only its margin around the picture it holds; the logo picture is free
    // of credit lines at its left.
    const auto pointAt = [&](const char* name) {
        auto* c = w.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(c, name);
        const QByteArray n(name);
        // Each point must lie on the widget itself and not on a child above it, as the child would
        // get the mouse move instead.
        const QPoint at = n == "FraIdentify" ? QPoint(3, 3) : n == "Picture2" ? QPoint(10, 10) : c->rect().center();
        // visibleRegion() leaves out what children cover, so this proves the chosen point is bare.
        // A failure here marks the test failed but returns from the lambda alone; the loop below
        // goes on.
        QVERIFY2(c->visibleRegion().contains(at), name);
        MovePointer(c, at);
    };
    for (const char* elsewhere : {"frmIdentify", "FraIdentify", "lblInfo", "Picture2", "cmdClose"}) {
        // The border is raised anew in each round, so each widget in the list has to clear it by
        // itself.
        pointAt("picLogo");
        QVERIFY2(logo->frameStyle() != QFrame::NoFrame, elsewhere);
        // findChild() looks among descendants and never returns the window itself, so the window
        // is pointed at directly, in its lower right corner.
        if (QByteArray(elsewhere) == "frmIdentify")
            MovePointer(&w, QPoint(w.width() - 4, w.height() - 4));
        else
            pointAt(elsewhere);
        QVERIFY2(logo->frameStyle() == QFrame::NoFrame, elsewhere);
    }
}

void tst_Identify::clicksDoNothingInTheAboutWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << "frmIdentify";
    QTest::newRow("logo picture") << "Picture2";
    QTest::newRow("title line") << "lblID(6)";
    QTest::newRow("memory report") << "lblInfo";
}

void tst_Identify::clicksDoNothingInTheAboutWindow()
{
    QFETCH(QString, target);
    frmIdentify w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window is matched by its own name first, because findChild() would not find it.
    QWidget* c = target == w.objectName() ? &w : w.findChild<QWidget*>(target);
    QVERIFY(c);
    const QPoint at = c == &w ? QPoint(w.width() - 4, w.height() - 4) : c->rect().center();
    QTest::mouseClick(c, Qt::LeftButton, {}, at);
    // Gives work queued by the click a chance to run before the window is judged unchanged.
    QTest::qWait(20);
    QVERIFY(w.isVisible());
    // 120 twips is the designed top of the frame, so the scrolling has not begun.
    QCOMPARE(w.FraIdentifyTop(), 120.0f);
    QVERIFY(!w.EffectTimer()->isActive());
}

void tst_Identify::okUnloads()
{
    // Lives on the heap because closing is to delete it; the QPointer turns null when that
    // happens.
    QPointer<frmIdentify> w = new frmIdentify;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // exec() blocks until the dialog closes, so the click is queued beforehand and arrives inside
    // its event loop.
    QTimer::singleShot(0, w, [w] {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    });
    QCOMPARE(w->exec(), int(QDialog::Rejected));
    // A deferred deletion waits for an event loop, and none runs here after exec(), so one still
    // pending is forced through before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_Identify::splashSaysWhenItHasFinished_data()
{
    QTest::addColumn<bool>("splash");
    QTest::addColumn<bool>("closedEarly");
    QTest::addColumn<int>("sent");
    // A splash reports its end once, whether it runs to the end or is closed on the way; an
    // ordinary About window reports nothing.
    QTest::newRow("splash held its second") << true << false << 1;
    QTest::newRow("splash closed while scrolling") << true << true << 1;
    QTest::newRow("About window closed") << false << true << 0;
}

void tst_Identify::splashSaysWhenItHasFinished()
{
    QFETCH(bool, splash);
    QFETCH(bool, closedEarly);
    QFETCH(int, sent);
    frmIdentify w;
    QSignalSpy finished(&w, &frmIdentify::SplashFinished);
    w.show();
    // The running timer is what makes this window a splash for the test.
    if (splash)
        w.EffectTimer()->start();
    if (closedEarly) {
        w.close();
    } else {
        // One step from the top: the frame stops there and holds for a second.
        w.setFraIdentifyTop(75);
        // The first tick brings the frame to the top and sends nothing; the second one ends the
        // hold and sends the signal. Called by hand, the ticks need no real second of waiting.
        w.EffectTimer_Timer();
        QCOMPARE(finished.count(), 0);
        w.EffectTimer_Timer();
    }
    QCOMPARE(finished.count(), sent);
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included below
// it.
QTEST_MAIN(tst_Identify)
#include "tst_identify.moc"
