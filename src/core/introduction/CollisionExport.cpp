/*
 * Turns the laboratory's state into two kinds of output: text that joins the recorded ticks with
 * the results at the last of them, and an image of the picture with the results table below it.
 * The image isn't copied from the window: a fresh canvas, scene and graphs are set up from the
 * values in `Shown`, with the same `CollisionLab` supplying the motion. Page and display go to the
 * scene before it is scaled and moved to the shown time.
 */
#include "core/introduction/CollisionExport.h"

#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRecord.h"
#include "core/introduction/CollisionResults.h"
#include "core/introduction/CollisionScene.h"
#include "core/surface/ImageSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString CollisionExport::DataCsv(CollisionLab& lab, const CollisionRecord& record)
{
    // Without rows the results are taken at 0 s.
    const float end = record.IsEmpty() ? 0.0f : record.Row(record.Count() - 1).T;
    // One file holds both: what a spreadsheet plots, then what a worksheet copies.
    return record.Csv() + QLatin1Char('\n') + CollisionResults::At(lab, end).Csv();
}

QImage CollisionExport::Picture(CollisionLab& lab, const Shown& shown, double scale)
{
    // A default QSize is -1 by -1 and so not valid; a single pixel is used then.
    const QSize size = shown.PictureSize.isValid() ? shown.PictureSize : QSize(1, 1);
    // Drawn again at the finer scale, not blown up: lines and letters stay sharp.
    ImageSurface canvas(size.width(), size.height(), ImageSurface::ScaleMode::Twips, scale * shown.PixelRatio);
    canvas.setTwipsPerPixel(shown.TwipsX, shown.TwipsY);
    canvas.setBackColor(shown.BackColor);
    canvas.setDrawMode(DrawModeXor);
    canvas.setFillStyle(0);
    canvas.Cls();
    CollisionScene scene(lab, canvas);
    scene.setPage(shown.Page);
    scene.setDisplay(shown.Display);
    scene.ResetGround();
    scene.CalculateViewScale();
    scene.MoveTo(shown.ShownTime);
    CollisionGraphs graphs(lab, canvas);
    const bool enlarged = shown.Graphs && shown.Graphs->ZoomState() != CollisionGraphs::Zoom::None;
    // An enlarged graph has the picture to itself.
    if (!enlarged)
        scene.RedrawScene();
    if (shown.Graphs && shown.Page == 2)
        graphs.DrawAsShown(*shown.Graphs, shown.RunFinished);
    // The cursor goes last: DrawAsShown gives the graphs the mapping it needs, and an enlarged
    // graph clears the canvas.
    if (!std::isnan(shown.CursorTime))
        graphs.DrawTimeCursor(shown.CursorTime);
    const QImage picture = canvas.image();

    // The page: the picture, and the table under it, a margin all round, in the window's pixels.
    const QStringList lines = shown.Results.split(QLatin1Char('\n'));
    const QFontMetricsF metrics(shown.ResultsFont);
    double tableWidth = 0;
    for (const QString& line : lines)
        tableWidth = std::max(tableWidth, metrics.horizontalAdvance(line));
    const double margin = 8, gap = 8;
    const double tableHeight = shown.Results.isEmpty() ? 0 : lines.size() * metrics.lineSpacing();
    const double width = std::max(double(size.width()), tableWidth) + 2 * margin;
    const double height = size.height() + (tableHeight > 0 ? gap + tableHeight : 0) + 2 * margin;
    const double ratio = scale * shown.PixelRatio;
    // The image is sized in device pixels while the painter works in window pixels: 416 wide at
    // ratio 2 makes 832. Rounding up keeps the last fraction of a pixel.
    QImage page(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    QPainter p(&page);
    p.drawImage(QPointF(margin, margin), picture);
    p.setFont(shown.ResultsFont);
    p.setPen(Qt::black);
    // drawText takes the baseline, so the first line sits one ascent below the gap.
    double y = margin + size.height() + gap + metrics.ascent();
    for (const QString& line : lines) {
        p.drawText(QPointF(margin, y), line);
        y += metrics.lineSpacing();
    }
    p.end();
    return page;
}
