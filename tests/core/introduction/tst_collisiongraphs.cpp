// The collision laboratory's picture without a window: the bodies' view and the graphs, on an
// off-screen surface the size of the Introduction's picture (301 pixels of 15 twips, black,
// drawn in XOR).
#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionScene.h"
#include "core/surface/GraphTicks.h"

#include "core/surface/ImageSurface.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

using Zoom = CollisionGraphs::Zoom;
using Click = CollisionGraphs::Click;

CollisionSetUp defaults(ForceModel model = LinearModel)
{
    CollisionSetUp s;
    s.Body1 = {10, 10, 0, 0, 100, 0};
    s.Body2 = {15, 10, 100, 0, 50, 0};
    s.Model = model;
    return s;
}

CollisionDisplay allGraphs(bool distance = true, bool velocity = true, bool force = true)
{
    CollisionDisplay d;
    d.Body1Color = RGB(80, 255, 80);
    d.Body2Color = RGB(255, 80, 80);
    d.VelocityColor = RGB(255, 255, 175);
    d.ForceColor = RGB(175, 175, 255);
    d.ShowVelocities = d.ShowForces = true;
    d.GraphDistance = distance;
    d.GraphVelocity = velocity;
    d.GraphForce = force;
    return d;
}

struct Picture {
    ImageSurface canvas{301, 301};
    CollisionLab lab;
    CollisionScene scene{lab, canvas};
    CollisionGraphs graphs{lab, canvas};

    explicit Picture(int16_t page, const CollisionSetUp& setUp = defaults())
    {
        canvas.setBackColor(0);
        canvas.setDrawMode(DrawModeXor);
        canvas.setFillStyle(0);
        canvas.Cls();
        lab.setPage(page);
        lab.setSetUp(setUp);
        int16_t code = -1;
        lab.PredictCollision(code);
        Q_ASSERT(code == 0);
        scene.setPage(page);
        scene.setDisplay(allGraphs());
        scene.ResetGround();
        scene.CalculateViewScale();
    }
    /// A whole run of the graphs, as the window's timer draws it.
    void run()
    {
        graphs.StartRun(2 * lab.ContactTime());
        for (int i = 0; i < CollisionLab::RunSteps; ++i)
            graphs.ExtendGraphs();
    }
    int litPixels(int x, int top, int bottom) const
    {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += (canvas.image().pixel(x, y) & 0xFFFFFF) != 0;
        return n;
    }
};

} // namespace

class tst_CollisionGraphs : public QObject {
    Q_OBJECT
private slots:
    void sideView();
    void viewFromAbove();
    void layout_data();
    void layout();
    void forceSpikeUpright_data();
    void forceSpikeUpright();
    void zoom_data();
    void zoom();
    void labels_data();
    void labels();
    void powerOfTenReadsAtFullSize();
};

void tst_CollisionGraphs::sideView()
{
    Picture p(2);
    // The bodies stand on the ground line, body 1 near the left edge of the picture, a margin
    // from it.
    const float ground = 0.95f * p.canvas.ScaleHeight();
    QCOMPARE(p.scene.GroundTop(), ground);
    for (int b = 1; b <= 2; ++b)
        QCOMPARE(p.scene.ScreenY(b) + p.scene.ScreenRadius(b), ground);
    const float margin = p.scene.ScreenX(1) - p.scene.ScreenRadius(1);
    QVERIFY(margin > 0 && margin < 0.1f * p.canvas.ScaleWidth());
    // Where they end, body 2's right edge stands the same margin from the right edge.
    p.scene.MoveTo(2 * p.lab.ContactTime());
    QCOMPARE(p.scene.CurrentX(2), 324.0f);
    QVERIFY(std::fabs(p.canvas.ScaleWidth() - (p.scene.ScreenX(2) + p.scene.ScreenRadius(2)) - margin) < 1);
    QCOMPARE(p.scene.ScreenY(1) + p.scene.ScreenRadius(1), ground);

    // The ground strip in dark red under the bodies.
    p.scene.RedrawScene();
    const QPointF at = p.canvas.toDevice(p.canvas.ScaleWidth() / 2, (ground + p.canvas.ScaleHeight()) / 2);
    QCOMPARE(QColor(p.canvas.image().pixel(at.toPoint())), QColor(192, 0, 0));
    // Drawing the bodies twice removes them and their arrows.
    const QImage drawn = p.canvas.image();
    p.scene.DrawBodies();
    p.scene.DrawBodies();
    QCOMPARE(p.canvas.image(), drawn);
}

