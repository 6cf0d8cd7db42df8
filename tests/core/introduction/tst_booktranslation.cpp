/*
 * Checks that the book's translations are complete, are used on screen and stay true to the
 * original. One group of tests compares the .ts files in the source tree with the texts gathered
 * from the book and its pictures. Another installs a compiled translation, asks Book for its pages
 * and compares them with the untranslated words that BookText holds. The printed velocity formulas
 * are parsed and computed, then set against CollisionLab's own answer. The last two tests run the
 * Python script that keeps the .ts files, one of them on a changed copy of the book in a temporary
 * folder.
 */
#include "core/help/GuidePages.h"
#include "core/introduction/Book.h"
#include "core/introduction/BookText.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/PagePicture.h"
#include "core/surface/ImageSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString Crlf = QStringLiteral("\r\n");
// The source tree, since the .ts files, the script and book.json are read from there and not from
// the compiled resources. The build must define the macro as a string literal.
const QString SourceDir = QStringLiteral(NIMBULO_SOURCE_DIR);

// One message of a .ts file. An empty type means the translation is finished; otherwise it holds
// the mark from the file, such as "unfinished".
struct TsEntry {
    QString context, source, translation, type;
};

// Reads the messages in file order. A context's name comes before its messages, and within a
// message the source comes before the translation, so the translation's element completes the
// entry. A file that can't be opened gives an empty list, which filesCoverTheBook reports as a
// failure.
QVector<TsEntry> readTs(const QString& path)
{
    QVector<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entry = TsEntry{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute is taken first, because readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    // A file broken halfway gives nothing rather than its first half, so it can't pass for a
    // shorter but valid one.
    if (xml.hasError())
        entries.clear();
    return entries;
}

// A surface that keeps every text written on it.
class WordsSurface : public ImageSurface {
public:
    WordsSurface() : ImageSurface(300, 300) {}
    void Print(float x, float y, const QString& text) override
    {
        // The text is noted before the base class draws it, so the list holds the words as the
        // picture passed them, in drawing order.
        written << text;
        ImageSurface::Print(x, y, text);
    }
    QStringList written;
};

// The labels of every picture of the book, as drawn.
QStringList pictureLabels()
{
    // One surface serves all the pictures, so their labels gather in one list. They are in the
    // language of whatever translator is installed at the time of the call.
    WordsSurface s;
    for (const QString& name : PagePicture::Names())
        PagePicture::Draw(name, s);
    return s.written;
}

// What a translator of the book must translate: every frame caption, every line of a page's
// text but the headings, the one heading with its numbers as placeholders, and every label of
// the pictures that has words (a formula has none).
QSet<QString> bookSources(const BookText& words)
{
    // Anchored at both ends, so just a line that is a heading and nothing else is left out:
    // "Unit:2 , Page:4" is covered by the placeholder text put into the set below. Being a set, it
    // holds a line that stands on several pages once.
    static const QRegularExpression heading(QStringLiteral("^Unit:\\d+ , Page:\\d+$"));
    QSet<QString> sources{QStringLiteral("Unit:%1 , Page:%2")};
    for (const BookText::Page& p : words.pages()) {
        if (!p.frameCaption.isEmpty())
            sources.insert(p.frameCaption);
        for (const QString& line : p.text.split(Crlf))
            if (!line.isEmpty() && !heading.match(line).hasMatch())
                sources.insert(line);
    }
    // Two Latin letters in a row count as a word. "m1" has one letter before its digit and is
    // passed over, while "<Fhorizontal>" has to be translated.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString& label : pictureLabels())
        if (word.match(label).hasMatch())
            sources.insert(label);
    return sources;
}

// All the matches of the expression in the text, in order and with repeats; an empty text gives an
// empty list for the expressions used here.
QStringList matches(const QRegularExpression& re, const QString& text)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Runs the translation script and returns its exit code, or -1 if it does not start, crashes or
// takes longer than 30 seconds. Error messages are merged into the output, so a caller that
// expects no output also notices warnings. After a timeout or a failed start, output is left as it
// was.
int runScript(const QStringList& args, QString* output = nullptr)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("python3"), QStringList{SourceDir + QStringLiteral("/tools/book_ts.py")} + args);
    if (!script.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromUtf8(script.readAll());
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}


