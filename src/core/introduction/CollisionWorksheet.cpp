/*
 * Lays out one printed page from a laboratory and the window's state. Draw works downwards in
 * millimetres, adding the heights that texts, tables and the picture report to a running y; where
 * two columns stand side by side, each keeps its own y and the lower end counts. The tables are
 * built as plain data by the helpers, and afterRows feeds both the prediction and the results, so
 * their rows match. Whether a run was made decides the time the results are taken at and whether
 * the values after the collision are printed.
 */
#include "core/introduction/CollisionWorksheet.h"

#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionResults.h"
#include "core/shell/Numeric.h"
#include "core/shell/WorksheetPage.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>

namespace {

// As the window's results table writes them, so that a pupil copies what the screen shows.
QString fixed(double v) { return CollisionResults::TwoDecimals(v); }

// The number is held within 0 to 2 before it picks a name, so a model of 5 would show the third.
// The array only marks the names for translation; the lookup happens at each call and so follows a
// change of language.
QString modelName(ForceModel m)
{
    // The options dialog's own names, in its translations.
    static const char* const names[3] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "Linear Model"),
                                         QT_TRANSLATE_NOOP("CollisionOptionsControls", "u=f(t), continuous"),
                                         QT_TRANSLATE_NOOP("CollisionOptionsControls", "u=f(t), F=f(t), continuous")};
    return QCoreApplication::translate("CollisionOptionsControls", names[qBound(0, int(m), 2)]);
}

using Table = WorksheetPage::Table;

Table setUpTable(const CollisionSetUp& s, bool topView, double width)
{
    Table t;
    t.Header = {QString(), CollisionResults::tr("Body 1"), CollisionResults::tr("Body 2")};
    t.Widths = {width - 50, 25, 25};
    // The member pointer lets one lambda read the same field from both bodies. Mass is an int16_t,
    // not a float, so it cannot go through here and gets a row of its own.
    const auto row = [&](const QString& name, float CollisionBody::*field) {
        t.Rows.append({name, FloatText(s.Body1.*field), FloatText(s.Body2.*field)});
    };
    t.Rows.append(
        {CollisionWorksheet::tr("mass m (kg)"), QString::number(s.Body1.Mass), QString::number(s.Body2.Mass)});
    row(CollisionWorksheet::tr("radius R (m)"), &CollisionBody::Radius);
    row(CollisionWorksheet::tr("start x (m)"), &CollisionBody::X);
    if (topView)
        row(CollisionWorksheet::tr("start y (m)"), &CollisionBody::Y);
    row(CollisionWorksheet::tr("velocity υx (m/s)"), &CollisionBody::Ux);
    if (topView)
        row(CollisionWorksheet::tr("velocity υy (m/s)"), &CollisionBody::Uy);
    return t;
}

// The quantities after the collision a pupil predicts and then reads off: each with its body 1,
// body 2 and total, or no total where adding makes no sense.
struct After {
    QString name;
    double v[3];
    bool hasTotal;
};

// Five rows for the view from above, three for the side view, which has no y components.
// Velocities carry hasTotal false; their third value, 0, is a filler that must not be printed.
QList<After> afterRows(const CollisionResults& r, bool topView)
{
    const CollisionBodyResult &a = r.Body(1), &b = r.Body(2);
    QList<After> rows;
    rows.append({CollisionResults::tr("υx %1 (m/s)").arg(CollisionResults::tr("after")), {a.Vx, b.Vx, 0}, false});
    if (topView)
        rows.append({CollisionResults::tr("υy %1 (m/s)").arg(CollisionResults::tr("after")), {a.Vy, b.Vy, 0}, false});
    rows.append(
        {CollisionResults::tr("px %1 (kg·m/s)").arg(CollisionResults::tr("after")), {a.Px, b.Px, r.TotalPx()}, true});
    if (topView)
        rows.append({CollisionResults::tr("py %1 (kg·m/s)").arg(CollisionResults::tr("after")),
                     {a.Py, b.Py, r.TotalPy()},
                     true});
    rows.append({CollisionResults::tr("KE %1 (J)").arg(CollisionResults::tr("after")),
                 {a.Energy, b.Energy, r.TotalEnergy()},
                 true});
    return rows;
}

QStringList columns()
{
    return {QString(), CollisionResults::tr("Body 1"), CollisionResults::tr("Body 2"), CollisionResults::tr("Total")};
}

// Takes only the names and hasTotal from the results, not the values, so the answers stay out of
// the pupil's columns. An empty cell is one to fill in; Blank() marks a total that does not exist.
// At a width of 124 the names get 40 mm.
Table predictionTable(const CollisionResults& r, bool topView, double width)
{
    Table t;
    t.Header = columns();
    t.Widths = {width - 3 * 28, 28, 28, 28};
    t.RowHeight = 7.5;
    for (const After& a : afterRows(r, topView))
        t.Rows.append({a.name, QString(), QString(), a.hasTotal ? QString() : WorksheetPage::Blank()});
    return t;
}