void tst_CollisionGraphs::viewFromAbove()
{
    CollisionSetUp s = defaults();
    s.Body2.Y = 12;
    s.Body1.Uy = 10;
    Picture p(1, s);
    // One scale on both axes, so that a metre is as long across as up; y grows upwards.
    float top = 0, bottom = 0, left = 0, right = 0;
    p.scene.ScreenYOf(100, top);
    p.scene.ScreenYOf(0, bottom);
    p.scene.ScreenXOf(0, left);
    p.scene.ScreenXOf(100, right);
    QVERIFY(top < bottom);
    QVERIFY(std::fabs((bottom - top) - (right - left)) < 0.01f * (right - left));
    for (float t = 0; t <= 2 * p.lab.ContactTime(); t += p.lab.CollisionTimeStep()) {
        p.scene.MoveTo(t);
        for (int16_t b = 1; b <= 2; ++b) {
            float x = 0, y = 0;
            p.scene.ScreenXOf(p.lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Position, b, t), x);
            p.scene.ScreenYOf(p.lab.EvaluateMotion(CollisionLab::AlongY, CollisionLab::Position, b, t), y);
            QCOMPARE(p.scene.ScreenX(b), x);
            QCOMPARE(p.scene.ScreenY(b), y);
            QVERIFY(x >= -1 && x <= p.canvas.ScaleWidth() + 1);
            QVERIFY(y >= -1 && y <= p.canvas.ScaleHeight() + 1);
        }
    }
}

void tst_CollisionGraphs::layout_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("distance");
    QTest::addColumn<bool>("velocity");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("all three") << 2 << true << true << true << QList<int>{1, 2, 3};
    QTest::newRow("velocity and force") << 2 << false << true << true << QList<int>{2, 3};
    QTest::newRow("distance alone") << 2 << true << false << false << QList<int>{1};
    QTest::newRow("none") << 2 << false << false << false << QList<int>{};
    QTest::newRow("the view from above has none") << 1 << true << true << true << QList<int>{};
}

void tst_CollisionGraphs::layout()
{
    QFETCH(int, page);
    QFETCH(bool, distance);
    QFETCH(bool, velocity);
    QFETCH(bool, force);
    QFETCH(QList<int>, kinds);
    Picture p{int16_t(page)};
    p.graphs.SelectGraphs(allGraphs(distance, velocity, force), int16_t(page));
    p.run();
    QCOMPARE(int(p.graphs.GraphCount()), int(kinds.size()));
    const float width = p.canvas.ScaleWidth(), area = 0.75f * p.canvas.ScaleHeight();
    const float margin = 0.02f * width;
    for (int g = 1; g <= kinds.size(); ++g) {
        const CollisionGraphs::Graph& graph = p.graphs.Listed(g);
        QCOMPARE(int(graph.Kind), kinds[g - 1]);
        // Equal rooms one above the other in the upper three quarters, a margin apart; in each
        // the values' labels take a column at the left and the times' a row at the bottom.
        QCOMPARE(graph.SlotLeft, margin);
        QCOMPARE(graph.Right, width - margin);
        QVERIFY(std::fabs(graph.Top - ((g - 1) * area / kinds.size() + margin)) < 0.5f);
        QVERIFY(std::fabs(graph.SlotBottom - g * area / kinds.size()) < 0.5f);
        QVERIFY(graph.Left > graph.SlotLeft && graph.Left < graph.SlotLeft + 0.2f * width);
        QVERIFY(graph.Bottom < graph.SlotBottom);
        QVERIFY(graph.SlotBottom - graph.Bottom < 0.25f * (graph.SlotBottom - graph.Top));
        // The run spans the box and the zero line lies inside it.
        QVERIFY(std::fabs(graph.OriginX - graph.Left) < 0.5f);
        QVERIFY(std::fabs(2 * p.lab.ContactTime() * graph.ScaleT + graph.OriginX - graph.Right) < 0.5f);
        QVERIFY(graph.Top <= graph.OriginY && graph.OriginY <= graph.Bottom);
        QCOMPARE(graph.Time, graph.TimeMax);
    }
}

void tst_CollisionGraphs::forceSpikeUpright_data()
{
    QTest::addColumn<bool>("three");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("upright");
    QTest::newRow("linear model, third graph") << true << 0 << true;
    QTest::newRow("constant force, third graph") << true << 1 << true;
    QTest::newRow("triangular force, third graph") << true << 2 << false;
    // The rule belongs to the third graph: in second place the force is drawn in plain segments.
    QTest::newRow("linear model, second graph") << false << 0 << false;
}

