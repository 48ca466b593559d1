#pragma once
// Chart colours: TColor (0x00BBGGRR, negative for a system colour) to Qt's colour types.

#include "TColor.h"

#include <QColor>
#include <QRgb>

// Opaque; system colours are resolved first, the top byte of other values is ignored.
QRgb ToQRgb(TColor color);
inline QColor ToQColor(TColor color) { return QColor::fromRgb(ToQRgb(color)); }
