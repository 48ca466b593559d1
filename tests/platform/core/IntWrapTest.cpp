/*
 * Checks that WrapAdd and WrapSub give int32 sums and differences modulo 2^32, and that WrapAdd64
 * does so modulo 2^64, usable in constant expressions.
 */
#include "IntWrap.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(IntWrap, WrapsModulo2To32)
{
    struct Case {
        std::int32_t a, b, sum, difference;
    };
    // For example, kMax + kMax is 2^32 - 2, which wraps to -2, and 0 - kMin is 2^31, which wraps
    // back to kMin.
    const Case cases[] = {
        {5, 3, 8, 2},
        {-5, 3, -2, -8},
        {kMax, 1, kMin, kMax - 1},
        {kMin, -1, kMax, kMin + 1},
        {kMin, 1, kMin + 1, kMax},
        {kMax, kMax, -2, 0},
        {kMin, kMin, 0, 0},
        {0, kMin, kMin, kMin},
        {-1, kMax, kMax - 1, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(WrapAdd(c.a, c.b), c.sum);
        EXPECT_EQ(WrapSub(c.a, c.b), c.difference);
    }
}

TEST(IntWrap, WrapsModulo2To64)
{
    constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
    // The int32 arguments are widened, so kMax + 1 does not wrap here.
    EXPECT_EQ(WrapAdd64(kMax, 1), std::int64_t{kMax} + 1);
    EXPECT_EQ(WrapAdd64(max64, 1), min64);
    // min64 + kMin lies 2^63 + 2^31 below zero; adding 2^64 gives 2^63 - 2^31, that is max64 -
    // kMax.
    EXPECT_EQ(WrapAdd64(min64, kMin), max64 - kMax);
}

static_assert(WrapAdd(kMax, 1) == kMin, "usable in constant expressions");

} // namespace
