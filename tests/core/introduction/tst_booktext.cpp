#include "core/introduction/Book.h"
#include "core/introduction/BookText.h"
#include "core/introduction/IntroductionLayout.h"
#include "core/introduction/PagePicture.h"
#include "core/surface/ProgramFont.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QCryptographicHash>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Crlf = QStringLiteral("\r\n");

bool hasLaboratory(int unit, int page) { return (unit == 2 && (page == 6 || page == 8)) || (unit == 3 && page <= 2); }

int pixels(double twips)
{
    return int(std::lround(twips * QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 1440));
}

// The Introduction's text box as the program's style draws it: a frame of one pixel, a scroll
// bar always shown, and the text's own margin inside. Wrapped in the program's font, the pages
// then take as many lines here as in the window's box.
constexpr int BoxFrame = 1, ScrollBar = 14, TextMargin = 4;
QSize textArea()
{
    const auto& box = IntroductionLayout::Text;
    return {pixels(box.Width) - 2 * BoxFrame - ScrollBar - 2 * TextMargin,
            pixels(box.Height) - 2 * BoxFrame - 2 * TextMargin};
}

// The lines a paragraph takes when wrapped as the box wraps it.
int wrappedLines(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
        line.setLineWidth(width);
    layout.endLayout();
    return std::max(lines, 1);
}

QByteArray realBookBytes()
{
    QFile f(BookText::ResourcePath);
    BookText::FromResource(); // makes sure the resource is registered
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class tst_BookText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void realBookHasTheWindowsUnits();
    void everyPage_data();
    void everyPage();
    void laboratoryPagesKeepTheirBytes();
    void everyPageFitsItsBox_data();
    void everyPageFitsItsBox();
    void damagedBookSaysWhy_data();
    void damagedBookSaysWhy();
    void missingBookSaysWhy();
    void bookFileIsCheckedBeforeReading_data();
    void bookFileIsCheckedBeforeReading();

private:
    BookText m_book;
    // The window's table: how many pages each unit has.
    const Book m_table;
};

void tst_BookText::initTestCase()
{
    QGuiApplication::setFont(ProgramFont());
    m_book = BookText::FromResource();
    QVERIFY2(m_book.ok(), qPrintable(m_book.problem()));
}

void tst_BookText::cleanupTestCase() {}

void tst_BookText::realBookHasTheWindowsUnits()
{
    QCOMPARE(m_book.unitCount(), int16_t(5));
    for (int u = 1; u <= 5; ++u)
        QCOMPARE(m_book.pageCount(u), m_table.PagesPerUnit(u));
    QCOMPARE(m_book.pageCount(0), int16_t(0));
    QCOMPARE(m_book.pageCount(6), int16_t(0));
    QVERIFY(!m_book.page(1, 4));
    QVERIFY(!m_book.page(0, 1));
}

void tst_BookText::everyPage_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    for (int u = 1; u <= 5; ++u)
        for (int p = 1; p <= m_table.PagesPerUnit(u); ++p)
            QTest::addRow("unit %d, page %d", u, p) << u << p;
}

void tst_BookText::everyPage()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    const BookText::Page* record = m_book.page(unit, page);
    QVERIFY(record);
    QCOMPARE(int(record->unit), unit);
    QCOMPARE(int(record->page), page);
    QVERIFY(!record->frameCaption.trimmed().isEmpty());

    const QStringList lines = record->text.split(Crlf);
    // Text beyond the first line, with no stray line end of another kind.
    QVERIFY(lines.size() >= 2);
    QVERIFY(!lines.mid(1).join(QString()).trimmed().isEmpty());
    QVERIFY(!record->text.contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));
    // Only the collision pages keep their old texts, which have no heading.
    if (!(unit == 3 && page <= 2))
        QCOMPARE(lines.first(), BookText::PageHeading(unit, page));

    // A laboratory is the picture of its page; every other page has a picture the program draws.
    if (hasLaboratory(unit, page)) {
        QVERIFY(record->picture.isEmpty());
        QCOMPARE(record->opensView, BookText::View::None);
    } else {
        QVERIFY2(PagePicture::Exists(record->picture), qPrintable(record->picture));
    }

    // A page whose "Simulation" opens a view says so, and names that view.
    if (record->opensView != BookText::View::None) {
        QVERIFY(record->text.contains("\"Simulation\""));
        QVERIFY(record->text.contains(record->opensView == BookText::View::Microscopic ? "Microscopic View"
                                                                                        : "Macroscopic View"));
    }
    // The particle demonstration's pages tell what to do and what to see.
    if (unit == 2 && (page == 6 || page == 8)) {
        QVERIFY(record->text.contains("press \"Simulation\""));
        QVERIFY(record->text.contains("click the picture to lift the partition"));
    }
}

