#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

/// How the Microscopic View writes its forces: every force with the same number of significant
/// digits and the view's one unit of force, a mean with its standard error, and what the mean
/// covers. Decimal points are points in every language, as in the program's other numbers.
class ForceFormat {
    Q_DECLARE_TR_FUNCTIONS(ForceFormat)
public:
    /// Significant digits of every force shown.
    static constexpr int Digits = 3;
    /// Decimals at most: a force that has decayed to less than half a thousandth of a unit
    /// (the current force long after the last hit) reads 0.
    static constexpr int MaxDecimals = 3;

    /// `v` to `Digits` significant digits, in plain decimals ("-258", "25.8", "0.0412", "0").
    static QString Number(double v);
    /// The view's unit of force, as it follows a number.
    static QString Unit();
    /// A force and its unit: "-258 units".
    static QString WithUnit(double v);
    /// A mean with its standard error and unit: "-258 ± 4 units". The larger of the two gets
    /// `Digits` significant digits and the other the same decimals (the error at least one
    /// significant digit); "± …" while the error is not known yet; "–" with no mean at all.
    static QString Mean(std::optional<double> mean, std::optional<double> error);
    /// What a mean covers: "in 1200 s, 530 hits" (seconds of simulated time, whole).
    static QString Coverage(double seconds, int64_t strikes);

private:
    // Decimals that give `v` `Digits` significant digits.
    static int Decimals(double v, int digits = Digits);
    static QString Fixed(double v, int decimals);
    static bool IsZero(const QString& number);
};
