/*
 * Turns a JSON book file into a checked, sorted list of pages, or into an empty book that carries
 * the reason. The compiled-in resource and a file on disk both end in FromJson, which checks each
 * entry, sorts the pages and then proves that no page is missing or doubled. Lookups depend on
 * that proof, since they compute a page's index from the page counts alone. The problem text
 * doubles as the state: a book counts as read only when it is empty.
 */
#include "core/introduction/BookText.h"

#include "core/shell/FileCheck.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

// The book's resource lives in the core library, which reaches the program through a static
// archive: naming its initialiser here makes the linker keep it.
static void initBookResource() { Q_INIT_RESOURCE(book); }

const QString BookText::ResourcePath = QStringLiteral(":/book/book.json");

namespace {

const QString Crlf = QStringLiteral("\r\n");

// A whole number within 16 bits, or -1.
int wholeNumber(const QJsonValue& v)
{
    // A missing key gives an undefined value and ends here as well. Callers need only test for
    // numbers below 1, and the upper limit lets them narrow the result to int16_t: 2.5 and 32768
    // both give -1.
    if (!v.isDouble())
        return -1;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < 0 || d > 32767)
        return -1;
    return int(d);
}

int lineOf(const QByteArray& bytes, int offset)
{
    return 1 + int(std::count(bytes.begin(), bytes.begin() + std::clamp(offset, 0, int(bytes.size())), '\n'));
}

} // namespace

BookText::BookText() : m_problem(QStringLiteral("the book has not been read.")) {}

QString BookText::PageHeading(int unit, int page)
{
    // The spacing must match the pattern in Book::InCurrentLanguage exactly, or the heading is no
    // longer recognised and translated by its numbers.
    return QStringLiteral("Unit:") + QString::number(unit) + QStringLiteral(" , Page:") + QString::number(page);
}

BookText BookText::FromResource()
{
    // Has to come before the open, which finds the path only once the resource is registered.
    initBookResource();
    // Compiled in, so neither a pipe nor a file without end.
    QFile file(ResourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        BookText book;
        book.m_problem =
            QStringLiteral("the book file \"%1\" could not be opened (%2).").arg(ResourcePath, file.errorString());
        return book;
    }
    return FromJson(file.readAll(), ResourcePath);
}

BookText BookText::FromFile(const QString& path)
{
    // Read as the pictures are: a pipe or a device is named, never read, and never more than a
    // book can be.
    QString problem;
    // The one extra byte tells a file of exactly 4194304 bytes, which is accepted, from a larger
    // one, without reading the rest.
    const QByteArray bytes = FileCheck::ReadStart(path, MaxFileBytes + 1, &problem);
    BookText book;
    if (!problem.isEmpty())
        book.m_problem = QStringLiteral("the book file \"%1\" could not be opened (%2).").arg(path, problem);
    else if (bytes.size() > MaxFileBytes)
        book.m_problem = QStringLiteral("the book file \"%1\" is too large to be a book (more than %2 MB).")
                             .arg(path)
                             .arg(MaxFileBytes / (1024 * 1024));
    else
        return FromJson(bytes, path);
    return book;
}

