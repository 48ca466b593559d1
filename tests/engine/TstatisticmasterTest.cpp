/*
 * Feeds TStatisticMaster keystrokes, each two characters and a 32-bit tick time, and checks the
 * counters it exposes. A keystroke is correct when both characters are equal, letter case
 * included. From the second correct keystroke of a session on, each keystroke does three things:
 * it appends its wrapped time since LastTime to Intervals, negated for an error; it adds the
 * unsigned elapsed time to Stat; and it moves LastTime.
 */
#include "Tstatisticmaster.h"

#include "TickCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Key {
    char first;
    char second;
    std::uint32_t time;
};

struct SessionCase {
    const char* name;
    std::vector<Key> keys;
    std::int32_t correct;
    std::int32_t errors;
    std::vector<std::int32_t> intervals;
    double statSum; // Stat's count always equals the number of intervals
    // The first keystroke of a session sets LastTime, correct or not; later ones move it only once
    // intervals are being recorded.
    std::uint32_t lastTime;
};

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
// An elapsed time of 2^31 reads as Int32Min when taken as signed, and negating it for an error
// wraps back to Int32Min.
constexpr std::uint32_t HalfRange = 0x80000000u;

void Feed(TStatisticMaster& master, const std::vector<Key>& keys)
{
    for (const Key& key : keys)
        master.AddKeyAt(key.first, key.second, key.time);
}

void ExpectSession(const TStatisticMaster& master, const SessionCase& c)
{
    EXPECT_EQ(master.Correct, c.correct);
    EXPECT_EQ(master.Errors, c.errors);
    EXPECT_EQ(master.Intervals, c.intervals);
    EXPECT_EQ(master.Stat.GetCount(), static_cast<std::int32_t>(c.intervals.size()));
    EXPECT_EQ(master.Stat.GetSum(), c.statSum);
    EXPECT_EQ(master.LastTime, c.lastTime);
}

TEST(TStatisticMaster, RecordsSignedIntervalsFromTheSecondCorrectKeystroke)
{
    // First case traced: the key at 100 sets LastTime, and the errors at 250 and 330 come before
    // the second correct key, so they record nothing. The key at 480 records 380, and the error at
    // 600 records -(600 - 480) = -120, while Stat adds 380 + 120 = 500. A time of 400 after 500
    // records -100 but adds 2^32 - 100 to Stat.
    const SessionCase cases[] = {
        {"errors inside the first interval",
         {{'a', 'a', 100}, {'a', 'b', 250}, {'a', 'b', 330}, {'a', 'a', 480}, {'a', 'b', 600}},
         2, 3, {380, -120}, 500, 600},
        {"session opening with an error",
         {{'a', 'b', 100}, {'a', 'a', 300}, {'a', 'a', 700}}, 2, 1, {600}, 600, 700},
        {"single keystroke", {{'a', 'a', 100}}, 1, 0, {}, 0, 100},
        {"errors around one correct keystroke",
         {{'a', 'b', 100}, {'a', 'a', 200}, {'x', 'y', 300}}, 1, 2, {}, 0, 100},
        {"letter case differs", {{'a', 'a', 100}, {'a', 'A', 200}}, 1, 1, {}, 0, 100},
        {"equal times", {{'a', 'a', 100}, {'a', 'a', 100}, {'a', 'b', 100}}, 2, 1, {0, 0}, 0, 100},
        {"earlier time, correct",
         {{'a', 'a', 300}, {'a', 'a', 500}, {'a', 'a', 400}}, 3, 0, {200, -100}, 200 + 4294967196.0, 400},
        {"earlier time, error",
         {{'a', 'a', 300}, {'a', 'a', 500}, {'a', 'b', 400}}, 2, 1, {200, 100}, 200 + 4294967196.0, 400},
        {"half range, correct", {{'a', 'a', 0}, {'a', 'a', HalfRange}}, 2, 0, {Int32Min}, HalfRange, HalfRange},
        {"half range, error",
         {{'a', 'a', 0}, {'a', 'a', 10}, {'a', 'b', 10 + HalfRange}}, 2, 1, {10, Int32Min}, 10.0 + HalfRange,
         10 + HalfRange},
        {"session opened at time 0", {{'a', 'a', 0}, {'a', 'a', 150}, {'b', 'b', 300}}, 3, 0, {150, 150}, 300, 300},
        {"session passing through time 0",
         {{'a', 'a', 4294967200u}, {'a', 'a', 0}, {'a', 'a', 100}}, 3, 0, {96, 100}, 196, 100},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStatisticMaster master;
        master.NewSession();
        Feed(master, c.keys);
        ExpectSession(master, c);
    }
}

