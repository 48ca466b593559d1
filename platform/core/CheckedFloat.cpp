/*
 * Wraps extended-precision arithmetic so that each floating-point fault becomes an exception:
 * results are tested for infinity after the operation, while division, square root and exp test
 * their operands first.
 */
#include "CheckedFloat.h"

#include "Exceptions.h"

#include <cmath>

namespace {

// Every operand reaching here is finite, so an infinite result can only be an overflow.
Extended CheckOverflow(Extended result)
{
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

} // namespace

Extended CheckedAdd(Extended a, Extended b) { return CheckOverflow(a + b); }

Extended CheckedSub(Extended a, Extended b) { return CheckOverflow(a - b); }

Extended CheckedMul(Extended a, Extended b) { return CheckOverflow(a * b); }

Extended CheckedDiv(Extended a, Extended b)
{
    if (b == 0.0L) {
        // A NaN divided by zero joins 0/0 as invalid; any other dividend, an infinite one
        // included, counts as division by zero.
        if (a == 0.0L || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckOverflow(a / b);
}

Extended CheckedSqrt(Extended x)
{
    if (std::isnan(x) || x < 0.0L)
        throw EInvalidOp();
    return std::sqrt(x);
}

Extended CheckedExp(Extended x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    return CheckOverflow(std::exp(x));
}

double RoundToDouble(Extended x)
{
    const double rounded = static_cast<double>(x);
    // An infinite input stays infinite without raising; only a finite value that rounds to
    // infinity overflows.
    if (std::isinf(rounded) && !std::isinf(x))
        throw EOverflow();
    return rounded;
}

std::int32_t TruncToInt(Extended x)
{
    const Extended truncated = std::trunc(x);
    // A negated range test, so that a NaN, which fails both comparisons, is rejected too;
    // -2147483648.9 truncates into range.
    if (!(truncated >= static_cast<Extended>(std::numeric_limits<std::int32_t>::min()) &&
          truncated <= static_cast<Extended>(std::numeric_limits<std::int32_t>::max())))
        throw EInvalidOp();
    return static_cast<std::int32_t>(truncated);
}
