#include "core/introduction/CollisionScene.h"

#include "core/introduction/CollisionLab.h"
#include "core/shell/Numeric.h"
#include "core/surface/DisplaySize.h"
#include "core/surface/ImageSurface.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace {
// The legend writes as small as the graphs' labels.
constexpr float LegendPoints = 7;
} // namespace

void CollisionScene::ResetGround()
{
    const DrawingSurface& pic = m_canvas;
    m_groundColor = RGB(192, 0, 0) ^ pic.BackColor();
    m_groundLeft = pic.ScaleLeft();
    m_groundRight = pic.ScaleWidth() + pic.ScaleLeft();
    m_groundTop = float((double(pic.ScaleHeight()) + pic.ScaleTop()) * 0.95);
    m_groundBottom = pic.ScaleHeight() + pic.ScaleTop();
}

void CollisionScene::CalculateViewScale()
{
    const CollisionSetUp& s = m_lab.SetUp();
    const DrawingSurface& pic = m_canvas;
    // Every place either body takes during the run, with its size: a body that turns back,
    // or goes on during a contact of some length, can pass where it starts and where it
    // would end if its velocity changed at once.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    auto take = [&](int b, double x, double y) {
        const double r = s.Body(b).Radius;
        xmin = first ? x - r : std::min(xmin, x - r);
        xmax = first ? x + r : std::max(xmax, x + r);
        ymin = first ? y - r : std::min(ymin, y - r);
        ymax = first ? y + r : std::max(ymax, y + r);
        first = false;
    };
    const double tc = m_lab.ContactTime(), dt = m_lab.CollisionTimeStep();
    const bool run = tc > 0 && dt > 0 && std::isfinite(tc) && std::isfinite(dt);
    for (int16_t b = 1; b <= 2; ++b) {
        take(b, s.Body(b).X, m_page == 1 ? s.Body(b).Y : 0);
        // At every tick; a last tick that falls just past twice the contact time stays within
        // the margin.
        for (int k = 1; run && k <= CollisionLab::RunSteps; ++k) {
            const float t = float(k * dt);
            const double y = m_page == 1 ? m_lab.EvaluateMotion(CollisionLab::AlongY, CollisionLab::Position, b, t) : 0;
            take(b, m_lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Position, b, t), y);
        }
    }
    // Bodies without size at one place still need a window onto the world.
    if (!(xmax - xmin > 0)) {
        xmin -= 1;
        xmax += 1;
    }
    if (!(ymax - ymin > 0)) {
        ymin -= 1;
        ymax += 1;
    }
    // A margin all round, so that no body touches the edge and its arrows have some room.
    const double padX = (xmax - xmin) * ViewMargin, padY = (ymax - ymin) * ViewMargin;
    xmin -= padX;
    xmax += padX;
    ymin -= padY;
    ymax += padY;
    double scaleX = pic.ScaleWidth() / (xmax - xmin);
    // From above, the legend keeps its rows along the top to itself.
    const double top = pic.ScaleTop() + (m_page == 1 ? LegendHeight() : 0.0);
    const double height = pic.ScaleTop() + pic.ScaleHeight() - top;
    if (m_page == 1) {
        // From above, one scale for both axes keeps the bodies round and whole and the angles
        // of their paths true; the world is centred on the axis that has room to spare.
        const double scale = std::min(scaleX, height / (ymax - ymin));
        const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
        xmin = cx - pic.ScaleWidth() / scale / 2;
        ymax = cy + height / scale / 2;
        scaleX = scale;
        m_viewScaleY = float(-scale);
    } else {
        m_viewScaleY = float(height / (ymin - ymax));
    }
    m_viewScaleX = float(scaleX);
    m_viewOffsetX = float(pic.ScaleLeft() - double(m_viewScaleX) * xmin);
    m_viewOffsetY = float(top - double(m_viewScaleY) * ymax);
    for (int b = 1; b <= 2; ++b) {
        const CollisionBody& body = s.Body(b);
        const int i = idx(b);
        ScreenXOf(body.X, m_screenX[i]);
        float edge = 0;
        ScreenXOf(body.X + body.Radius, edge);
        m_screenRadius[i] = edge - m_screenX[i];
        if (m_page == 2)
            m_screenY[i] = m_groundTop - m_screenRadius[i];
        else
            ScreenYOf(body.Y, m_screenY[i]);
        m_currentX[i] = body.X;
        m_currentY[i] = body.Y;
    }
    m_shownTime = 0;
}

