#pragma once
// Text to signed 32-bit integer. Accepted: leading blanks, then either an optional sign and
// decimal digits within the signed 32-bit range, or, unsigned, hexadecimal digits after
// "$", "x", "X", "0x" or "0X" up to FFFFFFFF taken as the 32 bits of the result. Nothing
// may follow. Anything else raises EConvertError naming the text.

#include <cstdint>
#include <string_view>

std::int32_t StrToInt(std::string_view text);
