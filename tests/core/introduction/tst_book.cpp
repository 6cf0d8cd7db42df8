/*
 * Checks the book as a table of units and pages: how many there are, what each page says and
 * shows, which laboratory it holds, and where turning or typing leads. A default Book answers from
 * its built-in table; Book::Shipped, or a Book made from a BookText, adds the words. The tests set
 * the two side by side, to show that page counts and laboratories stay with the table while texts
 * and frame captions follow the words. Each test builds its own books, so the tests share no
 * state.
 */
#include "core/introduction/Book.h"

#include <QCryptographicHash>
#include <QtTest>

class tst_Book : public QObject {
    Q_OBJECT
private slots:
    void pageCounts();
    void captions_data();
    void captions();
    void laboratories_data();
    void laboratories();
    void collisionTexts();
    void turning_data();
    void turning();
    void typedNumbers_data();
    void typedNumbers();
    void replacedPage();
    void wordsFromTheBookText();
    void unreadableWordsSayWhy();
};

void tst_Book::pageCounts()
{
    const Book book;
    // Indexed by unit number. Units 0 and 6 lie just outside the book and must answer with no
    // pages instead of failing.
    const int pages[] = {0, 3, 8, 3, 4, 3, 0};
    for (int u = 0; u <= 6; ++u)
        QCOMPARE(book.PagesPerUnit(u), int16_t(pages[u]));
    // Pages count from 1: page 8 is the last of unit 2, while page 4 is one past the end of unit
    // 3.
    QVERIFY(book.Contains(2, 8));
    QVERIFY(!book.Contains(3, 4));
    QVERIFY(!book.Contains(1, 0));
    QVERIFY(!book.Contains(6, 1));
}

void tst_Book::captions_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first") << 1 << 1 << "Unit:1 , Page:1";
    QTest::newRow("unit 2 page 7") << 2 << 7 << "Unit:2 , Page:7";
    // The table has eight pages for every unit, whatever the unit holds.
    QTest::newRow("beyond the unit's pages") << 5 << 8 << "Unit:5 , Page:8";
    // Beyond the table's eight pages, or outside its units, the caption is empty.
    QTest::newRow("page 9") << 1 << 9 << "";
    QTest::newRow("unit 0") << 0 << 1 << "";
}

void tst_Book::captions()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(QString, caption);
    const Book book;
    QCOMPARE(book.PageCaption(unit, page), caption);
}

void tst_Book::laboratories_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("picture");
    // The laboratories are passed as int, and the test casts the book's answer to int to match.
    const int none = int(Laboratory::None), demo = int(Laboratory::ParticleDemonstration),
              collision = int(Laboratory::Collision);
    QTest::newRow("unit 1 page 1") << 1 << 1 << none << false << "" << "";
    QTest::newRow("unit 2 page 5") << 2 << 5 << none << false << "" << "";
    QTest::newRow("liquid") << 2 << 6 << demo << true << "" << "pot_t2.bmp";
    QTest::newRow("unit 2 page 7") << 2 << 7 << none << false << "" << "";
    QTest::newRow("gas") << 2 << 8 << demo << true << "" << "pot_t1.bmp";
    QTest::newRow("from above") << 3 << 1 << collision << true << "Collision Forms (view from above)" << "";
    QTest::newRow("side view") << 3 << 2 << collision << true << "Experiment (Side view) / Graphs" << "";
    QTest::newRow("unit 3 page 3") << 3 << 3 << none << false << "" << "";
    QTest::newRow("unit 4 page 4") << 4 << 4 << none << false << "" << "";
    // A page the book does not hold answers as one without laboratory, frame or picture.
    QTest::newRow("outside the book") << 3 << 6 << none << false << "" << "";
}

void tst_Book::laboratories()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(int, lab);
    QFETCH(bool, framed);
    QFETCH(QString, frame);
    QFETCH(QString, picture);
    const Book book;
    // A laboratory's frame caption is a word of the book, in its file.
    const Book shipped = Book::Shipped();
    // The frame captions of the collision pages are in the words, which a default book lacks, so
    // those rows ask the shipped book. The other rows do without it.
    const Book& framing = lab == int(Laboratory::Collision) ? shipped : book;
    QCOMPARE(book.Page(unit, page).Picture, picture);
    QCOMPARE(int(book.LaboratoryOf(unit, page)), lab);
    const std::optional<QString> caption = framing.FrameCaption(unit, page);
    // An absent caption and an empty one differ: the liquid and gas pages have a frame with an
    // empty caption, while pages without a laboratory have no value at all here.
    QCOMPARE(caption.has_value(), framed);
    if (framed)
        QCOMPARE(*caption, frame);
    // Every page without a text of its own explains itself with its caption.
    if (lab != int(Laboratory::Collision))
        QCOMPARE(book.Text(unit, page), book.PageCaption(unit, page));
}