void tst_BookText::laboratoryPagesKeepTheirBytes()
{
    // The texts of the collision laboratory's pages as the window held them before the book
    // became a file keep every byte: their SHA-1 as recorded then (the factor 2 of the elastic
    // formulas aside, which mended them).
    QCOMPARE(QCryptographicHash::hash(m_book.page(3, 1)->text.toUtf8(), QCryptographicHash::Sha1).toHex(),
             QByteArray("a85a653fc5d6efa433c2286055a7d81255105ef6"));
    QCOMPARE(QCryptographicHash::hash(m_book.page(3, 2)->text.toUtf8(), QCryptographicHash::Sha1).toHex(),
             QByteArray("7a396954493274bca500d10a7647ae3ae014196c"));
    QCOMPARE(m_book.page(3, 1)->frameCaption, QString("Collision Forms (view from above)"));
    QCOMPARE(m_book.page(3, 2)->frameCaption, QString("Experiment (Side view) / Graphs"));
    // The questions of the last unit are answered on its last page.
    QVERIFY(m_book.page(5, 2)->text.contains("answers on the next page"));
    QVERIFY(m_book.page(5, 3)->text.contains("1. ") && m_book.page(5, 3)->text.contains("5. "));
}

void tst_BookText::everyPageFitsItsBox_data() { everyPage_data(); }

void tst_BookText::everyPageFitsItsBox()
{
    QFETCH(int, unit);
    QFETCH(int, page);
    const QFont font = ProgramFont();
    const QFontMetrics metrics(font);
    const QSize area = textArea();
    QVERIFY(area.width() > 200 && area.height() > 150);
    const QString text = m_book.page(unit, page)->text;
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        QVERIFY2(metrics.horizontalAdvance(word) <= area.width(), qPrintable(word));

    // Little scrolling: three lines more than the box shows. The collision pages keep their
    // old words, however long.
    int lines = 0;
    for (const QString& paragraph : text.split(Crlf))
        lines += wrappedLines(paragraph, font, area.width());
    const int visible = area.height() / metrics.lineSpacing();
    if (!(unit == 3 && page <= 2))
        QVERIFY2(lines <= visible + 3, qPrintable(QStringLiteral("%1 lines, the box shows %2").arg(lines).arg(visible)));
}

void tst_BookText::damagedBookSaysWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray real = realBookBytes();
    QVERIFY(!real.isEmpty());
    const QByteArray page = R"({"unit": 1, "page": 1, "frameCaption": "A", "picture": "balloon", "opensView": "none", "text": ["Unit:1 , Page:1", "x"]})";
    auto book = [](const QByteArray& pages) { return QByteArray(R"({"pages": [)") + pages + "]}"; };

    QTest::newRow("cut off halfway") << real.left(real.size() / 2) << "damaged";
    QTest::newRow("cut off halfway, the line said") << real.left(real.size() / 2) << "in line";
    QTest::newRow("not JSON") << QByteArray("Unit:1 , Page:1") << "damaged";
    QTest::newRow("no list of pages") << QByteArray(R"({"page": []})") << "no list of pages";
    QTest::newRow("no pages") << book("") << "no pages";
    QTest::newRow("a page that is a string") << book(R"("page")") << "is not a page";
    QTest::newRow("unit as a string") << book(QByteArray(page).replace(R"("unit": 1)", R"("unit": "1")")) << "no unit and page";
    QTest::newRow("page 1.5") << book(QByteArray(page).replace(R"("page": 1)", R"("page": 1.5)")) << "no unit and page";
    QTest::newRow("text as one string") << book(QByteArray(page).replace(R"(["Unit:1 , Page:1", "x"])", R"("x")")) << "unit 1, page 1 has no text";
    QTest::newRow("a line that is a number") << book(QByteArray(page).replace(R"("x")", "7")) << "not a string";
    QTest::newRow("caption as a number") << book(QByteArray(page).replace(R"("A")", "1")) << "no frame caption";
    QTest::newRow("no picture") << book(QByteArray(page).replace(R"("picture": "balloon", )", "")) << "names no picture";
    QTest::newRow("an unknown view") << book(QByteArray(page).replace(R"("none")", R"("side")")) << "no known view";
    QTest::newRow("a page twice") << book(page + "," + page) << "unit 1, page 1 is there twice";
    QTest::newRow("page 2 missing") << book(page + "," + QByteArray(page).replace(R"("page": 1)", R"("page": 3)")) << "unit 1, page 2 is missing";
    QTest::newRow("unit 1 missing") << book(QByteArray(page).replace(R"("unit": 1)", R"("unit": 2)")) << "unit 1, page 1 is missing";
}

