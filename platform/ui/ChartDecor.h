#pragma once
// The parts of a chart around its series: axes with ticks and labels, the title and the
// legend, painted on top of the series.

class QColor;
class QPainter;
class QString;
struct ChartLayout;

void PaintAxes(QPainter& painter, const ChartLayout& layout, const QColor& ink);
void PaintTitle(QPainter& painter, const ChartLayout& layout, const QString& title, const QColor& ink);
void PaintLegend(QPainter& painter, const ChartLayout& layout);