void CollisionScene::ScreenXOf(float x, float& result) const
{
    result = float(double(m_viewScaleX) * x + m_viewOffsetX);
}

void CollisionScene::ScreenYOf(float y, float& result) const
{
    result = float(double(m_viewScaleY) * y + m_viewOffsetY);
}

void CollisionScene::MoveTo(float T)
{
    for (int16_t b = 1; b <= 2; ++b) {
        const int i = idx(b);
        m_currentX[i] = m_lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Position, b, T);
        ScreenXOf(m_currentX[i], m_screenX[i]);
        if (m_page == 1) {
            m_currentY[i] = m_lab.EvaluateMotion(CollisionLab::AlongY, CollisionLab::Position, b, T);
            ScreenYOf(m_currentY[i], m_screenY[i]);
        }
    }
    m_shownTime = T;
}

void CollisionScene::ShowTick(const CollisionTick& tick)
{
    for (int b = 1; b <= 2; ++b) {
        const int i = idx(b);
        m_currentX[i] = tick.X[i];
        ScreenXOf(m_currentX[i], m_screenX[i]);
        if (m_page == 1) {
            m_currentY[i] = tick.Y[i];
            ScreenYOf(m_currentY[i], m_screenY[i]);
        }
    }
    m_shownTime = tick.T;
}

void CollisionScene::RedrawScene()
{
    DrawingSurface& pic = m_canvas;
    pic.Cls();
    if (m_page == 2) {
        pic.setFillColor(m_groundColor);
        pic.Line(m_groundLeft, m_groundTop, m_groundRight, m_groundBottom, m_groundColor, LineBox::BoxFilled);
    }
    DrawLegend();
    DrawBodies();
}

void CollisionScene::DrawBodies()
{
    DrawingSurface& pic = m_canvas;
    for (int b = 1; b <= 2; ++b) {
        const Color colour = m_display.BodyColor(b);
        pic.setFillColor(colour);
        pic.Circle(ScreenX(b), ScreenY(b), ScreenRadius(b), colour);
    }
    pic.setFillColor(RGB(0, 0, 0));
    DrawVectors();
}

void CollisionScene::DrawVectors()
{
    // The arrows belong to the moment the bodies are shown at, also when the picture is drawn
    // again after a run.
    const float t = m_shownTime;
    const auto at = [&](int16_t axis, int16_t kind, int16_t b) { return m_lab.EvaluateMotion(axis, kind, b, t); };
    using L = CollisionLab;
    // Each quantity on a line of its own, so that arrows pointing the same way stay apart: the
    // force through the centre, the velocity above it and the momentum higher still, clear of
    // the side view's ground (from above, the upright ones through it and left of it).
    const float apart = 3.0f * float(ArrowPixels()) * PixelTwips();
    if (m_display.ShowVelocities) {
        DrawVectorPair(at(L::AlongX, L::Velocity, 1), at(L::AlongX, L::Velocity, 2), at(L::AlongY, L::Velocity, 1),
                       at(L::AlongY, L::Velocity, 2), m_lab.MaxVelocity(), m_display.VelocityColor, -apart);
    }
    if (m_display.ShowForces) {
        DrawVectorPair(at(L::AlongX, L::Force, 1), at(L::AlongX, L::Force, 2), at(L::AlongY, L::Force, 1),
                       at(L::AlongY, L::Force, 2), m_lab.MaxForce(), m_display.ForceColor, 0);
    }
    if (m_display.ShowMomenta) {
        DrawVectorPair(m_lab.Momentum(L::AlongX, 1, t), m_lab.Momentum(L::AlongX, 2, t),
                       m_lab.Momentum(L::AlongY, 1, t), m_lab.Momentum(L::AlongY, 2, t), m_lab.MaxMomentum(),
                       m_display.MomentumColor, -2 * apart);
        DrawCentreOfMass();
    }
}

