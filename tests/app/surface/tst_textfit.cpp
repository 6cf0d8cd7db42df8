// Rows of controls making room for texts longer than the design allowed: a row whose texts fit
// keeps its places exactly; one that does not gives its texts the width they need and keeps its
// edges, and goes back to the design when the texts are short again.
#include "app/surface/TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class tst_TextFit : public QObject {
    Q_OBJECT
private slots:
    void rowMakesRoom_data();
    void rowMakesRoom();
    void rowTooNarrowSaysSo();
};

void tst_TextFit::rowMakesRoom_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("designed");
    QTest::newRow("short texts keep the design") << "Delay" << "Go" << true;
    QTest::newRow("a long label") << "Καθυστέρηση προσομοίωσης" << "Go" << false;
    QTest::newRow("a long button") << "Delay" << "Μετάβαση σε σελίδα" << false;
}

void tst_TextFit::rowMakesRoom()
{
    QFETCH(QString, label);
    QFETCH(QString, button);
    QFETCH(bool, designed);
    QWidget form;
    form.resize(400, 40);
    auto* l = new QLabel(QStringLiteral("Delay"), &form);
    auto* bar = new QScrollBar(Qt::Horizontal, &form);
    auto* b = new QPushButton(QStringLiteral("Go"), &form);
    l->setGeometry(10, 5, l->fontMetrics().horizontalAdvance(QStringLiteral("Delay")) + 4, 20);
    bar->setGeometry(l->geometry().right() + 5, 5, 200, 20);
    b->setGeometry(bar->geometry().right() + 5, 5, b->fontMetrics().horizontalAdvance(QStringLiteral("Go")) + 40, 20);
    const QRect places[3] = {l->geometry(), bar->geometry(), b->geometry()};
    const int right = b->geometry().right();
    QVERIFY(TextFit::FitRow({l, bar, b}, bar));

    l->setText(label);
    b->setText(button);
    QVERIFY(TextFit::FitRow({l, bar, b}, bar));
    QCOMPARE(l->geometry() == places[0] && bar->geometry() == places[1] && b->geometry() == places[2], designed);
    for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(b)})
        QVERIFY2(TextFit::Fits(w), qPrintable(QString::number(w->width())));
    // The row keeps its edges; the bar gives the room; nothing overlaps.
    QCOMPARE(l->x(), places[0].x());
    QCOMPARE(b->geometry().right(), right);
    QVERIFY(bar->x() > l->geometry().right() && b->x() > bar->geometry().right());

    // Short texts again: the design, to the pixel.
    l->setText(QStringLiteral("Delay"));
    b->setText(QStringLiteral("Go"));
    QVERIFY(TextFit::FitRow({l, bar, b}, bar));
    QCOMPARE(l->geometry(), places[0]);
    QCOMPARE(bar->geometry(), places[1]);
    QCOMPARE(b->geometry(), places[2]);
}

void tst_TextFit::rowTooNarrowSaysSo()
{
    QWidget form;
    auto* a = new QPushButton(QStringLiteral("One"), &form);
    auto* b = new QPushButton(QStringLiteral("Two"), &form);
    a->setGeometry(0, 0, 60, 20);
    b->setGeometry(64, 0, 60, 20);
    QVERIFY(TextFit::FitRow({a, b}));
    a->setText(QStringLiteral("Αποθήκευση δεδομένων…"));
    b->setText(QStringLiteral("Αποθήκευση εικόνας…"));
    // No stretch and no spare room: the caller learns the row cannot hold them.
    QVERIFY(!TextFit::FitRow({a, b}));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
