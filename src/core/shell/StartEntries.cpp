/*
 * Supplies the start page's fixed table of entries. Its order differs from the numbers of View (0,
 * 2, 1), so take the view from the entry, not from its index; the texts are still untranslated
 * sources.
 */
#include "core/shell/StartEntries.h"

#include <QtGlobal>

namespace StartEntries {

const std::array<Entry, Count>& Views()
{
    static const std::array<Entry, Count> entries = {{
        {View::Introduction, QT_TRANSLATE_NOOP("MDIMain", "Introduction"),
         QT_TRANSLATE_NOOP("StartPage", "Read the book"), StartPicture::Book},
        {View::MicroView, QT_TRANSLATE_NOOP("MDIMain", "Microscopic View"),
         QT_TRANSLATE_NOOP("StartPage", "Watch the molecules"), StartPicture::Molecules},
        {View::MacroView, QT_TRANSLATE_NOOP("MDIMain", "Macroscopic View"),
         QT_TRANSLATE_NOOP("StartPage", "Watch the balloon fly"), StartPicture::Balloon},
    }};
    return entries;
}

} // namespace StartEntries
