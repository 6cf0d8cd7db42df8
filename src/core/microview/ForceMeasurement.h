#pragma once
#include "core/microview/ForceSeries.h"
#include "core/model/Gas.h"
#include "core/model/GasBox.h"
#include "core/model/GasSetup.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The Microscopic View's measurement of pressure against temperature: at each temperature of a
/// list, three fresh samples of the view's gas (left, right and top wall, on boxes of the
/// view's size that draw nothing) settle and then run for a chosen simulated time; the mean
/// force on each wall, with its standard error, is one point of the table. Through the points
/// of each wall goes the best line through the origin, F = k T.
///
/// The measurement runs in slices (`Step`), so that a window can show its progress and cancel
/// it between two. Forces are in the view's unit, times in seconds of simulated time,
/// temperatures in kelvin.
class ForceMeasurement {
    Q_DECLARE_TR_FUNCTIONS(ForceMeasurement)
public:
    /// Seconds a fresh sample runs before its forces count: its molecules start in step on
    /// their lattice, and the first strikes come together.
    static constexpr double Settle = 300;
    /// The simulated time at each temperature unless another is chosen.
    static constexpr double DefaultSeconds = 20000;
    /// The most temperatures, the lowest and the highest one, and the shortest and longest
    /// simulated time, that a list may ask for.
    static constexpr int MaxTemperatures = 20;
    static constexpr int16_t LowestTemperature = 1, HighestTemperature = 2000;
    static constexpr double ShortestSeconds = 100, LongestSeconds = 1e6;

    /// One temperature of the table: each wall's mean force (0 left, 1 right, 2 top), its error
    /// and the hits it counts.
    struct Point {
        int16_t Temperature = 0;
        std::array<double, 3> Mean{};
        std::array<std::optional<double>, 3> Error{};
        std::array<int64_t, 3> Strikes{};
        double Seconds = 0;
    };
    /// The best line through the origin of one wall's points: its slope in units per kelvin and
    /// the slope's standard error.
    struct Line {
        std::optional<double> Slope, Error;
    };

    /// 290, 300, 310, 320 and 330 K: the temperature bar's range.
    static std::vector<int16_t> DefaultTemperatures();
    /// The temperatures of a list such as "290, 300 310" (commas, semicolons or blanks between);
    /// none when a part is not a whole number from `LowestTemperature` to `HighestTemperature`,
    /// or the list is empty or longer than `MaxTemperatures`.
    static std::optional<std::vector<int16_t>> ParseTemperatures(const QString& text);
    /// The text of a list of temperatures, as `ParseTemperatures` reads it.
    static QString TemperaturesText(const std::vector<int16_t>& temperatures);
    /// A simulated time from `ShortestSeconds` to `LongestSeconds`; none otherwise.
    static std::optional<double> ParseSeconds(const QString& text);

    /// A measurement of the gas of `setup` (its temperature is replaced by each of the list's)
    /// on boxes of `box` (twips), `seconds` at each temperature after settling.
    ForceMeasurement(const GasSetup& setup, QSizeF box, std::vector<int16_t> temperatures, double seconds);
    ~ForceMeasurement();
    ForceMeasurement(const ForceMeasurement&) = delete;
    ForceMeasurement& operator=(const ForceMeasurement&) = delete;

    /// Runs up to `snapshots` more snapshots of the three samples; answers whether the
    /// measurement is done (finished or cancelled).
    bool Step(int64_t snapshots);
    /// Stops for good: the temperatures finished so far stay in the table.
    void Cancel() { m_cancelled = true; }
    bool Cancelled() const { return m_cancelled; }
    bool Done() const { return m_cancelled || m_next >= m_temperatures.size(); }
    /// How much of the whole measurement has run, 0 to 1.
    double Progress() const;
    /// The temperature being measured now; none when done.
    std::optional<int16_t> Current() const;

    /// The gas measured, and the boxes (twips) its samples run in.
    const GasSetup& Setup() const { return m_setup; }
    QSizeF Box() const { return m_box; }
    const std::vector<int16_t>& Temperatures() const { return m_temperatures; }
    double Seconds() const { return m_seconds; }
    /// The finished temperatures, in the order of the list.
    const std::vector<Point>& Points() const { return m_points; }
    /// The best line through the origin of wall `wall`'s points, each weighted by the inverse
    /// square of its error (alike while an error is unknown); none without points.
    Line Fit(int wall) const;

    /// The table as text, a line a temperature and a line of slopes, in the view's format.
    QString TableText() const;
    /// The table as comma-separated values, with every digit: temperature, each wall's mean,
    /// error and hits, the time; then each wall's slope and its error.
    QString Csv() const;

private:
    void StartTemperature();
    void FinishTemperature();

    GasSetup m_setup;
    QSizeF m_box;
    std::vector<int16_t> m_temperatures;
    double m_seconds;
    // The samples' box: they are stepped without being drawn.
    GasBox m_gasBox;
    std::array<std::unique_ptr<Gas>, 3> m_samples;
    std::array<ForceSeries, 3> m_forces{};
    size_t m_next = 0;
    // Snapshots of the temperature being measured: run so far, to settle, in all.
    int64_t m_run = 0, m_settle = 0, m_total = 0;
    bool m_started = false, m_cancelled = false;
    std::vector<Point> m_points;
};