BookText BookText::FromJson(const QByteArray& bytes, const QString& source)
{
    BookText book;
    const QString name =
        source.isEmpty() ? QStringLiteral("the book file") : QStringLiteral("the book file \"%1\"").arg(source);
    // Builds a fresh book for the refusal, so pages already gathered in `book` never reach the
    // caller. The reason is passed without its full stop, which is added here.
    auto refuse = [&](const QString& why) {
        BookText refused;
        refused.m_problem = name + QStringLiteral(" is damaged: ") + why + QStringLiteral(".");
        return refused;
    };

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("%1 in line %2").arg(error.errorString()).arg(lineOf(bytes, error.offset)));
    if (!doc.isObject() || !doc.object().value(QStringLiteral("pages")).isArray())
        return refuse(QStringLiteral("it holds no list of pages"));

    const QJsonArray list = doc.object().value(QStringLiteral("pages")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString entry = QStringLiteral("entry %1 of the pages").arg(i + 1);
        if (!list[i].isObject())
            return refuse(entry + QStringLiteral(" is not a page"));
        const QJsonObject o = list[i].toObject();
        Page p;
        const int unit = wholeNumber(o.value(QStringLiteral("unit")));
        const int number = wholeNumber(o.value(QStringLiteral("page")));
        if (unit < 1 || number < 1)
            return refuse(entry + QStringLiteral(" has no unit and page numbers from 1 up"));
        p.unit = int16_t(unit);
        p.page = int16_t(number);
        const QString where = QStringLiteral("unit %1, page %2").arg(unit).arg(number);
        const QJsonValue caption = o.value(QStringLiteral("frameCaption"));
        const QJsonValue picture = o.value(QStringLiteral("picture"));
        const QJsonValue view = o.value(QStringLiteral("opensView"));
        const QJsonValue text = o.value(QStringLiteral("text"));
        if (!caption.isString())
            return refuse(where + QStringLiteral(" has no frame caption"));
        if (!picture.isString())
            return refuse(where + QStringLiteral(" names no picture (an empty name is allowed)"));
        // At least one line is required, but it may be blank; such a page has an empty text, and
        // Book::Text then shows its caption.
        if (!text.isArray() || text.toArray().isEmpty())
            return refuse(where + QStringLiteral(" has no text"));
        p.frameCaption = caption.toString();
        p.picture = picture.toString();
        // A view that is missing or not a string matches none of the three names and is refused
        // below.
        const QString viewName = view.toString();
        if (viewName == QLatin1String("none"))
            p.opensView = View::None;
        else if (viewName == QLatin1String("microscopic"))
            p.opensView = View::Microscopic;
        else if (viewName == QLatin1String("macroscopic"))
            p.opensView = View::Macroscopic;
        else
            return refuse(where + QStringLiteral(" opens no known view (none, microscopic or macroscopic)"));
        QStringList lines;
        for (const QJsonValue& line : text.toArray()) {
            if (!line.isString())
                return refuse(where + QStringLiteral(" has a line of text that is not a string"));
            lines << line.toString();
        }
        p.text = lines.join(Crlf);
        book.m_pages.append(p);
    }

    // Entries may stand in any order in the file. Sorting puts them in the order page() indexes by
    // and brings doubled pages side by side for the check below.
    std::stable_sort(book.m_pages.begin(), book.m_pages.end(),
                     [](const Page& a, const Page& b) { return a.unit != b.unit ? a.unit < b.unit : a.page < b.page; });
    // The pages must make a whole book: units 1, 2, ... each with pages 1, 2, ... and no page twice.
    int unit = 0, expected = 1;
    // `unit` is the unit being counted and `expected` its next page. After 1/1 and 1/2, a 2/1
    // opens unit 2, a second 1/2 is a double, and a 1/4 reports page 3 missing. Unit numbers start
    // at 1, so the first page can only open a unit or be refused, and last() never meets an empty
    // list.
    for (const Page& p : book.m_pages) {
        if (p.unit == unit && p.page == expected) {
            ++book.m_pagesPerUnit.last();
            ++expected;
        } else if (p.unit == unit + 1 && p.page == 1) {
            unit = p.unit;
            book.m_pagesPerUnit.append(1);
            expected = 2;
        } else if (p.unit == unit && p.page < expected) {
            return refuse(QStringLiteral("unit %1, page %2 is there twice").arg(p.unit).arg(p.page));
        } else {
            const bool sameUnit = p.unit == unit;
            return refuse(QStringLiteral("unit %1, page %2 is missing")
                              .arg(sameUnit ? unit : unit + 1)
                              .arg(sameUnit ? expected : 1));
        }
    }
    // An empty list passes the loop without complaint, so it is caught here.
    if (book.m_pages.isEmpty())
        return refuse(QStringLiteral("it has no pages"));
    // Until this point `book` still carries the default reason; clearing it is what makes ok()
    // true.
    book.m_problem.clear();
    return book;
}

int16_t BookText::pageCount(int unit) const
{
    return unit >= 1 && unit <= m_pagesPerUnit.size() ? m_pagesPerUnit[unit - 1] : int16_t(0);
}

const BookText::Page* BookText::page(int unit, int page) const
{
    if (page < 1 || page > pageCount(unit))
        return nullptr;
    // Adds the pages of all earlier units: with 3 and 8 pages in units 1 and 2, page 2 of unit 3
    // is at 1 + 3 + 8 = 12. The pointer leads into this book's own list, so it must not be kept
    // longer than the book.
    int index = page - 1;
    for (int u = 1; u < unit; ++u)
        index += m_pagesPerUnit[u - 1];
    return &m_pages[index];
}

BookText::Page BookText::PageOrProblem(int unit, int number) const
{
    if (const Page* p = page(unit, number))
        return *p;
    Page p;
    p.unit = int16_t(unit);
    p.page = int16_t(number);
    // A book that was read well can still be shorter than the caller expects, as Book asks by its
    // own page counts; m_problem is empty then, so another reason is given.
    const QString why = ok() ? QStringLiteral("the book has no such page.") : m_problem;
    p.text =
        PageHeading(unit, number) + Crlf + Crlf + QStringLiteral("The text of this page could not be read: ") + why;
    return p;
}
