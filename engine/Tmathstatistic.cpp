#include "Tmathstatistic.h"

#include "Exceptions.h"
#include "IntWrap.h"

#include <cmath>

void TMathStatistic::Clear() noexcept
{
    Count = 0;
    Sum = 0.0;
    SumSq = 0.0;
}

void TMathStatistic::Add(double x)
{
    // One rounding to double per total, the square kept extended until it has been added.
    // Sums and squares of doubles stay far inside the extended range, so the one fault
    // possible is a total beyond the double range; checked here, inline, as this runs for
    // every keystroke.
    const Extended value = x;
    const double sum = static_cast<double>(Sum + value);
    const double sumSq = static_cast<double>(value * value + SumSq);
    if (std::isinf(sum) || std::isinf(sumSq))
        throw EOverflow();
    Count = WrapAdd(Count, 1);
    Sum = sum;
    SumSq = sumSq;
}

Extended TMathStatistic::GetMean() const
{
    return CheckedDiv(Sum, Count);
}

Extended TMathStatistic::GetStdDev() const
{
    const Extended a = CheckedMul(Count, SumSq);
    const Extended b = CheckedMul(Sum, Sum);
    // Count squared is formed in 64 bits, where it cannot overflow, and converts to the
    // extended format exactly; a 32-bit product would limit the series to 46340 values.
    const std::int64_t countSquared = std::int64_t{Count} * Count;
    const double variance =
        RoundToDouble(CheckedDiv(CheckedSub(a, b), static_cast<Extended>(countSquared)));
    return CheckedSqrt(variance);
}
