#include "IntervalList.h"

#include <algorithm>

std::vector<std::int32_t> TrimmedIntervals(const std::vector<std::int32_t>& intervals)
{
    std::vector<std::int32_t> kept(intervals);
    // max_element and min_element both return the earliest of equal values.
    for (int pass = 0; pass < 3; ++pass) {
        if (!kept.empty())
            kept.erase(std::max_element(kept.begin(), kept.end()));
        if (!kept.empty())
            kept.erase(std::min_element(kept.begin(), kept.end()));
    }
    return kept;
}