TEST(TStatisticMaster, NewSessionLeavesTheClosedSessionReadableUntilTheNextKeystroke)
{
    TStatisticMaster master;
    master.NewSession(); // right after construction: nothing to end
    Feed(master, {{'a', 'a', 100}, {'a', 'b', 250}, {'a', 'a', 400}, {'a', 'a', 450}});
    master.NewSession();
    master.NewSession(); // twice acts as once
    // Closing zeroes LastTime but leaves the closed session's counts, Intervals and Stat in place.
    EXPECT_EQ(master.LastTime, 0u);
    ExpectSession(master, {"closed", {}, 3, 1, {300, 50}, 350, 0});

    // The next keystroke, even at time 0, opens a fresh session and the session runs on.
    Feed(master, {{'z', 'z', 0}});
    // LastTime was already 0, yet the keystroke at time 0 still opens a fresh session, so that
    // state is not read from LastTime.
    ExpectSession(master, {"opened", {}, 1, 0, {}, 0, 0});
    Feed(master, {{'z', 'z', 70}});
    ExpectSession(master, {"running", {}, 2, 0, {70}, 70, 70});
}

TEST(TStatisticMaster, KeystrokesAfterTrimmingAddToTheTrimmedStatistics)
{
    TStatisticMaster master;
    Feed(master, {{'a', 'a', 0}, {'a', 'a', 100}, {'a', 'a', 300}});
    master.TrimExtremes();
    // Stat is empty after trimming while Intervals keeps 100 and 200; only intervals recorded
    // later reach Stat.
    ASSERT_EQ(master.Stat.GetCount(), 0);
    Feed(master, {{'a', 'a', 340}});
    EXPECT_EQ(master.Intervals, (std::vector<std::int32_t>{100, 200, 40}));
    EXPECT_EQ(master.Stat.GetCount(), 1);
    EXPECT_EQ(master.Stat.GetSum(), 40);
}

class CountingMaster : public TStatisticMaster {
public:
    void Changed() override
    {
        TStatisticMaster::Changed();
        ++Calls;
    }
    int Calls = 0;
};

TEST(TStatisticMaster, ChangedRunsOncePerKeystrokeThroughEitherEntry)
{
    CountingMaster master;
    TStatisticMaster& base = master;
    // This call goes through the base reference, so the override is reached virtually. The error
    // records no interval, yet it still runs the hook and sets Modified.
    base.AddKeyAt('a', 'b', 100); // records nothing
    EXPECT_EQ(master.Calls, 1);
    EXPECT_TRUE(master.Modified);
    base.AddKey('a', 'a', 200);
    base.AddKey('a', 'a', 0);
    // Three keystrokes give three calls: each AddKey runs the hook once and NewSession adds none.
    base.NewSession();
    EXPECT_EQ(master.Calls, 3);
}

TEST(TStatisticMaster, AddKeyTakesTheTickCounterForTimeZeroOnly)
{
    TStatisticMaster master;
    const std::uint32_t before = GetTickCount();
    master.AddKey('a', 'a', 0);
    const std::uint32_t after = GetTickCount();
    // Time 0 makes AddKey read the tick counter, so LastTime must fall between the readings taken
    // around the call.
    EXPECT_LE(master.LastTime - before, after - before); // modular: survives a wrap

    master.NewSession();
    master.AddKey('a', 'a', 5);
    EXPECT_EQ(master.LastTime, 5u);
}

} // namespace
