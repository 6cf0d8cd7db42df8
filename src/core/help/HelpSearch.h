#pragma once
#include "core/help/GuidePages.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Book;

/// One page the search looks through: a guide page or a page of the book.
struct HelpPage {
    /// What opening the page means: a guide page's file name, or a `book:UNIT/PAGE` link.
    QString Target;
    QString Title;
    QString Text;
};

/// A page that holds every word of a search.
struct HelpHit {
    QString Target;
    QString Title;
    /// A few words around the first place the text holds a searched word.
    QString Snippet;
    /// How many times the searched words occur on the page, title included.
    int Count = 0;
};

/// Finds words in the guide and in the book. Letters are compared without case and without
/// accents, so "ορμη" finds "ορμή" and "Momentum" finds "momentum"; a page is a hit when it
/// holds every word of the query, anywhere in a word ("collision" finds "collisions").
class HelpSearch {
public:
    /// The text with case folded and accents dropped (ά → α, ϊ → ι, ς → σ).
    static QString Normalised(const QString& text);
    /// The words of a query, normalised; none for an empty or blank query.
    static QStringList Terms(const QString& query);

    /// Where `text` first holds `term` (normalised), as an index into `text`; -1 when nowhere.
    static int Position(const QString& text, const QString& term);
    /// The length in `text` of the occurrence of `term` at `position`.
    static int LengthAt(const QString& text, int position, const QString& term);

    /// The pages holding every word of `query`: pages whose title holds a word first, then the
    /// pages with more occurrences; equal pages keep their order in `pages`.
    static QVector<HelpHit> Find(const QVector<HelpPage>& pages, const QString& query);
    /// About `around` characters either side of the first occurrence of `term` (normalised) in
    /// `text`, within its paragraph, cut at word boundaries, with "…" where text was left out;
    /// the start of the first paragraph when the text does not hold the term.
    static QString Snippet(const QString& text, const QString& term, int around = 45);

    /// The guide's pages in a language.
    static QVector<HelpPage> GuidePagesOf(GuideLanguage language);
    /// The book's pages in the current language, titled "Unit u, Page p — caption".
    static QVector<HelpPage> BookPagesOf(const Book& book);
    static QString BookPageTitle(int unit, int page, const QString& caption);
};
