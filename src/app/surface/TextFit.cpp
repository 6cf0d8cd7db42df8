/*
 * Measures whether controls show their whole text and shares out the width of a row anew when they
 * do not. FitRow first puts the controls back at their designed places and stops there if the
 * texts fit; otherwise it widens the short ones and takes the excess from spare widths and gaps.
 * The row must be listed from left to right, because its edges and gaps are worked out from
 * neighbours in the list.
 */
#include "app/surface/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QVariant>
#include <algorithm>

namespace {

const char* const Designed = "nimbuloDesignedGeometry";

bool hasText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().isEmpty();
    return false;
}

// "&&" shows one ampersand; a single one only marks the access key.
QString plain(QString text)
{
    // The doubled ones are parked as character 1 while the single ones are removed: "A && &B"
    // becomes "A & B".
    return text.replace(QStringLiteral("&&"), QString(QChar(1)))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

QRect designed(QWidget* w)
{
    // The first call keeps the geometry of that moment and later calls return it, so a refit
    // starts from the design and not from the last fit.
    if (!w->property(Designed).isValid())
        w->setProperty(Designed, w->geometry());
    return w->property(Designed).toRect();
}

} // namespace

namespace TextFit {

int NeededWidth(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // A label treats an ampersand as an access key mark only when it has a buddy.
        const QString text = l->buddy() ? plain(l->text()) : l->text();
        const QMargins m = l->contentsMargins();
        return l->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 2 * l->margin() + 2;
    }
    // A push button's own size hint asks for a wide minimum; its text needs only a margin.
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        const QStyle* st = b->style();
        return b->fontMetrics().horizontalAdvance(plain(b->text()))
               + st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
               + 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->sizeHint().width();
    return 0;
}

bool Fits(const QWidget* w) { return !hasText(w) || NeededWidth(w) <= w->width(); }

bool FitRow(const std::vector<QWidget*>& row, QWidget* stretch)
{
    if (row.empty())
        return true;
    std::vector<QRect> places;
    for (QWidget* w : row) {
        places.push_back(designed(w));
        w->setGeometry(places.back());
    }
    if (std::all_of(row.begin(), row.end(), [](QWidget* w) { return Fits(w); }))
        return true;

    const int n = int(row.size());
    const int left = places.front().left(), right = places.back().right() + 1;
    std::vector<int> width(size_t(n), 0), gap(size_t(n), 0), spare(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        QWidget* w = row[size_t(i)];
        const int need = hasText(w) ? NeededWidth(w) : 0;
        width[size_t(i)] = std::max(places[size_t(i)].width(), need);
        // The stretching control can shrink to its text but not below 20 pixels, the others to
        // their text. One with no text that does not stretch keeps its width.
        if (w == stretch)
            spare[size_t(i)] = std::max(0, places[size_t(i)].width() - std::max(need, 20));
        else if (hasText(w))
            spare[size_t(i)] = std::max(0, places[size_t(i)].width() - need);
        if (i > 0) {
            gap[size_t(i)] = std::max(0, places[size_t(i)].left() - places[size_t(i - 1)].right() - 1);
            // A text that grew would touch the next control's: a few pixels between them.
            if (width[size_t(i - 1)] > places[size_t(i - 1)].width())
                gap[size_t(i)] = std::max(gap[size_t(i)], 4);
        }
    }
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += width[size_t(i)] + gap[size_t(i)];
    // A label 100 wide that needs 120, a gap of 10 and a stretching box 80 wide without text make
    // 210 in a row of 190. The excess of 20 comes off the box, which ends 60 wide.
    int over = total - (right - left);
    // The stretching control first, then the others' spare room, then the gaps down to a pixel.
    const auto take = [&over](int& from, int most) {
        const int t = std::clamp(over, 0, std::max(0, most));
        from -= t;
        over -= t;
    };
    for (int i = 0; i < n && over > 0; ++i)
        if (row[size_t(i)] == stretch)
            take(width[size_t(i)], spare[size_t(i)]);
    for (int i = 0; i < n && over > 0; ++i)
        if (row[size_t(i)] != stretch)
            take(width[size_t(i)], spare[size_t(i)]);
    for (int i = 1; i < n && over > 0; ++i)
        take(gap[size_t(i)], gap[size_t(i)] - 1);
    if (over < 0 && stretch)
        for (int i = 0; i < n; ++i)
            if (row[size_t(i)] == stretch)
                width[size_t(i)] -= over;
    int x = left;
    for (int i = 0; i < n; ++i) {
        x += gap[size_t(i)];
        const QRect& p = places[size_t(i)];
        row[size_t(i)]->setGeometry(x, p.top(), width[size_t(i)], p.height());
        x += width[size_t(i)];
    }
    // False means that the row runs past its designed right edge or a text is still cut; the
    // controls stay as just placed.
    return x <= right && std::all_of(row.begin(), row.end(), [](QWidget* w) { return Fits(w); });
}

// An invalid QVariant removes the property, so the next FitRow takes the geometry the widget has
// then as its design.
void ForgetDesign(QWidget* w) { w->setProperty(Designed, QVariant()); }

} // namespace TextFit