// The value of a formula as the book writes it: numbers, the symbols of `values`, + - · * /,
// brackets, and a product written without a sign ("2m2υ2", "υ1(m1-m2)").
class Formula {
public:
    // Cuts the text into numbers, symbols with their trailing digits, and single characters.
    // "2m2υ2" becomes 2, m2, υ2: a digit after letters belongs to the symbol, and the next letter
    // starts a new one.
    Formula(const QString& text, const QMap<QString, double>& values) : m_values(values)
    {
        static const QRegularExpression token(QStringLiteral("\\s*(\\d+(?:\\.\\d+)?|[A-Za-z\\x{03B1}-\\x{03C9}]+\\d*|.)"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        // The typographic middle dot and minus sign become the plain ones, so the parser has one
        // character for each operation.
        QString plain = text;
        plain.replace(QChar(0x00B7), QLatin1Char('*')).replace(QChar(0x2212), QLatin1Char('-'));
        for (auto it = token.globalMatch(plain); it.hasNext();)
            m_tokens << it.next().captured(1);
    }
    // Whether the whole text was read; the value is NaN otherwise.
    double value()
    {
        // Reading moves m_at forward and nothing sets it back, so a Formula gives its value once;
        // a second call would find no tokens left and return NaN. Tokens left over, as in "m1)",
        // also make it NaN.
        const double v = sum();
        return m_at == m_tokens.size() && m_ok ? v : qQNaN();
    }

private:
    // Past the end, peek and take return an empty string, which matches no operator. A formula
    // that breaks off, like "m1+", therefore ends in factor as an unknown symbol and not in a read
    // beyond the list.
    QString peek() const { return m_at < m_tokens.size() ? m_tokens[m_at] : QString(); }
    QString take() { return m_at < m_tokens.size() ? m_tokens[m_at++] : QString(); }
    double sum()
    {
        // Works from left to right, so 10-3-2 is (10-3)-2 = 5. Products are read whole before each
        // sign is applied, which gives them precedence.
        double v = product();
        while (peek() == QLatin1String("+") || peek() == QLatin1String("-"))
            v = take() == QLatin1String("+") ? v + product() : v - product();
        return v;
    }
    double product()
    {
        // Multiplication, division and the unwritten product have equal rank and go from left to
        // right: 6/2m1 with m1 = 5 is (6/2)*5 = 15, not 6/10.
        double v = factor();
        for (;;) {
            const QString next = peek();
            if (next == QLatin1String("*") || next == QLatin1String("/")) {
                take();
                v = next == QLatin1String("*") ? v * factor() : v / factor();
            } else if (!next.isEmpty() && (next == QLatin1String("(") || next[0].isLetterOrNumber())) {
                // A bracket, letter or digit straight after a factor means a product without a
                // sign. Nothing is taken here, since that token is the start of the next factor.
                v *= factor();
            } else {
                // A plus, a minus, a closing bracket or the end stops the product and is left for
                // the caller to read.
                return v;
            }
        }
    }
    double factor()
    {
        const QString t = take();
        // A leading minus applies to the one factor after it, so "-60" and "-(m1-m2)" both work.
        if (t == QLatin1String("-"))
            return -factor();
        if (t == QLatin1String("(")) {
            const double v = sum();
            // The inner sum stops at the closing bracket, which must be taken here. If something
            // else stands there, the whole value becomes NaN.
            m_ok = m_ok && take() == QLatin1String(")");
            return v;
        }
        bool number = false;
        const double v = t.toDouble(&number);
        if (number)
            return v;
        // A symbol without a given value spoils the result instead of counting as zero, so a
        // misspelt symbol in a translation shows up.
        m_ok = m_ok && m_values.contains(t);
        return m_values.value(t, qQNaN());
    }

    QStringList m_tokens;
    QMap<QString, double> m_values;
    int m_at = 0;
    bool m_ok = true;
};

// The formulas "V1=..." and "V2=..." of a text, each up to its division by the total mass.
QStringList velocityFormulas(const QString& text)
{
    // The shortest match is taken, ending at the first division by mtot or by (m1 + m2), so prose
    // after the formula stays out.
    static const QRegularExpression formula(
        QStringLiteral("V([12])\\s*=\\s*(.*?/\\s*(?:mtot|\\(m1\\s*\\+\\s*m2\\)))"));
    // The list has two places from the start, V1's at index 0 and V2's at index 1, so callers may
    // index both. A formula not found leaves an empty string, and if one occurs twice the later
    // one stays.
    QStringList found(2);
    for (auto it = formula.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found[m.captured(1).toInt() - 1] = m.captured(2);
    }
    return found;
}

} // namespace

// The tests share no fields. Each loads the book and any translator it needs, and the tests of the
// designed words rely on no translator being installed.
class tst_BookTranslation : public QObject {
    Q_OBJECT
private slots:
    void filesCoverTheBook_data();
    void filesCoverTheBook();
    void pagesInTheLanguage_data();
    void pagesInTheLanguage();
    void asDesignedWithoutTranslator();
    void formulasGiveTheLaboratorysVelocities_data();
    void formulasGiveTheLaboratorysVelocities();
    void translationFollowsTheInstalledTranslator();
    void filesAreUpToDate();
    void refreshKeepsTranslations();
};

void tst_BookTranslation::filesCoverTheBook_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Greek") << "el";
}

