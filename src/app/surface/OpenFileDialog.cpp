/*
 * Answers a request for a file to open through the replacement function when one is set, which
 * gets only the title, and otherwise through the dialog, started in SaveFolder().
 */
#include "app/surface/OpenFileDialog.h"

#include "app/surface/SaveFileDialog.h"

#include <QFileDialog>

namespace {
std::function<QString(const QString&)>& responder()
{
    static std::function<QString(const QString&)> r;
    return r;
}
} // namespace

void SetOpenFileResponder(std::function<QString(const QString&)> r) { responder() = std::move(r); }

QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    if (responder())
        return responder()(title);
    return QFileDialog::getOpenFileName(parent, title, SaveFolder(), filter);
}
