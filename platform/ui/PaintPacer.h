#pragma once
// Paces the repainting of some widgets while a long task lets the window messages run
// often: the widgets repaint at most once per interval, and once more when the pacer
// ends. Input and the rest of the window are handled as before; only the painting of
// these widgets waits. A chart of many points costs far more to paint than a step of the
// task, so painting it at every step would make the task quadratic.

#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <initializer_list>
#include <vector>

class QWidget;

class PaintPacer {
public:
    static constexpr std::chrono::milliseconds DefaultInterval{100};

    explicit PaintPacer(std::initializer_list<QWidget*> widgets,
                        std::chrono::milliseconds interval = DefaultInterval);
    ~PaintPacer();
    PaintPacer(const PaintPacer&) = delete;
    PaintPacer& operator=(const PaintPacer&) = delete;

    // Runs the pending window messages (Application->ProcessMessages), the widgets'
    // repaint among them the first time and whenever an interval has passed since the
    // last one.
    void ProcessMessages();

private:
    void SetUpdatesEnabled(bool enabled);

    std::vector<QPointer<QWidget>> widgets_;
    std::chrono::milliseconds interval_;
    QElapsedTimer sinceRepaint_;  // invalid until the first repaint
};
