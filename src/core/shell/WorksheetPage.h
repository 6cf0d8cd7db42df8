#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

/// One printed page of a worksheet, laid out from the top down: a title, headings, paragraphs,
/// tables whose empty cells are boxes to write in, and pictures. Places and sizes are in
/// millimetres from the top left corner of the page's printable area; text is drawn as text,
/// so a PDF of it can be searched and read aloud.
class WorksheetPage {
public:
    /// A table: a row of headings, then rows of cells; an empty cell is a box to write in, a
    /// cell of `Blank` is left without one.
    struct Table {
        QStringList Header;
        QList<QStringList> Rows;
        /// The columns' widths, in millimetres.
        std::vector<double> Widths;
        /// The height of a row, in millimetres.
        double RowHeight = 5;
    };
    /// A cell that stays empty, without a box.
    static QString Blank() { return QStringLiteral("\u2060"); }

    /// Starts drawing on `device`, whose page size and margins stand as they are.
    explicit WorksheetPage(QPagedPaintDevice& device);
    ~WorksheetPage();
    WorksheetPage(const WorksheetPage&) = delete;
    WorksheetPage& operator=(const WorksheetPage&) = delete;

    /// The printable area, in millimetres.
    QSizeF Size() const { return m_size; }

    /// Draws `text` in the font of `size` points (bold if asked) wrapped into `area`'s width from
    /// its top; answers the height it took, in millimetres.
    double Text(const QString& text, const QRectF& area, double size, bool bold = false);
    /// The height `text` would take, wrapped into `width` millimetres, without drawing it.
    double TextHeight(const QString& text, double width, double size, bool bold = false);
    /// Draws `table` with its top left corner at `at`; answers its height.
    double DrawTable(const Table& table, QPointF at);
    /// Draws `image` as large as fits `area`, in its own proportions, at the area's top left;
    /// answers the size it took.
    QSizeF Picture(const QImage& image, const QRectF& area);
    /// A line to write on, from `from` across `width`.
    void WritingLine(QPointF from, double width);
    /// Labels each followed by a line to write on, along one row at `top`: "Name: ____".
    /// `widths` gives each label and its line together, in millimetres.
    void WritingLines(const QStringList& labels, const std::vector<double>& widths, double top);

    /// The height one line of text of `size` points takes, in millimetres.
    double LineHeight(double size) const;

private:
    QFont Font(double size, bool bold) const;
    QRectF Px(const QRectF& mm) const;
    QPointF Px(QPointF mm) const;

    QPainter m_painter;
    QSizeF m_size;
    double m_pxPerMm = 1;
    QString m_family;
};
