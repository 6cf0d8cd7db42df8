// What the collision laboratory conserves and loses for every coefficient of restitution, the
// table and the record a pupil takes out of a run, and saving them whole or not at all.
#include "core/introduction/CollisionExport.h"
#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRecord.h"
#include "core/introduction/CollisionResults.h"
#include "core/shell/SafeFile.h"
#include "core/support/NullSurface.h"
#include "core/model/SharedRandom.h"

#include <QtTest>
#include <cmath>
#include <unistd.h>

namespace {

using A = CollisionLab;

float Between(float low, float high) { return low + (high - low) * SharedRandom::next(); }

// A seeded set-up that collides on `page`: random masses, radii, positions and velocities in
// the ranges of the options dialog, drawn again until the bodies meet.
CollisionSetUp RandomSetUp(int16_t page, ForceModel model, float e, CollisionLab& lab)
{
    for (;;) {
        CollisionSetUp s;
        s.Model = model;
        s.Restitution = e;
        for (int b = 1; b <= 2; ++b) {
            CollisionBody& body = s.Body(b);
            body.Mass = int16_t(1 + std::floor(Between(0, 999)));
            body.Radius = Between(1, 100);
            body.X = Between(-999, 999);
            body.Ux = Between(-100, 100);
            body.Y = page == 1 ? Between(-999, 999) : 0.0f;
            body.Uy = page == 1 ? Between(-100, 100) : 0.0f;
        }
        lab.setPage(page);
        lab.setSetUp(s);
        int16_t code = -1;
        lab.PredictCollision(code);
        if (code == A::Collides)
            return s;
    }
}

// The tick times of a run, summed as the window sums them.
QList<float> Ticks(const CollisionLab& lab)
{
    QList<float> t{0};
    float now = 0;
    for (int k = 0; k < A::RunSteps; ++k)
        t << (now += lab.CollisionTimeStep());
    return t;
}

struct Worst {
    double momentum = 0, momentumInContact = 0, energy = 0, normal = 0, impulse = 0, centre = 0, restitution = 0;
};

} // namespace

class tst_CollisionConservation : public QObject {
    Q_OBJECT
private slots:
    void randomSetUps_data();
    void randomSetUps();
    void defaultRun_data();
    void defaultRun();
    void impulseBesideMomentum_data();
    void impulseBesideMomentum();
    void kinds_data();
    void kinds();
    void recordReadBack_data();
    void recordReadBack();
    void failingSave_data();
    void failingSave();
};

void tst_CollisionConservation::randomSetUps_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("e");
    for (int page : {1, 2})
        for (int model : {0, 1, 2})
            for (float e : {1.0f, 0.5f, 0.0f})
                QTest::newRow(qPrintable(QString("page %1, model %2, e %3").arg(page).arg(model).arg(e)))
                    << page << model << e;
}

