/*
 * Runs the guide's pages through Qt Test data rows: one helper crosses both languages with the
 * page names, and two tests run once for each row. The first judges a page alone, by its HTML,
 * title and plain text; the second follows its links into the book or to other guide pages of the
 * same language. Two smaller tests cover the choice of guide language from the program's language
 * and the parsing of book links. The program's language is set through static calls, so the test
 * that changes it sets it back before it ends.
 */
#include "core/help/GuidePages.h"
#include "core/introduction/Book.h"
#include "core/shell/ProgramLanguage.h"

#include <QRegularExpression>
#include <QtTest>

// The user guide as shipped: every page in both languages, every link leading somewhere.
class tst_GuidePages : public QObject {
    Q_OBJECT
private slots:
    void everyPageInBothLanguages_data();
    void everyPageInBothLanguages();
    void linksResolve_data();
    void linksResolve();
    void languageOfTheProgram_data();
    void languageOfTheProgram();
    void bookLinks_data();
    void bookLinks();
};

namespace {
// Has to be called from a _data function, because addColumn and newRow fill the table of the test
// being prepared. The prefix en/ or el/ keeps the two rows of one page name apart, and the
// language travels as an int that the tests cast back.
void addPageRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    for (const auto lang : {GuideLanguage::English, GuideLanguage::Greek})
        for (const QString& name : GuidePages::Names())
            QTest::newRow(qPrintable((lang == GuideLanguage::Greek ? "el/" : "en/") + name)) << int(lang) << name;
}

// A plain search of the HTML text, not a parse: the anchor "x" is found as id="x" or name="x", in
// double quotes and in this letter case.
bool hasAnchor(const QString& html, const QString& anchor)
{
    return html.contains(QStringLiteral("id=\"%1\"").arg(anchor)) || html.contains(QStringLiteral("name=\"%1\"").arg(anchor));
}
} // namespace

void tst_GuidePages::everyPageInBothLanguages_data() { addPageRows(); }

void tst_GuidePages::everyPageInBothLanguages()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    const auto lang = GuideLanguage(language);
    const QString html = GuidePages::Html(lang, name);
    QVERIFY2(!html.isEmpty(), qPrintable(GuidePages::Path(lang, name)));
    // A title equal to the page's name fails, so a page cannot pass with its file name standing in
    // for a title.
    QVERIFY(GuidePages::Title(lang, name) != name);
    const QString text = GuidePages::PlainText(lang, name);
    // Words are the parts between runs of white space; skipping empty parts keeps blanks at either
    // end from being counted. Exactly 80 words still fails.
    QVERIFY2(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() > 80, qPrintable(name));
    // The Greek guide is written in Greek, not left in English; the English one has no Greek
    // words but the language's own name and the program's Greek captions.
    int greek = 0, latin = 0;
    // Digits, punctuation and letters of other scripts count for neither side.
    for (const QChar c : text) {
        if (c.isLetter() && c.script() == QChar::Script_Greek)
            ++greek;
        else if (c.isLetter() && c.script() == QChar::Script_Latin)
            ++latin;
    }
    // The limits are strict: with 400 Latin letters a Greek page needs at least 801 Greek ones,
    // and an English page with 1000 Latin letters may hold 99 Greek ones but not 100.
    if (lang == GuideLanguage::Greek)
        QVERIFY2(greek > 2 * latin, qPrintable(QStringLiteral("%1 Greek, %2 Latin letters").arg(greek).arg(latin)));
    else
        QVERIFY2(latin > 10 * greek, qPrintable(QStringLiteral("%1 Greek, %2 Latin letters").arg(greek).arg(latin)));
    // Nothing is fetched from elsewhere: no pictures and no outside addresses.
    QVERIFY(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    // The search covers the whole HTML, so the letters "http" fail the page even in running text.
    QVERIFY(!html.contains(QStringLiteral("http"), Qt::CaseInsensitive));
}

void tst_GuidePages::linksResolve_data() { addPageRows(); }

void tst_GuidePages::linksResolve()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    const auto lang = GuideLanguage(language);
    const Book book = Book::Shipped();
    const QString html = GuidePages::Html(lang, name);
    for (const QString& link : GuidePages::Links(html)) {
        const QUrl url(link);
        int unit = 0, page = 0;
        if (url.scheme() == QLatin1String("book")) {
            // The order of the two conditions matters: BookLink fills unit and page, which
            // Contains then checks against the shipped book.
            QVERIFY2(GuidePages::BookLink(url, unit, page) && book.Contains(unit, page), qPrintable(link));
            continue;
        }
        QVERIFY2(url.scheme().isEmpty(), qPrintable(link));
        // A link such as "#x" has an empty path and points into the page it stands on.
        const QString target = url.path().isEmpty() ? name : url.path();
        QVERIFY2(GuidePages::Names().contains(target), qPrintable(link));
        // The anchor is looked up in the target page of the same language, so a Greek page's link
        // needs its anchor in the Greek target.
        if (url.hasFragment())
            QVERIFY2(hasAnchor(GuidePages::Html(lang, target), url.fragment()), qPrintable(link));
    }
    // The home page leads to every other page.
    if (name == GuidePages::HomePage())
        for (const QString& other : GuidePages::Names())
            QVERIFY2(other == name || GuidePages::Links(html).contains(other), qPrintable(other));
}

void tst_GuidePages::languageOfTheProgram_data()
{
    QTest::addColumn<int>("programLanguage");
    QTest::addColumn<int>("guide");
    QTest::newRow("as designed") << 0 << int(GuideLanguage::English);
    QTest::newRow("English") << 1 << int(GuideLanguage::English);
    QTest::newRow("Greek") << 2 << int(GuideLanguage::Greek);
    // A number that is no program language falls back to the English guide.
    QTest::newRow("unknown") << 7 << int(GuideLanguage::English);
}

void tst_GuidePages::languageOfTheProgram()
{
    QFETCH(int, programLanguage);
    QFETCH(int, guide);
    QCOMPARE(int(GuidePages::ForProgramLanguage(programLanguage)), guide);
    // The guide is read in the program's language.
    if (programLanguage < ProgramLanguage::Count) {
        // The unknown row, 7, skips this block, since the cast would give a value outside the
        // known languages.
        ProgramLanguage::setCurrent(ProgramLanguage::Language(programLanguage));
        QCOMPARE(int(GuidePages::Current()), guide);
        ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
    }
    QCOMPARE(GuidePages::Current(), GuideLanguage::English);
}

void tst_GuidePages::bookLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("isBook");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("page");
    QTest::newRow("unit and page") << "book:3/2" << true << 3 << 2;
    QTest::newRow("unit alone") << "book:3" << false << 0 << 0;
    QTest::newRow("not numbers") << "book:a/b" << false << 0 << 0;
    QTest::newRow("guide page") << "physics.html" << false << 0 << 0;
}

void tst_GuidePages::bookLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, isBook);
    QFETCH(int, unit);
    QFETCH(int, page);
    int u = 0, p = 0;
    QCOMPARE(GuidePages::BookLink(QUrl(link), u, p), isBook);
    // The numbers are compared for accepted links alone; in the refused rows the zeros are
    // fillers.
    if (isBook) {
        QCOMPARE(u, unit);
        QCOMPARE(p, page);
        // The way back must give the same address: book:3/2 is read as 3 and 2, and these make
        // book:3/2 again.
        QCOMPARE(GuidePages::BookUrl(u, p), QUrl(link));
    }
}

QTEST_MAIN(tst_GuidePages)
#include "tst_guidepages.moc"
