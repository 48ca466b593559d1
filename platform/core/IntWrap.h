#pragma once
// Signed sums and differences that wrap instead of overflowing into undefined behaviour:
// 32-bit ones modulo 2^32, as the 32-bit registers of the original arithmetic do, and the
// 64-bit sum of the accumulated typing time modulo 2^64.

#include <cstdint>

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int64_t WrapAdd64(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
