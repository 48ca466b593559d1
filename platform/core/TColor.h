#pragma once
// Colour values 0x00BBGGRR (red in the low byte); a negative value names a system colour.

#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGray = 0x00808080;
// Marks a null point of a chart series: no line leads to it or away from it.
inline constexpr TColor clNone = 0x1FFFFFFF;
// System colours carry the high bit and the system colour number in the low byte.
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);

constexpr std::uint8_t GetRValue(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GetGValue(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// Resolves a system colour (negative value) to its RGB value; other values pass unchanged.
TColor ColorToRGB(TColor color);
