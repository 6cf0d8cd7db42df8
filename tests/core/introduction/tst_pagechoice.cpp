#include "core/introduction/Book.h"
#include "core/introduction/PageChoice.h"

#include <QtTest>

/// The unit and page boxes as a pupil types into them: the unit box first, then the page box.
class tst_PageChoice : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void newUnitKeepsGoToUntilThePageBoxIsChecked();
};

void tst_PageChoice::typing_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("unitValid");
    QTest::addColumn<bool>("pageValid");
    QTest::addColumn<bool>("goTo");
    QTest::addColumn<int>("unitNo");
    QTest::addColumn<int>("pageNo");
    // The boxes start at unit 1, page 1; what they keep when a text names nothing stays so.
    QTest::newRow("unit 3, page 2") << "3" << "2" << true << true << true << 3 << 2;
    QTest::newRow("unit past the book") << "6" << "1" << false << true << false << 1 << 1;
    QTest::newRow("page past the unit") << "1" << "9" << true << false << false << 1 << 1;
    QTest::newRow("empty unit box") << "" << "2" << false << true << false << 1 << 2;
    QTest::newRow("empty page box") << "2" << "" << true << false << false << 2 << 1;
    QTest::newRow("unit 0") << "0" << "1" << false << true << false << 1 << 1;
    QTest::newRow("not a number") << "x" << "y" << false << false << false << 1 << 1;
}

void tst_PageChoice::typing()
{
    QFETCH(QString, unit);
    QFETCH(QString, page);
    const Book book;
    PageChoice c;
    QVERIFY(c.setUnitText(book, "1", "1"));
    QVERIFY(c.setPageText(book, "1", "1"));
    QVERIFY(c.GoToAllowed());

    QTEST(c.setUnitText(book, unit, "1"), "unitValid");
    QTEST(c.setPageText(book, unit, page), "pageValid");
    // A valid page box checks the unit box again, which still names no unit: no "Go To".
    QTEST(c.GoToAllowed(), "goTo");
    QTEST(int(c.UnitNo()), "unitNo");
    QTEST(int(c.PageNo()), "pageNo");
}

void tst_PageChoice::newUnitKeepsGoToUntilThePageBoxIsChecked()
{
    const Book book;
    int longer = 0, shorter = 0;
    for (int a = 1; a <= Book::Units && !longer; ++a)
        for (int b = 1; b <= Book::Units; ++b)
            if (book.PagesPerUnit(a) > book.PagesPerUnit(b)) {
                longer = a;
                shorter = b;
                break;
            }
    QVERIFY(longer);
    const QString lastPage = QString::number(book.PagesPerUnit(longer));
    PageChoice c;
    QVERIFY(c.setUnitText(book, QString::number(longer), lastPage));
    QVERIFY(c.setPageText(book, QString::number(longer), lastPage));
    QVERIFY(c.GoToAllowed());

    // The shorter unit has no such page, yet the page box was not checked again: "Go To" stays,
    // the page kept is one the book lacks, so "Go To" itself must check the book.
    QVERIFY(c.setUnitText(book, QString::number(shorter), lastPage));
    QVERIFY(c.GoToAllowed());
    QCOMPARE(int(c.UnitNo()), shorter);
    QCOMPARE(int(c.PageNo()), book.PagesPerUnit(longer));
    QVERIFY(!book.Contains(c.UnitNo(), c.PageNo()));

    // Checking the page box against the new unit withdraws it.
    QVERIFY(!c.setPageText(book, QString::number(shorter), lastPage));
    QVERIFY(!c.GoToAllowed());
}

QTEST_GUILESS_MAIN(tst_PageChoice)
#include "tst_pagechoice.moc"
