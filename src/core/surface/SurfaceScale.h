#pragma once

/// The box a picture's coordinates span: its interior's left, top, width and height, in its
/// scale units. A drawing surface has one; so has a box that nothing is drawn in.
class SurfaceScale {
public:
    virtual float ScaleLeft() const = 0;
    virtual float ScaleTop() const = 0;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

protected:
    ~SurfaceScale() = default;
};
