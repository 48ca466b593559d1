/*
 * Pins down the colour helpers with a table of worked values and checks of their edges. The edges
 * covered are percentages at or below 0 and at or above 100, system colours resolved before any
 * arithmetic, and clNone's high byte. The cases agree with darkening each channel c by c*p/100
 * rounded down, lightening it by (255-c)*p/100 rounded down, mixing by the rounded-down mean of
 * each channel pair, and greying to the rounded-down mean of the three channels. For example, lime
 * darker by 90 is 255 - 229 = 26, and the grey of (10, 20, 40) is 70/3, or 23.
 */
#include "Tcolorlib.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// One named case: a capture-free lambda that converts to a function pointer, and the colour it
// must return.
struct ColorCase {
    const char* name;
    TColor (*call)();
    TColor expected;
};

// White darker by 50 gives 255 - 127 = 128. (100, 200, 50) darker by 1 keeps 50, since 50*1/100
// rounds down to 0. Black lighter by 50 gives 127.
const ColorCase kWorkedValues[] = {
    {"white darker by 50", [] { return DarkerColor(clWhite, 50); }, RGB(128, 128, 128)},
    {"lime darker by 90", [] { return DarkerColor(clLime, 90); }, RGB(0, 26, 0)},
    {"yellow darker by 30", [] { return DarkerColor(clYellow, 30); }, RGB(179, 179, 0)},
    {"white darker by 150 is black", [] { return DarkerColor(clWhite, 150); }, clBlack},
    {"darker by 1", [] { return DarkerColor(RGB(100, 200, 50), 1); }, RGB(99, 198, 50)},
    {"small channels stay at 1%", [] { return DarkerColor(RGB(99, 99, 99), 1); },
     RGB(99, 99, 99)},
    {"black lighter by 50", [] { return LighterColor(clBlack, 50); }, RGB(127, 127, 127)},
    {"lighter by 10", [] { return LighterColor(RGB(100, 200, 0), 10); }, RGB(115, 205, 25)},
    {"red mixed with blue", [] { return MixColors(clRed, clBlue); }, RGB(127, 0, 127)},
    {"blue mixed with red", [] { return MixColors(clBlue, clRed); }, RGB(127, 0, 127)},
    {"mix rounds down", [] { return MixColors(RGB(1, 2, 3), RGB(2, 3, 4)); }, RGB(1, 2, 3)},
    {"mix of equal colours", [] { return MixColors(clNavy, clNavy); }, clNavy},
    {"grey of a dark colour", [] { return GrayColor(RGB(10, 20, 40)); }, RGB(23, 23, 23)},
    {"grey of yellow rounds down", [] { return GrayColor(clYellow); }, RGB(170, 170, 170)},
    // clNone has bits 24-31 set; only its three low bytes count, and the result is plain.
    {"clNone darker by 50", [] { return DarkerColor(clNone, 50); }, RGB(128, 128, 128)},
    {"grey of clNone", [] { return GrayColor(clNone); }, clWhite},
    {"mix with clNone", [] { return MixColors(clNone, clBlack); }, RGB(127, 127, 127)},
    {"clNone lighter by 10", [] { return LighterColor(clNone, 10); }, clWhite},
};

TEST(Tcolorlib, WorkedValues)
{
    // The case's name goes into the failure text, so a failing row can be told apart within the
    // single loop.
    for (const ColorCase& c : kWorkedValues)
        EXPECT_EQ(c.call(), c.expected) << c.name;
}

// The session reader shades full channels by 10% per error, 0 to 9 errors.
TEST(Tcolorlib, SessionShadesOfAFullChannel)
{
    // 255 minus 255*10e/100 rounded down; for one error the drop is 25, giving 230.
    const int expected[] = {255, 230, 204, 179, 153, 128, 102, 77, 51, 26};
    for (int errors = 0; errors < 10; ++errors) {
        const TColor shade = DarkerColor(clLime, errors * 10);
        // Each shade sits in the green channel alone, since clLime's red and blue are 0.
        EXPECT_EQ(shade, RGB(0, static_cast<std::uint8_t>(expected[errors]), 0)) << errors;
    }
}

// At 0% or less nothing is converted: system colours and high bits come back as they are.
TEST(Tcolorlib, NoPercentageReturnsTheColourUntouched)
{
    const TColor colours[] = {clBtnFace, clNone, static_cast<TColor>(0xFF123456u), clRed};
    // INT32_MIN checks that a percentage far below 0 still leaves the colour untouched.
    const int percents[] = {0, -1, -100, INT32_MIN};
    for (TColor colour : colours) {
        for (int percent : percents) {
            EXPECT_EQ(DarkerColor(colour, percent), colour) << colour << " " << percent;
            EXPECT_EQ(LighterColor(colour, percent), colour) << colour << " " << percent;
        }
    }
}

TEST(Tcolorlib, FullPercentageGivesBlackOrWhiteForAnyColour)
{
    const TColor colours[] = {clBlack, clWhite, RGB(1, 2, 3), clNone, clBtnFace};
    // Percentages above 100, up to INT32_MAX, give the same result as 100.
    const int percents[] = {100, 101, 1000, INT32_MAX};
    for (TColor colour : colours) {
        for (int percent : percents) {
            EXPECT_EQ(DarkerColor(colour, percent), clBlack) << colour << " " << percent;
            EXPECT_EQ(LighterColor(colour, percent), clWhite) << colour << " " << percent;
        }
    }
}

// A system colour is resolved first, and the result is a plain RGB value.
TEST(Tcolorlib, SystemColoursAreResolvedFirst)
{
    const TColor face = ColorToRGB(clBtnFace);
    // A resolved colour is not negative, so it is a plain RGB value and not another system colour.
    ASSERT_GE(face, 0);
    EXPECT_EQ(DarkerColor(clBtnFace, 50), DarkerColor(face, 50));
    EXPECT_EQ(LighterColor(clBtnFace, 50), LighterColor(face, 50));
    EXPECT_EQ(MixColors(clBtnFace, clBlack), MixColors(face, clBlack));
    EXPECT_EQ(GrayColor(clBtnFace), GrayColor(face));
    // Even a 1% change on a system colour gives a plain, non-negative value.
    EXPECT_GE(DarkerColor(clBtnFace, 1), 0);
}

TEST(ColorToRGB, PassesPlainValuesAndResolvesSystemColours)
{
    struct {
        TColor color;
        TColor expected;
    } const cases[] = {
        {clBlack, clBlack},
        {clNone, clNone},  // 0 or more: unchanged, high bits included
        {static_cast<TColor>(0x7FFFFFFF), static_cast<TColor>(0x7FFFFFFF)},
        {clBtnFace, RGB(240, 240, 240)},
        {static_cast<TColor>(0x80000005u), clWhite},   // window
        {static_cast<TColor>(0x80000008u), clBlack},   // window text
        {static_cast<TColor>(0xFF00000Fu), RGB(240, 240, 240)},  // only the low byte counts
        {static_cast<TColor>(0x800000FFu), clBlack},   // no such system colour
        {INT32_MIN, RGB(200, 200, 200)},                // number 0: scroll bar
    };
    // Negative values select a system colour by their low byte; values from 0 upward pass
    // unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRGB(c.color), c.expected) << std::hex << c.color;
}

}  // namespace
