/*
 * Turns an experiment into JSON text and back. Writing builds a tree of Node values, a function
 * for each section, and prints it recursively. Reading lets Qt parse the bytes and then takes the
 * values through Reader objects that check type and range. The readers of one parse share a single
 * Fault, so the first problem found is the one reported, and the reads after it only go through
 * the motions, their values being dropped. Both halves must agree on the field names: a field
 * added to the writer alone makes Parse refuse the program's own files for an unknown field.
 */
#include "core/experiment/ExperimentFile.h"

#include "core/introduction/Book.h"
#include "core/introduction/CollisionOptionFields.h"
#include "core/microview/ForceMeasurement.h"
#include "core/model/GasSetup.h"
#include "core/shell/FileCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The position of a name is the number of its enum value: the writer picks the name by that
// number, and Reader::choice gives the position back to be cast. Reordering the names would change
// the meaning of files already saved, and a new name needs the bounds given to qBound and choice
// raised with it.
const char* const ModelNames[] = {"linear", "constant", "triangular"};
const char* const SpeedNames[] = {"slow", "normal", "fast", "fastest"};

// ---------------------------------------------------------------------------------------------
// Writing: the fields in the order a reader expects them, one a line.

struct Node {
    // A node is a leaf or a group, told apart only by whether fields is empty. A leaf's scalar is
    // JSON just as it will be printed, quotes included; a group's scalar is ignored.
    QByteArray scalar;
    std::vector<std::pair<const char*, Node>> fields;
};

Node scalar(QByteArray text) { return Node{std::move(text), {}}; }
Node whole(int v) { return scalar(QByteArray::number(v)); }
Node flag(bool v) { return scalar(v ? "true" : "false"); }
// Nothing is escaped, so the text must hold no quote, backslash or control character. The callers
// pass constants of the program, not words of the user.
Node text(const char* v) { return scalar(QByteArray("\"") + v + '"'); }

// The shortest digits that read back as the same 32-bit float, through the double a JSON reader
// makes of them; all of a double's digits in the rare case where the shortest would not.
Node number(float v)
{
    char buf[64];
    // to_chars writes no terminating zero, hence the length taken from the end it returns. For the
    // float nearest 0.1 it gives 0.1, not the long tail of digits the same value has as a double.
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    QByteArray digits(buf, int(end - buf));
    // Reading back rounds twice, from text to double and from double to float, which can land on a
    // neighbouring float. The test repeats that very path.
    if (float(std::strtod(digits.constData(), nullptr)) != v)
        digits = QByteArray::number(double(v), 'g', 17);
    return scalar(digits);
}

// A double needs no such test: the reader takes the digits straight to a double, and the shortest
// ones are made to survive that.
Node number(double v)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return scalar(QByteArray(buf, int(end - buf)));
}

// Prints a node where the line already stands: the caller has written the key and its colon, and
// adds the comma afterwards. With depth 1 the fields are set in by 8 blanks and the closing brace
// by 4, level with the key that opened the group.
void write(QByteArray& out, const Node& n, int depth)
{
    if (n.fields.empty()) {
        out += n.scalar;
        return;
    }
    const QByteArray inner(4 * (depth + 1), ' ');
    out += "{\n";
    for (size_t i = 0; i < n.fields.size(); ++i) {
        out += inner + '"' + n.fields[i].first + "\": ";
        write(out, n.fields[i].second, depth + 1);
        // JSON allows no comma after the last field.
        out += i + 1 < n.fields.size() ? ",\n" : "\n";
    }
    out += QByteArray(4 * depth, ' ') + '}';
}

Node body(const CollisionBody& b)
{
    return {{},
            {{"mass", whole(b.Mass)},
             {"radius", number(b.Radius)},
             {"x", number(b.X)},
             {"y", number(b.Y)},
             {"ux", number(b.Ux)},
             {"uy", number(b.Uy)}}};
}

