#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

/// The words of the Introduction's book: for every page its text, the caption of the frame
/// around its picture, the name of the picture the program draws for it and the view that
/// "Simulation" opens from it. They are read from one file of the program's resources, so the
/// book can be rewritten without touching the window.
///
/// The file is JSON: `{"pages": [{"unit": 1, "page": 1, "frameCaption": "...", "picture":
/// "...", "opensView": "none", "text": ["line", "line", ...]}, ...]}`. A page's text is its
/// lines joined with CR LF, so texts that must keep their exact bytes keep them whatever an
/// editor does to the file's own line ends. A file that cannot be read or makes no whole book
/// is refused as a whole, with the reason; the book then has no pages and says why.
class BookText {
public:
    /// The window that "Simulation" opens from a page without a laboratory.
    enum class View : int16_t { None = 0, Microscopic = 1, Macroscopic = 2 };

    struct Page {
        int16_t unit = 0;
        int16_t page = 0;
        QString frameCaption;
        /// Lines joined with CR LF; the first line is normally "Unit:n , Page:m".
        QString text;
        /// A name `PagePicture` knows; empty on pages whose picture is a laboratory.
        QString picture;
        View opensView = View::None;
    };

    /// The book compiled into the program.
    static const QString ResourcePath;

    /// An empty book that says it was not read.
    BookText();

    /// Reads the book compiled into the program.
    static BookText FromResource();
    /// Reads a book file; a missing, damaged or too large one, or one that is no ordinary file,
    /// gives an empty book with the reason.
    static BookText FromFile(const QString& path);
    /// The largest book file read, in bytes; the book compiled in takes some 15 KB.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;
    /// Reads a book from the bytes of a file; `source` names it in the reason of a refusal.
    static BookText FromJson(const QByteArray& bytes, const QString& source = QString());

    /// Whether the file was read and made a whole book.
    bool ok() const { return m_problem.isEmpty(); }
    /// Why the book could not be read, as one sentence for the reader; empty when it was.
    QString problem() const { return m_problem; }

    /// Units in the book (0 when it was not read).
    int16_t unitCount() const { return int16_t(m_pagesPerUnit.size()); }
    /// Pages of unit `unit` (1-based), 0 outside the book.
    int16_t pageCount(int unit) const;
    /// The record of a page, or null when the book has no such page.
    const Page* page(int unit, int page) const;
    const QVector<Page>& pages() const { return m_pages; }

    /// What a page shows: its record, or, when the book has no such page, a page whose text
    /// says that the text could not be read and why, with no picture and no view.
    Page PageOrProblem(int unit, int page) const;

    /// The first line of every ordinary page: "Unit:", the unit, " , Page:" and the page.
    static QString PageHeading(int unit, int page);

private:
    QVector<Page> m_pages;
    QVector<int16_t> m_pagesPerUnit;
    QString m_problem;
};
