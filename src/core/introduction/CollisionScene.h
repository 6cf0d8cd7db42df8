#pragma once
#include "core/introduction/CollisionDisplay.h"
#include "core/introduction/CollisionRecord.h"
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class CollisionLab;

/// The bodies of the collision laboratory on the Introduction's picture: the mapping from the
/// laboratory's metres to the picture's twips, the ground strip of the side view, and the
/// bodies with their velocity and force arrows, drawn in XOR so that drawing them twice
/// removes them. Page 1 shows the plane from above, page 2 the x axis from the side.
class CollisionScene {
    Q_DECLARE_TR_FUNCTIONS(CollisionScene)
public:
    /// One entry of the picture's legend: what a colour stands for, drawn as a short arrow or
    /// as the centre of mass's cross before its name; the box holds both, in twips.
    struct LegendEntry {
        enum class Mark { Arrow, Cross };
        Mark Symbol = Mark::Arrow;
        QString Text;
        Color Colour = 0;
        QRectF Box;
    };

    /// The laboratory is asked for positions and arrows; asking records its contact positions.
    CollisionScene(CollisionLab& lab, DrawingSurface& canvas) : m_lab(lab), m_canvas(canvas) {}

    int16_t Page() const { return m_page; }
    void setPage(int16_t v) { m_page = v; }
    /// The colours and arrows to draw with.
    const CollisionDisplay& Display() const { return m_display; }
    void setDisplay(const CollisionDisplay& v) { m_display = v; }

    /// Measures the ground strip along the bottom of the picture.
    void ResetGround();
    /// Fits both bodies, whole, over the whole run into the picture with a margin all round
    /// (from above at one scale for both axes), and puts them at their start.
    void CalculateViewScale();
    /// The margin at each side, as a part of what the bodies cover.
    static constexpr double ViewMargin = 0.04;
    /// Picture x (twips) of the laboratory's x (metres).
    void ScreenXOf(float x, float& result) const;
    /// Picture y (twips) of the laboratory's y (metres).
    void ScreenYOf(float y, float& result) const;
    /// Moves the bodies to where the laboratory has them T seconds into the run; on the side
    /// view they stay on the ground line.
    void MoveTo(float T);

    /// Shows the bodies where a recorded tick has them (the arrows belong to its time).
    void ShowTick(const CollisionTick& tick);

    /// Clears the picture and draws the ground (side view) and the bodies.
    void RedrawScene();
    /// Both bodies and their arrows; a second call erases them.
    void DrawBodies();
    void DrawVectors();
    /// The centre of mass: its marker, its path from the start and the total momentum there.
    void DrawCentreOfMass();
    /// The x and y arrows of both bodies; level arrows `Shift` twips below the centre line,
    /// upright ones `Shift` right of it.
    void DrawVectorPair(float V1x, float V2x, float V1y, float V2y, float Scale, Color Colour, float Shift = 0);
    /// An arrow of Value against Scale (`ArrowLength` long at Scale), starting Offset times
    /// Radius from (X, Y) the way it points; Component 1 along x, 2 along y.
    void DrawArrow(int16_t Component, float X, float Y, float Offset, float Radius, float Scale, float Value,
                   Color Colour);
    /// The legend of what is shown: velocity, force, momentum and the centre of mass, each in
    /// its colour, in rows along the top of the view from above, under the side view's graphs.
    std::vector<LegendEntry> Legend() const;
    void DrawLegend();
    /// How thick an arrow's shaft is, in pixels: 2 at Normal size, more at the larger sizes.
    int ArrowPixels() const;
    /// How long an arrow of a scale's whole value is, in twips.
    float ArrowLength() const;

    // Where the bodies are shown, in twips of the picture (body 1 or 2).
    float ScreenX(int b) const { return m_screenX[idx(b)]; }
    float ScreenY(int b) const { return m_screenY[idx(b)]; }
    float ScreenRadius(int b) const { return m_screenRadius[idx(b)]; }
    /// Where the bodies are in the laboratory, in metres.
    float CurrentX(int b) const { return m_currentX[idx(b)]; }
    float CurrentY(int b) const { return m_currentY[idx(b)]; }
    /// The time, in seconds into the run, of the bodies as shown.
    float ShownTime() const { return m_shownTime; }
    /// The top of the ground strip, in twips: the side view's bodies stand on it.
    float GroundTop() const { return m_groundTop; }

private:
    static int idx(int b) { return b == 2 ? 1 : 0; }
    /// Twips of one pixel of the picture.
    float PixelTwips() const;
    /// The legend's entries at their places, for these switches.
    std::vector<LegendEntry> LegendFor(bool velocities, bool forces, bool momenta) const;
    /// Where the legend's first row begins, and how much room its rows take, in twips.
    float LegendTop() const;
    float LegendHeight() const;
    /// An arrow from (x0, y0) to (x1, y1), in twips, as one figure: a shaft and a filled head.
    void DrawArrowShape(float x0, float y0, float x1, float y1, Color colour);
    /// The centre of mass's cross at (x, y), as one figure.
    void DrawCross(float x, float y, Color colour);

    CollisionLab& m_lab;
    DrawingSurface& m_canvas;
    CollisionDisplay m_display;
    int16_t m_page = 1;
    /// Twips per metre and the picture's twips at the laboratory's 0.
    float m_viewScaleX = 1, m_viewOffsetX = 0, m_viewScaleY = -1, m_viewOffsetY = 0;
    float m_screenX[2]{}, m_screenY[2]{}, m_screenRadius[2]{};
    float m_currentX[2]{}, m_currentY[2]{};
    float m_shownTime = 0;
    Color m_groundColor = 0;
    float m_groundLeft = 0, m_groundTop = 0, m_groundRight = 0, m_groundBottom = 0;
};
