#pragma once
#include "core/introduction/BookText.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// The laboratory a page of the book holds in its picture.
enum class Laboratory { None, ParticleDemonstration, Collision };

/// One page of the book: what the window shows when the page is turned to.
struct BookPage {
    /// The frame's caption; none keeps the caption the frame already has.
    std::optional<QString> FrameCaption;
    /// The explanation (paragraphs joined by CR LF); empty shows the page's caption instead.
    QString Text;
    /// The picture behind the page's laboratory, a file in the program's folder; empty for none.
    QString Picture;
    Laboratory Lab = Laboratory::None;
    /// The `PagePicture` drawn on a page without a laboratory; empty draws none.
    QString Drawing;
    /// The view "Simulation" opens from a page without a laboratory.
    BookText::View OpensView = BookText::View::None;
};

/// The Introduction as a book of five units of pages. Every question about a page (how many a
/// unit has, what its caption and text are, which laboratory it holds) is answered from one
/// table. The table's own rows know the page counts and the laboratories; every word of the
/// book comes from a `BookText`, the book file as the program ships it.
///
/// The table holds the words as designed; every caption and text it hands out is looked up in
/// the application's translators (context "Book") when it is asked for, so a page asked for
/// again after a language change comes in the new language.
class Book {
public:
    static constexpr int16_t Units = 5;
    /// The most pages any unit has.
    static constexpr int16_t MaxPages = 8;

    /// The table alone: page counts and laboratories, without words.
    Book();
    /// The table with every page's text, frame caption, picture and view taken from `words`;
    /// a page they lack (all of them, when the file could not be read) says why instead.
    explicit Book(const BookText& words);
    /// The book as the program ships it: the table with the words compiled into the program.
    static Book Shipped();

    /// The pages of unit 1..5; 0 for any other unit.
    int16_t PagesPerUnit(int unit) const;
    /// Whether unit and page name a page of the book.
    bool Contains(int unit, int page) const;
    /// "Unit:n , Page:m" (translated) for every unit 1..5 and page 1..8, empty elsewhere.
    QString PageCaption(int unit, int page) const;
    /// The page's explanation: its own text, or its caption when it has none.
    QString Text(int unit, int page) const;
    std::optional<QString> FrameCaption(int unit, int page) const;
    Laboratory LaboratoryOf(int unit, int page) const;
    QString DrawingOf(int unit, int page) const;
    BookText::View ViewOf(int unit, int page) const;
    /// The page itself, its words translated; a page outside the book is an empty one.
    BookPage Page(int unit, int page) const;
    /// Replaces one page's contents (the page counts stay).
    void setPage(int unit, int page, const BookPage& v);

    /// The unit a box's text names: its value when it is a whole number of a unit, else 0.
    int16_t UnitOfText(const QString& text) const;
    /// The page of `unit` a box's text names, else 0.
    int16_t PageOfText(int unit, const QString& text) const;

    /// The four ways the arrow buttons turn the book.
    enum class Turn { PreviousUnit, PreviousPage, NextPage, NextUnit };
    /// Turns from (unit, page); at the first or last page or unit nothing changes.
    void TurnPage(Turn how, int16_t& unit, int16_t& page) const;

    /// Words of the book as the installed translators give them: every line (lines are
    /// separated by CR LF) is one text, a "Unit:n , Page:m" heading is one text with the
    /// numbers as placeholders, empty lines stay. With no translator they come back unchanged.
    static QString InCurrentLanguage(const QString& asDesigned);

private:
    /// The page's row as stored, words as designed; an empty row outside the book.
    const BookPage& row(int unit, int page) const;
    std::array<int16_t, Units + 1> m_pagesPerUnit{};
    std::vector<BookPage> m_pages;
    int slot(int unit, int page) const { return (unit - 1) * MaxPages + (page - 1); }
};
