// One snapshot of a 5 x 5 gas sample as the microscopic view runs it, drawn on an off-screen
// picture or on a surface whose figures cost nothing; and one tick's three samples.
#include "model/Gas.h"
#include "model/SharedRandom.h"
#include "surface/ImageSurface.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <memory>

namespace {

// Keeps the pen state like a real surface and draws nothing.
class NullSurface : public DrawingSurface {
public:
    NullSurface(float w, float h) : m_w(w), m_h(h) {}
    float ScaleLeft() const override { return 0; }
    float ScaleTop() const override { return 0; }
    float ScaleWidth() const override { return m_w; }
    float ScaleHeight() const override { return m_h; }
    Color BackColor() const override { return RGB(255, 255, 255); }
    void setBackColor(Color) override {}
    Color ForeColor() const override { return m_fore; }
    void setForeColor(Color c) override { m_fore = c; }
    int16_t DrawMode() const override { return m_mode; }
    void setDrawMode(int16_t m) override { m_mode = m; }
    int16_t DrawWidth() const override { return 1; }
    void setDrawWidth(int16_t) override {}
    int16_t FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int16_t s) override { m_fillStyle = s; }
    Color FillColor() const override { return m_fill; }
    void setFillColor(Color c) override { m_fill = c; }
    float CurrentX() const override { return 0; }
    float CurrentY() const override { return 0; }
    void Cls() override {}
    void Line(float, float, float, float, std::optional<Color>, LineBox) override {}
    void Circle(float, float, float, std::optional<Color>) override {}
    void PSet(float, float, Color) override {}
    void setPicture(const QImage&) override {}
    void setPolyFillMode(int) override {}
    void Polygon(const QPoint*, int) override {}
    void Print(float, float, const QString&) override {}
    float TextWidth(const QString&) const override { return 0; }
    float TextHeight(const QString&) const override { return 0; }
    float FontSize() const override { return 8.25f; }
    void setFontSize(float) override {}

private:
    float m_w, m_h;
    Color m_fore = 0, m_fill = 0;
    int16_t m_mode = DrawModeXor, m_fillStyle = 1;
};

// A picture box of the microscopic view is about 200 x 200 pixels, in twips.
std::unique_ptr<DrawingSurface> makeCanvas(bool drawing)
{
    if (!drawing)
        return std::make_unique<NullSurface>(3000.0f, 3000.0f);
    auto s = std::make_unique<ImageSurface>(200, 200, ImageSurface::ScaleMode::Twips);
    s->setDrawMode(DrawModeXor);
    return s;
}

void configure(Gas& g, DrawingSurface* canvas, int wall, bool filled)
{
    g.setCanvas(canvas);
    g.setWall(int16_t(wall));
    const float W = canvas->ScaleWidth(), H = canvas->ScaleHeight();
    g.setWallCoord(wall == 0 ? W / 3 : wall == 1 ? 2 * W / 3 : H / 3);
    g.setSolidLiquidTemperature(100);
    g.setLiquidGasTemperature(200);
    g.setEquilibriumTemperature(165);
    g.setMoleculesMass(10);
    g.setRadius(70);
    g.setTemperature(293);
    g.setTimeStep(0.1f);
    g.setColumnsOfMolecules(5);
    g.setRowsOfMolecules(5);
    g.InitialiseParticles();
    g.setFilledMolecules(filled);
    g.DrawGas();
}

// Arguments: drawing (0/1), filled molecules (0/1).
void BM_Snapshot5x5(benchmark::State& state)
{
    SharedRandom::seed(1);
    auto canvas = makeCanvas(state.range(0) != 0);
    Gas g;
    configure(g, canvas.get(), 0, state.range(1) != 0);
    float l = 0, r = 0, u = 0, d = 0;
    for (auto _ : state)
        g.ShowNextSnapshot(l, r, u, d);
    benchmark::DoNotOptimize(l);
}
BENCHMARK(BM_Snapshot5x5)->ArgNames({"drawing", "filled"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

// One timer tick's model work: the left, right and top samples, one snapshot each.
void BM_Tick5x5(benchmark::State& state)
{
    SharedRandom::seed(2);
    std::unique_ptr<DrawingSurface> canvas[3];
    Gas samples[3];
    for (int i = 0; i < 3; ++i) {
        canvas[i] = makeCanvas(state.range(0) != 0);
        configure(samples[i], canvas[i].get(), i, state.range(1) != 0);
    }
    for (auto _ : state) {
        float fl = 0, fr = 0, ft = 0, fb = 0, s1 = 0, s2 = 0, s3 = 0;
        samples[0].ShowNextSnapshot(fl, s1, s2, s3);
        samples[1].ShowNextSnapshot(s1, fr, s2, s3);
        samples[2].ShowNextSnapshot(s1, s2, ft, s3);
        benchmark::DoNotOptimize(fl + fr + ft + fb);
    }
}
BENCHMARK(BM_Tick5x5)->ArgNames({"drawing", "filled"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

} // namespace

BENCHMARK_MAIN();