// Over many seeded set-ups: momentum kept, kinetic energy lost by ½ μ (1 − e²) vn², plastic
// bodies moving on together, the impulse of the force curve equal to each body's change of
// momentum, and the centre of mass moving uniformly through the contact.
void tst_CollisionConservation::randomSetUps()
{
    QFETCH(int, page);
    QFETCH(int, model);
    QFETCH(float, e);
    SharedRandom::seed(uint64_t(7000 + 100 * page + 10 * model) + uint64_t(e * 2));
    Worst worst;
    const int setUps = 200;
    for (int n = 0; n < setUps; ++n) {
        CollisionLab lab;
        const CollisionSetUp s = RandomSetUp(int16_t(page), ForceModel(model), e, lab);
        const QString where = QString("set-up %1").arg(n);
        const double m[2] = {double(s.Body1.Mass), double(s.Body2.Mass)};
        const double ux[2] = {s.Body1.Ux, s.Body2.Ux}, uy[2] = {s.Body1.Uy, s.Body2.Uy};
        const float tc = lab.ContactTime(), end = 2 * tc;

        // The line of centres where the bodies touch (its angle is checked against the
        // centres elsewhere; rebuilt from float positions here it would carry their rounding).
        const double cx = std::cos(double(lab.LineAngle())), cy = std::sin(double(lab.LineAngle()));
        const double closing = (ux[0] - ux[1]) * cx + (uy[0] - uy[1]) * cy;
        const double mu = m[0] * m[1] / (m[0] + m[1]);

        const double scaleP = m[0] * std::hypot(ux[0], uy[0]) + m[1] * std::hypot(ux[1], uy[1]);
        const double p0x = m[0] * ux[0] + m[1] * ux[1], p0y = m[0] * uy[0] + m[1] * uy[1];
        const double e0 = 0.5 * m[0] * (ux[0] * ux[0] + uy[0] * uy[0]) + 0.5 * m[1] * (ux[1] * ux[1] + uy[1] * uy[1]);
        const double cm0x = (m[0] * s.Body1.X + m[1] * s.Body2.X) / (m[0] + m[1]);
        const double cm0y = page == 1 ? (m[0] * s.Body1.Y + m[1] * s.Body2.Y) / (m[0] + m[1]) : 0.0;
        const double span = std::fabs(cm0x) + std::fabs(cm0y) + 2 * double(tc) * lab.MaxVelocity() + 200;

        for (float t : Ticks(lab)) {
            const double dpx = std::fabs(lab.TotalMomentum(A::AlongX, t) - p0x);
            const double dpy = page == 1 ? std::fabs(lab.TotalMomentum(A::AlongY, t) - p0y) : 0.0;
            const bool inContact = t >= tc && t <= lab.ContactEnd();
            double& w = inContact ? worst.momentumInContact : worst.momentum;
            w = std::max(w, std::max(dpx, dpy) / scaleP);
            const double dcx = std::fabs(lab.CentreOfMass(A::AlongX, t) - (cm0x + p0x / (m[0] + m[1]) * t));
            const double dcy = page == 1 ? std::fabs(lab.CentreOfMass(A::AlongY, t) - (cm0y + p0y / (m[0] + m[1]) * t)) : 0.0;
            worst.centre = std::max(worst.centre, std::max(dcx, dcy) / span);
        }

        double e1 = 0, vn[2];
        for (int16_t b = 1; b <= 2; ++b) {
            const int i = b - 1;
            const double vx = lab.EvaluateMotion(A::AlongX, A::Velocity, b, end);
            const double vy = page == 1 ? lab.EvaluateMotion(A::AlongY, A::Velocity, b, end) : 0.0;
            e1 += 0.5 * m[i] * (vx * vx + vy * vy);
            vn[i] = vx * cx + vy * cy;
            // The tangent component stays.
            QVERIFY2(std::fabs((vx - ux[i]) * -cy + (vy - uy[i]) * cx) <= 1e-5 * scaleP / m[i], qPrintable(where));
            const double dpx = m[i] * (vx - ux[i]), dpy = m[i] * (vy - uy[i]);
            const double dp = std::hypot(dpx, dpy);
            const double jx = lab.Impulse(A::AlongX, b), jy = lab.Impulse(A::AlongY, b);
            worst.impulse = std::max(worst.impulse, std::hypot(jx - dpx, jy - dpy) / dp);
        }
        const double lost = e0 - e1;
        const double expected = 0.5 * mu * (1 - double(e) * e) * closing * closing;
        worst.energy = std::max(worst.energy, std::fabs(lost - expected) / e0);
        QVERIFY2(std::fabs(double(lab.ExpectedEnergyLoss()) - expected) <= 1e-5 * e0, qPrintable(where));
        const double speeds = std::max({std::hypot(ux[0], uy[0]), std::hypot(ux[1], uy[1]), std::fabs(closing)});
        worst.normal = std::max(worst.normal, std::fabs((vn[1] - vn[0]) - e * closing) / speeds);
        worst.restitution = std::max(worst.restitution, std::fabs(double(lab.MeasuredRestitution()) - e));

        const CollisionResults r = CollisionResults::At(lab, end);
        QVERIFY(r.IsAfter());
        QVERIFY2(std::fabs(r.MomentumChangeX()) <= 1e-5 * scaleP && std::fabs(r.MomentumChangeY()) <= 1e-5 * scaleP,
                 qPrintable(where));
        QVERIFY2(std::fabs(r.EnergyChange() + expected) <= 1e-5 * e0, qPrintable(where));
        QVERIFY2(std::fabs(r.MeasuredRestitution() - e) <= 1e-4, qPrintable(where));
    }
    qInfo("%d set-ups, worst relative: momentum %.2g (%.2g inside the contact), energy loss %.2g, "
          "normal separation %.2g, impulse %.2g, centre of mass %.2g; worst |e measured - e| %.2g",
          setUps, worst.momentum, worst.momentumInContact, worst.energy, worst.normal, worst.impulse, worst.centre,
          worst.restitution);
    QVERIFY(worst.momentum <= 1e-5);
    // Inside the contact the velocities come from float polynomials in the run's time, whose
    // terms nearly cancel when the contact comes late; the elastic ones are kept bit for bit.
    QVERIFY(worst.momentumInContact <= 5e-5);
    QVERIFY(worst.energy <= 1e-5);
    // For e = 0 this says the normal components are equal after the contact (relative to the
    // speeds).
    QVERIFY(worst.normal <= 1e-5);
    QVERIFY(worst.impulse <= 1e-4);
    QVERIFY(worst.centre <= 1e-5);
}

