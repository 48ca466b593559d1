#include "ChartTicks.h"

#include <algorithm>
#include <cmath>

double NiceStep(double rough)
{
    if (!(rough > 0.0) || !std::isfinite(rough))
        return 1.0;
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    // log10 can land one decade off near exact powers; settle the decade by comparison.
    if (power > rough)
        power /= 10.0;
    else if (power * 10.0 <= rough)
        power *= 10.0;
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0})
        if (mantissa * power >= rough)
            return mantissa * power;
    return 10.0 * power;
}

std::vector<double> AxisTicks(double lo, double hi, int maxIntervals)
{
    if (!std::isfinite(lo))
        return {0.0};
    if (!std::isfinite(hi) || !(hi > lo))
        return {lo};
    const int intervals = std::max(1, maxIntervals);
    const double step = NiceStep((hi - lo) / intervals);
    // Ticks are whole multiples of the step; a hair of tolerance keeps the end tick that
    // rounding error would push just past hi. The count is bounded by the step's choice,
    // and counting with an int keeps huge magnitudes from stalling the loop.
    const double tolerance = step * 1e-9;
    const double first = std::ceil(lo / step - 1e-9);
    std::vector<double> ticks;
    for (int i = 0; i <= intervals; ++i) {
        const double tick = (first + i) * step;
        if (tick > hi + tolerance)
            break;
        ticks.push_back(tick);
    }
    if (ticks.empty())
        ticks.push_back(lo);
    return ticks;
}
