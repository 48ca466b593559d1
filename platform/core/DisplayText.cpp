#include "DisplayText.h"

#include <array>

namespace {

// Code page 1251, bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order. The one
// unassigned byte, 0x98, maps to U+0098 as browsers decode it.
constexpr std::array<char16_t, 64> Cp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t Cp1251ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return Cp1251High[byte - 0x80u];
    return static_cast<char16_t>(0x0410 + (byte - 0xC0));
}

// Every code page 1251 character lies in the Basic Multilingual Plane: one to three bytes.
void AppendUtf8(std::string& out, char16_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromCp1251(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `bytes` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when there is none, a
// character that the end of `bytes` cuts short included.
std::size_t CharacterLength(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, which rules out the
    unsigned char high = 0xBF; // overlong forms, the surrogates and values past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = at(i);
        if (i == 1 ? (b < low || b > high) : !IsContinuation(b))
            return 0;
    }
    return length;
}

bool IsUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t length = CharacterLength(bytes.substr(pos));
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

} // namespace

std::string DisplayText(std::string_view bytes)
{
    return IsUtf8(bytes) ? std::string(bytes) : FromCp1251(bytes);
}

std::string DisplayPath(std::string_view path)
{
    std::string shown;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t slash = path.find('/', begin);
        shown += DisplayText(path.substr(begin, slash == std::string_view::npos ? slash : slash - begin));
        if (slash == std::string_view::npos)
            return shown;
        shown += '/';
        begin = slash + 1;
    }
}

std::string QuotedText(std::string_view bytes)
{
    if (bytes.size() <= QuotedTextLimit)
        return DisplayText(bytes);
    // The whole text decides how it reads, as it does when shown whole.
    if (!IsUtf8(bytes))
        return FromCp1251(bytes.substr(0, QuotedTextLimit)) + "...";
    std::size_t cut = QuotedTextLimit;
    while (IsContinuation(static_cast<unsigned char>(bytes[cut])))
        --cut;  // the character that the limit halves is left out
    return std::string(bytes.substr(0, cut)) + "...";
}