void tst_CollisionConservation::defaultRun_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("e");
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("force");
    QTest::addColumn<double>("energyAfter");
    // Masses 10 and 15 at 100 and 50 m/s: 1750 kg·m/s, 68750 J, closing at 50 m/s, μ = 6 kg;
    // a contact phase of 12 × 0.032 s.
    QTest::newRow("elastic, constant force") << 1 << 1.0f << 40.0f << 90.0f << -1562.5f << 68750.0;
    QTest::newRow("elastic, triangular force") << 2 << 1.0f << 40.0f << 90.0f << -3125.0f << 68750.0;
    QTest::newRow("e 0.5, linear model") << 0 << 0.5f << 55.0f << 80.0f << 0.0f << 63125.0;
    QTest::newRow("e 0.5, constant force") << 1 << 0.5f << 55.0f << 80.0f << -1171.875f << 63125.0;
    QTest::newRow("e 0.5, triangular force") << 2 << 0.5f << 55.0f << 80.0f << -2343.75f << 63125.0;
    QTest::newRow("plastic, linear model") << 0 << 0.0f << 70.0f << 70.0f << 0.0f << 61250.0;
    QTest::newRow("plastic, constant force") << 1 << 0.0f << 70.0f << 70.0f << -781.25f << 61250.0;
    QTest::newRow("plastic, triangular force") << 2 << 0.0f << 70.0f << 70.0f << -1562.5f << 61250.0;
}

void tst_CollisionConservation::defaultRun()
{
    QFETCH(int, model);
    QFETCH(float, e);
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, force);
    QFETCH(double, energyAfter);
    CollisionLab lab;
    lab.setPage(2);
    CollisionSetUp s = CollisionSetUp::Ready(Central);
    s.Model = ForceModel(model);
    s.Restitution = e;
    lab.setSetUp(s);
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(A::Collides));
    QCOMPARE(lab.ContactTime(), 1.6f);
    QCOMPARE(lab.CollisionTimeStep(), 0.032f);
    QVERIFY(std::fabs(lab.FinalVx(1) - v1) < 1e-4f);
    QVERIFY(std::fabs(lab.FinalVx(2) - v2) < 1e-4f);
    QVERIFY2(std::fabs(lab.ContactForce(1) - force) < 1e-3f, qPrintable(QString::number(lab.ContactForce(1))));
    // The velocity at the end of the contact phase is the velocity after the collision.
    QVERIFY(std::fabs(lab.EvaluateMotion(A::AlongX, A::Velocity, 1, lab.ContactEnd()) - v1) < 1e-3f);
    QVERIFY(std::fabs(lab.EvaluateMotion(A::AlongX, A::Velocity, 2, lab.ContactEnd()) - v2) < 1e-3f);
    const CollisionResults r = CollisionResults::At(lab, 2 * lab.ContactTime());
    QCOMPARE(r.TotalPx0(), 1750.0);
    QVERIFY(std::fabs(r.TotalPx() - 1750.0) < 1e-3);
    QCOMPARE(r.TotalEnergy0(), 68750.0);
    QVERIFY(std::fabs(r.TotalEnergy() - energyAfter) < 1e-2);
    QVERIFY(std::fabs(r.MeasuredRestitution() - e) < 1e-5f);
    qInfo().noquote() << "\n" + r.Text();
    // While the bodies have not met the second set of values equals the first.
    const CollisionResults early = CollisionResults::At(lab, 1.0f);
    QVERIFY(!early.IsAfter());
    QCOMPARE(early.Body(1).Vx, 100.0f);
    QCOMPARE(early.EnergyChange(), 0.0);
    QVERIFY(early.Text().contains(QStringLiteral("e measured         –")));
}

