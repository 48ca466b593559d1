#pragma once
// A bar series: for each point a bar from 0 to its y, centred on its x, filled in the
// point's colour and outlined in BarPenColor; null points (clNone) have no bar. Bars are
// BarWidthPercent of the plot width shared among the points, and at least one pixel wide.

#include "TChartSeries.h"

class TBarSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    static constexpr int BarWidthPercent = 70;
    TColor BarPenColor = clBlack;

    void Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const override;
};
