#pragma once

/// The full scale of a picture that shows a changing size (a chart's top, an arrow's longest
/// length): a round number, 1, 1.5, 2, 3, 4, 5, 6 or 8 times a power of ten, that grows at once
/// when what is shown needs more room and shrinks only when it would fill less than half,
/// so that the picture does not breathe with every change.
class NiceScale {
public:
    /// The full scale with nothing to show yet.
    explicit NiceScale(double empty) : m_empty(empty) {}

    /// The scale for a picture that must show `needed` (a size, 0 or more).
    double Fit(double needed);
    double Full() const { return m_full; }
    /// Forgets the scale, so the next `Fit` chooses it afresh.
    void Reset() { m_full = 0; }

    /// The smallest round number (as above) that is at least `v` (`v` > 0; 1 otherwise).
    static double Ceiling(double v);

private:
    double m_empty;
    double m_full = 0;
};