void tst_BookTranslation::filesCoverTheBook()
{
    QFETCH(QString, language);
    const QVector<TsEntry> entries = readTs(SourceDir + QStringLiteral("/i18n/book_%1.ts").arg(language));
    QVERIFY(!entries.isEmpty());
    // Gathered with no translator installed, so the picture labels come out as their source words,
    // as the .ts files list them.
    const QSet<QString> sources = bookSources(BookText::FromResource());
    QSet<QString> translated;
    for (const TsEntry& e : entries) {
        QCOMPARE(e.context, QString("Book"));
        QVERIFY2(sources.contains(e.source), qPrintable("no longer in the book: " + e.source));
        // Any mark fails here, whether the entry still waits for its translation or is kept for a
        // text that has gone.
        QVERIFY2(e.type.isEmpty(), qPrintable(e.type + ": " + e.source));
        QVERIFY2(!e.translation.trimmed().isEmpty(), qPrintable("empty: " + e.source));
        QVERIFY2(!translated.contains(e.source), qPrintable("twice: " + e.source));
        translated.insert(e.source);
    }
    // The loop above found entries the book lacks; this finds the opposite, texts of the book
    // without an entry.
    const QSet<QString> missing = sources - translated;
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + QStringList(missing.values()).join(" | ")));
    qInfo("%d texts of the book in %s", int(translated.size()), qPrintable(language));
}

void tst_BookTranslation::pagesInTheLanguage_data()
{
    QTest::addColumn<QString>("qm");
    // A word the language does not write in, and the few that stand as symbols.
    QTest::addColumn<QString>("foreignWord");
    QTest::addColumn<QStringList>("symbols");
    // In a language not written in Latin letters, those are symbols and names of the original's.
    QTest::addColumn<bool>("latinOnlyFromTheOriginal");
    // The F of the view's readouts the book quotes («Fαριστ», «<Fοριζ>») is one of them.
    QTest::newRow("Greek") << ":/i18n/book_el.qm" << "[A-Za-z]{3,}"
                           << QStringList{"mtot", "F"} << true;
    // A lone Greek letter is a symbol (the velocities υ1, υ2).
    QTest::newRow("English") << ":/i18n/book_en.qm" << "[\\x{0370}-\\x{03FF}\\x{1F00}-\\x{1FFF}]{2,}"
                             << QStringList() << false;
}

