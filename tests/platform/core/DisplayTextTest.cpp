#include "DisplayText.h"
#include "Exceptions.h"
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(DisplayText, QuoteKeepsTheFirst255BytesAndMarksTheCut)
{
    const std::string full(255, '7');
    EXPECT_EQ(QuotedText(full), full);
    EXPECT_EQ(QuotedText(full + "8"), full + "...");
    EXPECT_EQ(QuotedText(std::string(1 << 20, '7')), full + "...");
    // 150 two-byte letters: the cut at byte 255 halves the 128th, which is left out.
    std::string ya;
    for (int i = 0; i < 150; ++i)
        ya += "я";
    EXPECT_EQ(QuotedText(ya), ya.substr(0, 254) + "...");
    // Code page 1251: every byte is a letter.
    std::string ya1251(300, '\xFF');
    std::string shown;
    for (int i = 0; i < 255; ++i)
        shown += "я";
    EXPECT_EQ(QuotedText(ya1251), shown + "...");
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
