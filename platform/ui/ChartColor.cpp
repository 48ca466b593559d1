/*
 * Converts a TColor to opaque QRgb, resolving negative system colours first.
 */
#include "ChartColor.h"

QRgb ToQRgb(TColor color)
{
    const TColor rgb = color < 0 ? ColorToRGB(color) : color;
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
