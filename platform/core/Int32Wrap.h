#pragma once
// Signed 32-bit sums and differences that wrap modulo 2^32, as the 32-bit registers of
// the original arithmetic do, instead of overflowing into undefined behaviour.

#include <cstdint>

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