void tst_CollisionGraphs::forceSpikeUpright()
{
    QFETCH(bool, three);
    QFETCH(int, model);
    QFETCH(bool, upright);
    Picture p(2, defaults(ForceModel(model)));
    p.graphs.SelectGraphs(allGraphs(three, true, true), 2);
    p.run();
    const CollisionGraphs::Graph& force = p.graphs.Listed(p.graphs.GraphCount());
    QCOMPARE(force.Kind, int16_t(CollisionLab::Force));
    // The column of the sample before the force first differs from 0.
    const float tc = p.lab.ContactTime(), dt = force.Step;
    float t = 0;
    while (p.lab.EvaluateMotion(CollisionLab::AlongX, CollisionLab::Force, 1, t + dt) == 0 && t < 2 * tc)
        t += dt;
    const int x = int(std::floor(p.canvas.toDevice(t * force.ScaleT + force.OriginX, 0).x()));
    const int top = int(p.canvas.toDevice(0, force.Top).y()), bottom = int(p.canvas.toDevice(0, force.Bottom).y());
    const int lit = p.litPixels(x, top, bottom);
    // Body 1 is pushed back: its force runs from the zero line to the bottom of the box; a
    // slanted segment spreads over the columns it crosses.
    const int below = int(p.canvas.toDevice(0, force.Bottom).y() - p.canvas.toDevice(0, force.OriginY).y());
    if (upright)
        QVERIFY2(lit >= below * 8 / 10, qPrintable(QString("%1 of %2").arg(lit).arg(below)));
    else
        QVERIFY2(lit < below * 7 / 10, qPrintable(QString("%1 of %2").arg(lit).arg(below)));
}

void tst_CollisionGraphs::zoom_data()
{
    QTest::addColumn<bool>("canEnlarge");
    QTest::addColumn<int>("graphs");
    QTest::addColumn<QList<int>>("clicks");  // button * 10 + graph clicked (0: above every graph)
    QTest::addColumn<QList<int>>("zooms");   // the zoom after each click
    QTest::addColumn<QList<int>>("results"); // what each click asked of the window
    const int none = int(Zoom::None), one = int(Zoom::OneGraph), contact = int(Zoom::Contact);
    const int ignored = int(Click::Ignored), drawn = int(Click::Drawn), repaint = int(Click::RepaintPicture);
    QTest::newRow("left on graph 2, left back")
        << true << 3 << QList<int>{12, 12} << QList<int>{one, none} << QList<int>{drawn, repaint};
    QTest::newRow("right does nothing on the normal picture")
        << true << 3 << QList<int>{23} << QList<int>{none} << QList<int>{ignored};
    QTest::newRow("contact and back")
        << true << 3 << QList<int>{13, 23, 20, 11} << QList<int>{one, contact, one, none}
        << QList<int>{drawn, drawn, drawn, repaint};
    QTest::newRow("left from the contact view")
        << true << 3 << QList<int>{11, 21, 11} << QList<int>{one, contact, none} << QList<int>{drawn, drawn, repaint};
    QTest::newRow("before any run") << false << 3 << QList<int>{12} << QList<int>{none} << QList<int>{ignored};
    QTest::newRow("one graph only") << true << 1 << QList<int>{11} << QList<int>{none} << QList<int>{ignored};
    QTest::newRow("below every graph") << true << 2 << QList<int>{10} << QList<int>{none} << QList<int>{ignored};
}

