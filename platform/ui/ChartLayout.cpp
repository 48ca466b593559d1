/*
 * Computes a ChartLayout from the chart's size, font and settings, in an order the steps depend
 * on. The title row comes first and the plot top sits half a line below it; the plot bottom leaves
 * room for the ticks and one line of bottom labels. The left ticks are chosen from the plot height
 * before the plot's left edge is known, because their widest label sets that edge. The right edge
 * then follows from the right margin and the legend band, and only then are the bottom ticks, the
 * mapping and the legend box placed.
 */
#include "ChartLayout.h"

#include "ChartTicks.h"
#include "TChart.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int Gap = 4;

// Pixels between axis ticks at least: left ticks two text lines apart, bottom ticks
// a five-digit label apart.
int LeftTickSpacing(const QFontMetrics& fm) { return std::max(1, 2 * fm.height()); }
// At least 1, so the divisions in LayOutChart never divide by zero.
int BottomTickSpacing(const QFontMetrics& fm)
{
    return std::max(1, fm.horizontalAdvance(QStringLiteral("00000")) + 2 * Gap);
}

// percent per cent of whole, in 64 bits so that no setting can overflow.
int PercentOf(int whole, int percent)
{
    // For example 800 at 25 gives 200; the result is clamped to plus or minus PixelLimit.
    return static_cast<int>(std::clamp<qint64>(qint64{whole} * percent / 100, -PixelLimit, PixelLimit));
}

// The largest margin inflation among active series, 0 without any, by which the data area is inset
// from the frame.
int MarkerInset(const TChart& chart)
{
    int inset = 0;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (chart.Series(i).Active())
            inset = std::max(inset, chart.Series(i).MarginInflation());
    return inset;
}

int WidestLabel(const std::vector<double>& ticks, const QFontMetrics& fm)
{
    int widest = 0;
    for (const double tick : ticks)
        widest = std::max(widest, fm.horizontalAdvance(AxisLabel(tick)));
    return widest;
}

void LayOutLegend(ChartLayout& layout, const TChart& chart, const QFontMetrics& fm, int right)
{
    layout.legendRows = chart.LegendRows();
    if (layout.legendRows.empty())
        return;
    int textWidth = 0;
    for (const TChartSeries* series : layout.legendRows)
        textWidth = std::max(textWidth, fm.horizontalAdvance(series->Title));
    // With titles 60 pixels wide and LegendColorWidth 20 the box is 12 pixels wide; it is never
    // narrower than Gap.
    layout.legendBoxWidth = std::max(Gap, PercentOf(textWidth, chart.LegendColorWidth));
    layout.legendRowHeight = fm.height() + 2;
    const int width = 3 * ChartLegendPadding + layout.legendBoxWidth + textWidth;
    const int height = 2 * ChartLegendPadding + layout.legendRowHeight * static_cast<int>(layout.legendRows.size());
    // The legend's right edge sits Gap inside the right edge, but the box never starts closer than
    // two gaps to the plot.
    const int left = std::max(layout.plot.right() + 2 * Gap, right - Gap - width);
    layout.legend = QRect(left, PercentOf(chart.height(), chart.LegendTopPercent), width, height);
}

}  // namespace

// For example 0.1 gives "0.1" and 1234567 gives "1.23457e+06".
QString AxisLabel(double value) { return QString::number(value, 'g', 6); }

ChartLayout LayOutChart(const TChart& chart, const QFontMetrics& fm)
{
    ChartLayout layout;
    const int line = fm.height();
    int top = Gap;
    if (!chart.Title.isEmpty()) {
        layout.title = QRect(0, top, chart.width(), line);
        top += line + Gap;
    }
    const int inset = MarkerInset(chart);
    const int plotTop = top + line / 2;
    // Reserves rows below the plot for a gap, one label line and the ticks, keeping the bottom at
    // least one row below the top.
    const int plotBottom = std::max(plotTop + 1, chart.height() - 1 - Gap - line - ChartTickLength);
    const double leftMax = chart.LeftAxisMaximum();
    // For example 300 usable rows with a 15-pixel line give a spacing of 30 and at most 10
    // intervals; a count of 0 or less becomes 1 inside AxisTicks.
    layout.leftTicks = AxisTicks(0.0, leftMax, (plotBottom - plotTop - 2 * inset) / LeftTickSpacing(fm));

    // Room for a gap, the widest left label, another gap and the tick.
    const int plotLeft = Gap + WidestLabel(layout.leftTicks, fm) + Gap + ChartTickLength;
    const int marginRight = PercentOf(chart.width(), chart.MarginRightPercent);
    const int right = chart.width() - 1 - marginRight;
    const int band = chart.LegendVisible ? TChart::LegendBand : 0;
    // Kept at least one column right of plotLeft, so the frame is never inverted.
    const int plotRight = std::max(plotLeft + 1, right - band);
    layout.plot = QRect(QPoint(plotLeft, plotTop), QPoint(plotRight, plotBottom));

    const double bottomMax = chart.BottomAxisMaximum();
    // The data rectangle is the frame inset by the marker inflation on every side.
    const QRect data = layout.plot.adjusted(inset, inset, -inset, -inset);
    layout.bottomTicks = AxisTicks(0.0, bottomMax, data.width() / BottomTickSpacing(fm));
    // If the inset leaves no valid rectangle, the data maps onto the whole frame.
    layout.map = ChartMapping(0.0, bottomMax, 0.0, leftMax, data.isValid() ? data : layout.plot);
    LayOutLegend(layout, chart, fm, right);
    return layout;
}