// A model number outside the name table is clamped to its nearest end, so the lookup stays inside
// the array and the name written is one that readLaboratory knows.
Node laboratory(const LaboratoryExperiment& e)
{
    return {
        {},
        {{"unit", whole(e.Unit)},
         {"page", whole(e.Page)},
         {"body1", body(e.SetUp.Body1)},
         {"body2", body(e.SetUp.Body2)},
         {"restitution", number(e.SetUp.Restitution)},
         {"forceModel", text(ModelNames[qBound(0, int(e.SetUp.Model), 2)])},
         {"graphs",
          {{},
           {{"distance", flag(e.GraphDistance)},
            {"velocity", flag(e.GraphVelocity)},
            {"force", flag(e.GraphForce)},
            {"proportional", flag(e.ProportionalGraphs)}}}},
         {"arrows",
          {{},
           {{"velocity", flag(e.ShowVelocities)}, {"force", flag(e.ShowForces)}, {"momentum", flag(e.ShowMomenta)}}}}}};
}

Node gas(const GasExperiment& g)
{
    // Node has no kind for a list, so brackets and commas are put together here and carried as one
    // leaf: 290 and 330 become [290, 330].
    QByteArray temperatures = "[";
    for (size_t i = 0; i < g.MeasureTemperatures.size(); ++i)
        temperatures += (i ? ", " : "") + QByteArray::number(g.MeasureTemperatures[i]);
    temperatures += ']';
    return {{},
            {{"mass", whole(g.MoleculesMass)},
             {"radius", whole(g.Radius)},
             {"temperature", whole(g.Temperature)},
             {"dt", number(double(g.TimeStepHundredths) / 100)},
             {"columns", whole(g.Columns)},
             {"rows", whole(g.Rows)},
             {"drawing",
              {{},
               {{"compactMolecules", flag(g.CompactMolecules)},
                {"randomColours", flag(g.RandomColours)},
                {"observeMolecule", flag(g.ObserveMolecule)},
                {"perturbation", flag(g.Perturbation)},
                {"moleculeDistance", flag(g.MoleculeDistance)},
                {"grid", flag(g.Grid)},
                {"trackMovement", flag(g.TrackMovement)},
                {"downTo50K", flag(g.PhaseChanges)}}}},
             {"speed", text(SpeedNames[qBound(0, int(g.Speed), 3)])},
             {"measurement",
              {{},
               {{"temperatures", scalar(temperatures)},
                {"seconds", number(g.MeasureSeconds)},
                {"open", flag(g.OpenMeasurement)}}}}}};
}

// ---------------------------------------------------------------------------------------------
// Reading: each value is taken through a reader of its object, which keeps the first fault and
// knows the field's whole name.

struct Fault {
    // Both are empty as long as nothing has gone wrong, which is what failed() tests. Parse hands
    // them on as the result's Field and Problem.
    QString field, problem;
};

// Puts a refused value into words for the end of a message. A string is cut to 40 characters, and
// a list or group is shown by its brackets alone, which keeps the message short whatever the file
// holds. Undefined stands for a field that is not there.
QString shown(const QJsonValue& v)
{
    if (v.isString())
        return QStringLiteral("\"%1\"").arg(v.toString().left(40));
    if (v.isDouble())
        return QLocale::c().toString(v.toDouble(), 'g', 10);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isNull())
        return QStringLiteral("null");
    if (v.isUndefined())
        return ExperimentFile::tr("nothing");
    return v.isArray() ? QStringLiteral("[...]") : QStringLiteral("{...}");
}

// Wraps one JSON object and remembers which of its keys were asked for. The getters can be called
// in a row without a check between them, as the outcome is looked at once, in Parse. The fault is
// shared with the readers of nested objects, but the set of read keys belongs to each Reader, so
// nothingElse must be called on the same one that did the reading.
class Reader {
public:
    Reader(QJsonObject object, QString path, std::shared_ptr<Fault> fault)
        : m_object(std::move(object)), m_path(std::move(path)), m_fault(std::move(fault))
    {}

    bool failed() const { return !m_fault->field.isEmpty() || !m_fault->problem.isEmpty(); }

    // Later faults are ignored, so the order of the reads decides which of several mistakes the
    // user is told about.
    void fail(const QString& key, const QString& problem)
    {
        if (!failed())
            *m_fault = {name(key), problem};
    }

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    /// A field checked by other means.
    void known(const char* key) { m_read.insert(QLatin1String(key)); }