Table resultsTable(const CollisionResults& r, bool topView, bool ran, double width)
{
    Table t;
    t.Header = columns();
    t.Widths = {width - 3 * 22, 22, 22, 22};
    const CollisionBodyResult &a = r.Body(1), &b = r.Body(2);
    const auto row = [&t](const QString& name, double v1, double v2, const QString& total) {
        t.Rows.append({name, fixed(v1), fixed(v2), total});
    };
    const QString none = WorksheetPage::Blank();
    row(CollisionResults::tr("m (kg)"), a.Mass, b.Mass, fixed(double(a.Mass) + b.Mass));
    row(CollisionResults::tr("υx before (m/s)"), a.Vx0, b.Vx0, none);
    if (topView)
        row(CollisionResults::tr("υy before (m/s)"), a.Vy0, b.Vy0, none);
    row(CollisionResults::tr("px before (kg·m/s)"), a.Px0, b.Px0, fixed(r.TotalPx0()));
    if (topView)
        row(CollisionResults::tr("py before (kg·m/s)"), a.Py0, b.Py0, fixed(r.TotalPy0()));
    row(CollisionResults::tr("KE before (J)"), a.Energy0, b.Energy0, fixed(r.TotalEnergy0()));
    // Before a run the values after are the pupil's to copy from the screen.
    for (const After& x : afterRows(r, topView)) {
        if (ran)
            t.Rows.append({x.name, fixed(x.v[0]), fixed(x.v[1]), x.hasTotal ? fixed(x.v[2]) : none});
        else
            t.Rows.append({x.name, QString(), QString(), x.hasTotal ? QString() : none});
    }
    const QString e = QLocale::c().toString(double(r.MeasuredRestitution()), 'f', 3);
    // The change stands in the total column: x alone in the side view, x and y in one cell from
    // above.
    t.Rows.append(
        {CollisionResults::tr("Δp total (kg·m/s)"), none, none,
         ran ? fixed(r.MomentumChangeX()) + (topView ? QStringLiteral(", ") + fixed(r.MomentumChangeY()) : QString())
             : QString()});
    t.Rows.append({CollisionResults::tr("ΔKE total (J)"), none, none, ran ? fixed(r.EnergyChange()) : QString()});
    t.Rows.append({CollisionResults::tr("e measured"), none, none, ran ? e : QString()});
    return t;
}

QString elasticity(float e)
{
    switch (CollisionSetUp::ElasticityOf(e)) {
    case Elastic: return CollisionWorksheet::tr("elastic");
    case Plastic: return CollisionWorksheet::tr("plastic: the bodies stay together");
    default: return CollisionWorksheet::tr("partly elastic");
    }
}

} // namespace

// An e below 1 asks about the lost energy on either page. The formulas come only with e = 1 and
// off page 1, since they hold for an elastic head-on collision: 10 kg at 100 m/s and 15 kg at 50
// m/s give V1 = (1500 - 500)/25 = 40 and V2 = (2000 + 250)/25 = 90, and the total momentum stays
// 1750 kg·m/s.
QStringList CollisionWorksheet::Questions(int16_t page, float e)
{
    QStringList q{tr("Add the momenta of the two bodies before and after the collision. Is the total the same? Why?")};
    if (e < 1)
        q << tr("How much kinetic energy did the bodies lose in the collision? What did it turn into?");
    else if (page == 1)
        q << tr("In which directions do the bodies move after the collision? Draw their paths and measure the angle "
                "between them.");
    else
        q << tr("Work out the velocities after the collision with V1=(2m2υ2+υ1(m1-m2))/mtot and "
                "V2=(2m1υ1+υ2(m2-m1))/mtot. Do they agree with the results?");
    return q;
}

QString CollisionWorksheet::FileName(int16_t page)
{
    return QStringLiteral("collision-worksheet-page%1.pdf").arg(page);
}

