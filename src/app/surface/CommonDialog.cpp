/*
 * Runs one colour choice, answered by the installed responder if there is one and by Qt's modal
 * colour dialog otherwise.
 */
#include "app/surface/CommonDialog.h"

#include <QApplication>
#include <QColorDialog>

namespace {
std::function<std::optional<Color>(const QString&, Color)>& responder()
{
    static std::function<std::optional<Color>(const QString&, Color)> r;
    return r;
}
} // namespace

void SetColorPickerResponder(std::function<std::optional<Color>(const QString&, Color)> r)
{
    responder() = std::move(r);
}

bool CommonDialog::ShowColor()
{
    // Without flag 1 the choice starts from black, whatever colour is remembered.
    const Color start = (Flags & 1) ? m_color : 0;
    std::optional<Color> chosen;
    if (responder()) {
        chosen = responder()(DialogTitle, start);
    } else {
        const QColor c = QColorDialog::getColor(QColor(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF),
                                                QApplication::activeWindow(), DialogTitle);
        // A cancelled dialog returns an invalid colour, so chosen stays empty and m_color is kept.
        if (c.isValid())
            chosen = RGB(c.red(), c.green(), c.blue());
    }
    if (!chosen)
        return false;
    m_color = *chosen & 0xFFFFFF;
    return true;
}
