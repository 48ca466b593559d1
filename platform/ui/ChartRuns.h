#pragma once
// Line drawing of chart series: which segments exist (null points break the line) and a
// polyline reduced to what a one-pixel pen can show per pixel column.

#include "TColor.h"

#include <QPoint>

#include <span>
#include <vector>

class ChartMapping;
class QPainter;

// Points first..last of a series joined by segments that all have `color`.
struct LineRun {
    int first;
    int last;
    TColor color;
    bool operator==(const LineRun&) const = default;
};

// The segment into point i (i >= 1) runs from point i - 1, in point i's colour; there is
// none into or out of a clNone point. Consecutive segments of one colour form one run.
std::vector<LineRun> BuildLineRuns(std::span<const TColor> colors);

// Collects a polyline in pixels, keeping of each stretch of consecutive points in one
// pixel column only the first, lowest, highest and last point. With a one-pixel pen the
// reduced polyline covers the same pixels: inside a column every segment is vertical, so
// together they cover the span from the lowest to the highest point, and the segments
// between columns keep their ends. Points in ascending x make it at most four points per
// column.
class ColumnReducer {
public:
    void Add(QPoint p);
    // The reduced polyline; the reducer starts afresh.
    std::vector<QPoint> Finish();

private:
    void Flush();
    void Push(QPoint p);

    std::vector<QPoint> out_;
    bool open_ = false;
    QPoint first_, low_, high_, last_;
    bool lowFirst_ = true;  // low_ came before high_
};

// The reduced pixel polyline of one run of a series with values xs, ys. Stairs: each
// segment goes across at the height of the point it leaves, then up or down to the next.
std::vector<QPoint> RunPolyline(std::span<const double> xs, std::span<const double> ys,
                                const LineRun& run, const ChartMapping& map, bool stairs);

// Draws the polyline with a one-pixel pen of `color`, without antialiasing; a polyline
// that shrank to one point shows as that pixel.
void DrawPixelPolyline(QPainter& painter, const std::vector<QPoint>& points, TColor color);