void CollisionScene::DrawCentreOfMass()
{
    using L = CollisionLab;
    DrawingSurface& pic = m_canvas;
    const float t = m_shownTime;
    const Color colour = m_display.MomentumColor;
    float x0, y0, x, y;
    ScreenXOf(m_lab.CentreOfMass(L::AlongX, 0), x0);
    ScreenXOf(m_lab.CentreOfMass(L::AlongX, t), x);
    if (m_page == 1) {
        ScreenYOf(m_lab.CentreOfMass(L::AlongY, 0), y0);
        ScreenYOf(m_lab.CentreOfMass(L::AlongY, t), y);
    } else {
        // On the side view the centre of mass runs along the bodies' middle height.
        y0 = y = float((double(ScreenY(1)) + ScreenY(2)) / 2);
    }
    // The centre of mass moves uniformly: its path so far is one straight line, which the
    // XOR pen draws and takes away with the bodies.
    if (x != x0 || y != y0)
        pic.Line(x0, y0, x, y, colour);
    DrawCross(x, y, colour);
    const float scale = m_lab.MaxMomentum();
    DrawArrow(1, x, y, 0, 0, scale, m_lab.TotalMomentum(L::AlongX, t), colour);
    if (m_page == 1)
        DrawArrow(2, x, y, 0, 0, scale, m_lab.TotalMomentum(L::AlongY, t), colour);
}

void CollisionScene::DrawVectorPair(float V1x, float V2x, float V1y, float V2y, float Scale, Color Colour, float Shift)
{
    float value[3][3] = {{0, 0, 0}, {0, V1x, V2x}, {0, V1y, V2y}};
    if (m_page == 2)
        value[2][1] = value[2][2] = 0;
    for (int b = 1; b <= 2; ++b) {
        // From the body's rim on the arrow's line, so that the arrow stands clear of the body.
        const float r = ScreenRadius(b);
        const float rim = float(std::sqrt(std::max(0.0, double(r) * r - double(Shift) * Shift)));
        DrawArrow(1, ScreenX(b), ScreenY(b) + Shift, 1, rim, Scale, value[1][b], Colour);
        DrawArrow(2, ScreenX(b) + Shift, ScreenY(b), 1, rim, Scale, value[2][b], Colour);
    }
}

void CollisionScene::DrawArrow(int16_t Component, float X, float Y, float Offset, float Radius, float Scale,
                               float Value, Color Colour)
{
    // A scale of no size has nothing to measure against: no arrow rather than an endless one.
    if (Value == 0 || !(Scale > 0) || !std::isfinite(Value))
        return;
    const float length = float(double(Value) * ArrowLength() / Scale);
    // Offset times Radius from the centre, the way the arrow points, and a pixel more, so that
    // the arrow does not touch the body it starts at.
    const float start = float(Sgn(Value)) * Offset * (Radius + PixelTwips());
    if (Component == 1)
        DrawArrowShape(X + start, Y, X + start + length, Y, Colour);
    else
        DrawArrowShape(X, Y - start, X, Y - start - length, Colour);
}

float CollisionScene::ArrowLength() const
{
    // Long enough to read beside bodies a few pixels across, short of the other body.
    return std::max(250.0f, 0.09f * m_canvas.ScaleWidth());
}

float CollisionScene::PixelTwips() const
{
    const auto* image = dynamic_cast<const ImageSurface*>(&m_canvas);
    return image ? float(image->fromLogical(QPointF(1, 0)).x() - image->fromLogical(QPointF(0, 0)).x()) : 15.0f;
}

int CollisionScene::ArrowPixels() const { return std::max(2, int(std::lround(2 * DisplaySize::Factor()))); }

