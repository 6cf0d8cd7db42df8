#include "introduction/CollisionScene.h"

#include "introduction/CollisionLab.h"
#include "shell/Numeric.h"

#include <algorithm>
#include <cmath>

void CollisionScene::ResetGround()
{
    const DrawingSurface& pic = m_canvas;
    // The XOR pen mixes its colour with the background, so the background is mixed in here
    // beforehand and cancels out: the strip shows as RGB(192, 0, 0).
    m_groundColor = RGB(192, 0, 0) ^ pic.BackColor();
    m_groundLeft = pic.ScaleLeft();
    m_groundRight = pic.ScaleWidth() + pic.ScaleLeft();
    // The factor applies to the picture's bottom edge: with ScaleTop 0 and a height of 6000 twips
    // the strip runs from 5700 to 6000.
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
    if (m_page == 1) {
        // From above, one scale for both axes keeps the bodies round and whole and the angles
        // of their paths true; the world is centred on the axis that has room to spare.
        const double scale = std::min(scaleX, pic.ScaleHeight() / (ymax - ymin));
        const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
        xmin = cx - pic.ScaleWidth() / scale / 2;
        ymax = cy + pic.ScaleHeight() / scale / 2;
        scaleX = scale;
        m_viewScaleY = float(-scale);
    } else {
        m_viewScaleY = float(pic.ScaleHeight() / (ymin - ymax));
    }
    m_viewScaleX = float(scaleX);
    m_viewOffsetX = float(pic.ScaleLeft() - double(m_viewScaleX) * xmin);
    m_viewOffsetY = float(pic.ScaleTop() - double(m_viewScaleY) * ymax);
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

// Positions come from the record, but DrawVectors still asks the laboratory for the arrows at the
// tick's time. The two agree only while the laboratory holds the set-up the tick was recorded
// with.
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
    // The picture has to be empty before the XOR pen draws, or bodies already there would vanish
    // instead of appearing.
    pic.Cls();
    if (m_page == 2) {
        pic.setFillColor(m_groundColor);
        pic.Line(m_groundLeft, m_groundTop, m_groundRight, m_groundBottom, m_groundColor, LineBox::BoxFilled);
    }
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
    if (m_display.ShowVelocities) {
        DrawVectorPair(at(L::AlongX, L::Velocity, 1), at(L::AlongX, L::Velocity, 2), at(L::AlongY, L::Velocity, 1),
                       at(L::AlongY, L::Velocity, 2), m_lab.MaxVelocity(), m_display.VelocityColor);
    }
    if (m_display.ShowForces) {
        DrawVectorPair(at(L::AlongX, L::Force, 1), at(L::AlongX, L::Force, 2), at(L::AlongY, L::Force, 1),
                       at(L::AlongY, L::Force, 2), m_lab.MaxForce(), m_display.ForceColor);
    }
    if (m_display.ShowMomenta) {
        // Set off the centre line, so that the XOR pen does not mix them with the velocity
        // arrows that point the same way.
        for (int16_t b = 1; b <= 2; ++b) {
            const float shift = 0.4f * ScreenRadius(b);
            DrawArrow(1, ScreenX(b), ScreenY(b) + shift, 0, 0, m_lab.MaxMomentum(), m_lab.Momentum(L::AlongX, b, t),
                      m_display.MomentumColor);
            if (m_page == 1)
                DrawArrow(2, ScreenX(b) + shift, ScreenY(b), 0, 0, m_lab.MaxMomentum(),
                          m_lab.Momentum(L::AlongY, b, t), m_display.MomentumColor);
        }
        DrawCentreOfMass();
    }
}

void CollisionScene::DrawCentreOfMass()
{
    using L = CollisionLab;
    DrawingSurface& pic = m_canvas;
    // The same m_shownTime as for the bodies' arrows, so that the marker is erased by the call
    // that erases the bodies.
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
    pic.Line(x - 60, y - 60, x + 61, y + 61, colour);
    pic.Line(x - 60, y + 60, x + 61, y - 61, colour);
    // The total is measured on the same scale as the single momenta, so the arrow lengths can be
    // compared and added by eye.
    const float scale = m_lab.MaxMomentum();
    DrawArrow(1, x, y, 0, 0, scale, m_lab.TotalMomentum(L::AlongX, t), colour);
    if (m_page == 1)
        DrawArrow(2, x, y, 0, 0, scale, m_lab.TotalMomentum(L::AlongY, t), colour);
}

void CollisionScene::DrawVectorPair(float V1x, float V2x, float V1y, float V2y, float Scale, Color Colour)
{
    // Row and column 0 are filler, so that the component (1 for x, 2 for y) and the body number
    // index the table directly.
    float value[3][3] = {{0, 0, 0}, {0, V1x, V2x}, {0, V1y, V2y}};
    // DrawArrow draws nothing for a value of 0, so the side view shows horizontal arrows only.
    if (m_page == 2)
        value[2][1] = value[2][2] = 0;
    for (int16_t component = 1; component <= 2; ++component)
        for (int b = 1; b <= 2; ++b)
            DrawArrow(component, ScreenX(b), ScreenY(b), 0, ScreenRadius(b), Scale, value[component][b], Colour);
}

void CollisionScene::DrawArrow(int16_t Component, float X, float Y, float Offset, float Radius, float Scale,
                               float Value, Color Colour)
{
    // A scale of no size has nothing to measure against: no arrow rather than an endless one.
    if (Value == 0 || !(Scale > 0) || !std::isfinite(Value))
        return;
    DrawingSurface& pic = m_canvas;
    // The sign is kept and gives the direction: a value of -3 on a scale of 6 makes -125 twips, an
    // arrow to the left.
    const float length = float(double(Value) * 250 / Scale);
    const float s = float(Sgn(Value));
    const float x0 = X + Offset * Radius, y0 = Y;
    if (Component == 1) {
        const float tip = x0 + length;
        pic.Line(x0, y0, tip, y0, Colour);
        // The two strokes of the head run back from the tip, against the sign of the value. Their
        // size is fixed at 50 twips, however short the shaft is.
        pic.LineStep(tip, y0, -50 * s, -50, Colour);
        pic.LineStep(tip, y0, -50 * s, 50, Colour);
    } else {
        // Subtracted, because picture y grows downwards: a positive value points up, and its head
        // strokes run back down.
        const float tip = y0 - length;
        pic.Line(x0, y0, x0, tip, Colour);
        pic.LineStep(x0, tip, 50, 50 * s, Colour);
        pic.LineStep(x0, tip, -50, 50 * s, Colour);
    }
}
