#include "DisplayText.h"
#include "Exceptions.h"
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// "время" and "привет" as the trainer writes them, in code page 1251.
const std::string Vremya1251 = "\xE2\xF0\xE5\xEC\xFF";
const std::string Privet1251 = "\xEF\xF0\xE8\xE2\xE5\xF2";

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string shown;  // UTF-8
};

const DecodeCase kDecodeCases[] = {
    {"empty", "", ""},
    {"ASCII", "12x\t$", "12x\t$"},
    {"UTF-8 Cyrillic stays", "время", "время"},
    {"UTF-8 of four bytes stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"code page 1251 word", Vremya1251, "время"},
    {"code page 1251 beside ASCII", "12" + Privet1251, "12привет"},
    {"letters outside the block", "\xA8\xB8\xB2\xB3\xAA\xBA\xAF\xBF\xA1\xA2", "ЁёІіЄєЇїЎў"},
    {"signs", "\x88\xB9\x85\x96\x97\xAB\xBB\xA0", "€№…–—«»\u00A0"},
    {"the unassigned byte", "\x98", "\u0098"},
    {"overlong form is no UTF-8", "\xC0\xAF", "АЇ"},
    {"surrogate is no UTF-8", "\xED\xA0\x80", "н\u00A0Ђ"},
    {"beyond U+10FFFF is no UTF-8", "\xF4\x90\x80\x80", "фђЂЂ"},
    {"character cut at the end", "a\xD0", "aР"},
    {"lone continuation byte", "\x80", "Ђ"},
};

TEST(DisplayText, ValidUtf8StaysElseCodePage1251)
{
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DisplayText(c.bytes), c.shown);
    }
}

// The folder typed in the window is UTF-8, a name written by the trainer code page 1251.
TEST(DisplayText, PathIsDecodedNameByName)
{
    EXPECT_EQ(DisplayPath("/home/данные/" + Privet1251 + ".stat"), "/home/данные/привет.stat");
    EXPECT_EQ(DisplayPath("//" + Vremya1251 + "/"), "//время/");
    EXPECT_EQ(DisplayPath(""), "");
}

std::string Repeat(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(DisplayText, QuoteKeepsTheFirst255BytesAndMarksTheCut)
{
    const std::string sevens(255, '7');
    const DecodeCase cases[] = {
        {"255 bytes whole", sevens, sevens},
        {"one byte more is cut", sevens + "8", sevens + "..."},
        {"a megabyte is cut", std::string(1 << 20, '7'), sevens + "..."},
        // The cut at byte 255 halves the 128th two-byte letter, which is left out.
        {"UTF-8 letter halved by the cut", Repeat("я", 150), Repeat("я", 127) + "..."},
        {"code page 1251: every byte a letter", std::string(300, '\xFF'), Repeat("я", 255) + "..."},
        // The first 255 bytes alone would pass for UTF-8 with a halved letter; the whole
        // text is code page 1251, so its 255th byte is the letter "Р".
        {"code page 1251 known only after the cut", std::string(254, '7') + "\xD0 \xEF\xF0",
         std::string(254, '7') + "Р..."},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuotedText(c.bytes), c.shown);
    }
}

TEST(DisplayText, ConversionMessageQuotesTheFieldAsShown)
{
    const struct {
        std::string field;
        std::string message;
    } cases[] = {
        {Vremya1251, "'время' is not a valid integer value"},
        {"время", "'время' is not a valid integer value"},
        {std::string(100000, '7') + "q", "'" + std::string(255, '7') + "...' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            StrToInt(c.field);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(DisplayText, OpenErrorShowsThePathAsWritten)
{
    EXPECT_EQ(EFOpenError("/данные/" + Privet1251 + ".stat").Message(), "Cannot open file /данные/привет.stat");
}

} // namespace
