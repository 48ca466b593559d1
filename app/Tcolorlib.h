#pragma once
// Colour helpers on TColor values: darken, lighten, mix, grey. Integer channel arithmetic.
// A system colour (negative value) is first resolved by ColorToRGB, whose fixed palette
// is the classic light Windows scheme (button face 240, 240, 240); only the three low
// bytes of other values count. Every computed result is a plain RGB value; darkening or
// lightening by 0 per cent or less returns the colour untouched, unresolved.

#include "TColor.h"

TColor DarkerColor(TColor color, int percent);
TColor LighterColor(TColor color, int percent);
TColor MixColors(TColor first, TColor second);
TColor GrayColor(TColor color);