void tst_BookTranslation::pagesInTheLanguage()
{
    QFETCH(QString, qm);
    QFETCH(QString, foreignWord);
    QFETCH(QStringList, symbols);
    QFETCH(bool, latinOnlyFromTheOriginal);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Runs on every way out, including the early return of a failed check, so that later tests
    // find no translator installed.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    const BookText words = BookText::FromResource();
    QVERIFY(words.ok());
    const Book book(words);
    // With Unicode properties, Greek letters count as word characters for \b. The F in "Fαριστ"
    // then has no word boundary after it and is not seen as a word of its own.
    const QRegularExpression foreign(QStringLiteral("\\b") + foreignWord + QStringLiteral("\\b"),
                                     QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (const BookText::Page& p : words.pages()) {
        const QString where = QStringLiteral("unit %1, page %2: ").arg(p.unit).arg(p.page);
        const QString caption = book.FrameCaption(p.unit, p.page).value_or(QString());
        const QString text = book.Text(p.unit, p.page);
        for (const QString& word : matches(foreign, caption + Crlf + text + Crlf + book.PageCaption(p.unit, p.page)))
            QVERIFY2(symbols.contains(word), qPrintable(where + word));
        // Same lines, same empty lines; numbers and symbols stay, no Latin word is made up.
        const QStringList designed = p.text.split(Crlf), shown = text.split(Crlf);
        // Must hold before the loop, which uses one index for both lists.
        QCOMPARE(shown.size(), designed.size());
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].isEmpty(), designed[i].isEmpty());
            for (const QString& n : matches(number, designed[i]))
                QVERIFY2(matches(number, shown[i]).contains(n), qPrintable(where + n + " lost in " + shown[i]));
            // Where Latin letters are the language's own script, an empty string is searched
            // instead, so the check does nothing.
            for (const QString& w : matches(latin, latinOnlyFromTheOriginal ? shown[i] : QString()))
                QVERIFY2(matches(latin, designed[i]).contains(w) || symbols.contains(w),
                         qPrintable(where + w + " added in " + shown[i]));
        }
    }
    // Drawn while the translator is still installed, so these are the translated labels.
    for (const QString& label : pictureLabels())
        for (const QString& word : matches(foreign, label))
            QVERIFY2(symbols.contains(word), qPrintable("picture label: " + label));
}

void tst_BookTranslation::asDesignedWithoutTranslator()
{
    const BookText words = BookText::FromResource();
    const Book book(words);
    for (const BookText::Page& p : words.pages()) {
        QCOMPARE(book.Text(p.unit, p.page), p.text);
        QCOMPARE(book.Page(p.unit, p.page).Text, p.text);
        // Compared as an optional, so a missing caption fails as well as a wrong one.
        QCOMPARE(book.FrameCaption(p.unit, p.page), std::optional<QString>(p.frameCaption));
    }
    // The pictures' labels are the marked words, as written.
    QVERIFY(pictureLabels().contains(QStringLiteral("\"<Fhorizontal>\" and \"<Fvertical>\"")));
    // Every word is the book file's: the table alone has none, so its collision pages show
    // their captions.
    const Book table;
    QCOMPARE(table.Text(3, 1), table.PageCaption(3, 1));
    QCOMPARE(table.Text(3, 2), table.PageCaption(3, 2));
}

void tst_BookTranslation::formulasGiveTheLaboratorysVelocities_data()
{
    QTest::addColumn<QString>("qm"); // empty: as designed
    QTest::addColumn<bool>("guide"); // the guide's physics page, else the book's unit 3, page 2
    QTest::addColumn<int>("guideLanguage");
    // Each language gives two rows, one for the book and one for the guide. The guide's language
    // travels as an int and is cast back where it is used.
    const struct {
        const char* name;
        const char* qm;
        GuideLanguage guide;
    } languages[] = {{"as designed", "", GuideLanguage::English},
                     {"English", ":/i18n/book_en.qm", GuideLanguage::English},
                     {"Greek", ":/i18n/book_el.qm", GuideLanguage::Greek}};
    for (const auto& l : languages) {
        QTest::addRow("%s, book", l.name) << QString::fromLatin1(l.qm) << false << int(l.guide);
        QTest::addRow("%s, guide", l.name) << QString::fromLatin1(l.qm) << true << int(l.guide);
    }
}

