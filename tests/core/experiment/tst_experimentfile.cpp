// The experiment file: every field written is read back as it was, and a file that is damaged,
// cut short, too large, newer or holds one field out of what the controls accept is refused as
// a whole, naming that field.
#include "core/experiment/ExperimentFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cfloat>
#include <sys/stat.h>
#include <unistd.h>

// Lets a test table hold an Experiment in a column and QFETCH take it out again.
Q_DECLARE_METATYPE(Experiment)

namespace {

// A set-up with both parts present and every field at its default. It is the valid base that the
// refused files are made from by changing one field.
Experiment both()
{
    Experiment e;
    e.Laboratory = LaboratoryExperiment();
    e.Gas = GasExperiment();
    return e;
}

// `path` ("laboratory.body1.mass") set to `value` in `object`, or removed when `value` is
// undefined; objects on the way are made as needed.
QJsonObject edited(QJsonObject object, QStringList path, const QJsonValue& value)
{
    // Each call takes one name off the path and works on its own copy of the object. For
    // "laboratory.body1.mass" it goes down through laboratory and body1, sets mass, and each level
    // then stores the changed child back in its parent.
    const QString key = path.takeFirst();
    if (path.isEmpty()) {
        if (value.isUndefined())
            object.remove(key);
        else
            object[key] = value;
    } else {
        // toObject() gives an empty object when the key is absent or holds something else, so a
        // missing group is created. The result must be assigned, as the child was changed in a
        // copy.
        object[key] = edited(object.value(key).toObject(), path, value);
    }
    return object;
}

// Writes the base, changes one field and turns it back into text, so the result is valid JSON with
// a single thing wrong. The fields come out in the order QJsonObject keeps, not the writer's. The
// path is split at dots, so "gas.dt" means dt inside gas.
QByteArray fileWith(const QString& path, const QJsonValue& value, const Experiment& base = both())
{
    const QJsonObject object = QJsonDocument::fromJson(ExperimentFile::Write(base)).object();
    return QJsonDocument(edited(object, path.split('.'), value)).toJson();
}

// Tells edited() to remove the field. A default QJsonValue would be null instead, and the field
// would stay in the file with that value.
QJsonValue none() { return QJsonValue(QJsonValue::Undefined); }

} // namespace

class tst_ExperimentFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void roundTripsRandomSetUps();
    void readsAsAPersonWouldWrite();
    void refused_data();
    void refused();
    void refusedFiles_data();
    void refusedFiles();
    void desktopOpensTheFiles();
    void suggestedNameSaysWhatIsInside();
};

