#include "app/surface/StatusLine.h"

#include <QLabel>
#include <QPointer>

namespace {
QPointer<QLabel>& current()
{
    static QPointer<QLabel> label;
    return label;
}
QLabel* standIn()
{
    static QPointer<QLabel> label;
    if (!label)
        label = new QLabel;
    return label;
}
} // namespace

QLabel* lblStatusLine() { return current() ? current().data() : standIn(); }
void SetStatusLineLabel(QLabel* label) { current() = label; }
void SetStatusText(const QString& text) { lblStatusLine()->setText(text); }
QString StatusText() { return lblStatusLine()->text(); }
