#pragma once
#include "core/introduction/CollisionGraph.h"
#include "core/introduction/GraphLabels.h"
#include "core/introduction/GraphPen.h"

#include <QCoreApplication>
#include <QString>

class CollisionLab;

/// The impulse of the contact on the force graph: the area under each body's force curve
/// hatched during the contact, and ∫F dt written beside the body's change of momentum.
class ImpulseShading {
    // The graphs' words keep the context they are translated in.
    Q_DECLARE_TR_FUNCTIONS(CollisionGraphs)
public:
    ImpulseShading(CollisionLab& lab, DrawingSurface& canvas, const GraphLabels& labels)
        : m_lab(lab), m_canvas(canvas), m_labels(labels), m_pen(canvas)
    {}

    /// Shades the impulse on force graph `g`, whose labels the hatches keep clear of; writes the
    /// texts `margin` below its box. Marks the graph shaded.
    void Shade(CollisionGraph& g, float margin) const;
    /// The text beside a shaded impulse: ∫F dt of body 1 or 2 and its change of momentum.
    QString Text(int16_t Body) const;

private:
    CollisionLab& m_lab;
    DrawingSurface& m_canvas;
    const GraphLabels& m_labels;
    GraphPen m_pen;
};
