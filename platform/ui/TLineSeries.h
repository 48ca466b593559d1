#pragma once
// A line series without markers: each point after the first is joined to the one before
// it in its own colour, except where either of the two is a null point (clNone).

#include "TChartSeries.h"

class TLineSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    void Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const override;
};
