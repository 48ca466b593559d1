#pragma once
// Colour helpers on TColor values: darken, lighten, mix, grey. Integer channel arithmetic.

#include "TColor.h"

TColor DarkerColor(TColor color, int percent);
TColor LighterColor(TColor color, int percent);
TColor MixColors(TColor first, TColor second);
TColor GrayColor(TColor color);