void tst_ExperimentFile::roundTrip_data()
{
    QTest::addColumn<Experiment>("experiment");
    QTest::newRow("both, as the views open") << both();

    Experiment top;
    top.Laboratory = LaboratoryExperiment();
    LaboratoryExperiment& l = *top.Laboratory;
    l.Page = 1;
    // The order is mass, radius, x, y, ux, uy. These values lie exactly on their limits, which are
    // allowed; the refused rows step just beyond them.
    l.SetUp.Body1 = {999, 100, -999, 999, -100, 100};
    // Fractions such as -0.1 and -99.99 have no exact binary form, so the text needs enough digits
    // to give the same float back.
    l.SetUp.Body2 = {1, 0, 12.5f, -0.1f, 0.3f, -99.99f};
    l.SetUp.Model = ConstantForce;
    l.SetUp.Restitution = 0.37f;
    l.GraphDistance = false;
    l.GraphForce = false;
    l.ProportionalGraphs = true;
    l.ShowVelocities = false;
    l.ShowMomenta = false;
    QTest::newRow("laboratory alone, from above, at the limits") << top;

    Experiment odd = top;
    // FLT_MIN is the smallest normal float, and 1e-45f becomes the smallest one above zero.
    // Neither may be read back as 0, nor may 99.99999 be rounded up to 100.
    odd.Laboratory->SetUp.Body1 = {7, FLT_MIN, 1e-45f, 0.1f, 1.0f / 3.0f, 99.99999f};
    odd.Laboratory->SetUp.Body2 = {2, 33.333332f, -123.456f, 1e-7f, -1e-38f, 0};
    odd.Laboratory->SetUp.Model = TriangularForce;
    odd.Laboratory->SetUp.Restitution = 0.1f;
    QTest::newRow("laboratory, floats with many digits") << odd;

    Experiment gas;
    gas.Gas = GasExperiment();
    GasExperiment& g = *gas.Gas;
    // A temperature of 50 is accepted only because PhaseChanges, the last of the eight switches,
    // is on. Without it the lowest is 290. The time step of 50 hundredths is the longest, 0.5 in
    // the file.
    g = {500, 150, 50, 50, 1, 5, true, true, true, true, true, true, true, true, SimulationSpeed::Fastest,
         {1, 2000, 300}, 1e6, true};
    QTest::newRow("gas alone, every option on, at the top") << gas;

    Experiment low = both();
    // With PhaseChanges off, 290 is the lowest temperature. The other numbers are at their lower
    // limits too, apart from the single measured temperature.
    low.Gas = GasExperiment{1, 10, 290, 1, 1, 1, false, false, false, false, false, false, false, false,
                            SimulationSpeed::Slow, {290}, 100, false};
    low.Laboratory->SetUp.Body1 = {1, 0, -999, -999, -100, -100};
    low.Laboratory->SetUp.Restitution = 0;
    QTest::newRow("both, at the bottom") << low;

    Experiment measured = both();
    // Round brackets make twenty entries of 330, the most a file may hold. Braces would make a
    // list of the two numbers 20 and 330.
    measured.Gas->MeasureTemperatures = std::vector<int16_t>(20, 330);
    measured.Gas->MeasureSeconds = 12345.678;
    // Written as 0.33, which has no exact binary form, so reading must arrive at 33 hundredths
    // again in spite of rounding.
    measured.Gas->TimeStepHundredths = 33;
    measured.Gas->Speed = SimulationSpeed::Fast;
    QTest::newRow("twenty temperatures, odd time step") << measured;
}

void tst_ExperimentFile::roundTrip()
{
    QFETCH(Experiment, experiment);
    const QByteArray text = ExperimentFile::Write(experiment);
    const ExperimentReading back = ExperimentFile::Parse(text);
    // Checked before Value is dereferenced, and a failure prints the reader's own message.
    QVERIFY2(back.Ok(), qPrintable(back.Message()));
    QVERIFY(*back.Value == experiment);
    // Written again, byte for byte the same file.
    QCOMPARE(ExperimentFile::Write(*back.Value), text);
}

void tst_ExperimentFile::roundTripsRandomSetUps()
{
    // Every field drawn on its own, so a field written under another's name cannot pass.
    QRandomGenerator r(20260704);
    const auto between = [&r](double a, double b) { return float(a + (b - a) * r.generateDouble()); };
    // bounded() leaves out its upper end, so one is added to make b itself possible.
    const auto whole = [&r](int a, int b) { return int16_t(r.bounded(a, b + 1)); };
    for (int i = 0; i < 400; ++i) {
        Experiment e;
        // The remainder decides what is inside: 0 gives the laboratory alone, 1 gives both and 2
        // gives the gas alone. A file is therefore never empty, which would be refused.
        if (i % 3 != 2) {
            LaboratoryExperiment l;
            l.Page = whole(1, 2);
            // The ranges are those the reader accepts, so each set-up drawn here must be read back
            // without complaint.
            for (CollisionBody* b : {&l.SetUp.Body1, &l.SetUp.Body2})
                *b = {whole(1, 999), between(0, 100), between(-999, 999), between(-999, 999), between(-100, 100),
                      between(-100, 100)};
            l.SetUp.Model = ForceModel(whole(0, 2));
            l.SetUp.Restitution = between(0, 1);
            for (bool* f : {&l.GraphDistance, &l.GraphVelocity, &l.GraphForce, &l.ProportionalGraphs,
                            &l.ShowVelocities, &l.ShowForces, &l.ShowMomenta})
                *f = r.bounded(2);
            e.Laboratory = l;
        }
        if (i % 3 != 0) {
            GasExperiment g;
            // Drawn first because the lowest temperature depends on it: 50 with the phases on, 290
            // without.
            g.PhaseChanges = r.bounded(2);
            // The braces build a complete new value before g is assigned, so g.PhaseChanges still
            // holds the draw above wherever it is read. Their entries are evaluated from left to
            // right, which keeps the sequence of draws fixed.
            g = {whole(1, 500), whole(10, 150), whole(g.PhaseChanges ? 50 : 290, 330), whole(1, 50), whole(1, 5),
                 whole(1, 5), bool(r.bounded(2)), bool(r.bounded(2)), bool(r.bounded(2)), bool(r.bounded(2)),
                 bool(r.bounded(2)), bool(r.bounded(2)), bool(r.bounded(2)), g.PhaseChanges,
                 SimulationSpeed::Pace(whole(0, 3)), {}, double(between(100, 1e6)), bool(r.bounded(2))};
            // The length is drawn once, at the start of the loop, so the list gets 1 to 20 entries
            // and is never empty.
            for (int n = whole(1, 20); n > 0; --n)
                g.MeasureTemperatures.push_back(whole(1, 2000));
            e.Gas = g;
        }
        const ExperimentReading back = ExperimentFile::Parse(ExperimentFile::Write(e));
        QVERIFY2(back.Ok(), qPrintable(QString("set-up %1: %2").arg(i).arg(back.Message())));
        // Prints the whole file on failure, since a plain comparison would not show which field
        // differs.
        QVERIFY2(*back.Value == e, qPrintable(QString("set-up %1:\n%2").arg(i).arg(ExperimentFile::Write(e))));
    }
}

