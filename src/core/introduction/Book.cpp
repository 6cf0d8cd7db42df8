/*
 * Keeps the book as one flat table of rows and answers questions about a page from it. The table
 * is built in two steps: page counts and laboratories first, then the words of a BookText poured
 * into the rows that exist. Readers go through a bounds-checked row lookup, and words are
 * translated on the way out while the stored ones stay as designed. Turning pages and reading
 * typed numbers rely on the same page counts, so these must agree with the rows.
 */
#include "core/introduction/Book.h"

#include "core/shell/Numeric.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString Crlf = QStringLiteral("\r\n");

// The translators know one heading for all pages; the numbers are filled in after.
const char* const HeadingSource = "Unit:%1 , Page:%2";

QString translatedHeading(int unit, int page)
{
    // Each arg call fills the lowest-numbered marker left, so a translation may put %2 before %1
    // and still get the right numbers.
    return QCoreApplication::translate("Book", HeadingSource).arg(unit).arg(page);
}

} // namespace

Book::Book() : m_pages(size_t(Units * MaxPages))
{
    // An odd unit gets 1 * 3 + 0 * 4 = 3 pages and an even one 0 * 3 + 1 * 4 = 4. Index 0 stays 0,
    // as units count from 1.
    for (int i = 1; i <= Units; ++i)
        m_pagesPerUnit[size_t(i)] = int16_t((i % 2) * 3 + ((i - 1) % 2) * 4);
    // The counts must be final before setPage is called, because it drops pages outside them: with
    // the 4 pages from the loop, pages 6 and 8 of unit 2 would be lost.
    m_pagesPerUnit[2] = 8;
    m_pagesPerUnit[3] = 3;

    // The demonstration's pages leave the frame without a caption.
    setPage(2, 6,
            {QString(), QString(), QStringLiteral("pot_t2.bmp"), Laboratory::ParticleDemonstration, QString(),
             BookText::View::None});
    setPage(2, 8,
            {QString(), QString(), QStringLiteral("pot_t1.bmp"), Laboratory::ParticleDemonstration, QString(),
             BookText::View::None});
    // The laboratory's pages; their words, as every page's, are the book file's.
    setPage(3, 1, {QString(), QString(), QString(), Laboratory::Collision, QString(), BookText::View::None});
    setPage(3, 2, {QString(), QString(), QString(), Laboratory::Collision, QString(), BookText::View::None});
}

Book::Book(const BookText& words) : Book()
{
    for (int unit = 1; unit <= Units; ++unit)
        for (int page = 1; page <= PagesPerUnit(unit); ++page) {
            // The table's counts drive the loop, so pages the words hold beyond them are not
            // shown, and pages they lack get a text with the reason.
            const BookText::Page shown = words.PageOrProblem(unit, page);
            BookPage& row = m_pages[size_t(slot(unit, page))];
            row.FrameCaption = shown.frameCaption;
            row.Text = shown.text;
            // A laboratory is its page's picture; nothing is drawn over it, nothing else opened.
            if (row.Lab == Laboratory::None) {
                row.Drawing = shown.picture;
                row.OpensView = shown.opensView;
            }
        }
}

Book Book::Shipped() { return Book(BookText::FromResource()); }

int16_t Book::PagesPerUnit(int unit) const { return unit >= 1 && unit <= Units ? m_pagesPerUnit[size_t(unit)] : 0; }

bool Book::Contains(int unit, int page) const { return page >= 1 && page <= PagesPerUnit(unit); }

QString Book::PageCaption(int unit, int page) const
{
    if (unit < 1 || unit > Units || page < 1 || page > MaxPages)
        return QString();
    return translatedHeading(unit, page);
}

QString Book::InCurrentLanguage(const QString& asDesigned)
{
    static const QRegularExpression heading(QStringLiteral("^Unit:(\\d+) , Page:(\\d+)$"));
    QStringList lines = asDesigned.split(Crlf);
    for (QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch m = heading.match(line);
        // The line itself is the lookup key, so rewording it in the book file shows it
        // untranslated until the translators know the new wording. "Unit:2 , Page:6" is split into
        // 2 and 6 and uses the shared heading instead.
        line = m.hasMatch() ? translatedHeading(m.captured(1).toInt(), m.captured(2).toInt())
                            : QCoreApplication::translate("Book", line.toUtf8().constData());
    }
    return lines.join(Crlf);
}

const BookPage& Book::row(int unit, int page) const
{
    // The lookup returns a reference, so the empty row has to outlive the call.
    static const BookPage none;
    return Contains(unit, page) ? m_pages[size_t(slot(unit, page))] : none;
}

BookPage Book::Page(int unit, int page) const
{
    // Works on a copy, so the table keeps the designed words, which are the keys for the next
    // translation. Unlike Text(), this leaves an empty text empty.
    BookPage shown = row(unit, page);
    if (shown.FrameCaption)
        shown.FrameCaption = InCurrentLanguage(*shown.FrameCaption);
    shown.Text = InCurrentLanguage(shown.Text);
    return shown;
}

void Book::setPage(int unit, int page, const BookPage& v)
{
    // Without this check page 9 of unit 1 would land in slot 8, which is page 1 of unit 2.
    if (Contains(unit, page))
        m_pages[size_t(slot(unit, page))] = v;
}

QString Book::Text(int unit, int page) const
{
    const QString own = row(unit, page).Text;
    return own.isEmpty() ? PageCaption(unit, page) : InCurrentLanguage(own);
}

std::optional<QString> Book::FrameCaption(int unit, int page) const
{
    const std::optional<QString>& caption = row(unit, page).FrameCaption;
    return caption ? std::optional<QString>(InCurrentLanguage(*caption)) : std::nullopt;
}

Laboratory Book::LaboratoryOf(int unit, int page) const { return row(unit, page).Lab; }

QString Book::DrawingOf(int unit, int page) const { return row(unit, page).Drawing; }

BookText::View Book::ViewOf(int unit, int page) const { return row(unit, page).OpensView; }

void Book::TurnPage(Turn how, int16_t& unit, int16_t& page) const
{
    switch (how) {
    case Turn::PreviousUnit:
        // In unit 1 the page stays too: from page 3 this does not go back to page 1.
        if (unit > 1) {
            --unit;
            page = 1;
        }
        break;
    case Turn::PreviousPage:
        if (page > 1) {
            --page;
        } else if (unit > 1) {
            // The unit is lowered first so that the count is the new unit's: page 1 of unit 3
            // turns back to page 8 of unit 2.
            --unit;
            page = PagesPerUnit(unit);
        }
        break;
    case Turn::NextPage:
        if (page < PagesPerUnit(unit)) {
            ++page;
        } else if (unit < Units) {
            ++unit;
            page = 1;
        }
        break;
    case Turn::NextUnit:
        if (unit < Units) {
            ++unit;
            page = 1;
        }
        break;
    }
}

// A 0 reads as a number but names no unit or page of the book.
int16_t Book::UnitOfText(const QString& text) const
{
    if (!IsValidNumber(5, text, Units) || CInt(Val(text)) < 1)
        return 0;
    return CInt(Val(text));
}

int16_t Book::PageOfText(int unit, const QString& text) const
{
    // The limit is the unit's own count, 8 for unit 2 but 3 for unit 1, so the unit must be
    // settled before the page text is judged.
    if (!IsValidNumber(5, text, PagesPerUnit(unit)) || CInt(Val(text)) < 1)
        return 0;
    return CInt(Val(text));
}
