// The numeric helpers and the path join: what text boxes read and show, headless.
#include "core/shell/FilePath.h"
#include "core/shell/Numeric.h"

#include <QtTest>
#include <cmath>

// Qt Test pairs each slot ending in _data with the slot of the same name: the first fills a table,
// the second runs once per row. A column's name and type must agree between addColumn and QFETCH.
class tst_Numeric : public QObject {
    Q_OBJECT
private slots:
    void isValidNumber_data();
    void isValidNumber();
    void isValidNumberNeverFails();
    void val_data();
    void val();
    void angle_data();
    void angle();
    void distance();
    void maxMin();
    void roundingHalfToEven_data();
    void roundingHalfToEven();
    void joinPath_data();
    void joinPath();
    void floatText_data();
    void floatText();
};

// The flags add up: 9 and 10 let a decimal point through and 1 does not, while 10 also lets a
// leading minus through. With 0 any text passes, even an empty one. The maximum limits the size
// without the sign, so with 100 "-100" passes and "-100.5" fails.
void tst_Numeric::isValidNumber_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("valid");
    QTest::newRow("decimal allowed") << 9 << "12.5" << 999 << true;
    QTest::newRow("minus not allowed") << 9 << "-3" << 999 << false;
    QTest::newRow("minus allowed") << 10 << "-3" << 100 << true;
    QTest::newRow("minus not first") << 10 << "3-" << 100 << false;
    QTest::newRow("second minus") << 10 << "--3" << 100 << false;
    QTest::newRow("second point") << 9 << "1.2.3" << 999 << false;
    QTest::newRow("point not allowed") << 1 << "2.5" << 6 << false;
    QTest::newRow("above maximum") << 9 << "1000" << 999 << false;
    QTest::newRow("equal to maximum") << 9 << "999" << 999 << true;
    QTest::newRow("negative equal to maximum") << 10 << "-100" << 100 << true;
    QTest::newRow("negative above maximum") << 10 << "-100.5" << 100 << false;
    QTest::newRow("empty") << 9 << "" << 999 << false;
    QTest::newRow("letter") << 9 << "12a" << 999 << false;
    QTest::newRow("capital letter first") << 9 << "Z1" << 999 << false;
    QTest::newRow("check off") << 0 << "voz" << 1 << true;
    QTest::newRow("check off, empty") << 0 << "" << 1 << true;
    QTest::newRow("blank inside reads 12") << 9 << "1 2" << 999 << true;
    QTest::newRow("blank inside reads above maximum") << 1 << "1 2" << 6 << false;
    QTest::newRow("comma as the decimal point") << 9 << "5,5" << 999 << true;
    QTest::newRow("comma where no point is allowed") << 1 << "2,5" << 6 << false;
    QTest::newRow("comma after a point") << 9 << "1.2,5" << 999 << false;
    QTest::newRow("second comma") << 9 << "1,2,5" << 999 << false;
    QTest::newRow("comma fraction beyond maximum") << 9 << "999,5" << 999 << false;
    QTest::newRow("comma fraction at maximum") << 10 << "-99,0" << 99 << true;
    // Reading stops at the carriage return, so 5 is compared with 999. Were it skipped like a
    // blank, 50000 would be refused.
    QTest::newRow("carriage return ends the number") << 9 << "5\r0000" << 999 << true;
    // Only unaccented Latin letters are refused, as in "12a" above. Others pass and merely end the
    // number.
    QTest::newRow("greek letters pass the letter test") << 9 << "5αβ" << 999 << true;
    QTest::newRow("accented letter passes") << 9 << "é" << 999 << true;
    QTest::newRow("lone point reads 0") << 9 << "." << 999 << true;
    QTest::newRow("lone minus reads 0") << 10 << "-" << 100 << true;
    QTest::newRow("zero has no lower bound") << 1 << "0" << 6 << true;
    QTest::newRow("plus sign accepted") << 9 << "+5" << 999 << true;
    QTest::newRow("flag 4 alone allows no minus") << 4 << "-1" << 5 << false;
    QTest::newRow("flag 4 alone allows no point") << 5 << "1.0" << 5 << false;
    // 400 nines exceed the range of a double, about 1.8e308, and must still count as above the
    // maximum.
    QTest::newRow("huge number") << 9 << QString(400, '9') << 999 << false;
}

void tst_Numeric::isValidNumber()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(bool, valid);
    QCOMPARE(IsValidNumber(int16_t(flags), text, int16_t(maximum)), valid);
}

void tst_Numeric::isValidNumberNeverFails()
{
    // Random texts of every kind of character: the check answers, it never throws or hangs.
    QRandomGenerator rng(12345);
    // The emoji takes two UTF-16 units and the index picks single units, so lone surrogate halves
    // get into the texts too.
    const QString alphabet = QStringLiteral("0123456789 .-+,eE\t\nαβγΩ😀aZ");
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        QString s;
        // Lengths run from 0 to 11, and up to 1199 in every hundredth text, enough digits to
        // overflow a double.
        const int len = int(rng.bounded(0, i % 100 == 0 ? 1200 : 12));
        for (int k = 0; k < len; ++k)
            s += alphabet[int(rng.bounded(alphabet.size()))];
        if (IsValidNumber(int16_t(rng.bounded(0, 16)), s, int16_t(rng.bounded(-5, 1000))))
            ++accepted;
    }
    // These two bounds catch a check that gives one answer to everything. Flags of 0 turn up in
    // about one text in sixteen, so some texts must pass.
    QVERIFY(accepted > 0);
    QVERIFY(accepted < 20000);
}