void tst_ExperimentFile::readsAsAPersonWouldWrite()
{
    // One field a line, in the order of the windows, plain numbers.
    const QList<QByteArray> lines = ExperimentFile::Write(both()).split('\n');
    // value() returns an empty line when the index is past the end, so a short file fails the
    // comparison instead of stopping the program.
    QCOMPARE(lines.value(0), QByteArray("{"));
    QCOMPARE(lines.value(1), QByteArray("    \"format\": \"Nimbulo experiment\","));
    QCOMPARE(lines.value(2), QByteArray("    \"version\": 1,"));
    QCOMPARE(lines.value(3), QByteArray("    \"laboratory\": {"));
    QVERIFY(lines.contains("        \"restitution\": 1,"));
    // The step appears as a decimal, though the set-up holds it in hundredths: 10 is written as
    // 0.1.
    QVERIFY(lines.contains("        \"dt\": 0.1,"));
    // The list stays on one line, whereas Qt's indented output would give each number a line of
    // its own.
    QVERIFY(lines.contains("            \"temperatures\": [290, 300, 310, 320, 330],"));

    // Spaces, line ends and the order of the fields are the writer's own: any serve.
    const QByteArray compact = QJsonDocument::fromJson(ExperimentFile::Write(both())).toJson(QJsonDocument::Compact);
    // The three leading bytes are the UTF-8 byte order mark, which some editors put at the start
    // of a text. The file must be read with it, and with a Windows line end after the last brace.
    const ExperimentReading back = ExperimentFile::Parse("\xEF\xBB\xBF" + compact + "\r\n");
    QVERIFY2(back.Ok(), qPrintable(back.Message()));
    QVERIFY(*back.Value == both());
}

