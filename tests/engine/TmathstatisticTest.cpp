#include "Tmathstatistic.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TMathStatistic StatisticOf(const std::vector<double>& values)
{
    TMathStatistic stat;
    for (const double value : values)
        stat.Add(value);
    return stat;
}

struct SeriesCase {
    const char* name;
    std::vector<double> values;
    std::int32_t count;
    double sum;
    double sumSq;
    Extended mean;
    Extended stdDev;
};

TEST(TMathStatistic, SeriesYieldExactTotalsMeanAndPopulationDeviation)
{
    const SeriesCase cases[] = {
        {"textbook series", {2, 4, 4, 4, 5, 5, 7, 9}, 8, 40, 232, 5, 2},
        {"intervals", {200, 300, 200, 400}, 4, 1100, 330000, 275, std::sqrt(6875.0L)},
        {"single value", {7}, 1, 7, 49, 7, 0},
        {"equal values", {130, 130, 130}, 3, 390, 50700, 130, 0},
        // The mean stays extended; the variance 2/9 is rounded to double before the root.
        {"thirds", {1, 0, 0}, 3, 1, 1, 1.0L / 3.0L, std::sqrt(Extended{static_cast<double>(2.0L / 9.0L)})},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TMathStatistic stat = StatisticOf(c.values);
        EXPECT_EQ(stat.GetCount(), c.count);
        EXPECT_EQ(stat.GetSum(), c.sum);
        EXPECT_EQ(stat.GetSumSq(), c.sumSq);
        EXPECT_EQ(stat.GetMean(), c.mean);
        EXPECT_EQ(stat.GetStdDev(), c.stdDev);
    }
}

TEST(TMathStatistic, EmptySeriesRaisesInvalidOpForMeanAndDeviation)
{
    TMathStatistic stat = StatisticOf({3, 4});
    stat.Clear();
    EXPECT_EQ(stat.GetCount(), 0);
    EXPECT_EQ(stat.GetSum(), 0);
    EXPECT_EQ(stat.GetSumSq(), 0);
    for (const auto measure : {&TMathStatistic::GetMean, &TMathStatistic::GetStdDev}) {
        try {
            (stat.*measure)();
            ADD_FAILURE() << "expected EInvalidOp";
        } catch (const EInvalidOp& e) {
            EXPECT_EQ(e.Message(), "Invalid floating point operation");
        }
    }
    stat.Add(5);
    EXPECT_EQ(stat.GetCount(), 1);
    EXPECT_EQ(stat.GetSum(), 5);
    EXPECT_EQ(stat.GetSumSq(), 25);
}

TEST(TMathStatistic, TotalsRoundToDoubleOncePerAdd)
{
    // 2^53 + 1 is not a double: the sum drops the 1.
    const TMathStatistic big = StatisticOf({9007199254740992.0, 1.0});
    EXPECT_EQ(big.GetSum(), 9007199254740992.0L);

    // (2^27 + 1)^2 = 2^54 + 2^28 + 1; with 2 already in SumSq the exact total rounds up to
    // 2^54 + 2^28 + 4, whereas rounding the square first would end at 2^54 + 2^28.
    const TMathStatistic squares = StatisticOf({1, 1, 134217729.0});
    EXPECT_EQ(squares.GetSumSq(), 18014398777917444.0);
}

TEST(TMathStatistic, DeviationHoldsForLongSeries)
{
    // Alternating 1 and 3: mean 2, deviation exactly 1. From 46341 values on, the count
    // squared no longer fits in 32 bits and must not wrap.
    for (const std::int32_t count : {46340, 46342, 100000, 1000000}) {
        SCOPED_TRACE(count);
        TMathStatistic stat;
        for (std::int32_t i = 0; i < count; ++i)
            stat.Add(i % 2 == 0 ? 1.0 : 3.0);
        EXPECT_EQ(stat.GetMean(), 2);
        EXPECT_EQ(stat.GetStdDev(), 1);
    }
}

} // namespace
