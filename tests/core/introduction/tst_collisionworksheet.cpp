// The laboratory's worksheet written headless to a PDF and read back as poppler reads it: one
// A4 page whose text holds the set-up, the empty prediction, the results after a run (and not
// before), the questions, in the language of the program; its picture at print resolution.
#include "core/introduction/Book.h"
#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionWorksheet.h"
#include "core/shell/ProgramLanguage.h"
#include "core/surface/ImageSurface.h"
#include "core/support/PdfText.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

class tst_CollisionWorksheet : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); }
    void pdfHoldsTheRun_data();
    void pdfHoldsTheRun();
    void questionsFollowThePage();

private:
    QTemporaryDir m_dir;
};

namespace {

// A 30 kg body at 100 m/s on a 10 kg one at rest: after it, 50 and 150 m/s.
CollisionSetUp heavyOnLight()
{
    CollisionSetUp s;
    s.Body1 = {30, 10, 0, 0, 100, 0};
    s.Body2 = {10, 10, 100, 5, 0, 0};
    s.Model = TriangularForce;
    return s;
}

} // namespace

void tst_CollisionWorksheet::pdfHoldsTheRun_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("ran");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList setUp{"30", "100", "Body 1", "Body 2", "Coefficient of restitution e = 1 (elastic)",
                            "u=f(t), F=f(t), continuous"};
    QTest::newRow("side view after the run")
        << int(ProgramLanguage::English) << 2 << true
        << setUp + QStringList{"Your prediction", "υx after (m/s)",
                               "150.00", "112500.00", "3000.00", "150000.00", "e measured", "1.000",
                               "Do they agree with the results?"}
        << QStringList{"start y (m)"};
    // Before the run the values after are left to copy.
    QTest::newRow("side view before the run")
        << int(ProgramLanguage::English) << 2 << false
        << setUp + QStringList{"copy them from the screen after the run", "3000.00", "150000.00"}
        << QStringList{"150.00", "112500.00", "1.000"};
    QTest::newRow("from above") << int(ProgramLanguage::English) << 1 << true
                                << QStringList{"start y (m)", "υy after (m/s)",
                                               "measure the angle"}
                                << QStringList{};
    QTest::newRow("from above in Greek") << int(ProgramLanguage::Greek) << 1 << true
                                         << QStringList{"Σώμα 1", "Ερωτήσεις"} << QStringList{"Body 1"};
    QTest::newRow("in Greek") << int(ProgramLanguage::Greek) << 2 << true
                              << QStringList{"Σώμα 1", "Η πρόβλεψή σας", "150.00", "112500.00",
                                             "Ερωτήσεις"}
                              << QStringList{"Worksheet", "Body 1"};
}

void tst_CollisionWorksheet::pdfHoldsTheRun()
{
    QFETCH(int, language);
    QFETCH(int, page);
    QFETCH(bool, ran);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));

    CollisionLab lab;
    lab.setPage(int16_t(page));
    lab.setSetUp(heavyOnLight());
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(CollisionLab::Collides));

    // The window's picture: its size at Normal, the graphs of a finished run.
    ImageSurface canvas(313, 340, ImageSurface::ScaleMode::Twips);
    CollisionGraphs graphs(lab, canvas);
    CollisionDisplay display;
    display.GraphDistance = display.GraphVelocity = display.GraphForce = true;
    display.ShowVelocities = true;
    display.Body1Color = RGB(80, 255, 80);
    display.Body2Color = RGB(255, 255, 80);
    graphs.SelectGraphs(display, int16_t(page));
    CollisionWorksheet::Shown shown;
    shown.Unit = 3;
    shown.Page = int16_t(page);
    shown.Title = *Book::Shipped().FrameCaption(3, page);
    shown.Ran = ran;
    shown.Picture.Page = int16_t(page);
    shown.Picture.Display = display;
    shown.Picture.RunFinished = ran;
    shown.Picture.ShownTime = ran ? 2 * lab.ContactTime() : 0;
    shown.Picture.CursorTime = qQNaN();
    shown.Picture.Graphs = &graphs;
    shown.Picture.PictureSize = QSize(313, 340);

    const QString pdf = m_dir.filePath(QStringLiteral("sheet-%1.pdf").arg(QTest::currentDataTag()));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Every line to write on stays within what a printer prints.
        const double bottom = CollisionWorksheet::Draw(lab, shown, writer);
        const double printable = writer.pageLayout().paintRect(QPageLayout::Millimeter).height();
        QVERIFY2(bottom <= printable, qPrintable(QString("%1 mm drawn of %2 mm").arg(bottom).arg(printable)));
    }
    if (qEnvironmentVariableIsSet("NIMBULO_WORKSHEET_DIR"))
        QFile::copy(pdf, qEnvironmentVariable("NIMBULO_WORKSHEET_DIR") + '/' + QFileInfo(pdf).fileName());
    QString problem;
    const QString text = PdfText::Words(pdf, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    present << CollisionWorksheet::tr("Worksheet: %1").arg(shown.Title);
    for (const QString& p : present)
        QVERIFY2(text.contains(p), qPrintable(QString("\"%1\" is missing from:\n%2").arg(p, text)));
    for (const QString& a : absent)
        QVERIFY2(!text.contains(a), qPrintable(QString("\"%1\" should not be in:\n%2").arg(a, text)));
    const QString info = PdfText::Info(pdf, &problem);
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));
    // The picture is drawn for paper, not copied from the screen.
    const int dpi = PdfText::LowestPictureDpi(pdf, &problem);
    QVERIFY2(dpi >= 250, qPrintable(QString::number(dpi)));
}

void tst_CollisionWorksheet::questionsFollowThePage()
{
    // Two questions a page: the momentum, then what the set-up shows best.
    QCOMPARE(CollisionWorksheet::Questions(2, 1).size(), 2);
    QVERIFY(CollisionWorksheet::Questions(2, 1)[1].contains("V1=(2m2υ2+υ1(m1-m2))/mtot"));
    QVERIFY(CollisionWorksheet::Questions(2, 0.5f)[1].contains("kinetic energy"));
    QVERIFY(CollisionWorksheet::Questions(1, 0)[1].contains("kinetic energy"));
    QVERIFY(CollisionWorksheet::Questions(1, 1)[1].contains("angle"));
}

QTEST_MAIN(tst_CollisionWorksheet)
#include "tst_collisionworksheet.moc"