// Val reads as far as the text makes a number and gives 0 when nothing does. The first comma or
// point is the decimal point and a second one ends the number: "-,25" gives -0.25, "1.2,5" gives
// 1.2.
void tst_Numeric::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("decimal") << "12.25" << 12.25;
    QTest::newRow("blanks skipped") << " 1 2 " << 12.0;
    QTest::newRow("tab and line feed skipped") << "1\t2\n3" << 123.0;
    QTest::newRow("carriage return ends") << "1\r2" << 1.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("comma as the decimal point") << "5,5" << 5.5;
    QTest::newRow("comma after a point ends") << "1.2,5" << 1.2;
    QTest::newRow("leading comma") << "-,25" << -0.25;
    QTest::newRow("letter ends") << "7x8" << 7.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("nothing") << "" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("no exponent") << "1E5" << 1.0;
}

void tst_Numeric::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Val(text), value);
}

// Angles run from -π/2 up to 3π/2, not from 0 to 2π: for a negative dx half a turn is added to the
// arctangent, so (-1, 1) gives -0.785398 + 3.14159 = 2.356192. The fourth quadrant stays negative,
// yet straight up the y axis is 4.712385.
void tst_Numeric::angle_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<float>("angle");
    QTest::newRow("first quadrant") << 1.0f << 1.0f << 0.785398f;
    QTest::newRow("third quadrant") << -1.0f << -1.0f << 3.926988f;
    QTest::newRow("second quadrant") << -1.0f << 1.0f << 2.356192f;
    QTest::newRow("straight down the y axis") << 0.0f << 5.0f << 1.570795f;
    QTest::newRow("straight up the y axis") << 0.0f << -5.0f << 4.712385f;
    QTest::newRow("zero vector") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("positive x axis") << 3.0f << 0.0f << 0.0f;
    QTest::newRow("negative x axis") << -3.0f << 0.0f << 3.14159f;
    QTest::newRow("fourth quadrant") << 1.0f << -1.0f << -0.785398f;
}

void tst_Numeric::angle()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(float, angle);
    // The expected angles rest on π as 3.14159. The tolerance is tight enough to notice a fuller π
    // in the third quadrant, where the result would be about 2.8e-6 off.
    QVERIFY2(std::fabs(Angle(dx, dy) - angle) < 2e-6f, qPrintable(QString::number(Angle(dx, dy), 'g', 9)));
}

void tst_Numeric::distance()
{
    // The arguments are both x values, then both y values: here 3 and 4 apart, so 5. Read as two
    // x, y pairs, the same numbers would give 1.
    QCOMPARE(Distance(3, 0, 4, 0), 5.0f);
    QCOMPARE(Distance(0, 3, 0, 4), 5.0f);
    // The difference of 4000000000 does not fit in a 32-bit int, so the subtraction has to be done
    // in a wider type.
    QCOMPARE(Distance(-2000000000, 2000000000, 0, 0), 4.0e9f);
    QCOMPARE(Distance(7, 7, -1, -1), 0.0f);
}

void tst_Numeric::maxMin()
{
    QCOMPARE(Max(2, 2), 2.0f);
    QCOMPARE(Min(2, 2), 2.0f);
    QCOMPARE(Max(-1, 3), 3.0f);
    QCOMPARE(Min(-1, 3), -1.0f);
}

void tst_Numeric::roundingHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5 to 2") << 2.5 << 2;
    QTest::newRow("3.5 to 4") << 3.5 << 4;
    QTest::newRow("-2.5 to -2") << -2.5 << -2;
    QTest::newRow("0.4 to 0") << 0.4 << 0;
    QTest::newRow("10.5 to 10") << 10.5 << 10;
    QTest::newRow("11.5 to 12") << 11.5 << 12;
    QTest::newRow("above 16 bits clamps") << 40000.0 << 32767;
    QTest::newRow("below 16 bits clamps") << -40000.0 << -32768;
}

void tst_Numeric::roundingHalfToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(CInt(value)), rounded);
    // CLng is left out for the two clamping rows, whose expected values are the 16-bit limits that
    // belong to CInt.
    if (std::fabs(value) < 30000)
        QCOMPARE(int(CLng(value)), rounded);
}

// A separator is added only if the folder does not already end in one. A backslash counts as one
// on every platform the test runs on.
void tst_Numeric::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain folder") << "/opt/nimbulo" << "/opt/nimbulo/nimbuloo.avi";
    QTest::newRow("root ends in a separator") << "/" << "/nimbuloo.avi";
    QTest::newRow("folder with separator") << "/opt/" << "/opt/nimbuloo.avi";
    QTest::newRow("drive root") << "C:\\" << "C:\\nimbuloo.avi";
}

void tst_Numeric::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(JoinPath(folder, "nimbuloo.avi"), path);
}

// The text keeps seven significant digits, drops trailing zeros and never uses an exponent. That
// is why 0.1f, which is really about 0.1000000015, shows as "0.1".
void tst_Numeric::floatText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 100.0f << "100";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("negative") << -12.5f << "-12.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("small, no exponent") << 1e-5f << "0.00001";
    QTest::newRow("large, no exponent") << 1.5e10f << "15000000000";
    QTest::newRow("seven digits") << 3.1415927f << "3.141593";
}

void tst_Numeric::floatText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    // The text then goes through IsValidNumber with flags that allow a minus and a point. Its
    // maximum is a 16-bit number, so the row of 15000000000 is excused from that check.
    QCOMPARE(FloatText(value), text);
    // What is shown reads back as the number it shows.
    QVERIFY(IsValidNumber(10, text, 32767) || std::fabs(value) > 32767);
}

// This main creates no application object, so the helpers tested here must work without one.
QTEST_APPLESS_MAIN(tst_Numeric)
#include "tst_numeric.moc"
