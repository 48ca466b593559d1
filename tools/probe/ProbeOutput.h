#pragma once
// Record lines of the probe: fields separated by a tab, one record a line, on stdout.

#include <QString>

class TChart;

// "error<TAB>text" for a message the window showed.
void PrintError(const QString& text);
// "name<TAB>x<TAB>y<TAB>colour" for every point of every series of the chart, in list
// order; x and y as %.17g, the colour as 0x%08X.
void PrintChartPoints(const TChart& chart);
