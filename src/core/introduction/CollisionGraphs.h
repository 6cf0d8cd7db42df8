#pragma once
#include "core/introduction/CollisionDisplay.h"
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class CollisionLab;

/// The graphs of the side view: up to three graphs against time (distance, velocity, force;
/// one curve per body) one above the other in the upper three quarters of the picture, grown
/// one segment per tick of a run; after a run one of them can be enlarged, and the enlarged
/// one narrowed to the contact phase. Boxes and points are in twips of the picture, times in
/// seconds, values in the laboratory's units (metres, metres per second, newtons).
class CollisionGraphs {
    Q_DECLARE_TR_FUNCTIONS(CollisionGraphs)
public:
    /// What the picture shows of the graphs.
    enum class Zoom { None, OneGraph, Contact };
    /// What a mouse button released over the picture asks of the window.
    enum class Click { Ignored, Drawn, RepaintPicture };

    /// One graph: its box, its ranges, its mapping and the curve drawn so far.
    struct Graph {
        /// 1 distance, 2 velocity, 3 force (the laboratory's `Quantity`).
        int16_t Kind = 0;
        float Left = 0, Right = 0, Top = 0, Bottom = 0;
        Color LineColor[2]{};
        float TimeMin = 0, TimeMax = 0, ValueMin = 0, ValueMax = 0;
        float ShownTimeMin = 0, ShownTimeMax = 0, ShownValueMin = 0, ShownValueMax = 0;
        /// Picture x = t ScaleT + OriginX; picture y = v ScaleV + OriginY.
        float ScaleT = 0, OriginX = 0, ScaleV = 0, OriginY = 0;
        /// Time between two plotted points, the last point's time and both bodies' values there.
        float Step = 0, Time = 0, LastValue[2]{};
        /// Per body: the force curve is away from 0 in the jump drawing.
        bool ForceJump[2]{};
        /// The impulse of the contact is shaded on this force graph.
        bool Shaded = false;
        /// The graph's room: the box above (Left..Right, Top..Bottom, where the curves run)
        /// with the column of the values' labels at its left and the row of the times' labels
        /// under it.
        float SlotLeft = 0, SlotBottom = 0;
        /// Each axis's ticks, the step between them and the power of ten their labels are
        /// written in: values in the graph's unit, times in seconds.
        double ValueStep = 0, TimeStep = 0;
        int ValuePower = 0, TimePower = 0;
        std::vector<double> ValueTicks, TimeTicks;
    };

    /// One text written on a graph: its box in twips (grid lines are cleared under it), its
    /// text and colour.
    struct Label {
        QRectF Box;
        QString Text;
        Color Colour = 0;
    };

    CollisionGraphs(CollisionLab& lab, DrawingSurface& canvas) : m_lab(lab), m_canvas(canvas) {}

    /// Chooses the graphs of the display's switches, in the order distance, velocity, force,
    /// and lays them out; the view from above (page 1) has none.
    void SelectGraphs(const CollisionDisplay& display, int16_t page);
    /// Lays out `Count` boxes one above the other.
    void LayoutGraphs(int16_t Count);
    /// A run from 0 to `runEnd` seconds: the graphs laid out afresh, their ranges, their
    /// first points and their frames.
    void StartRun(float runEnd);
    /// One more segment of every graph.
    void ExtendGraphs();
    /// Draws every graph over its whole range again.
    void RedrawGraphs();
    /// Acts on a mouse button (1 left, 2 right) released at picture height Y. Graphs are
    /// enlarged only when `canEnlarge` (a run has ended on the side view).
    Click MouseUp(int Button, float Y, bool canEnlarge);
    /// Back to the graphs of the list.
    void ClearZoom() { m_zoom = Zoom::None; }
    /// A vertical line at T seconds across every graph shown; drawn again at the same T it
    /// goes away (XOR).
    void DrawTimeCursor(float T);
    /// Draws on this picture what `shown` shows on its own: the same graphs, the same one
    /// enlarged or narrowed to the contact, or the list over the whole run when `runFinished`
    /// (nothing before a run, as the window shows it).
    void DrawAsShown(const CollisionGraphs& shown, bool runFinished);

    /// The name and unit of a graph's quantity, as its label shows it.
    static QString QuantityLabel(int16_t Kind);
    /// The labels of a graph: its quantity and the power of ten of its values with the bodies'
    /// colours inside the box, every value tick's in the column at its left, every time tick's
    /// and the time's name in the row under it; none touches another.
    std::vector<Label> GraphLabels(const Graph& g) const;
    /// The text beside a shaded impulse: ∫F dt of body 1 or 2 and its change of momentum.
    QString ImpulseText(int16_t Body) const;

    int16_t GraphCount() const { return m_count; }
    /// Graph 1..GraphCount in list order.
    const Graph& Listed(int g) const { return m_graphs[g - 1]; }
    /// The enlarged graph.
    const Graph& Enlarged() const { return m_enlarged; }
    Zoom ZoomState() const { return m_zoom; }
    /// The graph of the list that is (or was last) enlarged, 1..GraphCount; 0 before any.
    int16_t SelectedGraph() const { return m_selected; }

private:
    void Layout(Graph& g, float top, double height);
    void SetGraphRange(Graph& g, float T0, float T1);
    /// The ranges shown and the mapping of the box as it stands, proportional if asked.
    void MapGraph(Graph& g) const;
    /// Both axes' ticks for the box and mapping as they stand; answers the width the column of
    /// the values' labels needs, in twips.
    float SetTicks(Graph& g) const;
    /// Height of one line of the graphs' labels, and of the row of the times' labels, in twips.
    float LabelLine() const;
    void SetValueRange(Graph& g);
    /// What graph g plots of body 1 or 2 at T seconds: the x component, taken at its points.
    float Value(const Graph& g, int16_t Body, float T) const;
    void DrawGraphFrame(const Graph& g);
    /// Writes the graph's labels, each on a patch cleared of the grid lines.
    void DrawGraphLabels(const Graph& g);
    /// Whether a curve of the graph runs through the label's box or up or down just beside it.
    bool CurveCrosses(const Graph& g, const QRectF& label) const;
    /// Hatches the area under each body's force curve during the contact and writes ∫F dt
    /// beside the change of momentum.
    void ShadeImpulse(Graph& g);
    void StartGraph(Graph& g);
    void ExtendGraph(Graph& g, bool jumps);
    /// Whether the force curve of this graph is drawn with upright rises and falls.
    bool Jumps(const Graph& g, bool listed, int slot) const;
    void DrawEnlargedGraph(float T0, float T1);
    float SnapX(float x) const;
    float SnapY(float y) const;

    CollisionLab& m_lab;
    DrawingSurface& m_canvas;
    CollisionDisplay m_display;
    Graph m_graphs[3];
    Graph m_enlarged;
    int16_t m_count = 0;
    int16_t m_selected = 0;
    Zoom m_zoom = Zoom::None;
    Color m_axisColor = 0, m_gridColor = 0;
    float m_margin = 0;
};
