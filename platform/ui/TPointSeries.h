#pragma once
// A point series: a marker of 7 x 7 pixels (3 on each side of the centre), circle or
// diamond, filled with each point's own colour inside a 1-pixel black outline, so that
// white and light points show on the chart's light face; null points (clNone) are not
// drawn. With InflateMargins the plot keeps room inside its frame so that markers at the
// edges show whole.

#include "TChartSeries.h"

#include <array>

enum class TPointerStyle { Circle, Diamond };

class TPointSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    static constexpr int MarkerHalfSize = 3;
    using MarkerShape = std::array<int, 2 * MarkerHalfSize + 1>;
    // Half-widths of the marker's rows, top to bottom, outline included.
    static MarkerShape MarkerRows(TPointerStyle style);
    // The same for the fill inside the outline; -1 for a row of outline only.
    static MarkerShape MarkerFillRows(TPointerStyle style);

    TPointerStyle Marker = TPointerStyle::Circle;
    bool InflateMargins = true;

    void Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const override;
    int MarginInflation() const override { return InflateMargins ? MarkerHalfSize + 1 : 0; }
};