void tst_CollisionGraphs::zoom()
{
    QFETCH(bool, canEnlarge);
    QFETCH(int, graphs);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, zooms);
    QFETCH(QList<int>, results);
    Picture p(2);
    p.graphs.SelectGraphs(allGraphs(graphs >= 3, true, graphs >= 2), 2);
    p.run();
    int selected = 0;
    for (int i = 0; i < clicks.size(); ++i) {
        const int button = clicks[i] / 10, graph = clicks[i] % 10;
        // A graph's middle, or below the graph area.
        const float y = graph ? (p.graphs.Listed(graph).Top + p.graphs.Listed(graph).Bottom) / 2
                              : 0.9f * p.canvas.ScaleHeight();
        const QImage before = p.canvas.image();
        QCOMPARE(int(p.graphs.MouseUp(button, y, canEnlarge)), results[i]);
        QCOMPARE(int(p.graphs.ZoomState()), zooms[i]);
        if (results[i] == int(Click::Ignored))
            QCOMPARE(p.canvas.image(), before);
        if (zooms[i] == int(Zoom::OneGraph) && !selected)
            selected = graph;
        if (zooms[i] != int(Zoom::None)) {
            // The enlarged graph fills the graph area with the chosen graph.
            QCOMPARE(int(p.graphs.SelectedGraph()), selected);
            QCOMPARE(p.graphs.Enlarged().Kind, p.graphs.Listed(selected).Kind);
            QCOMPARE(p.graphs.Enlarged().Top, p.graphs.Listed(1).Top);
            QVERIFY(std::fabs(p.graphs.Enlarged().SlotBottom - 0.75f * p.canvas.ScaleHeight()) < 0.5f);
            const float span = p.graphs.Enlarged().TimeMax - p.graphs.Enlarged().TimeMin;
            const float dt = p.lab.CollisionTimeStep();
            // The contact view shows 24 steps around the contact, the whole run 100.
            QVERIFY(std::fabs(span - (zooms[i] == int(Zoom::Contact) ? 24 : 100) * dt) < 1e-4f);
        }
    }
}

void tst_CollisionGraphs::labels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("clicks"); // button * 10 + graph, as in zoom
    for (int model = 0; model <= 2; ++model) {
        const QByteArray name = QByteArray::number(model);
        QTest::newRow("list, model " + name) << model << QList<int>{};
        QTest::newRow("enlarged velocity, model " + name) << model << QList<int>{12};
        QTest::newRow("enlarged force, model " + name) << model << QList<int>{13};
        QTest::newRow("force at the contact, model " + name) << model << QList<int>{13, 23};
        QTest::newRow("distance at the contact, model " + name) << model << QList<int>{11, 21};
    }
}

void tst_CollisionGraphs::labels()
{
    QFETCH(int, model);
    QFETCH(QList<int>, clicks);
    Picture p(2, defaults(ForceModel(model)));
    p.graphs.SelectGraphs(allGraphs(), 2);
    p.run();
    for (int click : clicks)
        p.graphs.MouseUp(click / 10, (p.graphs.Listed(click % 10).Top + p.graphs.Listed(click % 10).Bottom) / 2, true);
    QList<const CollisionGraphs::Graph*> shown;
    if (clicks.isEmpty())
        for (int g = 1; g <= p.graphs.GraphCount(); ++g)
            shown << &p.graphs.Listed(g);
    else
        shown << &p.graphs.Enlarged();
    const QRectF picture(p.canvas.ScaleLeft(), p.canvas.ScaleTop(), p.canvas.ScaleWidth(), p.canvas.ScaleHeight());
    const QRgb gridPixel = qRgb(120, 120, 120);
    const float margin = 0.02f * p.canvas.ScaleWidth();
    auto round = [](double step) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
    };
    for (const CollisionGraphs::Graph* g : shown) {
        const std::vector<CollisionGraphs::Label> labels = p.graphs.GraphLabels(*g);
        const QRectF box(QPointF(g->Left, g->Top), QPointF(g->Right, g->Bottom));
        // The graph's room, and the margin above it that the highest value may reach into.
        const QRectF room(QPointF(g->SlotLeft, g->Top - margin), QPointF(g->Right, g->SlotBottom));
        const QString unit = CollisionGraphs::QuantityLabel(g->Kind).section(QLatin1Char(' '), -1).mid(1);
        QVERIFY2(round(g->ValueStep) && round(g->TimeStep), qPrintable(QString("%1 %2").arg(g->ValueStep).arg(g->TimeStep)));
        int quantities = 0, values = 0, times = 0, names = 0;
        bool largeValues = false;
        for (size_t i = 0; i < labels.size(); ++i) {
            const CollisionGraphs::Label& l = labels[i];
            QVERIFY2(!l.Text.contains(QRegularExpression("\\de[+-]?\\d")), qPrintable(l.Text));
            QVERIFY2(picture.contains(l.Box) && room.contains(l.Box), qPrintable(l.Text));
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(!labels[j].Box.adjusted(-15, -15, 15, 15).intersects(l.Box),
                         qPrintable(labels[j].Text + " / " + l.Text));
            bool number = false;
            const double v = l.Text.toDouble(&number);
            if (number) {
                // Four digits at most before the point; larger values get a power of ten.
                QVERIFY2(std::fabs(v) < 1e4, qPrintable(l.Text));
                // The values in the column left of the box, the times in the row under it,
                // where no curve runs.
                if (l.Box.right() <= g->Left)
                    ++values;
                else if (l.Box.top() >= g->Bottom)
                    ++times;
                else
                    QFAIL(qPrintable("a number inside the box: " + l.Text));
            }
            if (l.Text.startsWith(QStringLiteral("t (")) && l.Box.top() >= g->Bottom)
                ++names;
            if (l.Text.startsWith(CollisionGraphs::QuantityLabel(g->Kind).left(2)) && l.Text.endsWith(unit)) {
                ++quantities;
                largeValues = l.Text.contains(QStringLiteral("10"));
            }
            // A text inside the box stands on the background: no grid pixel is left under it.
            if (!box.contains(l.Box))
                continue;
            const QRect device = QRectF(p.canvas.toDevice(float(l.Box.left()), float(l.Box.top())),
                                        p.canvas.toDevice(float(l.Box.right()), float(l.Box.bottom())))
                                     .toAlignedRect()
                                     .adjusted(1, 1, -1, -1);
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    QVERIFY2(p.canvas.image().pixel(x, y) != gridPixel,
                             qPrintable(QString("%1 at %2,%3").arg(l.Text).arg(x).arg(y)));
        }
        QCOMPARE(quantities, 1);
        QCOMPARE(names, 1);
        // Every tick labelled, a few of each.
        QCOMPARE(values, int(g->ValueTicks.size()));
        QCOMPARE(times, int(g->TimeTicks.size()));
        QVERIFY2(values >= 2 && times >= 3, qPrintable(QString("%1 values, %2 times").arg(values).arg(times)));
        // The forces of the linear model reach hundreds of millions of newtons.
        if (g->Kind == CollisionLab::Force && model == 0 && clicks.size() < 2)
            QVERIFY(largeValues);
    }
    // Drawn twice, the whole picture with its labels goes away.
    if (clicks.isEmpty()) {
        p.graphs.RedrawGraphs();
        QImage blank(p.canvas.image().size(), p.canvas.image().format());
        blank.fill(Qt::black);
        QCOMPARE(p.canvas.image(), blank);
    }
}

