#pragma once
#include "core/introduction/CollisionDisplay.h"
#include "core/introduction/CollisionGraph.h"
#include "core/introduction/GraphLabels.h"
#include "core/introduction/GraphPen.h"
#include "core/introduction/ImpulseShading.h"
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

    using Graph = CollisionGraph;
    using Label = GraphLabel;

    CollisionGraphs(CollisionLab& lab, DrawingSurface& canvas)
        : m_lab(lab), m_canvas(canvas), m_pen(canvas), m_labels(lab, canvas), m_impulse(lab, canvas, m_labels)
    {}
    CollisionGraphs(const CollisionGraphs&) = delete;
    CollisionGraphs& operator=(const CollisionGraphs&) = delete;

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
    static QString QuantityLabel(int16_t Kind) { return GraphLabels::QuantityLabel(Kind); }
    /// The labels of a graph: its quantity and the power of ten of its values with the bodies'
    /// colours inside the box, every value tick's in the column at its left, every time tick's
    /// and the time's name in the row under it; none touches another.
    std::vector<Label> GraphLabels(const Graph& g) const { return m_labels.Labels(g, m_margin); }
    /// The text beside a shaded impulse: ∫F dt of body 1 or 2 and its change of momentum.
    QString ImpulseText(int16_t Body) const { return m_impulse.Text(Body); }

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
    void SetValueRange(Graph& g);
    /// What graph g plots of body 1 or 2 at T seconds: the x component, taken at its points.
    float Value(const Graph& g, int16_t Body, float T) const;
    void DrawGraphFrame(const Graph& g);
    void StartGraph(Graph& g);
    void ExtendGraph(Graph& g, bool jumps);
    /// Whether the force curve of this graph is drawn with upright rises and falls.
    bool Jumps(const Graph& g, bool listed, int slot) const;
    void DrawEnlargedGraph(float T0, float T1);

    CollisionLab& m_lab;
    DrawingSurface& m_canvas;
    GraphPen m_pen;
    ::GraphLabels m_labels;
    ImpulseShading m_impulse;
    CollisionDisplay m_display;
    Graph m_graphs[3];
    Graph m_enlarged;
    int16_t m_count = 0;
    int16_t m_selected = 0;
    Zoom m_zoom = Zoom::None;
    Color m_axisColor = 0, m_gridColor = 0;
    float m_margin = 0;
};
