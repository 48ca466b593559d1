#pragma once
// Running count, sum and sum of squares of a series of values, with their mean and
// population standard deviation, in extended precision. The values are never stored.

#include "CheckedFloat.h"

#include <cstdint>

class TMathStatistic {
public:
    TMathStatistic() { Clear(); }

    void Clear() noexcept;
    void Add(double x);

    std::int32_t GetCount() const noexcept { return Count; }
    Extended GetSum() const noexcept { return Sum; }
    double GetSumSq() const noexcept { return SumSq; }
    // Both raise EInvalidOp while no value was added (0 / 0).
    Extended GetMean() const;
    Extended GetStdDev() const;

private:
    std::int32_t Count;
    double Sum;
    double SumSq;
};
