#include "TickCount.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Differences are taken modulo 2^32, so the check holds across the counter's wrap too.
TEST(TickCount, FollowsTheMonotonicClockInMilliseconds)
{
    const std::uint32_t before = GetTickCount();
    const timespec pause{0, 20'000'000};
    nanosleep(&pause, nullptr);
    const std::uint32_t elapsed = GetTickCount() - before;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 60'000u);
}

} // namespace
