/*
 * Tests the search from its parts up: folding of letters, finding a folded term in the original
 * text, cutting the context around it, and ranking whole pages. The expected results for the
 * ranking come from a small set of pages written for the purpose; the last two tests then search
 * pages built from the shipped book and guide. Position and Snippet are given a term that has
 * already been through Normalised, while Find takes the query as typed. The book test switches the
 * program's language for a moment and sets it back.
 */
#include "core/help/HelpSearch.h"
#include "core/introduction/Book.h"
#include "core/shell/ProgramLanguage.h"

#include <QtTest>

// The search of the guide and the book: letters compared without case and accents, every word
// of a query on a page, the pages ranked, and a few words of context around the hit.
class tst_HelpSearch : public QObject {
    Q_OBJECT
private slots:
    void normalised_data();
    void normalised();
    void find_data();
    void find();
    void snippet_data();
    void snippet();
    void position_data();
    void position();
    void bookPages();
    void shippedGuideAndBook_data();
    void shippedGuideAndBook();
};

namespace {
// Three small pages that tell the ranking rules apart.
QVector<HelpPage> fixture()
{
    return {{QStringLiteral("a.html"), QStringLiteral("Collisions"),
             QStringLiteral("Two bodies collide. Momentum is kept.")},
            {QStringLiteral("b.html"), QStringLiteral("Pressure"),
             QStringLiteral("Momentum, momentum and more momentum: each impact gives an impulse. Collisions, "
                            "collisions, collisions.")},
            {QStringLiteral("c.html"), QStringLiteral("Κρούσεις"),
             QStringLiteral("Η ορμή διατηρείται σε κάθε κρούση. Ο ΣΥΝΤΕΛΕΣΤΉΣ κρούσης ε.")},
            {QStringLiteral("d.html"), QStringLiteral("Impacts"), QStringLiteral("Nothing more here.")}};
}
} // namespace

void tst_HelpSearch::normalised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals") << "Momentum" << "momentum";
    QTest::newRow("tonos") << "ορμή άλμα" << "ορμη αλμα";
    QTest::newRow("capital with tonos") << "ΟΡΜΉ Ώρα" << "ορμη ωρα";
    QTest::newRow("dialytika") << "προϊόν" << "προιον";
    // The final ς folds to σ like any other sigma, so the expected word ends in a letter that
    // normal spelling would not put there.
    QTest::newRow("final sigma") << "κρούσεις" << "κρουσεισ";
    QTest::newRow("latin accents") << "Café" << "cafe";
}

void tst_HelpSearch::normalised()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HelpSearch::Normalised(text), expected);
}

// The order of the expected targets is part of each row, and it rests on the words and the page
// order in fixture(). A word added to one of those pages can change the hits or the counts behind
// the ranking.
void tst_HelpSearch::find_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("plain word") << "impulse" << QStringList{"b.html"};
    QTest::newRow("other case") << "IMPULSE" << QStringList{"b.html"};
    // Matching is by part of a word: "collid" is inside a's "collide", but not inside the
    // "Collisions" of a's title or b's text.
    QTest::newRow("part of a word") << "collid" << QStringList{"a.html"};
    QTest::newRow("greek without accents") << "ορμη" << QStringList{"c.html"};
    QTest::newRow("greek capitals with accent") << "ΟΡΜΉ" << QStringList{"c.html"};
    // Both sides are folded before they meet: the query and the page's ΣΥΝΤΕΛΕΣΤΉΣ both become
    // συντελεστησ.
    QTest::newRow("accent in query, none in text") << "συντελεστής" << QStringList{"c.html"};
    // The word stands only in c's title, as its text has κρούση and κρούσης, so a hit in the title
    // alone is enough to list a page.
    QTest::newRow("final sigma matches sigma") << "κρουσεις" << QStringList{"c.html"};
    // b holds the word four times, a once.
    QTest::newRow("several pages, most hits first") << "momentum" << QStringList{"b.html", "a.html"};
    // Title before count: a's title holds it once, b's text three times.
    QTest::newRow("title first") << "collis" << QStringList{"a.html", "b.html"};
    // Equal counts: the page whose title holds the word comes first, though it is listed last.
    QTest::newRow("title first, equal counts") << "impact" << QStringList{"d.html", "b.html"};
    // "momentum" is on a and b, "impulse" on b alone, so a drops out.
    QTest::newRow("every word must be on the page") << "momentum impulse" << QStringList{"b.html"};
    QTest::newRow("words in any order") << "kept two" << QStringList{"a.html"};
    QTest::newRow("no match") << "balloon" << QStringList{};
    // A query without words finds nothing, rather than matching every page.
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks only") << "  \t " << QStringList{};
}

void tst_HelpSearch::find()
{
    QFETCH(QString, query);
    QFETCH(QStringList, targets);
    QStringList found;
    for (const HelpHit& h : HelpSearch::Find(fixture(), query))
        found << h.Target;
    // Comparing the whole list checks the order too, and fails on an extra or repeated page.
    QCOMPARE(found, targets);
}