namespace {
// The logical pixel of a point of the picture, the unit the surface's polygons take.
QPoint PixelOf(const DrawingSurface& surface, float x, float y, float pixelTwips)
{
    if (const auto* image = dynamic_cast<const ImageSurface*>(&surface)) {
        const QPointF d = image->toDevice(x, y) / image->devicePixelRatio();
        return QPoint(int(std::lround(d.x())), int(std::lround(d.y())));
    }
    return QPoint(int(std::lround((x - surface.ScaleLeft()) / pixelTwips)),
                  int(std::lround((y - surface.ScaleTop()) / pixelTwips)));
}

// Fills `shape` as one figure in `colour`, the surface's pen and fill as they were after.
void FillShape(DrawingSurface& pic, const QPoint* shape, int count, Color colour)
{
    const Color fore = pic.ForeColor(), fill = pic.FillColor();
    const int16_t style = pic.FillStyle(), width = pic.DrawWidth();
    pic.setForeColor(colour);
    pic.setFillColor(colour);
    pic.setFillStyle(0);
    pic.setDrawWidth(1);
    pic.Polygon(shape, count);
    pic.setForeColor(fore);
    pic.setFillColor(fill);
    pic.setFillStyle(style);
    pic.setDrawWidth(width);
}
} // namespace

void CollisionScene::DrawArrowShape(float x0, float y0, float x1, float y1, Color colour)
{
    const float pixel = PixelTwips();
    const QPoint a = PixelOf(m_canvas, x0, y0, pixel), b = PixelOf(m_canvas, x1, y1, pixel);
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const int length = std::abs(dx) + std::abs(dy);
    if (length == 0)
        return;
    // Along the arrow (u) and across it (v), whole pixels: arrows here are upright or level.
    const QPoint u(dx == 0 ? 0 : (dx > 0 ? 1 : -1), dy == 0 ? 0 : (dy > 0 ? 1 : -1)), v(-u.y(), u.x());
    const int t = ArrowPixels();
    // A short arrow is mostly head; the head is never wider than it is long.
    const int head = std::min(length, 4 * t), half = std::min(head, 2 * t);
    const int lo = -(t / 2), hi = lo + t - 1;
    const QPoint base = b - u * head;
    // One figure, so that the XOR pen never meets itself where the head joins the shaft.
    QPoint shape[7];
    int n = 0;
    if (length > head)
        shape[n++] = a + v * lo;
    shape[n++] = base + v * lo;
    shape[n++] = base + v * -half;
    shape[n++] = b;
    shape[n++] = base + v * half;
    shape[n++] = base + v * hi;
    if (length > head)
        shape[n++] = a + v * hi;
    FillShape(m_canvas, shape, n, colour);
}

void CollisionScene::DrawCross(float x, float y, Color colour)
{
    const QPoint c = PixelOf(m_canvas, x, y, PixelTwips());
    const int t = ArrowPixels(), arm = 3 * t, h = t / 2;
    // A plus of arms `arm` long and `t` thick, turned by half a right angle.
    const QPoint plus[12] = {{-h, -arm}, {h, -arm}, {h, -h}, {arm, -h}, {arm, h},   {h, h},
                             {h, arm},   {-h, arm}, {-h, h}, {-arm, h}, {-arm, -h}, {-h, -h}};
    QPoint shape[12];
    for (int i = 0; i < 12; ++i) {
        const double px = plus[i].x(), py = plus[i].y();
        shape[i] =
            c + QPoint(int(std::lround((px - py) / std::sqrt(2.0))), int(std::lround((px + py) / std::sqrt(2.0))));
    }
    FillShape(m_canvas, shape, 12, colour);
}