void tst_BookTranslation::formulasGiveTheLaboratorysVelocities()
{
    QFETCH(QString, qm);
    QFETCH(bool, guide);
    QFETCH(int, guideLanguage);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(qm));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Set for the untranslated rows too, where there is nothing to remove and the call has no
    // effect.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString text = guide ? GuidePages::PlainText(GuideLanguage(guideLanguage), QStringLiteral("physics.html"))
                               : Book::Shipped().Text(3, 2);
    const QStringList formulas = velocityFormulas(text);
    QVERIFY2(!formulas[0].isEmpty() && !formulas[1].isEmpty(), qPrintable(text));

    // The side view's set-ups, the laboratory's own answer beside what a pupil computes.
    const struct {
        int16_t m1, m2;
        float u1, u2;
    } setUps[] = {{10, 15, 100, 50}, {5, 5, 20, 0}, {100, 1, 10, 0}, {3, 7, 40, -60}};
    for (const auto& c : setUps) {
        CollisionSetUp setUp;
        setUp.Body1 = {c.m1, 10, 0, 0, c.u1, 0};
        setUp.Body2 = {c.m2, 10, 100, 0, c.u2, 0};
        CollisionLab lab;
        // The set-up and the page are given before the prediction, and FinalVx is read after it.
        lab.setSetUp(setUp);
        lab.setPage(2);
        int16_t code = -1;
        lab.PredictCollision(code);
        QCOMPARE(code, int16_t(CollisionLab::Collides));
        // The keys must be spelt as the texts print them: the velocities use the Greek upsilon, so
        // a Latin "u1" in a formula would be unknown and give NaN.
        const QMap<QString, double> values{{"m1", c.m1}, {"m2", c.m2}, {"mtot", c.m1 + c.m2},
                                           {QStringLiteral("\u03C51"), c.u1}, {QStringLiteral("\u03C52"), c.u2}};
        for (int b = 1; b <= 2; ++b) {
            const double pupil = Formula(formulas[b - 1], values).value();
            const QString where = QStringLiteral("V%1 = %2 with m1 %3, m2 %4, u1 %5, u2 %6")
                                      .arg(b).arg(formulas[b - 1]).arg(c.m1).arg(c.m2).arg(c.u1).arg(c.u2);
            // A comparison with NaN is false, so a formula that couldn't be read fails here too.
            // The small margin allows for the laboratory's rounding.
            QVERIFY2(std::fabs(pupil - lab.FinalVx(b)) < 1e-3, qPrintable(where + ": " + QString::number(pupil)
                                                                           + " against " + QString::number(lab.FinalVx(b))));
        }
    }
}

void tst_BookTranslation::translationFollowsTheInstalledTranslator()
{
    // A page asked for again after a translator comes or goes is in the new language; the
    // translator's own words are what comes out.
    const Book book = Book::Shipped();
    // The same Book object is asked before, during and after the translator's stay, so words kept
    // from an earlier request would be noticed.
    const QString designed = book.Text(2, 4);
    QTranslator greek;
    QVERIFY(greek.load(QStringLiteral(":/i18n/book_el.qm")));
    QCoreApplication::installTranslator(&greek);
    const QStringList lines = book.Text(2, 4).split(Crlf);
    QCOMPARE(lines.first(), QString("Ενότητα:2 , Σελίδα:4"));
    QCOMPARE(lines[2], greek.translate("Book", designed.split(Crlf)[2].toUtf8().constData()));
    QCOMPARE(book.PageCaption(5, 3), QString("Ενότητα:5 , Σελίδα:3"));
    QCOMPARE(*book.FrameCaption(2, 4), QString("Ένα αέριο"));
    QCoreApplication::removeTranslator(&greek);
    QCOMPARE(book.Text(2, 4), designed);
    QCOMPARE(*book.FrameCaption(2, 4), QString("A gas"));
}