void tst_HelpSearch::snippet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("around");
    QTest::addColumn<QString>("expected");
    // The hit covers characters 14 to 17. Six characters back is 8, where "three" begins; six past
    // its end is 24, just after the blank behind "five". Each cut side gets an ellipsis.
    QTest::newRow("cut both sides at blanks")
        << "one two three four five six seven" << "four" << 6 << "… three four five …";
    QTest::newRow("hit at the start") << "momentum is mass times velocity" << "momentum" << 8
                                      << "momentum is mass …";
    QTest::newRow("whole text fits") << "a short text" << "short" << 40 << "a short text";
    // Three characters past the hit end inside διατηρείται, and the broken word is left out
    // instead of being shown in part. The snippet shows ορμή with its accent although the term has
    // none.
    QTest::newRow("original accents kept") << "η ορμή διατηρείται πάντα" << "ορμη" << 3 << "η ορμή …";
    // Both \r\n and a bare \n end a paragraph. The lines around the hit's own are dropped without
    // an ellipsis.
    QTest::newRow("within the hit's paragraph") << "A heading\r\nthe second line\nthird" << "second" << 40
                                                << "the second line";
    QTest::newRow("blanks within a paragraph") << "one\t two   three" << "two" << 40 << "one two three";
    // A term that is not there still gives the beginning of the text, not an empty snippet.
    QTest::newRow("term missing: the start") << "alpha beta gamma delta\nmore" << "zeta" << 5 << "alpha beta …";
}

void tst_HelpSearch::snippet()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(int, around);
    QFETCH(QString, expected);
    // The term is folded here because Snippet is handed a normalised term, as Position is below.
    QCOMPARE(HelpSearch::Snippet(text, HelpSearch::Normalised(term), around), expected);
}

void tst_HelpSearch::position_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("found");
    QTest::newRow("other case") << "The Momentum of a body" << "momentum" << "Momentum";
    QTest::newRow("accent in the text") << "η ορμή διατηρείται" << "ορμη" << "ορμή";
    // The text writes its accented omicron as two characters, the letter and a combining accent
    // U+0301. The term has three characters but the match takes four, so the length must come from
    // LengthAt and not from the term.
    QTest::newRow("decomposed accent") << QString::fromUtf8("ο\u03BF\u0301ρος") << "οορ" << QString::fromUtf8("ο\u03BF\u0301ρ");
    QTest::newRow("nowhere") << "momentum" << "impulse" << "";
}

void tst_HelpSearch::position()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(QString, found);
    const QString t = HelpSearch::Normalised(term);
    const int at = HelpSearch::Position(text, t);
    // A negative position means no match; it is turned into an empty string before it can reach
    // LengthAt or mid.
    QCOMPARE(at < 0 ? QString() : text.mid(at, HelpSearch::LengthAt(text, at, t)), found);
}

void tst_HelpSearch::bookPages()
{
    const Book book = Book::Shipped();
    const QVector<HelpPage> pages = HelpSearch::BookPagesOf(book);
    int count = 0;
    for (int unit = 1; unit <= Book::Units; ++unit)
        count += book.PagesPerUnit(unit);
    // The expected number is summed from the book itself: one search page for each page of each
    // unit.
    QCOMPARE(pages.size(), count);
    // "buoyancy" is on one page of the book only.
    const QVector<HelpHit> hits = HelpSearch::Find(pages, QStringLiteral("Buoyancy"));
    // QCOMPARE leaves the test when it fails, so hits[0] below is read only when there is a hit.
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits[0].Target, QStringLiteral("book:1/2"));
    QCOMPARE(hits[0].Title, QStringLiteral("Unit 1, Page 2 — Forces on the balloon"));
    QVERIFY2(hits[0].Snippet.contains(QStringLiteral("buoyancy")), qPrintable(hits[0].Snippet));
    // The page's place in the book is its title, not a word on every page.
    QVERIFY(HelpSearch::Find(pages, QStringLiteral("Unit:")).isEmpty());
    // Without a caption the dash is left out as well.
    QCOMPARE(HelpSearch::BookPageTitle(2, 6, QString()), QStringLiteral("Unit 2, Page 6"));
    // The title is in the program's language, as the page's caption and text are.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    const QString greek = HelpSearch::BookPageTitle(3, 2, QStringLiteral("Πείραμα"));
    // The language is set back before the comparison, so that a failure there cannot leave Greek
    // in force for the tests that follow.
    ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned);
    QCOMPARE(greek, QStringLiteral("Ενότητα 3, Σελίδα 2 — Πείραμα"));
}

void tst_HelpSearch::shippedGuideAndBook_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("guidePage");
    QTest::newRow("english, restitution") << int(GuideLanguage::English) << "restitution" << "physics.html";
    // Two words, both of which must be on the page, typed without their accents.
    QTest::newRow("greek, accents left out") << int(GuideLanguage::Greek) << "συντελεστης αποκαταστασης" << "physics.html";
    QTest::newRow("greek, capitals") << int(GuideLanguage::Greek) << "ΜΙΚΡΟΣΚΟΠΙΚΗ" << "microscopic.html";
    QTest::newRow("english, shortcut") << int(GuideLanguage::English) << "Alt+Left" << "keys.html";
}

void tst_HelpSearch::shippedGuideAndBook()
{
    QFETCH(int, language);
    QFETCH(QString, query);
    QFETCH(QString, guidePage);
    const auto lang = GuideLanguage(language);
    // The guide in one language and the book are searched as one list, so book pages may stand
    // among the hits.
    QVector<HelpPage> pages = HelpSearch::GuidePagesOf(lang) + HelpSearch::BookPagesOf(Book::Shipped());
    QStringList found;
    for (const HelpHit& h : HelpSearch::Find(pages, query))
        found << h.Target;
    // Asks only that the guide page is among the hits, not at which place.
    QVERIFY2(found.contains(guidePage), qPrintable(found.join(' ')));
}

QTEST_MAIN(tst_HelpSearch)
#include "tst_helpsearch.moc"
