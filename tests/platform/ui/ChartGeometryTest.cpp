// The chart's pure pieces: data-to-pixel mapping, axis ticks, the segments of a line with
// null points, and the per-column reduction of dense polylines.
#include "ChartMapping.h"
#include "ChartRuns.h"
#include "ChartTicks.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(ChartMapping, MapsTheRangeOntoTheRectangleCorners)
{
    const QRect rect(10, 20, 101, 51);  // columns 10..110, rows 20..70
    struct {
        double xMin, xMax, yMin, yMax, x, y;
        QPointF expected;
    } const cases[] = {
        {0, 100, 0, 50, 0, 0, {10, 70}},
        {0, 100, 0, 50, 100, 50, {110, 20}},
        {0, 100, 0, 50, 50, 25, {60, 45}},
        {0, 100, 0, 50, -10, 60, {0, 10}},       // outside the range: outside the rectangle
        {0, 12.5, 0, 100, 6.25, 100, {60, 20}},  // minutes against per cent
        {0, 0, 0, 0, 0, 0, {10, 70}},            // an empty range is taken as one unit wide
        {0, 0, 0, 0, 1, 1, {110, 20}},
        {0, -5, 0, -5, 1, 1, {110, 20}},         // so is an inverted one
    };
    for (const auto& c : cases) {
        const ChartMapping map(c.xMin, c.xMax, c.yMin, c.yMax, rect);
        EXPECT_EQ(map.toPixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST(ChartMapping, RoundsToWholePixelsThatAlwaysFitAnInt)
{
    struct {
        double v;
        int expected;
    } const cases[] = {
        {0.0, 0}, {0.49, 0}, {0.5, 1}, {-0.5, 0}, {-0.51, -1}, {-3.2, -3}, {123.7, 124},
        {1e300, PixelLimit}, {-1e300, -PixelLimit},
        {std::numeric_limits<double>::infinity(), PixelLimit},
        {std::numeric_limits<double>::quiet_NaN(), -PixelLimit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundPixel(c.v), c.expected) << c.v;
    // A value far beyond the axis stays a far-off pixel instead of overflowing.
    const ChartMapping map(0, 1, 0, 1, QRect(0, 0, 500, 500));
    EXPECT_EQ(map.toPixelRounded(1e12, -1e12), QPoint(PixelLimit, PixelLimit));
}

TEST(ChartTicks, SnapsTheStepUpToOneTwoTwoAndAHalfOrFive)
{
    struct {
        double rough, expected;
    } const cases[] = {
        {1, 1}, {1.01, 2}, {2, 2}, {2.2, 2.5}, {3, 5}, {5.5, 10}, {0.3, 0.5}, {0.07, 0.1},
        {120, 200}, {240, 250}, {1000, 1000}, {0.001, 0.001}, {3e-5, 5e-5}, {7e12, 1e13},
        {0, 1}, {-4, 1}, {std::numeric_limits<double>::infinity(), 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NiceStep(c.rough), c.expected) << c.rough;
}

TEST(ChartTicks, ListsMultiplesOfTheStepWithinTheRange)
{
    using Ticks = std::vector<double>;
    struct {
        double lo, hi;
        int maxIntervals;
        Ticks expected;
    } const cases[] = {
        {0, 12, 6, {0, 2, 4, 6, 8, 10, 12}},
        {0, 12, 4, {0, 5, 10}},                  // 3 snaps up to 5
        {0, 12, 3, {0, 5, 10}},
        {0, 100, 4, {0, 25, 50, 75, 100}},
        {0, 100, 5, {0, 20, 40, 60, 80, 100}},
        {0, 0.3, 3, {0, 0.1, 0.2, 0.3}},         // 3 x 0.1 lands a hair above 0.3 and stays
        {0, 1, 1, {0, 1}},
        {5, 12, 7, {5, 6, 7, 8, 9, 10, 11, 12}},
        {0, 7, 0, {0}},                          // fewer than one interval counts as one: step 10
        {0, 0, 5, {0}},                          // empty range
        {0, -5, 5, {0}},                         // inverted range
        {0, std::numeric_limits<double>::infinity(), 5, {0}},
    };
    for (const auto& c : cases) {
        const Ticks ticks = AxisTicks(c.lo, c.hi, c.maxIntervals);
        ASSERT_EQ(ticks.size(), c.expected.size()) << c.lo << ".." << c.hi << " / " << c.maxIntervals;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.expected[i], 1e-12) << c.lo << ".." << c.hi << " tick " << i;
    }
}

TEST(ChartTicks, StayFewForRangesFarFromZero)
{
    // Steps far below the magnitude of the values must not stall or flood the list.
    const std::vector<double> ticks = AxisTicks(1e300, 1e300 * (1 + 1e-14), 10);
    EXPECT_LE(ticks.size(), 11u);
    EXPECT_GE(ticks.size(), 1u);
}

TEST(LineRuns, NullPointsBreakTheLineAndColoursSplitIt)
{
    using Runs = std::vector<LineRun>;
    const TColor M = clMaroon, N = clNavy, X = clNone, W = clWhite;
    struct {
        const char* name;
        std::vector<TColor> colors;
        Runs expected;
    } const cases[] = {
        {"no points", {}, {}},
        {"one point", {W}, {}},
        {"one colour", {W, W, W, W}, {{0, 3, W}}},
        // Each segment takes the colour of the point it leads to.
        {"colour change", {W, W, M, M, W}, {{0, 1, W}, {1, 3, M}, {3, 4, W}}},
        {"first point's colour unused", {M, W, W}, {{0, 2, W}}},
        // Two files' separator bars: null, top, bottom; only top to bottom is drawn.
        {"separator bars", {X, M, M, X, N, N}, {{1, 2, M}, {4, 5, N}}},
        {"null at the end", {W, W, X}, {{0, 1, W}}},
        {"lone point between nulls", {X, W, X, W, W}, {{3, 4, W}}},
        {"all null", {X, X, X}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildLineRuns(c.colors), c.expected) << c.name;
}

std::vector<QPoint> Reduce(const std::vector<QPoint>& points)
{
    ColumnReducer reducer;
    for (const QPoint& p : points)
        reducer.Add(p);
    return reducer.Finish();
}

TEST(ColumnReducer, KeepsFirstLowestHighestAndLastPerColumn)
{
    using Points = std::vector<QPoint>;
    struct {
        const char* name;
        Points in, expected;
    } const cases[] = {
        {"empty", {}, {}},
        {"one column", {{0, 5}, {0, 6}, {0, 1}, {0, 9}, {0, 8}, {0, 3}}, {{0, 5}, {0, 1}, {0, 9}, {0, 3}}},
        {"highest before lowest", {{0, 5}, {0, 9}, {0, 1}, {0, 4}}, {{0, 5}, {0, 9}, {0, 1}, {0, 4}}},
        {"repeats drop", {{0, 5}, {0, 5}, {1, 5}, {1, 5}}, {{0, 5}, {1, 5}}},
        {"sparse points pass", {{0, 1}, {3, 7}, {9, 2}}, {{0, 1}, {3, 7}, {9, 2}}},
        {"column revisited", {{0, 1}, {1, 4}, {0, 2}}, {{0, 1}, {1, 4}, {0, 2}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reduce(c.in), c.expected) << c.name;
}

TEST(RunPolyline, StairsStepAcrossAtTheHeightOfThePointTheyLeave)
{
    const std::vector<double> xs{0, 20, 40};
    const std::vector<double> ys{10, 30, 20};
    const ChartMapping map(0, 40, 0, 40, QRect(0, 0, 41, 41));  // pixel x = x, row = 40 - y
    const LineRun run{0, 2, clBlue};
    using Points = std::vector<QPoint>;
    EXPECT_EQ(RunPolyline(xs, ys, run, map, /*stairs=*/false), (Points{{0, 30}, {20, 10}, {40, 20}}));
    EXPECT_EQ(RunPolyline(xs, ys, run, map, /*stairs=*/true),
              (Points{{0, 30}, {20, 30}, {20, 10}, {40, 10}, {40, 20}}));
    EXPECT_EQ(RunPolyline(xs, ys, {1, 2, clBlue}, map, /*stairs=*/true), (Points{{20, 10}, {40, 10}, {40, 20}}));
}

QImage PolylinePicture(const std::vector<QPoint>& points)
{
    QImage image(220, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPixelPolyline(painter, points, clMaroon);
    return image;
}

// The reduction must not change a single pixel, whatever the pen does at joins and ends.
// The full polyline drops its repeated points first: they add no segment, yet Qt's
// cosmetic stroker loses the start pixel after a zero-length first segment.
TEST(ColumnReducer, DrawsTheSamePixelsAsEveryPoint)
{
    std::mt19937 random(7);
    for (const int pointsPerColumn : {1, 3, 50}) {
        std::vector<QPoint> points;
        std::uniform_int_distribution<int> step(-6, 6);
        int y = 60;
        for (int i = 0; i < 200 * pointsPerColumn; ++i) {
            y = std::clamp(y + step(random), 0, 119);
            if (points.empty() || points.back() != QPoint(10 + i / pointsPerColumn, y))
                points.emplace_back(10 + i / pointsPerColumn, y);
        }
        const std::vector<QPoint> reduced = Reduce(points);
        EXPECT_LE(reduced.size(), 4u * 200u);
        EXPECT_EQ(PolylinePicture(reduced), PolylinePicture(points)) << pointsPerColumn << " points per column";
    }
}

}  // namespace
