#include "StudyCurve.h"

#include "TChartSeries.h"

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr Extended CurveScale = 1580.0L;

double SqrtTwoPi()
{
    static const double root = RoundToDouble(CheckedSqrt(TwoPi));
    return root;
}

} // namespace

double NormalCurveValue(int x, Extended m, Extended s)
{
    // The exponent's division comes first, so a zero deviation faults there: 0 / 0 when
    // x is the mean, a division by zero otherwise.
    const Extended offset = CheckedSub(x, m);
    const Extended exponent = CheckedDiv(-CheckedMul(offset, offset), CheckedMul(CheckedMul(2.0L, s), s));
    const double density = RoundToDouble(CheckedExp(RoundToDouble(exponent)));
    const Extended scaled = CheckedMul(density, CheckedDiv(CurveScale, s));
    return RoundToDouble(CheckedDiv(scaled, SqrtTwoPi()));
}

void PlotNormalCurve(TChartSeries& series, Extended m, Extended s)
{
    for (int x = 1; x <= 999; ++x)
        series.AddXY(x, NormalCurveValue(x, m, s), "", clWhite);
}
