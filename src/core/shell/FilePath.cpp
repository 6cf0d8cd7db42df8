/*
 * Joins path parts as plain text, keeping the folder's own separator.
 */
#include "core/shell/FilePath.h"

QString JoinPath(const QString& folder, const QString& file)
{
    if (folder.endsWith('/') || folder.endsWith('\\'))
        return folder + file;
    return folder + '/' + file;
}
