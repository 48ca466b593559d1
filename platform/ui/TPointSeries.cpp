#include "TPointSeries.h"

#include "ChartColor.h"
#include "ChartLayer.h"
#include "ChartMapping.h"

#include <algorithm>
#include <vector>

TPointSeries::MarkerShape TPointSeries::MarkerRows(TPointerStyle style)
{
    if (style == TPointerStyle::Diamond)
        return {0, 1, 2, 3, 2, 1, 0};
    return {1, 2, 3, 3, 3, 2, 1};
}

// The fill is the marker less its edge: the pixels whose four neighbours all lie in it.
TPointSeries::MarkerShape TPointSeries::MarkerFillRows(TPointerStyle style)
{
    const MarkerShape rows = MarkerRows(style);
    const auto row = [&](std::size_t i) { return i < rows.size() ? rows[i] : -1; };
    MarkerShape fill{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        fill[i] = std::min({rows[i] - 1, i == 0 ? -1 : row(i - 1), row(i + 1)});
    return fill;
}

// Markers go in from the last point to the first onto a layer that keeps the first
// colour per pixel, which is the picture of drawing them in order; each marker's fill
// goes in first, then its outline takes the rest of its shape. A point centred on the
// same pixel as a later one is wholly covered by that later marker and is skipped at
// once, so dense series cost little more than mapping their points.
void TPointSeries::Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const
{
    if (!plot.isValid())
        return;
    constexpr int h = MarkerHalfSize;
    const MarkerShape rows = MarkerRows(Marker);
    const MarkerShape fillRows = MarkerFillRows(Marker);
    const QRgb outline = ToQRgb(clBlack);
    const QRect reach = plot.adjusted(-h, -h, h, h);  // centres whose marker can show
    std::vector<bool> taken(static_cast<std::size_t>(reach.width()) * static_cast<std::size_t>(reach.height()));
    ChartLayer layer(plot);
    const auto xs = XValues();
    const auto ys = YValues();
    const auto colors = Colors();
    TColor lastColor = clNone;
    QRgb rgb = 0;
    for (std::size_t i = xs.size(); i-- > 0;) {
        if (colors[i] == clNone)
            continue;
        const QPoint p = map.toPixelRounded(xs[i], ys[i]);
        if (p.x() < reach.left() || p.x() > reach.right() || p.y() < reach.top() || p.y() > reach.bottom())
            continue;
        const auto cell = static_cast<std::size_t>(p.y() - reach.top()) * static_cast<std::size_t>(reach.width())
                          + static_cast<std::size_t>(p.x() - reach.left());
        if (taken[cell])
            continue;
        taken[cell] = true;
        if (colors[i] != lastColor) {
            lastColor = colors[i];
            rgb = ToQRgb(lastColor);
        }
        layer.Stamp(p, fillRows, rgb);
        layer.Stamp(p, rows, outline);
    }
    layer.PaintOn(painter);
}
