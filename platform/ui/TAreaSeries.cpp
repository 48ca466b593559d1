#include "TAreaSeries.h"

#include "ChartColor.h"
#include "ChartMapping.h"
#include "ChartRuns.h"

#include <QPainter>
#include <QPolygon>

namespace {

// Fills between the polyline and the row of the value 0; the polygon's winding fill
// ignores the zero-width back and forth that a reduced polyline makes inside a column.
void FillUnder(QPainter& painter, const std::vector<QPoint>& line, int baseRow, TColor color)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()) + 2);
    for (const QPoint& p : line)
        polygon << p;
    polygon << QPoint(line.back().x(), baseRow) << QPoint(line.front().x(), baseRow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPolygon(polygon, Qt::WindingFill);
}

}  // namespace

void TAreaSeries::Draw(QPainter& painter, const ChartMapping& map, const QRect& /*plot*/) const
{
    const int baseRow = map.toPixelRounded(0.0, 0.0).y();
    for (const LineRun& run : BuildLineRuns(Colors())) {
        const std::vector<QPoint> line = RunPolyline(XValues(), YValues(), run, map, Stairs);
        if (DrawArea)
            FillUnder(painter, line, baseRow, SeriesColor);
        DrawPixelPolyline(painter, line, run.color);
    }
}