void tst_ExperimentFile::refused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("problem");

    // Makes one row from a valid file with a single field changed. The field must be matched
    // exactly, while problem is only a piece of the text expected in the explanation.
    const auto row = [](const char* name, const char* path, const QJsonValue& v, const char* field, const char* problem) {
        QTest::newRow(name) << fileWith(QString::fromLatin1(path), v) << QString::fromLatin1(field)
                            << QString::fromUtf8(problem);
    };
    row("mass 0", "laboratory.body1.mass", 0, "laboratory.body1.mass", "from 1 to 999, not 0");
    row("mass 1000", "laboratory.body2.mass", 1000, "laboratory.body2.mass", "from 1 to 999, not 1000");
    row("mass with decimals", "laboratory.body1.mass", 2.5, "laboratory.body1.mass", "whole number");
    row("mass in words", "laboratory.body1.mass", "ten", "laboratory.body1.mass", "not \"ten\"");
    // A misspelt name leaves the real one absent, so the field is simply removed here.
    row("mass misspelt", "laboratory.body1.mass", none(), "laboratory.body1.mass", "missing");
    row("negative radius", "laboratory.body1.radius", -1, "laboratory.body1.radius", "from 0 to 100, not -1");
    row("radius past 100", "laboratory.body2.radius", 100.5, "laboratory.body2.radius", "from 0 to 100");
    row("x past 999", "laboratory.body1.x", 1000, "laboratory.body1.x", "from -999 to 999");
    row("y below -999", "laboratory.body2.y", -1000, "laboratory.body2.y", "from -999 to 999");
    row("speed past 100", "laboratory.body1.ux", 101, "laboratory.body1.ux", "from -100 to 100");
    row("speed below -100", "laboratory.body2.uy", -100.01, "laboratory.body2.uy", "from -100 to 100");
    // Unknown names are refused and not skipped, so a typing mistake cannot pass unnoticed.
    row("a body's stray field", "laboratory.body2.colour", "red", "laboratory.body2.colour", "no field");
    row("a body that is a number", "laboratory.body1", 3, "laboratory.body1", "braces");
    row("e past 1", "laboratory.restitution", 1.5, "laboratory.restitution", "from 0 to 1");
    row("e below 0", "laboratory.restitution", -0.1, "laboratory.restitution", "from 0 to 1");
    row("e as text", "laboratory.restitution", "1", "laboratory.restitution", "not \"1\"");
    row("unknown model", "laboratory.forceModel", "quadratic", "laboratory.forceModel", "\"linear\", \"constant\"");
    row("model as a number", "laboratory.forceModel", 2, "laboratory.forceModel", "not 2");
    row("a page without the laboratory", "laboratory.page", 3, "laboratory.page", "unit 3, page 1 or 2");
    row("a unit past the book", "laboratory.unit", 6, "laboratory.unit", "from 1 to 5");
    row("a graph switch in words", "laboratory.graphs.distance", "yes", "laboratory.graphs.distance", "true or false");
    row("a graph switch missing", "laboratory.graphs.force", none(), "laboratory.graphs.force", "missing");
    row("arrows not a group", "laboratory.arrows", true, "laboratory.arrows", "braces");
    row("gas mass 501", "gas.mass", 501, "gas.mass", "from 1 to 500");
    row("gas radius 9", "gas.radius", 9, "gas.radius", "from 10 to 150");
    // 289 is too cold only because the default set-up has the phases off; with them on, the limit
    // is 50.
    row("cold without the phases", "gas.temperature", 289, "gas.temperature", "from 290 to 330");
    row("too hot", "gas.temperature", 331, "gas.temperature", "to 330");
    // 0.015 lies inside the range but is one and a half hundredths, which the whole number in the
    // set-up cannot hold.
    row("dt between hundredths", "gas.dt", 0.015, "gas.dt", "hundredths");
    row("dt past the bar", "gas.dt", 0.51, "gas.dt", "from 0.01 to 0.5");
    row("dt 0", "gas.dt", 0, "gas.dt", "from 0.01 to 0.5");
    row("six columns", "gas.columns", 6, "gas.columns", "from 1 to 5");
    row("no rows", "gas.rows", 0, "gas.rows", "from 1 to 5");
    row("a drawing option as a number", "gas.drawing.grid", 1, "gas.drawing.grid", "true or false");
    row("unknown speed", "gas.speed", "warp", "gas.speed", "\"fastest\", not \"warp\"");
    row("no temperatures", "gas.measurement.temperatures", QJsonArray(), "gas.measurement.temperatures", "1 to 20");
    // One bad entry refuses the whole list, and the field named is the list, not the position in
    // it.
    row("temperature 0", "gas.measurement.temperatures", QJsonArray{290, 0}, "gas.measurement.temperatures",
        "from 1 to 2000");
    row("temperature with decimals", "gas.measurement.temperatures", QJsonArray{290.5}, "gas.measurement.temperatures",
        "whole numbers");
    QJsonArray many;
    // 21 entries, one more than allowed, each of them valid by itself, so only the length can be
    // at fault.
    for (int i = 0; i < 21; ++i)
        many.append(300);
    row("21 temperatures", "gas.measurement.temperatures", many, "gas.measurement.temperatures", "1 to 20");
    row("temperatures in a text", "gas.measurement.temperatures", "290, 330", "gas.measurement.temperatures",
        "brackets");
    row("too short a time", "gas.measurement.seconds", 99, "gas.measurement.seconds", "from 100 to 1000000");
    row("too long a time", "gas.measurement.seconds", 1e7, "gas.measurement.seconds", "from 100 to 1000000");
    row("open missing", "gas.measurement.open", none(), "gas.measurement.open", "missing");
    row("a stray group", "comment", "for class 3B", "comment", "no field");
    row("no format", "format", none(), "format", "Nimbulo experiment");
    row("another format", "format", "Nimbulo", "format", "no Nimbulo experiment");
    row("no version", "version", none(), "version", "missing");
    row("version 0", "version", 0, "version", "must be 1");
    row("version in words", "version", "1", "version", "not \"1\"");
    row("a newer version", "version", 2, "version", "newer Nimbulo");
    row("a far newer version", "version", 99, "version", "up to version 1");

    // fileWith() changes one path at a time, so the gas is removed through it and the laboratory
    // by hand. Format and version remain, and the error is reported under "laboratory".
    QJsonObject empty = QJsonDocument::fromJson(fileWith("gas", none())).object();
    empty.remove("laboratory");
    QTest::newRow("no experiment in it") << QJsonDocument(empty).toJson() << "laboratory" << "holds no experiment";

    // A newer file's fields may be anything: the version is what is wrong.
    QTest::newRow("a newer version with new fields")
        << fileWith("version", 2, both()).replace("\"mass\": 10", "\"mass\": {\"value\": 10}") << "version" << "newer";

    // From here on the fault lies in the text as a whole, so the expected field is empty.
    const QByteArray good = ExperimentFile::Write(both());
    QTest::newRow("empty") << QByteArray() << "" << "empty";
    QTest::newRow("only blanks") << QByteArray(" \n\t ") << "" << "empty";
    QTest::newRow("cut short") << good.left(good.size() / 2) << "" << "cut short";
    // Everything is there except the closing brace of the outermost object, the smallest cut that
    // must still be noticed.
    QTest::newRow("cut one brace short") << good.left(good.lastIndexOf('}')) << "" << "cut short";
    QTest::newRow("not JSON") << QByteArray("Equal masses, head-on") << "" << "damaged";
    // The length is given because the first byte is zero, and a plain C string would end there and
    // be empty.
    QTest::newRow("noise") << QByteArray("\x00\xff\x13\x37 {", 6) << "" << "damaged";
    // Valid JSON, but the outermost value must be an object.
    QTest::newRow("a list") << QByteArray("[1, 2]") << "" << "braces";
    // Blanks after a valid file change nothing in its meaning, so the size alone is the reason for
    // refusing it.
    QTest::newRow("larger than 1 MB") << good + QByteArray(ExperimentFile::MaxBytes, ' ') << "" << "1 MB";
}