void tst_BookText::damagedBookSaysWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const BookText book = BookText::FromJson(bytes, "book.json");
    QVERIFY(!book.ok());
    QVERIFY2(book.problem().contains(reason), qPrintable(book.problem()));
    QVERIFY(book.problem().contains("\"book.json\""));
    QVERIFY(book.pages().isEmpty());
    QCOMPARE(book.pageCount(1), int16_t(0));
    // The pages still show something: their heading and why the text is missing.
    const BookText::Page shown = book.PageOrProblem(2, 3);
    QVERIFY(shown.text.startsWith(BookText::PageHeading(2, 3) + Crlf));
    QVERIFY(shown.text.contains("could not be read"));
    QVERIFY(shown.text.contains(book.problem()));
    QVERIFY(shown.picture.isEmpty());
    QCOMPARE(shown.opensView, BookText::View::None);
}

void tst_BookText::missingBookSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.json");
    const BookText missing = BookText::FromFile(path);
    QVERIFY(!missing.ok());
    QVERIFY2(missing.problem().contains(path) && missing.problem().contains("could not be opened"),
             qPrintable(missing.problem()));
    QVERIFY(missing.PageOrProblem(1, 1).text.contains(missing.problem()));

    // The same file, once written, is read.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(realBookBytes());
    f.close();
    const BookText read = BookText::FromFile(path);
    QVERIFY2(read.ok(), qPrintable(read.problem()));
    QCOMPARE(read.page(3, 1)->text, m_book.page(3, 1)->text);
    // A page the book does not have says so rather than showing nothing.
    QVERIFY(read.PageOrProblem(1, 9).text.contains("no such page"));
}

void tst_BookText::bookFileIsCheckedBeforeReading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: the book is read
    QTest::newRow("a pipe") << "pipe" << "it is a pipe, not a file";
    QTest::newRow("a device") << "device" << "it is a device, not a file";
    QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
    QTest::newRow("a link that loops") << "loop" << "it is a link that leads back to itself";
    QTest::newRow("one byte too large") << "too large" << "is too large to be a book";
    QTest::newRow("as large as may be") << "largest" << "";
}

// A pipe would hold the reading for ever and a device feed it without end: they are named, not
// read, and so is a file larger than any book.
void tst_BookText::bookFileIsCheckedBeforeReading()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.json");
    const QByteArray name = QFile::encodeName(path);
    if (kind == "pipe") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == "device") {
        QCOMPARE(symlink("/dev/zero", name.constData()), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("book.json"));
    } else if (kind == "loop") {
        QCOMPARE(symlink(name.constData(), name.constData()), 0);
    } else {
        // The real book, then spaces, which JSON allows, up to the size.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray book = realBookBytes();
        QVERIFY(f.write(book) == book.size());
        const qint64 size = BookText::MaxFileBytes + (kind == "too large" ? 1 : 0);
        QVERIFY(f.write(QByteArray(int(size - book.size()), ' ')) == size - book.size());
    }
    QElapsedTimer clock;
    clock.start();
    const BookText book = BookText::FromFile(path);
    QVERIFY(clock.elapsed() < 2000);
    if (reason.isEmpty()) {
        QVERIFY2(book.ok(), qPrintable(book.problem()));
        QCOMPARE(book.page(3, 1)->text, m_book.page(3, 1)->text);
    } else {
        QVERIFY(!book.ok());
        QVERIFY2(book.problem().contains(path) && book.problem().contains(reason), qPrintable(book.problem()));
        QVERIFY(book.pages().isEmpty());
    }
}

QTEST_MAIN(tst_BookText)
#include "tst_booktext.moc"