void tst_BookTranslation::filesAreUpToDate()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QString output;
    // An exit code of 0 with no output means the .ts files match the book.
    QCOMPARE(runScript({QStringLiteral("--check")}, &output), 0);
    QVERIFY2(output.isEmpty(), qPrintable(output));
}

void tst_BookTranslation::refreshKeepsTranslations()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    // A book whose first page gets a new line and loses one: the rest keep their translations.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("assets/book")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("i18n")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("src/core/introduction")));
    // The pictures' sources, where their words are marked.
    const QDir introduction(SourceDir + QStringLiteral("/src/core/introduction"));
    const QStringList pictures = introduction.entryList({QStringLiteral("*Pictures.cpp")}, QDir::Files);
    QVERIFY(!pictures.isEmpty());
    for (const QString& name : pictures)
        QVERIFY(QFile::copy(introduction.filePath(name), root.filePath(QStringLiteral("src/core/introduction/") + name)));
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("el")})
        QVERIFY(QFile::copy(SourceDir + QStringLiteral("/i18n/book_%1.ts").arg(language),
                            root.filePath(QStringLiteral("i18n/book_%1.ts").arg(language))));
    QFile json(SourceDir + QStringLiteral("/assets/book/book.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonObject doc = QJsonDocument::fromJson(json.readAll()).object();
    QJsonArray pages = doc.value("pages").toArray();
    QJsonObject first = pages[0].toObject();
    QJsonArray text = first.value("text").toArray();
    // The dropped line must stand nowhere else in the book, or it would rightly remain a source
    // after the refresh.
    const QString dropped = text[2].toString();
    text[2] = QStringLiteral("A new line of the book.");
    // Qt's JSON getters return copies, so the changed line has to be put back level by level: text
    // into page, page into list, list into document.
    first["text"] = text;
    pages[0] = first;
    doc["pages"] = pages;
    QFile changed(root.filePath(QStringLiteral("assets/book/book.json")));
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write(QJsonDocument(doc).toJson());
    // Closing writes out what is still buffered, so the script finds the whole file.
    changed.close();

    // Three runs in order: the check notices the changed book with exit code 1, the refresh
    // rewrites the files under the temporary root, and the check is then content.
    QCOMPARE(runScript({QStringLiteral("--check"), QStringLiteral("--root"), root.path()}), 1);
    QCOMPARE(runScript({QStringLiteral("--root"), root.path()}), 0);
    QCOMPARE(runScript({QStringLiteral("--check"), QStringLiteral("--root"), root.path()}), 0);

    const QVector<TsEntry> before = readTs(SourceDir + QStringLiteral("/i18n/book_el.ts"));
    const QVector<TsEntry> after = readTs(root.filePath(QStringLiteral("i18n/book_el.ts")));
    // One source went and one came, so the number stays the same.
    QCOMPARE(after.size(), before.size());
    int kept = 0;
    for (const TsEntry& e : after) {
        QVERIFY(e.source != dropped);
        if (e.source == QLatin1String("A new line of the book.")) {
            // The new line has to wait for a translator, empty and marked, rather than take over
            // the words of the line it replaced.
            QCOMPARE(e.type, QString("unfinished"));
            QVERIFY(e.translation.isEmpty());
            continue;
        }
        for (const TsEntry& old : before)
            if (old.source == e.source) {
                QCOMPARE(e.translation, old.translation);
                QVERIFY(e.type.isEmpty());
                ++kept;
            }
    }
    // Each old entry but the dropped one is met again once. This count relies on no source being
    // listed twice, which filesCoverTheBook checks.
    QCOMPARE(kept, before.size() - 1);
}

QTEST_MAIN(tst_BookTranslation)
#include "tst_booktranslation.moc"
