/*
 * Precomputes the origin pixel and pixels per unit, so toPixel costs one multiply and add per
 * axis; Span treats empty or inverted ranges as one unit.
 */
#include "ChartMapping.h"

namespace {

double Span(double lo, double hi)
{
    const double span = hi - lo;
    return span > 0.0 ? span : 1.0;
}

}  // namespace

ChartMapping::ChartMapping(double xMin, double xMax, double yMin, double yMax, const QRect& rect)
    : xMin_(xMin), xMax_(xMax), yMin_(yMin), yMax_(yMax), rect_(rect),
      left_(rect.left()), bottom_(rect.bottom()),
      sx_((rect.width() - 1) / Span(xMin, xMax)), sy_((rect.height() - 1) / Span(yMin, yMax))
{
}
