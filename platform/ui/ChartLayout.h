#pragma once
// Where a chart's parts go at its present size and font: title at the top centre, the
// plot frame with room for the axis labels left and below, the legend band (or only the
// right margin while the legend is hidden) on the right, the legend box in that band.

#include "ChartMapping.h"

#include <QRect>

#include <vector>

class QFontMetrics;
class TChart;
class TChartSeries;

struct ChartLayout {
    QRect title;                      // empty without a title
    QRect plot;                       // the plot frame; series are clipped to it
    ChartMapping map;                 // data to pixels, inset from the frame for markers
    std::vector<double> leftTicks;
    std::vector<double> bottomTicks;
    std::vector<const TChartSeries*> legendRows;
    QRect legend;                     // empty while no legend row shows
    int legendBoxWidth = 0;           // width of a row's colour box
    int legendRowHeight = 0;
};

ChartLayout LayOutChart(const TChart& chart, const QFontMetrics& metrics);

// Gaps of the layout that painting shares.
inline constexpr int ChartTickLength = 4;
inline constexpr int ChartLegendPadding = 4;

// An axis label: the value with up to 6 significant digits.
QString AxisLabel(double value);
