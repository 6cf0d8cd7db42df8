#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

/// The language the user guide is read in. "As designed" and "English" read the English guide,
/// "Ελληνικά" the Greek one.
enum class GuideLanguage : int16_t { English = 0, Greek = 1 };

/// The user guide: pages of HTML compiled into the program, one folder per language, with the
/// same file names in every folder. A link between pages names the file; a link to the book is
/// `book:UNIT/PAGE` and opens the Introduction at that page.
class GuidePages {
public:
    /// The language the guide is read in now: the program's (`ProgramLanguage`).
    static GuideLanguage Current();
    /// The guide language of one of the program's languages (0 as designed, 1 English, 2 Greek).
    static GuideLanguage ForProgramLanguage(int programLanguage);

    /// The pages in reading order; the first is the guide's home page.
    static const QStringList& Names();
    static QString HomePage() { return Names().first(); }
    /// The resource folder of a language's pages, e.g. ":/guide/en".
    static QString Folder(GuideLanguage language);
    /// The resource path of a page in a language.
    static QString Path(GuideLanguage language, const QString& name);
    /// The HTML of a page, or empty when the guide has no such page.
    static QString Html(GuideLanguage language, const QString& name);
    /// The page's title (its HTML title), its name when it has none.
    static QString Title(GuideLanguage language, const QString& name);
    /// The page's words as plain text, for searching.
    static QString PlainText(GuideLanguage language, const QString& name);
    /// Every link target on a page, as written in its HTML.
    static QStringList Links(const QString& html);

    /// The unit and page of a `book:UNIT/PAGE` link; false for any other link.
    static bool BookLink(const QUrl& url, int& unit, int& page);
    static QUrl BookUrl(int unit, int page);
};
