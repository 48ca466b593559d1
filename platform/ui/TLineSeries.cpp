/*
 * Draws each run that BuildLineRuns makes as one pixel polyline in the run's colour.
 */
#include "TLineSeries.h"

#include "ChartRuns.h"

void TLineSeries::Draw(QPainter& painter, const ChartMapping& map, const QRect& /*plot*/) const
{
    for (const LineRun& run : BuildLineRuns(Colors()))
        DrawPixelPolyline(painter, RunPolyline(XValues(), YValues(), run, map, /*stairs=*/false), run.color);
}