    // Gives the number, or 0 with a fault recorded. The limits must themselves fit an int16_t,
    // since the result is narrowed to it. A text given as range replaces the usual wording of the
    // limits; the value found is added after it in either case.
    int16_t wholeNumber(const char* key, int low, int high, const QString& range = QString())
    {
        const QJsonValue v = value(key);
        if (failed())
            return 0;
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d) || d < low || d > high) {
            fail(key, (range.isEmpty() ? ExperimentFile::tr("must be a whole number from %1 to %2").arg(low).arg(high)
                                       : range)
                          + ExperimentFile::tr(", not %1").arg(shown(v)));
            return 0;
        }
        return int16_t(d);
    }

    double number(const char* key, double low, double high)
    {
        const QJsonValue v = value(key);
        if (failed())
            return 0;
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d < low || d > high) {
            fail(key, ExperimentFile::tr("must be a number from %1 to %2, not %3")
                          .arg(QLocale::c().toString(low, 'g', 10), QLocale::c().toString(high, 'g', 10), shown(v)));
            return 0;
        }
        return d;
    }

    bool flag(const char* key)
    {
        const QJsonValue v = value(key);
        if (!failed() && !v.isBool())
            fail(key, ExperimentFile::tr("must be true or false, not %1").arg(shown(v)));
        return v.toBool();
    }

    // Returns the position of the value in names, compared exactly and with case, or 0 with a
    // fault. The names passed over are collected for the message on the way. A value that is no
    // string reads as empty text and so matches none of the tables' names.
    int choice(const char* key, const char* const* names, int count)
    {
        const QJsonValue v = value(key);
        if (failed())
            return 0;
        QStringList all;
        for (int i = 0; i < count; ++i) {
            if (v.toString() == QLatin1String(names[i]))
                return i;
            all << QStringLiteral("\"%1\"").arg(QLatin1String(names[i]));
        }
        fail(key, ExperimentFile::tr("must be one of %1, not %2").arg(all.join(QStringLiteral(", ")), shown(v)));
        return 0;
    }

    std::vector<int16_t> wholeNumbers(const char* key, int low, int high, int most)
    {
        const QJsonValue v = value(key);
        std::vector<int16_t> out;
        if (failed())
            return out;
        const QJsonArray list = v.toArray();
        bool good = v.isArray() && !list.isEmpty() && list.size() <= most;
        for (const QJsonValue& item : list) {
            const double d = item.toDouble();
            // Once good is false it stays false, and the rest of the list is filled with zeros:
            // only a number already checked is cast to int16_t. The zeros go no further, because
            // the fault recorded below makes Parse refuse the file.
            good = good && item.isDouble() && d == std::floor(d) && d >= low && d <= high;
            out.push_back(good ? int16_t(d) : int16_t(0));
        }
        if (!good)
            fail(key, ExperimentFile::tr("must be a list of 1 to %1 whole numbers from %2 to %3, in brackets [ ]")
                          .arg(most)
                          .arg(low)
                          .arg(high));
        return out;
    }

    // A Reader comes back even when the field is missing or no group. It then covers an empty
    // object with the fault already set, so its getters add nothing and the caller needs no
    // branch.
    Reader object(const char* key)
    {
        const QJsonValue v = value(key);
        if (!failed() && !v.isObject())
            fail(key, ExperimentFile::tr("must be a group of fields in braces { }, not %1").arg(shown(v)));
        return Reader(v.toObject(), name(QLatin1String(key)), m_fault);
    }

    /// Refuses a field this object has that was not read: a name misspelt by hand would
    /// otherwise be left out without a word.
    void nothingElse()
    {
        // This has to run after the last read of the object, as a field not yet asked for looks
        // just like an unknown one.
        for (auto it = m_object.begin(); it != m_object.end(); ++it)
            if (!m_read.contains(it.key()))
                fail(it.key(), ExperimentFile::tr("is no field of a Nimbulo experiment"));
    }

