/*
 * Sends each save question to the responder if one is set, which gets neither parent nor filter,
 * and otherwise to Qt's dialog.
 */
#include "surface/SaveFileDialog.h"

#include <QFileDialog>

namespace {
// The local static is built on first use, whatever the order of static initialisation.
std::function<QString(const QString&, const QString&)>& responder()
{
    static std::function<QString(const QString&, const QString&)> r;
    return r;
}
} // namespace

void SetSaveFileResponder(std::function<QString(const QString&, const QString&)> r) { responder() = std::move(r); }

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggestedPath, const QString& filter)
{
    if (responder())
        return responder()(title, suggestedPath);
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}
