/*
 * Parses a signed 32-bit integer from text: it skips blanks, picks hexadecimal or decimal by the
 * prefix, then accumulates digits in 64 bits and stops as soon as the value leaves the allowed
 * range. Any trailing character, trailing blanks included, fails the digit loop. StrToInt turns
 * every failure into EConvertError quoting the text.
 */
#include "StrToInt.h"

#include "Exceptions.h"

namespace {

// Blanks (spaces and tabs) may precede the number; other controls may not.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at the start of text ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // Tested before the two-character form; a lone "0" has no prefix and parses as decimal zero.
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return 2;
    return 0;
}

// Up to FFFFFFFF; the 32 bits become the signed result.
bool ParseHex(std::string_view digits, std::int32_t& result)
{
    if (digits.empty())
        return false;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the accumulator never exceeds 0xFFFFFFFF * 16 + 15; leading
        // zeros are unlimited.
        if (value > 0xFFFFFFFFu)
            return false;
    }
    // For example, "$FFFFFFFF" gives -1 and "$80000000" gives the most negative value.
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
}

bool ParseDecimal(std::string_view digits, bool negative, std::int32_t& result)
{
    if (digits.empty())
        return false;
    // Negative magnitudes reach one further: "-2147483648" parses, while "2147483648" fails.
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > limit)
            return false;
    }
    result = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

bool TryStrToInt(std::string_view text, std::int32_t& result)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const std::string_view rest = text.substr(pos);
    if (const std::size_t prefix = HexPrefixLength(rest); prefix != 0)
        return ParseHex(rest.substr(prefix), result);
    // A sign is looked for only after no hex prefix was found, so "-$10" reaches ParseDecimal and
    // fails on '$'.
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-'))
        return ParseDecimal(rest.substr(1), rest[0] == '-', result);
    return ParseDecimal(rest, false, result);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t result = 0;
    if (!TryStrToInt(text, result))
        throw EConvertError::InvalidInteger(text);
    return result;
}
