#pragma once
// An area series: the line of a line series (or, with Stairs, a line that steps across at
// the height of each point to the next point's x), with the area between it and 0 filled
// in the series colour while DrawArea is on. Null points break line and area alike.

#include "TChartSeries.h"

class TAreaSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    bool Stairs = false;
    bool DrawArea = true;

    void Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const override;
};
