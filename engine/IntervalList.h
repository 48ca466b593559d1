#pragma once
// Helpers on a session's signed interval list (+d for a correct keystroke, -d for an error).

#include <cstdint>
#include <vector>

// |value| without overflow: the magnitude of INT32_MIN is 2^31.
constexpr std::uint32_t IntervalMagnitude(std::int32_t value) noexcept
{
    const auto bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0u - bits : bits;
}

// A copy of the list without its three largest and three smallest values. Each of three
// passes takes the largest, then the smallest; on ties the earliest goes. Comparisons are
// on the signed values (long error intervals count as the smallest); the rest keep their order.
std::vector<std::int32_t> TrimmedIntervals(const std::vector<std::int32_t>& intervals);
