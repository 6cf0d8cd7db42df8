/*
 * Lays out a worksheet page by turning millimetres into device pixels and painting at once through
 * a single painter. It keeps no running position: text, tables and pictures answer the space they
 * took, and the caller places the next item from that. Pen and font are shared painter state, so
 * each drawing method sets what it needs before it draws.
 */
#include "core/shell/WorksheetPage.h"

#include "core/surface/ProgramFont.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextOption>
#include <algorithm>
#include <numeric>

// Painting starts here, and the printable size is read once, so the device's layout must be set
// beforehand. One factor serves both directions: at 254 dots an inch, a millimetre is 10 pixels.
WorksheetPage::WorksheetPage(QPagedPaintDevice& device)
    : m_painter(&device), m_size(device.pageLayout().paintRect(QPageLayout::Millimeter).size()),
      m_pxPerMm(device.logicalDpiX() / 25.4), m_family(ProgramFont().family())
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Graphs are lines and letters: in a PDF they stay sharp only without JPEG's losses.
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
}

// The painter draws on the device until this point, so the device must outlive the page.
WorksheetPage::~WorksheetPage() { m_painter.end(); }

QFont WorksheetPage::Font(double size, bool bold) const
{
    QFont f(m_family);
    f.setPointSizeF(size);
    f.setBold(bold);
    // Ligatures would put "ﬃ" in place of "ffi" in the PDF's text, where no search finds it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QRectF WorksheetPage::Px(const QRectF& mm) const
{
    return QRectF(mm.left() * m_pxPerMm, mm.top() * m_pxPerMm, mm.width() * m_pxPerMm, mm.height() * m_pxPerMm);
}

QPointF WorksheetPage::Px(QPointF mm) const { return mm * m_pxPerMm; }

double WorksheetPage::LineHeight(double size) const
{
    // Measured for the painter's device, since points become pixels by that device's own
    // resolution.
    return QFontMetricsF(Font(size, false), m_painter.device()).lineSpacing() / m_pxPerMm;
}

double WorksheetPage::Text(const QString& text, const QRectF& area, double size, bool bold)
{
    // Measuring also sets the painter's font, which the drawing below relies on.
    const double height = TextHeight(text, area.width(), size, bold);
    m_painter.setPen(Qt::black);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // The area's own height is ignored: 1000 mm leaves room for the wrapped lines, and the caller
    // checks the answered height against the page.
    m_painter.drawText(Px(QRectF(area.left(), area.top(), area.width(), 1000)), text, option);
    return height;
}

double WorksheetPage::TextHeight(const QString& text, double width, double size, bool bold)
{
    m_painter.setFont(Font(size, bold));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return m_painter.boundingRect(Px(QRectF(0, 0, width, 1000)), text, option).height() / m_pxPerMm;
}

double WorksheetPage::DrawTable(const Table& t, QPointF at)
{
    const double width = std::accumulate(t.Widths.begin(), t.Widths.end(), 0.0);
    const QFont header = Font(8.5, true), cell = Font(8.5, false);
    const double pad = 1.2;
    double y = at.y();
    // Draws one row at `y` and moves `y` down past it, so the calls below must run in page order.
    const auto row = [&](const QStringList& cells, bool isHeader) {
        double x = at.x();
        if (isHeader) {
            m_painter.fillRect(Px(QRectF(x, y, width, t.RowHeight)), QColor(221, 230, 242));
        }
        // The widths decide the number of columns: a row with fewer cells is filled up with empty
        // boxes, and cells beyond the last width are not drawn.
        for (size_t c = 0; c < t.Widths.size(); ++c) {
            const QString text = cells.value(int(c));
            const QRectF box(x, y, t.Widths[c], t.RowHeight);
            m_painter.setPen(QPen(QColor(110, 110, 110), 0.2 * m_pxPerMm));
            if (text != Blank())
                m_painter.drawRect(Px(box));
            // The box was drawn with the grey pen, so the text needs black again.
            m_painter.setPen(Qt::black);
            m_painter.setFont(isHeader ? header : (c == 0 ? header : cell));
            // Names to the left, numbers to the right, as a table of figures is read.
            const Qt::Alignment align = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
            if (text != Blank())
                m_painter.drawText(Px(box.adjusted(pad, 0, -pad, 0)), int(align | Qt::TextSingleLine), text);
            x += t.Widths[c];
        }
        y += t.RowHeight;
    };
    if (!t.Header.isEmpty())
        row(t.Header, true);
    for (const QStringList& r : t.Rows)
        row(r, false);
    // A header and four rows of 5 mm answer 25.
    return y - at.y();
}

QSizeF WorksheetPage::Picture(const QImage& image, const QRectF& area)
{
    // Nothing is drawn here, and the default size has -1 for width and height, so test it before
    // adding it to a position.
    if (image.isNull() || area.isEmpty())
        return QSizeF();
    const QSizeF own = image.deviceIndependentSize();
    // The smaller ratio keeps the whole image inside: 200 by 100 in an area of 100 by 80 gives
    // 0.5, so it takes 100 by 50. Small images are enlarged in the same way.
    const double scale = std::min(area.width() / own.width(), area.height() / own.height());
    const QRectF at(area.topLeft(), own * scale);
    m_painter.drawImage(Px(at), image);
    m_painter.setPen(QPen(QColor(110, 110, 110), 0.2 * m_pxPerMm));
    m_painter.drawRect(Px(at));
    return at.size();
}

void WorksheetPage::WritingLine(QPointF from, double width)
{
    m_painter.setPen(QPen(QColor(150, 150, 150), 0.2 * m_pxPerMm));
    m_painter.drawLine(Px(from), Px(from + QPointF(width, 0)));
}

void WorksheetPage::WritingLines(const QStringList& labels, const std::vector<double>& widths, double top)
{
    const double size = 9, gap = 8;
    const QFontMetricsF metrics(Font(size, false), m_painter.device());
    double x = 0;
    for (int i = 0; i < labels.size() && i < int(widths.size()); ++i) {
        Text(labels[i], QRectF(x, top, widths[size_t(i)], 0), size);
        // A longer word in another language pushes its line along, never under it.
        const double line = x + metrics.horizontalAdvance(labels[i]) / m_pxPerMm + 2;
        // A label 20 mm long in a width of 60 starts its line at 22 and leaves 38 to write on; a
        // long label still gets 10. The next label starts at 68, after the gap.
        WritingLine(QPointF(line, top + LineHeight(size)), std::max(10.0, x + widths[size_t(i)] - line));
        x += widths[size_t(i)] + gap;
    }
}
