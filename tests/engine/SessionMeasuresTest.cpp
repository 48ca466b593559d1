// Measures whose outcome does not hang on the shared caches' earlier values: each test
// sets the caches it relies on itself. The ordered worked table runs alone in
// MeasuresTableTest.cpp, on a fresh program.
#include "IntervalList.h"
#include "SessionFeed.h"
#include "Tstatisticmaster.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using IntervalVector = std::vector<std::int32_t>;

struct TrimCase {
    const char* name;
    IntervalVector intervals;
    IntervalVector kept;
};

TEST(TrimmedIntervals, DropsThreeLargestAndThreeSmallestKeepingOrder)
{
    const TrimCase cases[] = {
        // Removed 800, -400, 220, -150, 210, 190 in this order.
        {"mixed session", {200, 210, -400, 190, 800, 205, 195, -150, 220}, {200, 205, 195}},
        {"long error intervals count as smallest",
         {180, -300, 200, -250, 220, -260, 190, -240, 210, 400}, {180, 200, 190, -240}},
        {"rising", {100, 150, 200, 250, 300, 350, 400}, {250}},
        {"six values", {1, 2, 3, 4, 5, 6}, {}},
        {"five values", {5, 1, 4, 2, 3}, {}},
        {"empty", {}, {}},
        {"ties", {7, 7, 7, 7, 1, 1, 1, 1, 4}, {7, 1, 4}},
        {"extremes of the range",
         {std::numeric_limits<std::int32_t>::min(), 0, 0, 0, 0, 0, 0, std::numeric_limits<std::int32_t>::max()},
         {0, 0}},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrimmedIntervals(c.intervals), c.kept);
    }
}

TEST(TStatisticMaster, TrimExtremesRefillsStatWithKeptMagnitudesOnly)
{
    TStatisticMaster master;
    const IntervalVector intervals{180, -300, 200, -250, 220, -260, 190, -240, 210, 400};
    FeedSession(master, intervals);
    for (int call = 0; call < 2; ++call) { // a second call yields the same statistics
        master.TrimExtremes();
        EXPECT_EQ(master.Stat.GetCount(), 4);
        EXPECT_EQ(master.Stat.GetSum(), 810);
        EXPECT_EQ(master.Stat.GetSumSq(), 180.0 * 180 + 200 * 200 + 190 * 190 + 240 * 240);
    }
    EXPECT_EQ(master.Intervals, intervals);
    EXPECT_EQ(master.Correct, 7);
    EXPECT_EQ(master.Errors, 4);

    FeedSession(master, {});
    master.TrimExtremes();
    EXPECT_EQ(master.Stat.GetCount(), 0);
}

TEST(TStatisticMaster, MeasuresWithTooFewIntervalsAnswerFromTheSharedCaches)
{
    TStatisticMaster computing;
    FeedSession(computing, {200, 300, 200, 400});
    ASSERT_EQ(computing.GetSpeed(), 217);
    ASSERT_EQ(computing.GetArrhythmia(), 30);

    TStatisticMaster other; // a different accumulator sees the same caches
    FeedSession(other, {});
    EXPECT_EQ(other.GetSpeed(), 217);
    EXPECT_EQ(other.GetArrhythmia(), 30);

    FeedSession(other, {100}); // one interval: the speed is computed, the arrhythmia is not
    EXPECT_EQ(other.GetSpeed(), 594);
    EXPECT_EQ(other.GetArrhythmia(), 30);
    EXPECT_EQ(CacheSpeed, 594);
}

void ExpectFailure(const auto& measure, const char* message)
{
    try {
        measure();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(TStatisticMaster, KeystrokesWithEqualTimesFailTheRatioMeasures)
{
    TStatisticMaster master;
    FeedSession(master, {0, 0});
    EXPECT_EQ(master.GetSpeed(), 60000);
    EXPECT_EQ(master.GetSessionTime(), 0);
    CacheArrhythmia = 17;
    ExpectFailure([&] { master.GetArrhythmia(); }, "Invalid floating point operation");
    // The zero time fails before the arrhythmia is asked for.
    ExpectFailure([&] { master.GetDantel(); }, "Floating point division by zero");
    EXPECT_EQ(CacheArrhythmia, 17);

    master.TrimExtremes();
    EXPECT_EQ(master.GetSpeed(), 60000);
    EXPECT_EQ(master.GetArrhythmia(), 17);
    ExpectFailure([&] { master.GetDantel(); }, "Floating point division by zero");
}

TEST(TStatisticMaster, OneCorrectKeystrokeAmongErrorsHasNoDantel)
{
    TStatisticMaster master;
    master.AddKeyAt('a', 'b', 100);
    master.AddKeyAt('a', 'a', 200);
    master.AddKeyAt('a', 'b', 300);
    master.AddKeyAt('a', 'b', 400);
    CacheArrhythmia = 5;
    EXPECT_EQ(master.GetDantel(), 0);
    EXPECT_EQ(master.GetErrors(), 3);
    EXPECT_EQ(master.GetSessionTime(), 0);
    EXPECT_EQ(CacheArrhythmia, 5);
}

TEST(TStatisticMaster, DantelSumsIntervalMagnitudesBeyond32Bits)
{
    // Two intervals of 2^31 ms each: their magnitudes sum to 2^32, which a 32-bit sum
    // would wrap to 0 and turn into a division by zero.
    TStatisticMaster huge;
    huge.AddKeyAt('a', 'a', 0);
    huge.AddKeyAt('a', 'a', 0x80000000u);
    huge.AddKeyAt('a', 'a', 0);
    ASSERT_EQ(huge.Intervals, (IntervalVector{std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::min()}));
    EXPECT_EQ(huge.GetDantel(), 0);
    EXPECT_EQ(huge.GetArrhythmia(), 0);

    // 100000 half-minute intervals: 3e9 ms in all, 50000 minutes, Dantel 2 * 1.2.
    TStatisticMaster longSession;
    FeedSession(longSession, IntervalVector(100000, 30000));
    EXPECT_EQ(longSession.GetDantel(), 2);
}

TEST(TStatisticMaster, MeasuresBeyondTheInt32RangeRaiseInvalidOp)
{
    TStatisticMaster huge;
    FeedSession(huge, {std::numeric_limits<std::int32_t>::max(), 2});
    ExpectFailure([&] { huge.GetSessionTime(); }, "Invalid floating point operation");

    // 39999 zero intervals and one of 1 ms: the rate is 40000 keystrokes in 1/60000 minute.
    IntervalVector intervals(39999, 0);
    intervals.push_back(1);
    TStatisticMaster fast;
    FeedSession(fast, intervals);
    ExpectFailure([&] { fast.GetDantel(); }, "Invalid floating point operation");
}

} // namespace
