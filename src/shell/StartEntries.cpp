/*
 * Supplies a fixed table of views, built on first use, and the guide's page.
 */
#include "shell/StartEntries.h"

#include "help/GuidePages.h"

#include <QtGlobal>

namespace StartEntries {

const std::array<Entry, Count>& Views()
{
    // The first numbers run 0, 2, 1, so an entry's position is not its number. The texts are only
    // marked for translation here.
    static const std::array<Entry, Count> entries = {{
        {0, QT_TRANSLATE_NOOP("MDIMain", "Introduction"), QT_TRANSLATE_NOOP("StartPage", "Read the book"),
         StartPicture::Book},
        {2, QT_TRANSLATE_NOOP("MDIMain", "Microscopic View"), QT_TRANSLATE_NOOP("StartPage", "Watch the molecules"),
         StartPicture::Molecules},
        {1, QT_TRANSLATE_NOOP("MDIMain", "Macroscopic View"), QT_TRANSLATE_NOOP("StartPage", "Watch the balloon fly"),
         StartPicture::Balloon},
    }};
    return entries;
}

QString GuidePage() { return GuidePages::HomePage(); }

} // namespace StartEntries
