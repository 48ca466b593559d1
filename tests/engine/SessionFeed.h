#pragma once
// Builds a session from its signed interval list: a correct opening keystroke, then one
// keystroke per interval, correct for +d and an error for -d, each d after the previous.

#include "Tstatisticmaster.h"

#include <cstdint>
#include <vector>

inline void FeedSession(TStatisticMaster& master, const std::vector<std::int32_t>& intervals,
                        std::uint32_t start = 1000)
{
    master.NewSession();
    std::uint32_t time = start;
    master.AddKeyAt('a', 'a', time);
    for (const std::int32_t interval : intervals) {
        const bool correct = interval >= 0;
        const auto bits = static_cast<std::uint32_t>(interval);
        time += correct ? bits : 0u - bits;
        master.AddKeyAt('a', correct ? 'a' : 'b', time);
    }
}
