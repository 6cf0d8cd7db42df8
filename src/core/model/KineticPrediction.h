#pragma once
#include <optional>

class Gas;

/// The mean force on a sample's wall that kinetic theory predicts from its molecules, their
/// speeds and its box: a free molecule flying to and fro across the gas region of width L at
/// speed |v| along the wall's normal strikes the wall once a round trip with an impulse 2|v|.
/// Each trip is about one step's flight, |v| dt, longer than 2L, since a molecule turns only
/// after it has passed a side; so a molecule gives the force v² / (L + |v| dt), and the sample
/// the sum over its molecules. Forces and time as in `ForceSeries` (impulse per second, in the
/// view's unit), the sign that of the wall's force (negative for the left wall).
///
/// Only the left and right walls with every molecule free have this prediction: the top wall's
/// rule changes the molecules' speeds at the wall and below it, and a molecule bound to its
/// site does not cross the box; there the prediction is left out rather than given wrong.
class KineticPrediction {
public:
    /// Whether the prediction holds for `g`: wall 0 or 1, molecules, no spring to the sites.
    static bool Applies(const Gas& g);
    /// The prediction for the molecules' speeds of this moment; none where it does not apply.
    static std::optional<double> Force(const Gas& g);

    /// Adds this snapshot's prediction for `g`, weighted by its time step, to the average.
    void Add(const Gas& g);
    void Reset() { *this = KineticPrediction(); }
    /// The prediction averaged over the snapshots since the last reset, as the measured mean is;
    /// none when there were none, or when it did not apply at one of them.
    std::optional<double> Mean() const;

private:
    double m_sum = 0, m_time = 0;
    bool m_failed = false;
};
