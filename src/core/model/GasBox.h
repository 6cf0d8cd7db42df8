#pragma once
#include "core/surface/SurfaceScale.h"

/// The box of a gas sample that is not drawn (a measurement, a test, a benchmark): its
/// molecules fly in it as they would on a surface of the same scale, in canvas units.
class GasBox final : public SurfaceScale {
public:
    GasBox(float width, float height, float left = 0, float top = 0)
        : m_left(left), m_top(top), m_width(width), m_height(height)
    {}
    float ScaleLeft() const override { return m_left; }
    float ScaleTop() const override { return m_top; }
    float ScaleWidth() const override { return m_width; }
    float ScaleHeight() const override { return m_height; }

private:
    float m_left, m_top, m_width, m_height;
};
