// The worked sessions in their fixed order on a fresh program: the shared speed and
// arrhythmia caches carry from row to row, so this runs alone in its own executable.
#include "SessionFeed.h"
#include "Tstatisticmaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One session: its signed intervals, the counts it must give, whether it is trimmed, and the five
// expected measures.
struct Row {
    const char* name;
    std::vector<std::int32_t> intervals;
    std::int32_t correct;
    std::int32_t errors;
    bool trimmed;
    std::int32_t speed;
    std::int32_t arrhythmia;
    std::int32_t dantel;
    std::int32_t sessionTime;
};

TEST(MeasuresTable, WorkedSessionsInOrderFromAFreshProgram)
{
    // The shared caches must start at 0; rows that fall back on them depend on it.
    ASSERT_EQ(CacheSpeed, 0);
    ASSERT_EQ(CacheArrhythmia, 0);
    // Row order matters: a row with too few intervals takes its speed or arrhythmia from the row
    // before, as "steady, trimmed to nothing" repeats 298 and 2. The speeds agree with 60000/(mean
    // magnitude + 1); for "steady" that is 1100/4 = 275, and 60000/276 gives 217.
    const Row rows[] = {
        {"one correct keystroke: both caches at 0", {}, 1, 0, false, 0, 0, 0, 0},
        {"steady", {200, 300, 200, 400}, 5, 0, false, 217, 30, 237, 1100},
        {"one error", {250, -250, 300, 200}, 4, 1, false, 239, 14, 151, 1000},
        {"mixed", {200, 210, -400, 190, 800, 205, 195, -150, 220}, 8, 2, false, 209, 67, 131, 2570},
        {"mixed, trimmed", {200, 210, -400, 190, 800, 205, 195, -150, 220}, 8, 2, true, 298, 2, 148, 600},
        {"steady, trimmed to nothing: caches", {200, 300, 200, 400}, 5, 0, true, 298, 2, 255, 0},
        {"errors, trimmed", {180, -300, 200, -250, 220, -260, 190, -240, 210, 400}, 7, 4, true, 294, 11, 99, 810},
        {"rising, trimmed to one: arrhythmia cache", {100, 150, 200, 250, 300, 350, 400}, 8, 0, true, 239, 11, 272,
         250},
        // 60000 / (397/3 + 1) is exactly 450; rounding each step to double gives 449.
        {"short", {130, 133, 134}, 4, 0, false, 450, 1, 535, 397},
    };
    // One master serves every row; FeedSession starts a new session each time, while the caches
    // carry over.
    TStatisticMaster master;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FeedSession(master, row.intervals);
        ASSERT_EQ(master.Correct, row.correct);
        ASSERT_EQ(master.Errors, row.errors);
        // Trimming comes after the counts are checked; the error count stays the same afterwards.
        if (row.trimmed)
            master.TrimExtremes();
        EXPECT_EQ(master.GetSpeed(), row.speed);
        EXPECT_EQ(master.GetArrhythmia(), row.arrhythmia);
        EXPECT_EQ(master.GetErrors(), row.errors);
        EXPECT_EQ(master.GetDantel(), row.dantel);
        EXPECT_EQ(master.GetSessionTime(), row.sessionTime);
    }
}

} // namespace
