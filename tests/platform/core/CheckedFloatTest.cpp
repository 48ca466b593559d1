/*
 * Checks the checked arithmetic on Extended values. Division, addition, subtraction,
 * multiplication, square root, exponent and rounding to double either return the quiet result or
 * throw EZeroDivide, EInvalidOp or EOverflow, caught as EMathError, each with a fixed message.
 * Underflow to zero raises nothing, and Extended keeps more precision than double until
 * RoundToDouble. TruncToInt accepts only values whose truncation fits in int32.
 */
#include "CheckedFloat.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kMaxExtended = std::numeric_limits<Extended>::max();

// The enumerator order indexes the message table in ExpectFault, so the two must stay in step.
enum class Fault { ZeroDivide, InvalidOp, Overflow };

// Runs the action, expects it to raise the fault with its message, catchable as EMathError.
void ExpectFault(const std::function<void()>& action, Fault fault)
{
    const char* const messages[] = {"Floating point division by zero",
                                    "Invalid floating point operation", "Floating point overflow"};
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), messages[static_cast<int>(fault)]);
        // The message alone does not prove the subtype, so the exact class is checked by
        // dynamic_cast; an exception not derived from EMathError escapes the catch and fails the
        // test as an error.
        const bool rightType = (fault == Fault::ZeroDivide && dynamic_cast<const EZeroDivide*>(&e)) ||
                               (fault == Fault::InvalidOp && dynamic_cast<const EInvalidOp*>(&e)) ||
                               (fault == Fault::Overflow && dynamic_cast<const EOverflow*>(&e));
        EXPECT_TRUE(rightType) << e.Message();
    }
}

TEST(CheckedFloat, FaultsRaiseTheirExceptions)
{
    struct Case {
        const char* name;
        std::function<void()> action;
        Fault fault;
    };
    // Zero over zero is an invalid operation whatever the signs, while a nonzero value over a zero
    // of either sign is a division by zero.
    const Case cases[] = {
        {"0 / 0", [] { CheckedDiv(0.0L, 0.0L); }, Fault::InvalidOp},
        {"-0 / 0", [] { CheckedDiv(-0.0L, 0.0L); }, Fault::InvalidOp},
        {"1 / 0", [] { CheckedDiv(1.0L, 0.0L); }, Fault::ZeroDivide},
        {"-1 / -0", [] { CheckedDiv(-1.0L, -0.0L); }, Fault::ZeroDivide},
        {"max / 0.5", [] { CheckedDiv(kMaxExtended, 0.5L); }, Fault::Overflow},
        {"max + max", [] { CheckedAdd(kMaxExtended, kMaxExtended); }, Fault::Overflow},
        {"-max - max", [] { CheckedSub(-kMaxExtended, kMaxExtended); }, Fault::Overflow},
        {"max * 2", [] { CheckedMul(kMaxExtended, 2.0L); }, Fault::Overflow},
        {"sqrt(-1)", [] { CheckedSqrt(-1.0L); }, Fault::InvalidOp},
        {"sqrt(NaN)", [] { CheckedSqrt(kNaN); }, Fault::InvalidOp},
        {"exp(20000)", [] { CheckedExp(20000.0L); }, Fault::Overflow},
        {"RoundToDouble(1e400)", [] { RoundToDouble(1e400L); }, Fault::Overflow},
        {"RoundToDouble(-1e400)", [] { RoundToDouble(-1e400L); }, Fault::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFault(c.action, c.fault);
    }
}

TEST(CheckedFloat, QuietResultsPassThrough)
{
    EXPECT_EQ(CheckedDiv(1.0L, 4.0L), 0.25L);
    EXPECT_EQ(CheckedSqrt(0.0L), 0.0L);
    EXPECT_EQ(CheckedSqrt(6875.0L), std::sqrt(6875.0L));
    EXPECT_EQ(CheckedExp(-20000.0L), 0.0L);  // underflow raises nothing
    EXPECT_EQ(CheckedMul(1e-4000L, 1e-4000L), 0.0L);
    // A value below the double range rounds quietly to zero, while one above it raises Overflow,
    // as the fault cases show.
    EXPECT_EQ(RoundToDouble(1e-400L), 0.0);
    EXPECT_EQ(RoundToDouble(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
}

TEST(CheckedFloat, ExtendedPrecisionIsKeptUntilRoundedToDouble)
{
    const Extended third = CheckedDiv(1.0L, 3.0L);
    // The Extended third must differ from the double one, or the rounding check on the next line
    // would prove nothing.
    EXPECT_NE(third, static_cast<Extended>(1.0 / 3.0));
    EXPECT_EQ(RoundToDouble(third), 1.0 / 3.0);
    // 2^53 + 1 is exact in extended and rounds to even (2^53) in double.
    const Extended big = CheckedAdd(9007199254740992.0L, 1.0L);
    EXPECT_EQ(big, 9007199254740993.0L);
    EXPECT_EQ(RoundToDouble(big), 9007199254740992.0);
}

TEST(CheckedFloat, TruncToIntCutsTowardZeroWithinInt32)
{
    struct Case {
        Extended value;
        std::int32_t result;
    };
    // Truncation goes toward zero, so -2147483648.999 still lands on Int32Min and is accepted,
    // while 2147483648.0 is not. The minimum is spelled -2147483647 - 1 so the expression stays of
    // type int.
    const Case cases[] = {
        {0.0L, 0},
        {-0.0L, 0},
        {0.9L, 0},
        {-0.9L, 0},
        {2.5L, 2},
        {-2.5L, -2},
        {2147483647.0L, 2147483647},
        {2147483647.9L, 2147483647},
        {-2147483648.0L, -2147483647 - 1},
        {-2147483648.5L, -2147483647 - 1},
        {-2147483648.999L, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(TruncToInt(c.value), c.result);
    }
}

TEST(CheckedFloat, TruncToIntOutsideInt32RaisesInvalidOp)
{
    const Extended values[] = {2147483648.0L,
                               -2147483649.0L,
                               1e30L,
                               -1e30L,
                               kNaN,
                               std::numeric_limits<Extended>::infinity(),
                               -std::numeric_limits<Extended>::infinity()};
    for (const Extended value : values) {
        SCOPED_TRACE(static_cast<double>(value));
        ExpectFault([value] { TruncToInt(value); }, Fault::InvalidOp);
    }
}

} // namespace
