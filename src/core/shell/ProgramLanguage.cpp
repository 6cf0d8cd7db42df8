/*
 * Switches the language of the program's texts while it runs. setCurrent asks Files for the
 * translation files of the language, loads them all, and only then swaps them for the installed
 * ones, records the new language and delivers the change to the windows. The current language, the
 * installed translators and the search folder are function-level statics shared by these methods
 * without a lock.
 */
#include "core/shell/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

ProgramLanguage::Language& current()
{
    static ProgramLanguage::Language language = ProgramLanguage::AsDesigned;
    return language;
}

// Owns the translators: Qt keeps only plain pointers to them, so they must live here for as long
// as they are installed.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
}

QString& searchFolder()
{
    static QString folder = QStringLiteral(":/i18n");
    return folder;
}

// Windows are told of the change by posted events; every open window changes before the
// switch returns, not at some later turn of the event loop.
void deliverNow()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

// Takes effect at the next call of Files or setCurrent; translators already installed stay.
void ProgramLanguage::setSearchFolder(const QString& folder)
{
    searchFolder() = folder.isEmpty() ? QStringLiteral(":/i18n") : folder;
}

ProgramLanguage::Language ProgramLanguage::Current() { return current(); }

QString ProgramLanguage::Caption(Language language)
{
    switch (language) {
    case English: return QStringLiteral("English");
    case Greek: return QStringLiteral("Ελληνικά");
    default: return QCoreApplication::translate("ProgramLanguage", AsDesignedCaption());
    }
}

// The macro only marks the text for the translation tools and returns it unchanged; Caption does
// the actual lookup.
const char* ProgramLanguage::AsDesignedCaption() { return QT_TRANSLATE_NOOP("ProgramLanguage", "As designed"); }

ProgramLanguage::Language ProgramLanguage::ForLocale(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return English;
    // "el", "el-GR", "el_CY": the language is the part before the region.
    const QString first = uiLanguages.first().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return first.compare(QLatin1String("el"), Qt::CaseInsensitive) == 0 ? Greek : English;
}

QString ProgramLanguage::Code(Language language)
{
    switch (language) {
    case English: return QStringLiteral("en");
    case Greek: return QStringLiteral("el");
    default: return QString();
    }
}

QStringList ProgramLanguage::Files(Language language)
{
    if (language != English && language != Greek)
        return {};
    const QDir dir(searchFolder());
    QStringList files;
    for (const QString& name :
         dir.entryList({QStringLiteral("*_") + Code(language) + QStringLiteral(".qm")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

bool ProgramLanguage::setCurrent(Language language)
{
    if (language != English && language != Greek)
        language = AsDesigned;
    // Loaded before the old ones go, so a failure leaves one clean change to "as designed".
    std::vector<std::unique_ptr<QTranslator>> loaded;
    const QStringList files = Files(language);
    QString failed;
    if (language != AsDesigned && files.isEmpty())
        failed = searchFolder() + QStringLiteral("/*_") + Code(language) + QStringLiteral(".qm");
    for (const QString& file : files) {
        auto t = std::make_unique<QTranslator>();
        // A file that loads but holds no translations counts as a failure too.
        if (!t->load(file) || t->isEmpty()) {
            failed = file;
            break;
        }
        loaded.push_back(std::move(t));
    }
    removeInstalled();
    // Holds for the failure path below and until the new translators are all installed.
    current() = AsDesigned;
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "nimbulo: the translation %s cannot be loaded; the texts stay as designed.\n",
                     qPrintable(failed));
        deliverNow();
        return false;
    }
    for (auto& t : loaded) {
        // Qt asks the translator installed last first, so where two files translate the same text,
        // the later file name wins.
        QCoreApplication::installTranslator(t.get());
        // Moving the pointer leaves the translator at its address, so the one Qt was given stays
        // valid.
        installed().push_back(std::move(t));
    }
    // Set before the posted events are delivered, so a window asking for the current language
    // while it handles the change gets the new one.
    current() = language;
    deliverNow();
    return true;
}
