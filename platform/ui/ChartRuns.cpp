/*
 * Turns a series into drawn lines in three steps. BuildLineRuns groups segments by colour,
 * breaking at clNone points; RunPolyline maps one run's points to pixels and feeds them through a
 * ColumnReducer, which holds one open pixel column at a time and flushes it when a point lands in
 * another column; DrawPixelPolyline paints the result with a cosmetic one-pixel pen.
 */
#include "ChartRuns.h"

#include "ChartColor.h"
#include "ChartMapping.h"

#include <QPainter>
#include <QPen>

#include <utility>

std::vector<LineRun> BuildLineRuns(std::span<const TColor> colors)
{
    std::vector<LineRun> runs;
    // For colours A, A, clNone, B, B: i = 1 gives {0, 1, A}, i = 2 and 3 touch the clNone point
    // and are skipped, and i = 4 gives {3, 4, B}.
    for (std::size_t i = 1; i < colors.size(); ++i) {
        const TColor color = colors[i];
        if (color == clNone || colors[i - 1] == clNone)
            continue;
        const int to = static_cast<int>(i);
        // A segment joins the last run only if it starts where that run ends and has the same
        // colour.
        if (!runs.empty() && runs.back().last == to - 1 && runs.back().color == color)
            runs.back().last = to;
        else
            runs.push_back({to - 1, to, color});
    }
    return runs;
}

void ColumnReducer::Add(QPoint p)
{
    // Same column as the open stretch: only the extremes in y and the last point change.
    if (open_ && p.x() == first_.x()) {
        if (p.y() < low_.y()) {
            low_ = p;
            // A new smallest y came after the current largest, so the largest is emitted first.
            lowFirst_ = false;
        }
        if (p.y() > high_.y()) {
            high_ = p;
            lowFirst_ = true;
        }
        last_ = p;
        return;
    }
    Flush();
    open_ = true;
    // A one-point column holds the same point four times; Push then keeps it once.
    first_ = low_ = high_ = last_ = p;
    lowFirst_ = true;
}

std::vector<QPoint> ColumnReducer::Finish()
{
    Flush();
    // Leaves the output empty, so the reducer can be used again.
    return std::exchange(out_, {});
}

void ColumnReducer::Flush()
{
    if (!open_)
        return;
    Push(first_);
    // The two extremes go out in the order they were reached, so the path through the column keeps
    // its shape.
    Push(lowFirst_ ? low_ : high_);
    Push(lowFirst_ ? high_ : low_);
    Push(last_);
    open_ = false;
}

void ColumnReducer::Push(QPoint p)
{
    // Drops a point equal to the one before it, which a column with coinciding extremes produces.
    if (out_.empty() || out_.back() != p)
        out_.push_back(p);
}

std::vector<QPoint> RunPolyline(std::span<const double> xs, std::span<const double> ys,
                                const LineRun& run, const ChartMapping& map, bool stairs)
{
    const auto at = [](std::span<const double> v, int i) { return v[static_cast<std::size_t>(i)]; };
    ColumnReducer reducer;
    reducer.Add(map.toPixelRounded(at(xs, run.first), at(ys, run.first)));
    for (int i = run.first + 1; i <= run.last; ++i) {
        // A stairs step adds a corner at the new x with the previous y: from (0, 5) to (3, 9) it
        // adds (3, 5), then (3, 9).
        if (stairs)
            reducer.Add(map.toPixelRounded(at(xs, i), at(ys, i - 1)));
        reducer.Add(map.toPixelRounded(at(xs, i), at(ys, i)));
    }
    return reducer.Finish();
}

void DrawPixelPolyline(QPainter& painter, const std::vector<QPoint>& points, TColor color)
{
    if (points.empty())
        return;
    QPen pen(ToQColor(color), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A polyline reduced to one point is drawn as that single pixel.
    if (points.size() == 1)
        painter.drawPoint(points.front());
    else
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}
