#pragma once
#include "core/introduction/CollisionGraph.h"
#include "core/introduction/GraphPen.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class CollisionLab;

/// The ticks and the labels of the laboratory's graphs: where each axis's ticks stand and what
/// they read, and every label of a graph placed where it touches no other and, if it can, no
/// curve. Boxes are in twips of the picture.
class GraphLabels {
    // The graphs' words keep the context they are translated in.
    Q_DECLARE_TR_FUNCTIONS(CollisionGraphs)
public:
    GraphLabels(CollisionLab& lab, DrawingSurface& canvas) : m_lab(lab), m_canvas(canvas), m_pen(canvas) {}

    /// The name and unit of a graph's quantity, as its label shows it.
    static QString QuantityLabel(int16_t Kind);
    /// Height of one line of the graphs' labels, and of the row of the times' labels.
    float LabelLine() const;
    /// Both axes' ticks for the box and mapping as they stand; answers the width the column of
    /// the values' labels needs.
    float SetTicks(CollisionGraph& g) const;
    /// The labels of a graph: its quantity and the power of ten of its values with the bodies'
    /// colours inside the box (`margin` above it is its room), every value tick's in the column
    /// at its left, every time tick's and the time's name in the row under it; none touches
    /// another.
    std::vector<GraphLabel> Labels(const CollisionGraph& g, float margin) const;
    /// Writes the graph's labels, each on a patch cleared of the grid lines (`gridColor`).
    void Draw(const CollisionGraph& g, float margin, Color gridColor) const;

private:
    /// Whether a curve of the graph runs through the label's box or up or down just beside it.
    bool CurveCrosses(const CollisionGraph& g, const QRectF& label) const;
    /// What graph g plots of body 1 or 2 at T seconds.
    float Value(const CollisionGraph& g, int16_t Body, float T) const;

    CollisionLab& m_lab;
    DrawingSurface& m_canvas;
    GraphPen m_pen;
};