void tst_ExperimentFile::refused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, problem);
    const ExperimentReading r = ExperimentFile::Parse(file);
    QVERIFY(!r.Ok());
    // Compared exactly, because the field's full path is what leads the user to the place to
    // correct.
    QCOMPARE(r.Field, field);
    QVERIFY2(r.Problem.contains(problem), qPrintable(r.Problem));
    // The message names the field as the file does.
    QVERIFY2(r.Message().contains(field.isEmpty() ? r.Problem : QStringLiteral("\"%1\"").arg(field)),
             qPrintable(r.Message()));
}

void tst_ExperimentFile::refusedFiles_data()
{
    // The kind is a keyword that refusedFiles() turns into a real object on the disk. For
    // "missing" it creates nothing.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a folder") << "folder" << "folder";
    QTest::newRow("a pipe") << "pipe" << "pipe";
    QTest::newRow("a device") << "device" << "device";
    QTest::newRow("nothing there") << "missing" << "not found";
    QTest::newRow("a link to itself") << "loop" << "link";
    QTest::newRow("an endless file") << "huge" << "1 MB";
}

void tst_ExperimentFile::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // All kinds but the device use this name inside the temporary folder, which is deleted with
    // everything in it when dir goes out of scope.
    QString path = dir.filePath("lesson.nimbulo");
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        path = "/dev/zero";
    else if (kind == "loop")
        QVERIFY(QFile::link(path, path));
    else if (kind == "huge") {
        // Far more than is read: the end of a valid file never comes into sight.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The last two bytes are left off, so what stands at the start of the file is not a
        // complete experiment.
        f.write(ExperimentFile::Write(both()).chopped(2));
        // Extends the file to 4 GiB. The shift is done in qint64 because 1 << 32 does not fit in
        // an int.
        QVERIFY(f.resize(qint64(1) << 32));
    }
    // A pipe with no writer would block a plain read forever.
    const ExperimentReading r = ExperimentFile::Read(path);
    QVERIFY(!r.Ok());
    QVERIFY2(r.Problem.contains(problem), qPrintable(r.Problem));

    // The same path with a good file in it reads.
    if (kind == "missing") {
        // Shows that the earlier refusal came from the absent file and not from the path or its
        // name.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ExperimentFile::Write(both()));
        // Closing writes out what QFile still holds in its buffer; without it Read() could find an
        // empty or partial file.
        f.close();
        QVERIFY(ExperimentFile::Read(path).Ok());
    }
}

