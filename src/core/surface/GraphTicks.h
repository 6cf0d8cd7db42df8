#pragma once
#include <QString>
#include <functional>
#include <vector>

/// Where a graph's axis gets its ticks and what they read: one rule for every axis of every
/// graph. The ticks stand at whole multiples of a round step, 1, 2 or 5 times a power of ten,
/// the smallest such step whose ticks stand far enough apart for their labels; every tick is
/// labelled. Values that would need many digits are written in units of a power of ten.
class GraphTicks {
public:
    /// The step for an axis of `length` units (twips) a unit of the quantity long, whose labels
    /// at a step need `spacing(step)` units between two ticks; 0 when no step fits (an axis of
    /// no length, or one that is not a number).
    static double Step(double length, const std::function<double(double step)>& spacing);
    /// The ticks from `low` to `high` at whole multiples of `step`, both ends included where
    /// they fall on one; a tick next to 0 is 0 exactly.
    static std::vector<double> Values(double low, double high, double step);
    /// The power of ten the labels are written in: 0 while the largest value is from a
    /// hundredth to ten thousand, else the step's own, so that the labels read 1, 2, 5, 10...
    static int PowerOfTen(double largest, double step);
    /// A tick's label: `value` in units of 10^power, with the decimals the step needs and no
    /// more, never in exponent form.
    static QString Label(double value, double step, int power);
    /// "10" with `power` written raised after it, as the graphs' quantities carry it.
    static QString TenToThe(int power);
    /// The raised digits and minus sign `TenToThe` writes.
    static bool IsRaised(QChar c);
    /// The plain character a raised one stands for ('0'..'9', '-'); any other unchanged.
    static QChar Lowered(QChar c);
};
