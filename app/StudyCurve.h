#pragma once
// The normal curve that the interval study draws over a session's histogram: the density
// of mean m and deviation s, scaled by 1580 so that it sits on the scale of the bin counts.

#include "CheckedFloat.h"

class TChartSeries;

// exp(-(x - m)^2 / (2 s s)) * (1580 / s) / sqrt(2 pi), with 2 pi the double
// 6.283185307179586. The exponential and the square root take and give doubles; every
// other step, m and s included, stays extended. A deviation of 0 raises EZeroDivide, or
// EInvalidOp when x equals m (0 / 0); far from the mean the value underflows to 0.
double NormalCurveValue(int x, Extended m, Extended s);

// Adds the curve's points at x = 1 .. 999 ms, in white.
void PlotNormalCurve(TChartSeries& series, Extended m, Extended s);
