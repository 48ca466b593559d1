#include "PaintPacer.h"

#include "TApplication.h"

#include <QWidget>

PaintPacer::PaintPacer(std::initializer_list<QWidget*> widgets, std::chrono::milliseconds interval)
    : widgets_(widgets.begin(), widgets.end()), interval_(interval)
{
    SetUpdatesEnabled(false);
}

// Enabling updates again schedules the repaint of what the task drew last.
PaintPacer::~PaintPacer()
{
    SetUpdatesEnabled(true);
}

void PaintPacer::ProcessMessages()
{
    // The first messages repaint at once: what the task did before them (emptied the
    // charts, say) shows without delay.
    const bool due = !sinceRepaint_.isValid() || sinceRepaint_.hasExpired(interval_.count());
    if (due) {
        SetUpdatesEnabled(true);
        sinceRepaint_.start();
    }
    Application->ProcessMessages();
    if (due)
        SetUpdatesEnabled(false);
}

void PaintPacer::SetUpdatesEnabled(bool enabled)
{
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget)
            widget->setUpdatesEnabled(enabled);
}
