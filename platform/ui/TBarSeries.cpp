#include "TBarSeries.h"

#include "ChartColor.h"
#include "ChartLayer.h"
#include "ChartMapping.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

struct Bar {
    int left, right, top, bottom;  // pixels, both ends included, not clipped
    QRgb fill, outline;
};

// Per column of the plot, the rows that later bars already cover. Every bar's rows
// include the row of 0, so what a column has covered is always one unbroken span and a
// bar only adds the rows above and below it.
class BarColumns {
public:
    explicit BarColumns(ChartLayer& layer) : layer_(layer), low_(Width(), INT_MAX), high_(Width(), INT_MIN) {}

    void Add(const Bar& bar)
    {
        const QRect& area = layer_.Area();
        const int top = std::max(bar.top, area.top());
        const int bottom = std::min(bar.bottom, area.bottom());
        for (int x = std::max(bar.left, area.left()); x <= std::min(bar.right, area.right()); ++x) {
            const auto c = static_cast<std::size_t>(x - area.left());
            if (low_[c] > high_[c]) {
                Paint(bar, x, top, bottom);
            } else {
                Paint(bar, x, top, low_[c] - 1);
                Paint(bar, x, high_[c] + 1, bottom);
            }
            low_[c] = std::min(low_[c], top);
            high_[c] = std::max(high_[c], bottom);
        }
    }

private:
    std::size_t Width() const { return static_cast<std::size_t>(std::max(0, layer_.Area().width())); }

    // Rows y0..y1 of the bar in column x: the outline on its first and last column and on
    // its end rows, the fill inside.
    void Paint(const Bar& bar, int x, int y0, int y1)
    {
        if (y0 > y1)
            return;
        if (x == bar.left || x == bar.right) {
            layer_.SetColumn(x, y0, y1, bar.outline);
            return;
        }
        const int inner0 = std::max(y0, bar.top + 1);
        const int inner1 = std::min(y1, bar.bottom - 1);
        if (inner0 > inner1) {
            layer_.SetColumn(x, y0, y1, bar.outline);
            return;
        }
        if (y0 < inner0)
            layer_.SetColumn(x, y0, inner0 - 1, bar.outline);
        layer_.SetColumn(x, inner0, inner1, bar.fill);
        if (inner1 < y1)
            layer_.SetColumn(x, inner1 + 1, y1, bar.outline);
    }

    ChartLayer& layer_;
    std::vector<int> low_;
    std::vector<int> high_;
};

}  // namespace

// Bars go in from the last to the first, each adding only the pixels no later bar
// covers, so the picture is that of drawing them in order and every pixel is written once.
void TBarSeries::Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const
{
    const auto xs = XValues();
    const auto ys = YValues();
    const auto colors = Colors();
    if (xs.empty())
        return;
    const qint64 share = qint64{map.rect().width()} * BarWidthPercent / (qint64{100} * Count());
    const int width = static_cast<int>(std::max<qint64>(1, share));
    const int baseRow = map.toPixelRounded(0.0, 0.0).y();
    const QRgb outline = ToQRgb(BarPenColor);
    ChartLayer layer(plot);
    BarColumns columns(layer);
    for (std::size_t i = xs.size(); i-- > 0;) {
        if (colors[i] == clNone)
            continue;
        const QPoint p = map.toPixelRounded(xs[i], ys[i]);
        const int left = p.x() - width / 2;
        columns.Add({left, left + width - 1, std::min(p.y(), baseRow), std::max(p.y(), baseRow), ToQRgb(colors[i]),
                     outline});
    }
    layer.PaintOn(painter);
}