void tst_Book::collisionTexts()
{
    const Book book = Book::Shipped();
    const QString page1 = book.Text(3, 1);
    QVERIFY(page1.startsWith("Collisions are observed frequently in nature in every scale of observation. A collision "
                             "can only macroscopically be described as a contact of bodies."));
    // The spelling and the double blank are compared just as the book's text has them. An edit of
    // the page's text must be carried into this test and into the SHA-1 in wordsFromTheBookText.
    QVERIFY(page1.contains("veloctities of colliding bodies  and change their trajectories.\r\nIn every collision"));
    QVERIFY(page1.contains("kinetic energy is NOT conserved.Of course there is the semi-elastic"));
    QVERIFY(page1.endsWith("but the system's kinetic energy is not conserved."));
    // The two counts work together: one \r\n and one \n in all leave no room for a bare \n.
    QCOMPARE(page1.count("\r\n"), 1);
    QCOMPARE(page1.count('\n'), 1);

    const QString page2 = book.Text(3, 2);
    QVERIFY(page2.startsWith("In what follows we will experiment with the elastic collision,"));
    QVERIFY(page2.endsWith("Specifically, these equations are:\r\nV1=(2m2\u03C52+\u03C51(m1-m2))/mtot and\r\n"
                           "V2=(2m1\u03C51+\u03C52(m2-m1))/mtot\r\nwhere mtot=m1+m2"));
    // The three line breaks are all in the ending compared above, so the text before the equations
    // is a single paragraph.
    QCOMPARE(page2.count("\r\n"), 3);
    QCOMPARE(page2.count('\r'), 3);
}

void tst_Book::turning_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("toUnit");
    QTest::addColumn<int>("toPage");
    const int pu = int(Book::Turn::PreviousUnit), pp = int(Book::Turn::PreviousPage),
              np = int(Book::Turn::NextPage), nu = int(Book::Turn::NextUnit);
    // Turning back over a unit's edge lands on the last page of the unit before, here page 8 of
    // unit 2, whereas << goes to page 1 of that unit.
    QTest::newRow("< to the last page of the unit before") << pp << 3 << 1 << 2 << 8;
    QTest::newRow("> to the next unit") << np << 2 << 8 << 3 << 1;
    QTest::newRow("> within a unit") << np << 4 << 2 << 4 << 3;
    QTest::newRow("<< to page 1") << pu << 4 << 3 << 3 << 1;
    QTest::newRow(">> to page 1") << nu << 2 << 5 << 3 << 1;
    // At either end of the book the position stays as it is: the page is kept too, 5/2 and not
    // 5/1.
    QTest::newRow(">> on unit 5") << nu << 5 << 2 << 5 << 2;
    QTest::newRow("<< on unit 1") << pu << 1 << 2 << 1 << 2;
    QTest::newRow("< on the first page") << pp << 1 << 1 << 1 << 1;
    QTest::newRow("> on the last page") << np << 5 << 3 << 5 << 3;
}

void tst_Book::turning()
{
    QFETCH(int, how);
    QFETCH(int, unit);
    QFETCH(int, page);
    QFETCH(int, toUnit);
    QFETCH(int, toPage);
    const Book book;
    int16_t u = int16_t(unit), p = int16_t(page);
    // TurnPage changes both numbers in place, which is why they are variables of its own type,
    // int16_t.
    book.TurnPage(Book::Turn(how), u, p);
    QCOMPARE(u, int16_t(toUnit));
    QCOMPARE(p, int16_t(toPage));
}

void tst_Book::typedNumbers_data()
{
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::newRow("unit 2 page 8") << "2" << "8" << 2 << 8;
    // 0 is the answer for a number that names no page or unit, whether it is too large, negative,
    // empty or not a number.
    QTest::newRow("page 9 of unit 2") << "2" << "9" << 2 << 0;
    QTest::newRow("unit 0") << "0" << "1" << 0 << 0;
    QTest::newRow("page 00") << "3" << "00" << 3 << 0;
    QTest::newRow("letters") << "x" << "ab" << 0 << 0;
    QTest::newRow("unit 6") << "6" << "1" << 0 << 0;
    QTest::newRow("minus") << "-1" << "-1" << 0 << 0;
    QTest::newRow("empty") << "" << "" << 0 << 0;
}

void tst_Book::typedNumbers()
{
    QFETCH(QString, unitText);
    QFETCH(QString, pageText);
    QFETCH(int, unit);
    QFETCH(int, page);
    const Book book;
    QCOMPARE(book.UnitOfText(unitText), int16_t(unit));
    // The page is judged within the expected unit, not the typed one. For the text "6" that unit
    // is 0, which has no pages, so even page "1" gives 0.
    QCOMPARE(book.PageOfText(unit, pageText), int16_t(page));
}

