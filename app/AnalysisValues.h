#pragma once
// What the analysis run and the two readers share: the session-format mark (the interval
// study reads it too), and the values they put on the charts, worked out in one place so
// that bars and points of the same time share the same x.

#include "CheckedFloat.h"

#include <cstdint>
#include <string_view>

// A line that is exactly this marks the session format (as a file's first line) and ends a
// session.
inline constexpr std::string_view SessionMark = "*";

// Accumulated milliseconds as minutes on the time axis: Acc times the extended 1/60000,
// rounded to double once (no whole-minute rounding). Acc is 64-bit so that years of
// practice (past 2^31 ms, about 596 hours) keep counting up; the extended format holds
// every 64-bit integer exactly.
inline double AccMinutes(std::int64_t Acc)
{
    return RoundToDouble(static_cast<Extended>(Acc) * MinutesPerMillisecond);
}

// Errors per thousand characters of a 79-character line, unrounded. Extended arithmetic
// keeps errors * 1000 exact for any error count.
inline double ErrorsPerMille(std::int32_t errors)
{
    return RoundToDouble(static_cast<Extended>(errors) * 1000.0L / 79.0L);
}
