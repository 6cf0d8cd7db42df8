#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

/// When the Microscopic View shows what its ticks counted. The bars, the grid and the charts are
/// drawn just before the window paints a frame of the pictures, so that one pass paints them all;
/// the force texts are written then too, but at most once every `labelInterval` milliseconds:
/// numbers that change with every frame cannot be read. When no picture changes, timers show
/// them on their own.
class ReadingsPacer : public QObject {
public:
    /// Paces the readings of `view`, which `showIndicators` and `showLabels` show.
    ReadingsPacer(QWidget* view, int labelInterval, std::function<void()> showIndicators,
                  std::function<void()> showLabels);

    /// A tick came: its readings are to be shown.
    void Request();
    /// The indicators were just shown, or the texts: no timer need show them.
    void IndicatorsShown();
    void LabelsShown();
    /// Nothing more is shown on its own, as the view is unloaded.
    void Stop();
    /// Watches the window the view now lies in, which paints its frames.
    void WatchPaintingWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_view;
    int m_labelInterval;
    std::function<void()> m_showIndicators, m_showLabels;
    bool m_labelsPending = false;
    QTimer* m_labelFrame = nullptr;
    // Draws the indicators when no frame of the pictures comes to do it.
    QTimer* m_indicatorFrame = nullptr;
    QElapsedTimer m_labelClock;
    QPointer<QWidget> m_paintingWindow;
};
