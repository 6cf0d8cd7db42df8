/*
 * Builds a fresh font at each call, so a changed display factor reaches only fonts asked for
 * afterwards; families are listed in order of preference.
 */
#include "core/surface/ProgramFont.h"

#include "core/surface/DisplaySize.h"

#include <QStringList>

QFont ProgramFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans")});
    font.setPointSizeF(8.25 * DisplaySize::Factor());
    font.setBold(true);
    return font;
}
