/*
 * Finds the user guide's pages among the program's resources and draws text, titles and links out
 * of them. Folder and Path turn a language and a name into a resource path, Html loads that file,
 * and Title and PlainText work on what Html returns, reading the page anew at each call. BookLink
 * and BookUrl are a pair that takes apart and puts together links into the book.
 */
#include "core/help/GuidePages.h"

#include "core/shell/ProgramLanguage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

// The pages live in the core's static library, which nothing else would pull them from.
static void initGuideResource() { Q_INIT_RESOURCE(guide); }

GuideLanguage GuidePages::Current() { return ForProgramLanguage(ProgramLanguage::Current()); }

GuideLanguage GuidePages::ForProgramLanguage(int programLanguage)
{
    // Numbers other than 2 all fall back to English, unknown ones included.
    return programLanguage == 2 ? GuideLanguage::Greek : GuideLanguage::English;
}

const QStringList& GuidePages::Names()
{
    static const QStringList names{
        QStringLiteral("index.html"),       QStringLiteral("introduction.html"), QStringLiteral("laboratory.html"),
        QStringLiteral("microscopic.html"), QStringLiteral("macroscopic.html"),  QStringLiteral("menus.html"),
        QStringLiteral("keys.html"),        QStringLiteral("physics.html"),      QStringLiteral("teacher.html")};
    return names;
}

QString GuidePages::Folder(GuideLanguage language)
{
    // Page lookups pass through here, so the resources are registered once, before the first file
    // is opened.
    static const bool registered = (initGuideResource(), true);
    Q_UNUSED(registered);
    return language == GuideLanguage::Greek ? QStringLiteral(":/guide/el") : QStringLiteral(":/guide/en");
}

QString GuidePages::Path(GuideLanguage language, const QString& name) { return Folder(language) + '/' + name; }

QString GuidePages::Html(GuideLanguage language, const QString& name)
{
    QFile f(Path(language, name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString GuidePages::Title(GuideLanguage language, const QString& name)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::CaseInsensitiveOption);
    // The title may run over several lines and is joined into one. A page that cannot be opened
    // has empty HTML, so its name serves as the title.
    const QRegularExpressionMatch m = title.match(Html(language, name));
    const QString t = m.hasMatch() ? m.captured(1).simplified() : QString();
    return t.isEmpty() ? name : t;
}

QString GuidePages::PlainText(GuideLanguage language, const QString& name)
{
    QTextDocument doc;
    doc.setHtml(Html(language, name));
    return doc.toPlainText();
}

QStringList GuidePages::Links(const QString& html)
{
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

bool GuidePages::BookLink(const QUrl& url, int& unit, int& page)
{
    if (url.scheme() != QLatin1String("book"))
        return false;
    // For book:3/2 the path is 3/2, two parts; book:/3/2 splits into three and is refused. unit
    // and page may be overwritten even when the result is false: 3/x leaves 3 and 0. Whether the
    // book has such a page is not checked.
    const QStringList parts = url.path().split('/');
    if (parts.size() != 2)
        return false;
    bool okUnit = false, okPage = false;
    unit = parts[0].toInt(&okUnit);
    page = parts[1].toInt(&okPage);
    return okUnit && okPage;
}

QUrl GuidePages::BookUrl(int unit, int page) { return QUrl(QStringLiteral("book:%1/%2").arg(unit).arg(page)); }