// A power of ten's digits are written as plain digits of the labels' own size, raised above the
// others: the small raised glyphs of the font cannot be read on a projector or a screen alike.
void tst_CollisionGraphs::powerOfTenReadsAtFullSize()
{
    struct Printed {
        QString Text;
        float X, Y, Size;
    };
    class PrintsSurface : public ImageSurface {
    public:
        PrintsSurface() : ImageSurface(301, 301) {}
        void Print(float x, float y, const QString& text) override
        {
            printed.push_back({text, x, y, FontSize()});
            ImageSurface::Print(x, y, text);
        }
        std::vector<Printed> printed;
    };
    PrintsSurface canvas;
    canvas.setBackColor(0);
    canvas.setDrawMode(DrawModeXor);
    canvas.Cls();
    CollisionLab lab;
    lab.setPage(2);
    lab.setSetUp(defaults(LinearModel));
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(0));
    CollisionGraphs graphs(lab, canvas);
    graphs.SelectGraphs(allGraphs(), 2);
    graphs.StartRun(2 * lab.ContactTime());
    const std::vector<Printed>& p = canvas.printed;
    for (const Printed& piece : p)
        for (const QChar c : piece.Text)
            QVERIFY2(!GraphTicks::IsRaised(c), qPrintable(piece.Text));
    // The force's label: "F (10", the power raised, " N)".
    const auto f = std::find_if(p.begin(), p.end(), [](const Printed& x) { return x.Text == QLatin1String("F (10"); });
    QVERIFY(f != p.end() && f + 2 < p.end());
    const Printed &ten = *f, &power = *(f + 1), &rest = *(f + 2);
    QCOMPARE(power.Text, QString::number(graphs.Listed(3).ValuePower));
    QCOMPARE(rest.Text, QStringLiteral(" N)"));
    QCOMPARE(power.Size, ten.Size);
    QCOMPARE(rest.Size, ten.Size);
    QVERIFY(power.Y < ten.Y && ten.Y - power.Y < canvas.TextHeight("0"));
    QCOMPARE(rest.Y, ten.Y);
    QVERIFY(power.X > ten.X && rest.X > power.X);
}

QTEST_MAIN(tst_CollisionGraphs)
#include "tst_collisiongraphs.moc"