private:
    QString name(const QString& key) const { return m_path.isEmpty() ? key : m_path + QLatin1Char('.') + key; }

    // The getters all fetch through here, which marks the key as read and turns a missing field
    // into a fault. After an earlier fault a missing field is passed over and comes back
    // undefined.
    QJsonValue value(const char* key)
    {
        const QString k = QLatin1String(key);
        m_read.insert(k);
        if (!failed() && !m_object.contains(k))
            fail(k, ExperimentFile::tr("is missing"));
        return m_object.value(k);
    }

    QJsonObject m_object;
    QString m_path;
    std::shared_ptr<Fault> m_fault;
    QSet<QString> m_read;
};

// The limits the options dialog puts on a row of boxes: no minus sign means nothing below 0.
std::pair<double, double> limits(CollisionOptionFields::Row row)
{
    const CollisionOptionFields::Kind& k = CollisionOptionFields::KindOf(row);
    // With that bit set in Flags the range is symmetric: a Maximum of 50 gives -50 to 50, and
    // without the bit 0 to 50.
    return {(k.Flags & 2) ? -k.Maximum : 0, k.Maximum};
}

// The Reader is taken by value, yet a fault found here still reaches the caller, since both point
// to the same Fault.
CollisionBody readBody(Reader r)
{
    using F = CollisionOptionFields;
    CollisionBody b;
    // A mass is stored as a whole number, and one of 0 is no mass at all.
    b.Mass = r.wholeNumber("mass", 1, F::KindOf(F::RowMass).Maximum);
    // The limits are tested on the double, before it is narrowed. Digits written by number(float)
    // come back here as the same float.
    const auto value = [&r](const char* key, F::Row row) {
        const auto [low, high] = limits(row);
        return float(r.number(key, low, high));
    };
    b.Radius = value("radius", F::RowRadius);
    b.X = value("x", F::RowX);
    b.Y = value("y", F::RowY);
    b.Ux = value("ux", F::RowUx);
    b.Uy = value("uy", F::RowUy);
    r.nothingElse();
    return b;
}

LaboratoryExperiment readLaboratory(Reader r)
{
    LaboratoryExperiment e;
    e.Unit = r.wholeNumber("unit", 1, 5);
    e.Page = r.wholeNumber("page", 1, 8);
    // The two ranges above only bound the numbers; the book decides whether the page belongs to
    // the collision laboratory. It is asked only while there is no fault, because a refused unit
    // or page is 0 by now.
    if (!r.failed() && Book::Shipped().LaboratoryOf(e.Unit, e.Page) != Laboratory::Collision)
        r.fail(
            QStringLiteral("page"),
            ExperimentFile::tr("must be a page of the collision laboratory (unit 3, page 1 or 2), not unit %1, page %2")
                .arg(e.Unit)
                .arg(e.Page));
    e.SetUp.Body1 = readBody(r.object("body1"));
    e.SetUp.Body2 = readBody(r.object("body2"));
    e.SetUp.Restitution = float(r.number("restitution", 0, CollisionOptionFields::Restitution.Maximum));
    e.SetUp.Model = ForceModel(r.choice("forceModel", ModelNames, 3));
    Reader graphs = r.object("graphs");
    e.GraphDistance = graphs.flag("distance");
    e.GraphVelocity = graphs.flag("velocity");
    e.GraphForce = graphs.flag("force");
    e.ProportionalGraphs = graphs.flag("proportional");
    graphs.nothingElse();
    Reader arrows = r.object("arrows");
    e.ShowVelocities = arrows.flag("velocity");
    e.ShowForces = arrows.flag("force");
    e.ShowMomenta = arrows.flag("momentum");
    arrows.nothingElse();
    r.nothingElse();
    return e;
}