float CollisionScene::LegendTop() const
{
    const DrawingSurface& pic = m_canvas;
    const float gap = 2 * PixelTwips();
    if (m_page == 1)
        return pic.ScaleTop() + gap;
    // Under the graphs, which take the upper three quarters, and the two lines of the contact's
    // impulse that the force graph writes below itself; above the bodies and their arrows, in
    // the middle of the room between, as far as there is room.
    DrawingSurface& canvas = m_canvas;
    const float size = canvas.FontSize();
    canvas.setFontSize(LegendPoints);
    const float line = canvas.TextHeight(QStringLiteral("0"));
    canvas.setFontSize(size);
    const float bottom = pic.ScaleTop() + pic.ScaleHeight();
    const float underGraphs = float(0.75 * bottom + 0.01 * pic.ScaleWidth() + 2 * line) + gap;
    const float arrows = (6.0f * ArrowPixels() + 2.0f * ArrowPixels()) * PixelTwips();
    float reach = 0;
    for (int b = 1; b <= 2; ++b)
        reach = std::max(reach, ScreenRadius(b) + std::max(ScreenRadius(b), arrows));
    const float aboveBodies = m_groundTop - reach - line - gap;
    return aboveBodies > underGraphs ? (underGraphs + aboveBodies) / 2 : underGraphs;
}

std::vector<CollisionScene::LegendEntry> CollisionScene::LegendFor(bool velocities, bool forces, bool momenta) const
{
    DrawingSurface& pic = m_canvas;
    const float pixel = PixelTwips();
    const float size = pic.FontSize();
    pic.setFontSize(LegendPoints);
    const float line = pic.TextHeight(QStringLiteral("0"));
    std::vector<LegendEntry> entries;
    using Mark = LegendEntry::Mark;
    if (velocities)
        entries.push_back({Mark::Arrow, tr("velocity"), m_display.VelocityColor, {}});
    if (forces)
        entries.push_back({Mark::Arrow, tr("force"), m_display.ForceColor, {}});
    if (momenta) {
        entries.push_back({Mark::Arrow, tr("momentum"), m_display.MomentumColor, {}});
        entries.push_back({Mark::Cross, tr("centre of mass"), m_display.MomentumColor, {}});
    }
    // Left to right, a new row when the next entry would pass the right edge.
    const float symbol = 6.0f * float(ArrowPixels()) * pixel, space = 3 * pixel, spacing = 8 * pixel;
    const float left = pic.ScaleLeft() + 3 * pixel, right = pic.ScaleLeft() + pic.ScaleWidth() - 3 * pixel;
    float x = left, y = LegendTop();
    for (LegendEntry& e : entries) {
        const float width = symbol + space + pic.TextWidth(e.Text);
        if (x > left && x + width > right) {
            x = left;
            y += line;
        }
        e.Box = QRectF(x, y, width, line);
        x += width + spacing;
    }
    pic.setFontSize(size);
    return entries;
}

std::vector<CollisionScene::LegendEntry> CollisionScene::Legend() const
{
    return LegendFor(m_display.ShowVelocities, m_display.ShowForces, m_display.ShowMomenta);
}

float CollisionScene::LegendHeight() const
{
    // The room every entry would take, whichever are shown, so that the view keeps its scale
    // when the switches change.
    const std::vector<LegendEntry> all = LegendFor(true, true, true);
    const float bottom = all.empty() ? LegendTop() : float(all.back().Box.bottom());
    return bottom - m_canvas.ScaleTop() + 2 * PixelTwips();
}

void CollisionScene::DrawLegend()
{
    DrawingSurface& pic = m_canvas;
    const float pixel = PixelTwips();
    const float size = pic.FontSize();
    const Color fore = pic.ForeColor();
    pic.setFontSize(LegendPoints);
    const float symbol = 6.0f * float(ArrowPixels()) * pixel;
    for (const LegendEntry& e : Legend()) {
        const float middle = float(e.Box.center().y());
        if (e.Symbol == LegendEntry::Mark::Arrow)
            DrawArrowShape(float(e.Box.left()), middle, float(e.Box.left()) + symbol, middle, e.Colour);
        else
            DrawCross(float(e.Box.left()) + symbol / 2, middle, e.Colour);
        pic.setForeColor(e.Colour);
        pic.Print(float(e.Box.left()) + symbol + 3 * pixel, float(e.Box.top()), e.Text);
    }
    pic.setForeColor(fore);
    pic.setFontSize(size);
}