double CollisionWorksheet::Draw(CollisionLab& lab, const Shown& s, QPagedPaintDevice& device)
{
    WorksheetPage page(device);
    const double W = page.Size().width();
    // The laboratory's own page chooses the view and the questions; s.Page is only printed in the
    // heading.
    const bool topView = lab.Page() == 1;
    const CollisionSetUp& setUp = lab.SetUp();

    double y = page.Text(tr("Worksheet: %1").arg(s.Title), QRectF(0, 0, W, 0), 15, true) + 1;
    y += page.Text(tr("The collision laboratory, unit %1, page %2 of the book").arg(s.Unit).arg(s.Page),
                   QRectF(0, y, W, 0), 9);
    y += 4;
    page.WritingLines({tr("Name:"), tr("Class:"), tr("Date:")}, {80, 40, 44}, y);
    y += page.LineHeight(9) + 6;

    // The set-up beside the picture.
    const double pictureWidth = 80, gap = 6, left = W - pictureWidth - gap;
    double ly = y + page.Text(tr("1. The set-up"), QRectF(0, y, left, 0), 11, true) + 1;
    ly += page.DrawTable(setUpTable(setUp, topView, left), QPointF(0, ly)) + 2;
    ly += page.Text(tr("Coefficient of restitution e = %1 (%2)")
                        .arg(QLocale::c().toString(double(setUp.Restitution), 'g', 3), elasticity(setUp.Restitution)),
                    QRectF(0, ly, left, 0), 9);
    ly += page.Text(tr("The force while the bodies touch: %1").arg(modelName(setUp.Model)), QRectF(0, ly, left, 0), 9);
    double ry = y + page.Text(tr("On the screen"), QRectF(left + gap, y, pictureWidth, 0), 11, true) + 1;
    // Drawn afresh at print resolution: about 300 dots an inch across the picture's width.
    const double wantPixels = pictureWidth / 25.4 * 300;
    // 80 mm at 300 dots an inch is about 945 pixels. A picture 400 wide at pixel ratio 1 gets a
    // scale of 2.36; at ratio 2 it would get 1.18 and is raised to 2. The inner max keeps a
    // picture of no width from dividing by zero.
    const double scale = std::max(2.0, wantPixels / std::max(1, s.Picture.PictureSize.width()) / s.Picture.PixelRatio);
    CollisionExport::Shown picture = s.Picture;
    // Cleared in the copy alone, so the caller's state stays as it is; the sheet sets the results
    // in a table of its own.
    picture.Results.clear();
    ry +=
        page.Picture(CollisionExport::Picture(lab, picture, scale), QRectF(left + gap, ry, pictureWidth, 88)).height();
    y = std::max(ly, ry) + 5;

    // Before a run the results are taken at time 0, which still supplies the masses and the values
    // before the collision.
    const CollisionResults results = CollisionResults::At(lab, s.Ran ? 2 * lab.ContactTime() : 0.0f);
    y += page.Text(tr("2. Your prediction: before you press \"%1\", work out the values after the collision")
                       .arg(QCoreApplication::translate("IntroductionControls", "Simulation")),
                   QRectF(0, y, W, 0), 11, true)
         + 1;
    y += page.DrawTable(predictionTable(results, topView, 124), QPointF(0, y)) + 5;

    // The results, and beside them the questions with room for the answers.
    const double tableWidth = 110, questionsLeft = tableWidth + gap, questionsWidth = W - questionsLeft;
    // Kept because y moves on below the results heading, while the questions start level with it.
    const double top = y;
    y += page.Text(s.Ran ? tr("3. The results") : tr("3. The results: copy them from the screen after the run"),
                   QRectF(0, y, tableWidth, 0), 11, true)
         + 1;
    const double resultsHeight = page.DrawTable(resultsTable(results, topView, s.Ran, tableWidth), QPointF(0, y));
    double qy = top + page.Text(tr("4. Questions"), QRectF(questionsLeft, top, questionsWidth, 0), 11, true) + 1;
    QStringList questions = Questions(lab.Page(), setUp.Restitution);
    for (int i = 0; i < questions.size(); ++i)
        questions[i] = QStringLiteral("%1. %2").arg(i + 1).arg(questions[i]);
    // Up to four lines to write on under each question, as many as the printable area still holds.
    double textHeight = 0;
    // Counts the same gaps as the drawing loop below: 2 under the text and 4 after the lines.
    // Change them in both places, or the room comes out wrong.
    for (const QString& q : questions)
        textHeight += page.TextHeight(q, questionsWidth, 9) + 2 + 4;
    const double room = page.Size().height() - qy - textHeight;
    // With two questions, one more line under each costs 14 mm: 50 mm of room gives 3 lines, while
    // 100 mm would give 7 and is held at 4. No room at all still gives one line.
    const int lines = std::clamp(int(room / (7 * std::max<qsizetype>(1, questions.size()))), 1, 4);
    for (const QString& q : questions) {
        qy += page.Text(q, QRectF(questionsLeft, qy, questionsWidth, 0), 9) + 2;
        for (int l = 0; l < lines; ++l) {
            qy += 7;
            page.WritingLine(QPointF(questionsLeft, qy), questionsWidth);
        }
        qy += 4;
    }
    // y still stands at the top of the results table, so the table's height is added only here.
    return std::max({y + resultsHeight, qy});
}