GasExperiment readGas(Reader r)
{
    using G = GasExperiment;
    GasExperiment g;
    g.MoleculesMass = r.wholeNumber("mass", G::MassRange.Low, G::MassRange.High);
    g.Radius = r.wholeNumber("radius", G::RadiusRange.Low, G::RadiusRange.High);
    // The temperature's range depends on the drawing option read below: checked after it.
    const bool phases =
        r.has("drawing") && r.object("drawing").has("downTo50K") && r.object("drawing").flag("downTo50K");
    // The option was looked up through throwaway Readers. has() goes first so that an absent field
    // is not reported there but in its own turn below, while one of the wrong type is faulted at
    // once, ahead of the temperature. The keys those Readers marked vanish with them, so drawing
    // is read again in full.
    const int lowest = phases ? GasSetup::LowestTemperature : GasSetup::GasTemperatures[0];
    g.Temperature =
        r.wholeNumber("temperature", lowest, GasSetup::GasTemperatures[1],
                      ExperimentFile::tr("must be a whole number from %1 to %2 (from %3 with drawing.downTo50K true)")
                          .arg(lowest)
                          .arg(GasSetup::GasTemperatures[1])
                          .arg(GasSetup::LowestTemperature));
    // The time step's bar moves in hundredths.
    const double dt = r.number("dt", G::TimeStepRange.Low / 100.0, G::TimeStepRange.High / 100.0);
    // A product such as 0.29 * 100 falls slightly short of 29, and cutting it off would give 28,
    // so it is rounded to the nearest. The tolerance below lets that tiny error through, while
    // 0.125 gives 12.5, is rounded to 13 and fails by 0.5.
    g.TimeStepHundredths = int16_t(std::lround(dt * 100));
    if (!r.failed() && std::fabs(dt * 100 - g.TimeStepHundredths) > 1e-6)
        r.fail(QStringLiteral("dt"),
               ExperimentFile::tr("must be a whole number of hundredths, such as 0.1 or 0.25, not %1")
                   .arg(QLocale::c().toString(dt, 'g', 10)));
    g.Columns = r.wholeNumber("columns", G::MoleculesRange.Low, G::MoleculesRange.High);
    g.Rows = r.wholeNumber("rows", G::MoleculesRange.Low, G::MoleculesRange.High);
    Reader drawing = r.object("drawing");
    g.CompactMolecules = drawing.flag("compactMolecules");
    g.RandomColours = drawing.flag("randomColours");
    g.ObserveMolecule = drawing.flag("observeMolecule");
    g.Perturbation = drawing.flag("perturbation");
    g.MoleculeDistance = drawing.flag("moleculeDistance");
    g.Grid = drawing.flag("grid");
    g.TrackMovement = drawing.flag("trackMovement");
    g.PhaseChanges = drawing.flag("downTo50K");
    drawing.nothingElse();
    g.Speed = SimulationSpeed::Pace(r.choice("speed", SpeedNames, 4));
    Reader measurement = r.object("measurement");
    g.MeasureTemperatures =
        measurement.wholeNumbers("temperatures", ForceMeasurement::LowestTemperature,
                                 ForceMeasurement::HighestTemperature, ForceMeasurement::MaxTemperatures);
    g.MeasureSeconds =
        measurement.number("seconds", ForceMeasurement::ShortestSeconds, ForceMeasurement::LongestSeconds);
    g.OpenMeasurement = measurement.flag("open");
    measurement.nothingElse();
    r.nothingElse();
    return g;
}

ExperimentReading refused(const QString& field, const QString& problem) { return {std::nullopt, field, problem}; }

} // namespace

QString ExperimentReading::Message() const
{
    // Problem is worded to follow the name of a field or, without one, to stand as a sentence of
    // its own.
    if (Field.isEmpty())
        return ExperimentFile::tr("The experiment was not opened: %1.").arg(Problem);
    // Both strings go into one arg call, which fills the places in a single pass. Field can be an
    // unknown key taken from the file, and a %2 inside it must not be mistaken for the place of
    // Problem.
    return ExperimentFile::tr("The experiment was not opened: the field \"%1\" %2.").arg(Field, Problem);
}

QString ExperimentFile::SuggestedName(const Experiment& e)
{
    // Page 2 of the laboratory alone gives collision-page2.nimbulo, and both sections together
    // give experiment.nimbulo. An experiment with neither falls to the last case, gas.nimbulo.
    const QString base = e.Laboratory && e.Gas ? QStringLiteral("experiment")
                         : e.Laboratory        ? QStringLiteral("collision-page%1").arg(e.Laboratory->Page)
                                               : QStringLiteral("gas");
    return base + QLatin1Char('.') + QLatin1String(Suffix);
}

