#pragma once
// Milliseconds of a monotonic clock, as unsigned 32 bits (wrapping every ~49.7 days).

#include <cstdint>

std::uint32_t GetTickCount();
