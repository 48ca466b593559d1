#include "Tcolorlib.h"

#include <algorithm>
#include <cstdint>

namespace {

// Applies one channel rule to red, green and blue of the colour's RGB value. Every rule
// keeps its result within 0..255, so the narrowing back to a byte is exact.
template <class ChannelRule>
TColor MapChannels(TColor color, ChannelRule rule)
{
    const TColor rgb = ColorToRGB(color);
    auto channel = [&](std::uint8_t x) { return static_cast<std::uint8_t>(rule(int{x})); };
    return RGB(channel(GetRValue(rgb)), channel(GetGValue(rgb)), channel(GetBValue(rgb)));
}

// The percentage rule shared by darkening and lightening: nothing to do at 0 or less,
// at most 100.
template <class ChannelRule>
TColor ShiftByPercent(TColor color, int percent, ChannelRule rule)
{
    if (percent <= 0)
        return color;
    const int p = std::min(percent, 100);
    return MapChannels(color, [&](int x) { return rule(x, p); });
}

}  // namespace

TColor DarkerColor(TColor color, int percent)
{
    return ShiftByPercent(color, percent, [](int x, int p) { return x - x * p / 100; });
}

TColor LighterColor(TColor color, int percent)
{
    return ShiftByPercent(color, percent,
                          [](int x, int p) { return x + (255 - x) * p / 100; });
}

TColor MixColors(TColor first, TColor second)
{
    const TColor a = ColorToRGB(first);
    const TColor b = ColorToRGB(second);
    auto mean = [](std::uint8_t x1, std::uint8_t x2) {
        return static_cast<std::uint8_t>((x1 + x2) / 2);
    };
    return RGB(mean(GetRValue(a), GetRValue(b)), mean(GetGValue(a), GetGValue(b)),
               mean(GetBValue(a), GetBValue(b)));
}

TColor GrayColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const int sum = GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb);
    const auto m = static_cast<std::uint8_t>(sum / 3);
    return RGB(m, m, m);
}