QByteArray ExperimentFile::Write(const Experiment& e)
{
    // A section without a value is left out, not written as null: Parse takes the presence of the
    // key as the presence of the section, and would refuse null as no group of fields.
    Node top{{}, {{"format", text(FormatName)}, {"version", whole(Version)}}};
    if (e.Laboratory)
        top.fields.emplace_back("laboratory", laboratory(*e.Laboratory));
    if (e.Gas)
        top.fields.emplace_back("gas", gas(*e.Gas));
    QByteArray out;
    write(out, top, 0);
    return out + '\n';
}

// Goes from the coarse to the fine: size, emptiness, JSON, format, version and then the fields. Up
// to the format check no single field is to blame, so the field name in the result stays empty.
ExperimentReading ExperimentFile::Parse(const QByteArray& given)
{
    if (given.size() > MaxBytes)
        return refused(QString(), tr("the file is larger than 1 MB, far too large for an experiment"));
    // An editor may put a byte-order mark in front.
    const QByteArray bytes = given.startsWith("\xEF\xBB\xBF") ? given.mid(3) : given;
    if (bytes.trimmed().isEmpty())
        return refused(QString(), tr("the file is empty"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(
            QString(),
            tr("the file is damaged or cut short (%1 at character %2)").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        return refused(QString(), tr("the file holds no group of fields in braces { }"));

    auto fault = std::make_shared<Fault>();
    Reader top(doc.object(), QString(), fault);
    // Looked up without the Reader, so that some other program's JSON is called no experiment
    // instead of one with a missing field. A missing format compares as empty text and is shown as
    // "nothing".
    const QJsonValue format = doc.object().value(QLatin1String("format"));
    if (format.toString() != QLatin1String(FormatName))
        return refused(
            QStringLiteral("format"),
            tr("must be \"%1\", not %2: this is no Nimbulo experiment").arg(QLatin1String(FormatName), shown(format)));
    // A newer file is refused before its fields are judged by this version's rules.
    const QJsonValue version = doc.object().value(QLatin1String("version"));
    const double v = version.toDouble();
    // Only a whole number above Version counts as newer. 2 is refused here, while 1.5, a string or
    // a missing version goes on to the ordinary check below.
    if (version.isDouble() && v == std::floor(v) && v > Version)
        return refused(QStringLiteral("version"),
                       tr("is %1: the file was written by a newer Nimbulo, and this one reads "
                          "experiments up to version %2")
                           .arg(shown(version))
                           .arg(Version));
    // The format was checked above behind the Reader's back; unless it is marked here, nothingElse
    // would refuse it as unknown.
    top.known("format");
    top.wholeNumber("version", 1, Version,
                    tr("must be %1, the version of the experiments this program reads").arg(Version));
    if (!top.failed() && !top.has("laboratory") && !top.has("gas"))
        top.fail(QStringLiteral("laboratory"), tr("is missing, and so is \"gas\": the file holds no experiment"));
    Experiment e;
    if (top.has("laboratory"))
        e.Laboratory = readLaboratory(top.object("laboratory"));
    if (top.has("gas"))
        e.Gas = readGas(top.object("gas"));
    top.nothingElse();
    // The sections are gone through even after an early fault, so e may hold zeros at this point.
    // It is dropped here, and the caller gets the experiment whole or not at all.
    if (top.failed())
        return refused(fault->field, fault->problem);
    return {e, QString(), QString()};
}

ExperimentReading ExperimentFile::Read(const QString& path)
{
    QString problem;
    // One byte more than the limit is asked for, so that Parse can tell a file of exactly
    // MaxBytes, which it accepts, from a longer one.
    const QByteArray bytes = FileCheck::ReadStart(path, MaxBytes + 1, &problem);
    if (!problem.isEmpty())
        return refused(QString(), problem);
    return Parse(bytes);
}
