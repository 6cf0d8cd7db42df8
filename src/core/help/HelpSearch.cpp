/*
 * Searches the pages of the guide and the book for the words of a query, regardless of case and
 * accents. GuidePagesOf and BookPagesOf gather pages as plain text; Find splits the query with
 * Terms, counts the hits in the normalised title and text, and ranks the pages that hold every
 * term. Matching happens in folded text, whose characters can differ in number from those shown,
 * so Position, LengthAt and Snippet go back to the displayed text through the origin table of
 * fold.
 */
#include "core/help/HelpSearch.h"

#include "core/introduction/Book.h"
#include "core/introduction/BookText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

/// The normalised text and, for each of its characters, the index of the character of the
/// original it came from, so a hit can be shown in the original's words.
struct Folded {
    QString text;
    QVector<int> origin;
};

// Works character by character, so that each folded one can be traced back. An "e" followed by a
// separate combining accent and a "t" folds to "et" with origins 0 and 2: the accent at 1 is
// dropped.
Folded fold(const QString& text)
{
    Folded f;
    f.text.reserve(text.size());
    f.origin.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QString decomposed = QString(text.at(i)).normalized(QString::NormalizationForm_D);
        for (const QChar c : decomposed) {
            // Accents are combining marks once decomposed: tonos, dialytika, acute, grave.
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            for (const QChar folded : QString(c).toCaseFolded()) {
                f.text += folded;
                f.origin += i;
            }
        }
    }
    return f;
}

int countOf(const QString& haystack, const QString& needle)
{
    int n = 0;
    // Hits do not overlap: "aa" is found once in "aaa". The needle must not be empty, or the
    // search would stay at the same place forever; Terms yields no empty parts.
    for (int at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size()))
        ++n;
    return n;
}

} // namespace

QString HelpSearch::Normalised(const QString& text) { return fold(text).text; }

int HelpSearch::Position(const QString& text, const QString& term)
{
    if (term.isEmpty())
        return -1;
    // Only the text is folded here, so term must already be normalised, as those from Terms are.
    const Folded f = fold(text);
    const int at = f.text.indexOf(term);
    return at < 0 ? -1 : f.origin[at];
}

int HelpSearch::LengthAt(const QString& text, int position, const QString& term)
{
    const Folded f = fold(text);
    const int at = f.text.indexOf(term, f.origin.indexOf(position));
    // Measured in characters of the unfolded text, from position to the origin of the hit's last
    // character. For "et" with origins 0 and 2 that is 2 - 0 + 1 = 3, which takes in the accent
    // between them.
    return at < 0 ? 0 : f.origin[at + term.size() - 1] - position + 1;
}

QStringList HelpSearch::Terms(const QString& query)
{
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    return Normalised(query).split(blank, Qt::SkipEmptyParts);
}

QVector<HelpHit> HelpSearch::Find(const QVector<HelpPage>& pages, const QString& query)
{
    const QStringList terms = Terms(query);
    struct Ranked {
        HelpHit hit;
        bool inTitle;
    };
    QVector<Ranked> found;
    if (terms.isEmpty())
        return {};
    for (const HelpPage& page : pages) {
        const QString title = Normalised(page.Title), text = Normalised(page.Text);
        int count = 0;
        bool all = true, inTitle = false;
        for (const QString& t : terms) {
            const int inT = countOf(title, t), inX = countOf(text, t);
            // Each term must occur somewhere, but one may be in the title and another in the text.
            // Parts of words count as well.
            all = all && inT + inX > 0;
            inTitle = inTitle || inT > 0;
            count += inT + inX;
        }
        if (!all)
            continue;
        found.push_back({{page.Target, page.Title, Snippet(page.Text, terms.first()), count}, inTitle});
    }
    // Pages with a term in the title come first, then those with more hits. The stable sort leaves
    // equals in the order of pages.
    std::stable_sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        if (a.inTitle != b.inTitle)
            return a.inTitle;
        return a.hit.Count > b.hit.Count;
    });
    QVector<HelpHit> hits;
    for (const Ranked& r : found)
        hits.push_back(r.hit);
    return hits;
}

QString HelpSearch::Snippet(const QString& text, const QString& term, int around)
{
    // The words around a hit come from its own paragraph: a heading run into the next line
    // reads as nonsense.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2029}]+"));
    const QStringList paragraphs = text.split(breaks, Qt::SkipEmptyParts);
    QString plain = paragraphs.isEmpty() ? QString() : paragraphs.first().simplified();
    for (const QString& p : paragraphs)
        if (!term.isEmpty() && Normalised(p).contains(term)) {
            plain = p.simplified();
            break;
        }
    // A term found only in the title matches no paragraph; the snippet is then the opening of the
    // first one, up to 2 * around characters.
    const Folded f = fold(plain);
    const int at = term.isEmpty() ? -1 : f.text.indexOf(term);
    int from = 0, to = std::min<int>(plain.size(), 2 * around);
    if (at >= 0) {
        const int first = f.origin[at], last = f.origin[at + term.size() - 1];
        from = std::max(0, first - around);
        to = std::min<int>(plain.size(), last + 1 + around);
    }
    // Whole words only: a cut inside a word steps in to the nearest blank.
    if (from > 0 && plain.at(from - 1) != ' ') {
        const int blank = plain.indexOf(' ', from);
        // The start moves past the next blank only if that blank lies before the hit. Otherwise
        // the cut stays inside the word, so the hit itself is not lost; the end is treated
        // likewise.
        from = blank >= 0 && (at < 0 || blank < f.origin[at]) ? blank + 1 : from;
    }
    if (to < plain.size() && plain.at(to) != ' ') {
        const int blank = plain.lastIndexOf(' ', to);
        to = blank > from && (at < 0 || blank > f.origin[at + term.size() - 1]) ? blank : to;
    }
    QString s = plain.mid(from, to - from);
    if (from > 0)
        s.prepend(QStringLiteral("… "));
    if (to < plain.size())
        s.append(QStringLiteral(" …"));
    return s;
}

QVector<HelpPage> HelpSearch::GuidePagesOf(GuideLanguage language)
{
    QVector<HelpPage> pages;
    for (const QString& name : GuidePages::Names())
        pages.push_back({name, GuidePages::Title(language, name), GuidePages::PlainText(language, name)});
    return pages;
}

QString HelpSearch::BookPageTitle(int unit, int page, const QString& caption)
{
    const QString head = QCoreApplication::translate("HelpSearch", "Unit %1, Page %2").arg(unit).arg(page);
    return caption.trimmed().isEmpty() ? head : head + QStringLiteral(" — ") + caption.trimmed();
}

QVector<HelpPage> HelpSearch::BookPagesOf(const Book& book)
{
    QVector<HelpPage> pages;
    for (int unit = 1; unit <= Book::Units; ++unit)
        for (int page = 1; page <= book.PagesPerUnit(unit); ++page) {
            QString text = book.Text(unit, page);
            // Every page starts with its place in the book, a line that would match everywhere.
            const QString heading = Book::InCurrentLanguage(BookText::PageHeading(unit, page));
            if (text.startsWith(heading))
                text = text.mid(heading.size());
            // Snippet splits at line breaks, so turning these into blanks lets it draw on words
            // from neighbouring lines.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            pages.push_back({GuidePages::BookUrl(unit, page).toString(),
                             BookPageTitle(unit, page, book.FrameCaption(unit, page).value_or(QString())), text});
        }
    return pages;
}