void tst_CollisionConservation::impulseBesideMomentum_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("e");
    QTest::addColumn<QString>("body1");
    // Body 1 of the default run: 10 kg from 100 m/s to 40, 55 or 70 m/s.
    QTest::newRow("linear, elastic") << 0 << 1.0f << "∫F1 dt = -600.0 N·s   Δp1 = -600.0 kg·m/s";
    QTest::newRow("constant, e 0.5") << 1 << 0.5f << "∫F1 dt = -450.0 N·s   Δp1 = -450.0 kg·m/s";
    QTest::newRow("triangular, plastic") << 2 << 0.0f << "∫F1 dt = -300.0 N·s   Δp1 = -300.0 kg·m/s";
    QTest::newRow("triangular, elastic") << 2 << 1.0f << "∫F1 dt = -600.0 N·s   Δp1 = -600.0 kg·m/s";
}

// The force graph writes the impulse of each curve beside the change of momentum it causes.
void tst_CollisionConservation::impulseBesideMomentum()
{
    QFETCH(int, model);
    QFETCH(float, e);
    QFETCH(QString, body1);
    CollisionLab lab;
    lab.setPage(2);
    CollisionSetUp s = CollisionSetUp::Ready(Central);
    s.Model = ForceModel(model);
    s.Restitution = e;
    lab.setSetUp(s);
    int16_t code = -1;
    lab.PredictCollision(code);
    NullSurface surface(4515, 4515);
    CollisionGraphs graphs(lab, surface);
    QCOMPARE(graphs.ImpulseText(1), body1);
    QString body2 = body1;
    body2.replace("-", "").replace("F1", "F2").replace("p1", "p2");
    QCOMPARE(graphs.ImpulseText(2), body2);
    QCOMPARE(CollisionGraphs::QuantityLabel(A::Force), QStringLiteral("F (N)"));
    QCOMPARE(CollisionGraphs::QuantityLabel(A::Velocity), QStringLiteral("υ (m/s)"));
    QCOMPARE(CollisionGraphs::QuantityLabel(A::Position), QStringLiteral("x (m)"));
}

void tst_CollisionConservation::kinds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<float>("y2");
    QTest::addColumn<float>("uy2");
    QTest::addColumn<int>("kind");
    // Radii 10 and 10: an offset y along the path turns the line of centres by asin(y / 20).
    QTest::newRow("head-on") << 1 << 0.0f << 0.0f << int(Central);
    QTest::newRow("0.5 degree off") << 1 << 0.1745f << 0.0f << int(Central);
    QTest::newRow("1.4 degrees off") << 1 << 0.5f << 0.0f << int(Oblique);
    QTest::newRow("half a radius off") << 1 << 10.0f << 0.0f << int(Oblique);
    // Approaching along the line of centres from aside is central although the paths cross.
    QTest::newRow("meeting at an angle, head-on relative motion") << 1 << 50.0f << -25.0f << int(Central);
    QTest::newRow("side view") << 2 << 10.0f << 0.0f << int(Central);
}