void tst_ExperimentFile::desktopOpensTheFiles()
{
    // A double-click on a file starts the program with it: the desktop entry takes the type the
    // program's files are given by their extension.
    QFile desktop(QStringLiteral(NIMBULO_SOURCE_DIR "/packaging/nimbulo.desktop"));
    // The path starts with a macro that the build defines as a string literal, so the test reads
    // the source tree and not an installed copy.
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList entry = QString::fromUtf8(desktop.readAll()).split('\n');
    // contains() compares whole lines, so another type in the list or a missing semicolon fails
    // here.
    QVERIFY(entry.contains(QStringLiteral("MimeType=%1;").arg(ExperimentFile::MimeType)));
    // %f is replaced by the path of one file, which the program receives as its argument.
    QVERIFY(entry.contains(QStringLiteral("Exec=nimbulo %f")));

    QFile types(QStringLiteral(NIMBULO_SOURCE_DIR "/packaging/nimbulo-experiment.xml"));
    QVERIFY(types.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&types);
    QStringList found;
    // atEnd() is also true after a parsing error, so the loop ends on broken XML too, and
    // hasError() has to be asked afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            found << xml.attributes().value("type").toString();
        if (xml.name() == QLatin1String("glob"))
            found << xml.attributes().value("pattern").toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The names are collected in document order, so the type must come before its pattern, and a
    // second type or pattern would fail as well.
    QCOMPARE(found, (QStringList{ExperimentFile::MimeType, QStringLiteral("*.") + ExperimentFile::Suffix}));
}

// Runs the tests with a QCoreApplication, so no display is needed. The slot defined below still
// runs, as it is declared in the class.
QTEST_GUILESS_MAIN(tst_ExperimentFile)
void tst_ExperimentFile::suggestedNameSaysWhatIsInside()
{
    // The name depends on which parts are present: the laboratory alone gives its page, both give
    // a general name, and the gas alone gives its own. The same object passes through the three
    // states in turn.
    Experiment e;
    e.Laboratory = LaboratoryExperiment{};
    e.Laboratory->Page = 1;
    QCOMPARE(ExperimentFile::SuggestedName(e), QString("collision-page1.nimbulo"));
    e.Gas = GasExperiment{};
    QCOMPARE(ExperimentFile::SuggestedName(e), QString("experiment.nimbulo"));
    // Removes the laboratory and leaves the gas added above, which makes the third case.
    e.Laboratory.reset();
    QCOMPARE(ExperimentFile::SuggestedName(e), QString("gas.nimbulo"));
}

#include "tst_experimentfile.moc"