void tst_Book::replacedPage()
{
    // A page's contents come from its row: a book filled from elsewhere answers from it alone.
    Book book;
    // Unit 4 page 2 is given a laboratory, a frame and a text, to show that the answers come from
    // the row just set.
    book.setPage(4, 2, {QStringLiteral("A frame"), QStringLiteral("Text\r\nof page 2"), QString(),
                        Laboratory::Collision, QString(), BookText::View::None});
    QCOMPARE(book.LaboratoryOf(4, 2), Laboratory::Collision);
    QCOMPARE(book.Text(4, 2), QString("Text\r\nof page 2"));
    QCOMPARE(book.FrameCaption(4, 2).value_or(QString()), QString("A frame"));
    // No page outside the book can be given contents.
    book.setPage(4, 5, {QStringLiteral("x"), QStringLiteral("y"), QString(), Laboratory::Collision, QString(), BookText::View::None});
    QCOMPARE(book.LaboratoryOf(4, 5), Laboratory::None);
    // Unit 4 has four pages, so the row for page 5 is ignored. Its text falls back on the caption,
    // which exists because the captions run to eight pages for every unit.
    QCOMPARE(book.Text(4, 5), QString("Unit:4 , Page:5"));
}

void tst_Book::wordsFromTheBookText()
{
    const BookText words = BookText::FromResource();
    QVERIFY2(words.ok(), qPrintable(words.problem()));
    const Book book(words);
    // A book without words serves as the measure for page counts and laboratories.
    const Book table;
    for (int u = 1; u <= Book::Units; ++u) {
        QCOMPARE(book.PagesPerUnit(u), table.PagesPerUnit(u));
        for (int p = 1; p <= book.PagesPerUnit(u); ++p) {
            const BookText::Page* w = words.page(u, p);
            // page() gives a pointer, which must be checked before the comparisons below read
            // through it.
            QVERIFY(w);
            QCOMPARE(book.Text(u, p), w->text);
            // A missing caption would turn into "none" and differ from the words. With words
            // loaded, a page therefore has a caption value even where it is empty.
            QCOMPARE(book.FrameCaption(u, p).value_or("none"), w->frameCaption);
            QCOMPARE(book.LaboratoryOf(u, p), table.LaboratoryOf(u, p));
            // Drawings and views from the words count on pages without a laboratory; a laboratory
            // page must show neither.
            if (table.LaboratoryOf(u, p) == Laboratory::None) {
                QCOMPARE(book.DrawingOf(u, p), w->picture);
                QCOMPARE(book.ViewOf(u, p), w->opensView);
            } else {
                QVERIFY(book.DrawingOf(u, p).isEmpty());
                QCOMPARE(book.ViewOf(u, p), BookText::View::None);
            }
        }
    }
    // The collision pages read as they always did, to the byte: their SHA-1 as recorded.
    QCOMPARE(QCryptographicHash::hash(book.Text(3, 1).toUtf8(), QCryptographicHash::Sha1).toHex(),
             QByteArray("a85a653fc5d6efa433c2286055a7d81255105ef6"));
    // The digest is taken over the UTF-8 bytes, so one changed letter, blank or line ending alters
    // it, and an intended edit needs a new value here.
    QCOMPARE(QCryptographicHash::hash(book.Text(3, 2).toUtf8(), QCryptographicHash::Sha1).toHex(),
             QByteArray("7a396954493274bca500d10a7647ae3ae014196c"));
    QCOMPARE(book.ViewOf(4, 2), BookText::View::Microscopic);
    QCOMPARE(book.ViewOf(5, 2), BookText::View::Macroscopic);
    // Shipped() must carry the same words as a book built from the resource by hand; one page is
    // taken as a sample.
    QCOMPARE(Book::Shipped().Text(2, 7), book.Text(2, 7));
}

void tst_Book::unreadableWordsSayWhy()
{
    // The JSON breaks off inside its list of pages, so reading it must fail and leave a problem to
    // report.
    const BookText damaged = BookText::FromJson("{\"pages\": [", "book.json");
    QVERIFY(!damaged.ok());
    const Book book(damaged);
    for (int u = 1; u <= Book::Units; ++u)
        for (int p = 1; p <= book.PagesPerUnit(u); ++p) {
            // The page still opens with its caption, and the reason follows on the next line, so
            // the reader sees which page is affected and why.
            QVERIFY(book.Text(u, p).startsWith(book.PageCaption(u, p) + "\r\n"));
            QVERIFY(book.Text(u, p).contains("could not be read"));
            QVERIFY(book.Text(u, p).contains(damaged.problem()));
            // No frame caption is left over from another page, nothing is drawn, nothing opened.
            QCOMPARE(book.FrameCaption(u, p).value_or("none"), QString());
            QVERIFY(book.DrawingOf(u, p).isEmpty());
            QCOMPARE(book.ViewOf(u, p), BookText::View::None);
        }
    // The laboratories are the table's, whatever became of the words.
    QCOMPARE(book.LaboratoryOf(3, 2), Laboratory::Collision);
    QCOMPARE(book.LaboratoryOf(2, 8), Laboratory::ParticleDemonstration);
}

QTEST_GUILESS_MAIN(tst_Book)
#include "tst_book.moc"