void tst_CollisionConservation::kinds()
{
    QFETCH(int, page);
    QFETCH(float, y2);
    QFETCH(float, uy2);
    QFETCH(int, kind);
    CollisionSetUp s = CollisionSetUp::Ready(Central);
    s.Body2.Y = y2;
    s.Body2.Uy = uy2;
    CollisionLab lab;
    lab.setPage(int16_t(page));
    lab.setSetUp(s);
    int16_t code = -1;
    lab.PredictCollision(code);
    QCOMPARE(code, int16_t(A::Collides));
    QCOMPARE(int(lab.Kind()), kind);

    // The ready set-ups are of their kind and collide on the view from above.
    for (CollisionKind k : {Central, Oblique}) {
        lab.setPage(1);
        lab.setSetUp(CollisionSetUp::Ready(k));
        lab.PredictCollision(code);
        QCOMPARE(code, int16_t(A::Collides));
        QCOMPARE(lab.Kind(), k);
    }
}

void tst_CollisionConservation::recordReadBack_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("from above") << 1;
    QTest::newRow("side view") << 2;
}

// The run written as CSV and read back gives, to six significant digits, the numbers the run
// showed, each body's momentum and energy and their totals; the results table follows in the
// same file, in the same words.
void tst_CollisionConservation::recordReadBack()
{
    QFETCH(int, page);
    SharedRandom::seed(4242);
    CollisionLab lab;
    RandomSetUp(int16_t(page), TriangularForce, 0.5f, lab);
    const bool above = page == 1;
    CollisionRecord record;
    const QList<float> ticks = Ticks(lab);
    for (float t : ticks)
        record.Add(lab, t);
    QCOMPARE(record.Count(), A::RunSteps + 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("run.csv");
    QCOMPARE(SafeFile::WriteText(path, CollisionExport::DataCsv(lab, record)), QString());
    // Nothing but the file named.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"run.csv"});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n');
    const QString perBody = above ? QStringLiteral("x%1 (m),y%1 (m),υx%1 (m/s),υy%1 (m/s),Fx%1 (N),Fy%1 (N),px%1 (kg·m/s),"
                                                   "py%1 (kg·m/s),KE%1 (J)")
                                  : QStringLiteral("x%1 (m),υx%1 (m/s),Fx%1 (N),px%1 (kg·m/s),KE%1 (J)");
    const QString totals = above ? QStringLiteral("px total (kg·m/s),py total (kg·m/s),KE total (J)")
                                 : QStringLiteral("px total (kg·m/s),KE total (J)");
    QCOMPARE(lines[0], QStringLiteral("t (s),") + perBody.arg(1) + ',' + perBody.arg(2) + ',' + totals);
    const int columns = 1 + 2 * (above ? 9 : 5) + (above ? 3 : 2);
    // Six significant digits: as near as that allows, and written no longer.
    auto near = [](const QString& cell, double v) {
        return std::fabs(cell.toDouble() - v) <= 5e-6 * std::fabs(v) + 1e-30
            && cell == CollisionRecord::FileNumber(cell.toDouble());
    };
    for (int k = 0; k < ticks.size(); ++k) {
        const QStringList cells = lines[k + 1].split(',');
        QCOMPARE(cells.size(), columns);
        const float t = ticks[k];
        QVERIFY2(near(cells[0], t), qPrintable(cells[0]));
        double px = 0, py = 0, energy = 0;
        int c = 1;
        for (int16_t b = 1; b <= 2; ++b) {
            const double m = lab.Mass(b);
            const double vx = lab.EvaluateMotion(A::AlongX, A::Velocity, b, t);
            const double vy = above ? lab.EvaluateMotion(A::AlongY, A::Velocity, b, t) : 0.0;
            QVERIFY(near(cells[c++], lab.EvaluateMotion(A::AlongX, A::Position, b, t)));
            if (above)
                QVERIFY(near(cells[c++], lab.EvaluateMotion(A::AlongY, A::Position, b, t)));
            QVERIFY(near(cells[c++], vx));
            if (above)
                QVERIFY(near(cells[c++], vy));
            QVERIFY(near(cells[c++], lab.EvaluateMotion(A::AlongX, A::Force, b, t)));
            if (above)
                QVERIFY(near(cells[c++], lab.EvaluateMotion(A::AlongY, A::Force, b, t)));
            QVERIFY2(near(cells[c++], m * vx), qPrintable(cells[c - 1]));
            if (above)
                QVERIFY(near(cells[c++], m * vy));
            QVERIFY(near(cells[c++], 0.5 * m * (vx * vx + vy * vy)));
            px += m * vx;
            py += m * vy;
            energy += 0.5 * m * (vx * vx + vy * vy);
        }
        QVERIFY(std::fabs(cells[c++].toDouble() - px) <= 1e-5 * std::fabs(px) + 1e-4);
        if (above)
            QVERIFY(std::fabs(cells[c++].toDouble() - py) <= 1e-5 * std::fabs(py) + 1e-4);
        QVERIFY(std::fabs(cells[c++].toDouble() - energy) <= 1e-5 * energy + 1e-4);
    }
    // Replay reads any tick back, held to the run.
    QCOMPARE(record.Row(57).T, ticks[57]);
    QCOMPARE(record.Row(-3).T, 0.0f);
    QCOMPARE(record.Row(1000).T, ticks.last());

    // A line left empty, then the results table at the run's end, its velocities named alike.
    const int after = int(ticks.size()) + 1;
    QCOMPARE(lines[after], QString());
    const QString table = lines.mid(after + 1).join('\n');
    const CollisionResults r = CollisionResults::At(lab, ticks.last());
    QVERIFY(table.startsWith(QStringLiteral("quantity,body 1,body 2,total\n")));
    const QString massLine = QStringLiteral("m (kg),%1,%2,%3\n")
                                 .arg(r.Body(1).Mass).arg(r.Body(2).Mass).arg(r.Body(1).Mass + r.Body(2).Mass);
    QVERIFY2(table.contains(massLine), qPrintable(table));
    QVERIFY(table.contains(QStringLiteral("υx after (m/s),%1,").arg(CollisionRecord::FileNumber(r.Body(1).Vx))));
    QVERIFY(table.contains(QStringLiteral("KE after (J),%1,").arg(CollisionRecord::FileNumber(r.Body(1).Energy))));
    // No number of the table longer than six significant digits either.
    for (const QString& row : lines.mid(after + 2))
        for (const QString& cell : row.split(',').mid(1))
            if (!cell.isEmpty())
                QVERIFY2(cell == CollisionRecord::FileNumber(cell.toDouble()), qPrintable(row));
}

void tst_CollisionConservation::failingSave_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("no such folder") << "missing";
    QTest::newRow("no permission") << "permission";
    QTest::newRow("writing fails halfway, old file kept") << "halfway";
}

