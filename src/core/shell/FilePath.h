#pragma once
#include <QString>

/// `folder` joined to `file` with exactly one separator ("/" unless the folder ends in one).
QString JoinPath(const QString& folder, const QString& file);
