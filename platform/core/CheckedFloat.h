#pragma once
// Extended-precision arithmetic with the floating-point unit's exceptions made explicit.
// The statistics are defined on the 80-bit extended format (64-bit significand, round to
// nearest); `long double` is that format on x86-64. Division by zero, invalid operations
// and overflow raise EZeroDivide, EInvalidOp and EOverflow instead of producing infinities
// or NaNs; underflow and inexact results raise nothing.

#include <cstdint>
#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the statistics need the 80-bit extended format (64-bit significand)");

// The extended value nearest to 1/60000, the milliseconds-to-minutes factor.
inline constexpr Extended MinutesPerMillisecond = 1.0L / 60000.0L;

Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
// 0/0 raises EInvalidOp, x/0 otherwise EZeroDivide.
Extended CheckedDiv(Extended a, Extended b);
// A negative operand raises EInvalidOp.
Extended CheckedSqrt(Extended x);
// exp of a finite value; overflow raises EOverflow, underflow gives 0.
Extended CheckedExp(Extended x);
// Rounds to double (nearest); a finite value beyond the double range raises EOverflow.
double RoundToDouble(Extended x);
// Truncation toward zero. A value whose truncation lies outside the signed 32-bit range,
// or a NaN, raises EInvalidOp, as the floating-point unit's integer store does.
std::int32_t TruncToInt(Extended x);