// A save that fails says why, leaves no partial file and keeps the old one.
void tst_CollisionConservation::failingSave()
{
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QString path = dir.filePath("run.csv");
    const QByteArray old = "the old file\n";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QString message;
    if (failure == "folder") {
        path = dir.filePath("picture.png");
        QVERIFY(QDir(dir.path()).mkdir("picture.png"));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        message = SafeFile::WriteImage(path, image);
        QVERIFY(QFileInfo(path).isDir());
    } else if (failure == "missing") {
        message = SafeFile::WriteText(dir.filePath("nowhere/run.csv"), QStringLiteral("1,2\n"));
    } else if (failure == "permission") {
        if (geteuid() == 0)
            QSKIP("a root user may write into any folder");
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        message = SafeFile::WriteText(path, QStringLiteral("1,2\n"));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // As a full disk does: part of the data is written, then the write fails.
        message = SafeFile::Write(path, [](QIODevice& d) {
            d.write(QByteArray(5000, 'x'));
            return false;
        });
    }
    QVERIFY2(!message.isEmpty(), qPrintable(failure));
    QVERIFY2(message.startsWith(QStringLiteral("Could not save \"")), qPrintable(message));
    // Nothing but the old file (and the folder of that name) is left.
    QStringList expected{"run.csv"};
    if (failure == "folder")
        expected.prepend("picture.png");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             expected);
    QFile f(dir.filePath("run.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
}

QTEST_MAIN(tst_CollisionConservation)
#include "tst_collisionconservation.moc"
