// The translation files and the language switch, headless: every text of both files is
// translated and keeps its placeholders and access keys; the compiled files load from the
// resources; a file that cannot be loaded leaves the texts as designed.
#include "core/shell/ProgramLanguage.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation file, with the name of the context it stood in copied into it, so
// that it can be reported on its own.
struct Message {
    QString context, source, translation, type;
    bool hasTranslation = false;
};

// Writes to `problem` only on failure, so the caller passes an empty string and tests it
// afterwards. After an XML error the messages read so far are still returned.
QList<Message> readTs(const QString& path, QString* problem)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = f.errorString();
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    // A context's name comes once, before its messages, so it is kept for all that follow until
    // the next name. A message joins the list when its translation is reached, so its source has
    // to be read by then.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            m = Message{context, {}, {}, {}, false};
        else if (name == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            m.hasTranslation = true;
            out << m;
        }
    }
    // atEnd() is also true after a parse error, so only this tells a broken file from one read to
    // its end.
    if (xml.hasError())
        *problem = xml.errorString();
    return out;
}

// %1, %2 … in order of number, each as often as it occurs.
QStringList placeholders(const QString& s)
{
    QStringList found;
    for (const auto& m : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(s))
        found << m.captured();
    // Sorted, because a translation may change the order: "%2 of %1" and "%1 of %2" both give %1,
    // %2.
    found.sort();
    return found;
}

// Single ampersands mark access keys; "&&" is a plain one.
int accessKeys(QString s)
{
    // Pairs go first, or they would count as two keys: "A && &B" has one key, not three. `s` is a
    // copy, so the caller's text stays whole.
    s.remove(QStringLiteral("&&"));
    return int(s.count(QLatin1Char('&')));
}

// Three letters in a row make a word, so short symbols and units such as "cm" may be the same in
// both languages.
const QRegularExpression LatinWord(QStringLiteral("[A-Za-z]{3,}"));
const QRegularExpression GreekWord(QStringLiteral("[\\x{0370}-\\x{03FF}\\x{1F00}-\\x{1FFF}]{3,}"));

QString tsPath(const char* language)
{
    // The folder macro has to be a string literal, as it is joined to the one beside it; "en"
    // gives a path ending in /nimbulo_en.ts.
    return QStringLiteral(NIMBULO_I18N_DIR "/nimbulo_%1.ts").arg(QLatin1String(language));
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void languagesLoadFromResources();
    void unloadableFileLeavesTextsAsDesigned();
};

void tst_Translations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Greek") << "el";
}

void tst_Translations::everyTextTranslated()
{
    QFETCH(QString, language);
    QString problem;
    const QList<Message> messages = readTs(tsPath(language.toLatin1().constData()), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // An empty list would pass the loop below without a single check.
    QVERIFY(messages.size() > 100);
    // Faults are gathered, not checked one by one, so that one run reports them all.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
        // A finished translation has no type attribute; one marked "unfinished", for example, is
        // reported by that word.
        if (!m.type.isEmpty())
            faults << where + m.type;
        else if (m.translation.trimmed().isEmpty())
            faults << where + QStringLiteral("empty");
        if (placeholders(m.source) != placeholders(m.translation))
            faults << where + QStringLiteral("placeholders differ in \"") + m.translation + QLatin1Char('"');
        if (accessKeys(m.source) != accessKeys(m.translation))
            faults << where + QStringLiteral("access keys differ in \"") + m.translation + QLatin1Char('"');
        // A text left as it was in the other language.
        if (language == QLatin1String("el") && m.translation == m.source && m.source.contains(LatinWord))
            faults << where + QStringLiteral("left in English");
        // Only the translation is looked at: a source may itself be Greek, as "Πλάγια" is, with
        // "Oblique" for its English.
        if (language == QLatin1String("en") && m.translation.contains(GreekWord))
            faults << where + QStringLiteral("Greek in \"") + m.translation + QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Translations::languagesLoadFromResources()
{
    QCOMPARE(ProgramLanguage::Caption(ProgramLanguage::AsDesigned), QStringLiteral("As designed"));
    QCOMPARE(ProgramLanguage::Caption(ProgramLanguage::English), QStringLiteral("English"));
    QCOMPARE(ProgramLanguage::Caption(ProgramLanguage::Greek), QStringLiteral("Ελληνικά"));
    QVERIFY(ProgramLanguage::Files(ProgramLanguage::English).contains(QStringLiteral(":/i18n/nimbulo_en.qm")));
    QVERIFY(ProgramLanguage::Files(ProgramLanguage::Greek).contains(QStringLiteral(":/i18n/nimbulo_el.qm")));

    // Texts are looked up by context and source together, and translate() gives back the source
    // where it finds nothing. That is how the checks below see that no translation is in force.
    const char* context = "CollisionOptionsControls";
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::AsDesigned);
    QCOMPARE(QCoreApplication::translate(context, "Πλάγια"), QStringLiteral("Πλάγια"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::English));
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::English);
    QCOMPARE(QCoreApplication::translate(context, "Πλάγια"), QStringLiteral("Oblique"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    QCOMPARE(QCoreApplication::translate(context, "Elastic"), QStringLiteral("Ελαστική"));
    // Switching replaces the translator: no English answer is left underneath.
    QCOMPARE(QCoreApplication::translate(context, "Πλάγια"), QStringLiteral("Πλάγια"));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned));
    QCOMPARE(QCoreApplication::translate(context, "Elastic"), QStringLiteral("Elastic"));
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::AsDesigned);
}

void tst_Translations::unloadableFileLeavesTextsAsDesigned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The inner block closes the file, so its bytes are on disk before it is loaded.
        QFile bad(dir.filePath(QStringLiteral("nimbulo_el.qm")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a translation file");
    }
    // English is loaded before the folder changes, so that the failed switch has a translation to
    // clear away.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::English));
    ProgramLanguage::setSearchFolder(dir.path());
    // Damaged, and missing altogether: neither ends the program nor leaves English behind.
    QVERIFY(!ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::AsDesigned);
    QCOMPARE(QCoreApplication::translate("CollisionOptionsControls", "Πλάγια"), QStringLiteral("Πλάγια"));
    // The folder holds no English file, so this is the missing one; the Greek above was the
    // damaged one.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::English) == false);
    QCOMPARE(ProgramLanguage::Current(), ProgramLanguage::AsDesigned);
    ProgramLanguage::setSearchFolder(QString());
    // Loading works again once the folder is reset: a failed switch does not block later ones.
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Greek));
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned));
}

// Translators need an application object but no display, so the main without a GUI is enough.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
