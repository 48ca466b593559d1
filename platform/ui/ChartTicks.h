#pragma once
// Axis ticks: steps snapped to 1, 2, 2.5 or 5 times a power of ten.

#include <vector>

// The smallest step of the form {1, 2, 2.5, 5} x 10^n that is at least `rough`; 1 for a
// rough step that is not a positive finite number.
double NiceStep(double rough);

// Tick values from `lo` to `hi` with at most `maxIntervals` intervals between them (at least
// one), all multiples of one nice step. An empty, inverted or non-finite range gives the
// single tick `lo` (0 when lo is not finite).
std::vector<double> AxisTicks(double lo, double hi, int maxIntervals);
