#pragma once
// A long handler that lets window messages run, so that a press of its own button can
// arrive while it works. A press while it runs does not start a second run inside it
// (thousands of rapid presses would nest thousands deep and overflow the stack); it asks
// the run under way to start over, which that run notices at its next message point.

#include <QScopedValueRollback>

class RestartableRun {
public:
    // Runs `body` (again while a restart was asked during it), or, while a run is under
    // way, asks that run to start over. `body` returns early when it sees the request.
    template <class Body>
    void Press(Body&& body)
    {
        if (running_) {
            restartRequested_ = true;
            return;
        }
        const QScopedValueRollback running(running_, true);
        do {
            restartRequested_ = false;
            body();
        } while (restartRequested_);
    }

    bool RestartRequested() const noexcept { return restartRequested_; }

private:
    bool running_ = false;
    bool restartRequested_ = false;
};
