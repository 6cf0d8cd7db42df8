#pragma once
#include <QString>
#include <cstdint>

/// The language of the program's texts. "As designed" installs no translator, so every text
/// shows as it is written in the source (partly English, partly Greek); "English" and
/// "Ελληνικά" install every translation of that language found among the resources
/// (`:/i18n/<name>_en.qm`, `:/i18n/<name>_el.qm`). Installing one makes Qt send every widget
/// `QEvent::LanguageChange`.
class ProgramLanguage {
public:
    enum Language : int16_t { AsDesigned = 0, English = 1, Greek = 2 };
    static constexpr int Count = 3;

    static Language Current();
    /// Removes the translators installed before and installs those of `language`. When one of
    /// them cannot be loaded, none is installed, the texts stay as designed and one line on
    /// standard error says so; answers whether `language` is now the current one.
    static bool setCurrent(Language language);

    /// The name of a language as the menu shows it: "English" and "Ελληνικά" the same in every
    /// language, "As designed" in the language in use.
    static QString Caption(Language language);
    /// The source text of "As designed", in the context "ProgramLanguage".
    static const char* AsDesignedCaption();
    /// The language of a first start, from the user's languages in order of preference (the
    /// system locale's `uiLanguages()`): "Ελληνικά" when the first is Greek, "English" else.
    static Language ForLocale(const QStringList& uiLanguages);
    /// The files' suffix of a language: "en", "el"; empty for "As designed".
    static QString Code(Language language);
    /// The translation files of `language` in the search folder, sorted by name.
    static QStringList Files(Language language);
    /// Where the files are looked for: ":/i18n" unless a test names another folder; empty
    /// goes back to it.
    static void setSearchFolder(const QString& folder);
};
