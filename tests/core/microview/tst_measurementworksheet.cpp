// The measurement's worksheet written headless to a PDF and read back as poppler reads it: one
// A4 page with the gas, the prediction column, every temperature's forces with their errors and
// the best lines through 0 once measured (left to fill in before), and the plot at print
// resolution.
#include "core/microview/ForceFormat.h"
#include "core/microview/ForceMeasurement.h"
#include "core/microview/MeasurementWorksheet.h"
#include "core/model/SharedRandom.h"
#include "core/shell/ProgramLanguage.h"
#include "core/support/PdfText.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

// Each data row sets the language, builds a small gas measured at 290 and 330 K, draws its
// worksheet to a PDF and reads that file back as text, page information and picture resolution.
// Rows with a finished measurement add every wall's formatted mean to the texts they expect, while
// the unmeasured row checks that no error sign appears. The language has to be set before anything
// is formatted, as the expected and the drawn texts both depend on it.
class tst_MeasurementWorksheet : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every data row, even a failed one, so the Greek row can't leave its
    // language behind.
    void cleanup() { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); }
    void pdfHoldsTheMeasurement_data();
    void pdfHoldsTheMeasurement();

private:
    // Shared by all rows and deleted with its files when the test object goes.
    QTemporaryDir m_dir;
};

void tst_MeasurementWorksheet::pdfHoldsTheMeasurement_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QStringList>("present");
    // The ratio is rounded to two decimals: 330 / 290 = 1.1379, so 1.14.
    QTest::newRow("measured") << int(ProgramLanguage::English) << true
                              << QStringList{"Worksheet: the force of a gas and its temperature", "290", "330",
                                             "k (per K)", "×", "330 / 290 = 1.14"};
    QTest::newRow("before measuring") << int(ProgramLanguage::English) << false
                                      << QStringList{"copy it from the screen", "290", "330"};
    QTest::newRow("in Greek") << int(ProgramLanguage::Greek) << true
                              << QStringList{"Φύλλο εργασίας", "Ερωτήσεις", "μονάδες"};
}

void tst_MeasurementWorksheet::pdfHoldsTheMeasurement()
{
    QFETCH(int, language);
    QFETCH(bool, measured);
    QFETCH(QStringList, present);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));

    MeasurementWorksheet::Shown shown;
    shown.Gas.Columns = 3;
    shown.Gas.Rows = 4;
    shown.Box = QSizeF(4530, 4290);
    shown.Temperatures = {290, 330};
    shown.Seconds = 1000;
    SharedRandom::seed(5);
    ForceMeasurement m(shown.Gas, shown.Box, shown.Temperatures, shown.Seconds);
    if (measured) {
        // Step is called in chunks until it returns true; the means and errors are read only after
        // that.
        while (!m.Step(100000)) {
        }
        // Only a pointer is handed over, so m has to outlive the Draw call below.
        shown.Measurement = &m;
        // Each wall's mean with its error, as the measurement window writes it.
        for (const ForceMeasurement::Point& p : m.Points())
            for (int w = 0; w < 3; ++w)
                present << ForceFormat::Mean(p.Mean[size_t(w)], p.Error[size_t(w)]);
    }
    // The row's tag in the name keeps the rows' files apart in the shared directory.
    const QString pdf = m_dir.filePath(QStringLiteral("gas-%1.pdf").arg(QTest::currentDataTag()));
    {
        // The writer finishes the PDF in its destructor, so this block has to close before the
        // file is copied or read.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        MeasurementWorksheet::Draw(shown, writer);
    }
    // Keeps a copy beyond the temporary directory; QFile::copy doesn't overwrite, so an older file
    // of that name stays.
    if (qEnvironmentVariableIsSet("NIMBULO_WORKSHEET_DIR"))
        QFile::copy(pdf, qEnvironmentVariable("NIMBULO_WORKSHEET_DIR") + '/' + QFileInfo(pdf).fileName());
    QString problem;
    const QString text = PdfText::Words(pdf, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const QString& p : present)
        QVERIFY2(text.contains(p), qPrintable(QString("\"%1\" is missing from:\n%2").arg(p, text)));
    if (!measured)
        QVERIFY(!text.contains(ForceFormat::Unit() + QStringLiteral(" ±")) && !text.contains(" ± "));
    const QString info = PdfText::Info(pdf, &problem);
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));
    const int dpi = PdfText::LowestPictureDpi(pdf, &problem);
    QVERIFY2(dpi >= 250, qPrintable(QString::number(dpi)));
}

QTEST_MAIN(tst_MeasurementWorksheet)
#include "tst_measurementworksheet.moc"
