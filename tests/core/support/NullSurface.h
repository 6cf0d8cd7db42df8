#pragma once
#include "core/surface/DrawingSurface.h"

#include <QImage>
#include <QString>

/// A surface of a given scale on which figures cost nothing, for the tests of what draws
/// (molecules, the demonstration, the graphs' texts) where the pixels do not matter. It
/// remembers the pen state like a real surface and counts figures. A gas that only steps needs
/// no surface: it flies in a GasBox.
class NullSurface : public DrawingSurface {
public:
    NullSurface(float width, float height) : m_width(width), m_height(height) {}

    float ScaleLeft() const override { return 0; }
    float ScaleTop() const override { return 0; }
    float ScaleWidth() const override { return m_width; }
    float ScaleHeight() const override { return m_height; }
    Color BackColor() const override { return m_back; }
    void setBackColor(Color c) override { m_back = c; }
    Color ForeColor() const override { return m_fore; }
    void setForeColor(Color c) override { m_fore = c; }
    int16_t DrawMode() const override { return m_mode; }
    void setDrawMode(int16_t mode) override { m_mode = mode; }
    int16_t DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int16_t width) override { m_drawWidth = width; }
    int16_t FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int16_t style) override { m_fillStyle = style; }
    Color FillColor() const override { return m_fill; }
    void setFillColor(Color c) override { m_fill = c; }
    float CurrentX() const override { return m_x; }
    float CurrentY() const override { return m_y; }
    void Cls() override { ++figures; }
    void Line(float, float, float x2, float y2, std::optional<Color>, LineBox) override
    {
        m_x = x2;
        m_y = y2;
        ++figures;
    }
    void Circle(float x, float y, float, std::optional<Color>) override
    {
        m_x = x;
        m_y = y;
        ++figures;
    }
    void PSet(float x, float y, Color) override
    {
        m_x = x;
        m_y = y;
        ++figures;
    }
    void setPicture(const QImage&) override {}
    void setPolyFillMode(int) override {}
    void Polygon(const QPoint*, int) override { ++figures; }
    void Print(float x, float, const QString& text) override
    {
        m_x = x + TextWidth(text);
        ++figures;
    }
    // Letters of a plain 8-point font, about 100 twips wide and 200 high.
    float TextWidth(const QString& text) const override { return 100.0f * float(text.size()); }
    float TextHeight(const QString&) const override { return 200.0f; }
    float FontSize() const override { return m_fontSize; }
    void setFontSize(float points) override { m_fontSize = points; }

    long figures = 0;

private:
    float m_width, m_height;
    Color m_back = RGB(255, 255, 255), m_fore = 0, m_fill = 0;
    int16_t m_mode = DrawModeXor, m_drawWidth = 1, m_fillStyle = 1;
    float m_x = 0, m_y = 0;
    float m_fontSize = 8.25f;
};
