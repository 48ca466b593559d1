#pragma once
// Maps data values to pixels of a chart's plot: the data range [xMin, xMax] x [yMin, yMax]
// onto the pixel rectangle `rect`, xMin at its left column, xMax at its right column, yMin
// at its bottom row and yMax at its top row. An empty or inverted range maps as if it
// were one unit wide, so nothing divides by zero.

#include <QPoint>
#include <QPointF>
#include <QRect>

// Rounds a pixel coordinate to the nearest whole pixel, kept within +-PixelLimit (NaN
// gives -PixelLimit), so that far-off values still fit an int; they are clipped anyway.
inline constexpr int PixelLimit = 1 << 22;
inline int RoundPixel(double v)
{
    constexpr double limit = PixelLimit;
    if (!(v > -limit))  // NaN lands here too
        return -PixelLimit;
    if (!(v < limit))
        return PixelLimit;
    // Shifted to positive values, truncation is rounding half up.
    return static_cast<int>(v + limit + 0.5) - PixelLimit;
}

class ChartMapping {
public:
    ChartMapping() : ChartMapping(0.0, 1.0, 0.0, 1.0, QRect(0, 0, 1, 1)) {}
    ChartMapping(double xMin, double xMax, double yMin, double yMax, const QRect& rect);

    double xMin() const noexcept { return xMin_; }
    double xMax() const noexcept { return xMax_; }
    double yMin() const noexcept { return yMin_; }
    double yMax() const noexcept { return yMax_; }
    const QRect& rect() const noexcept { return rect_; }

    // Inline: the series map every point of every paint through these.
    QPointF toPixel(double x, double y) const
    {
        return {left_ + (x - xMin_) * sx_, bottom_ - (y - yMin_) * sy_};
    }
    QPoint toPixelRounded(double x, double y) const
    {
        const QPointF p = toPixel(x, y);
        return {RoundPixel(p.x()), RoundPixel(p.y())};
    }

private:
    double xMin_, xMax_, yMin_, yMax_;
    QRect rect_;
    double left_, bottom_, sx_, sy_;
};
