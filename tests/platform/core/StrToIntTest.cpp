/*
 * Checks the integer forms StrToInt accepts and the EConvertError it raises otherwise, whose
 * message quotes the whole input as DisplayText shows it.
 */
#include "DisplayText.h"
#include "Exceptions.h"
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AcceptedCase {
    std::string text;
    std::int32_t value;
};

// Decimal takes an optional sign and must fit in int32. Hex after $, x or 0x, in either case,
// takes no sign and any 32-bit pattern, read as two's complement, so $80000000 is Int32Min.
// Leading zeros never count toward the limit, and only spaces and tabs may lead.
const AcceptedCase kAccepted[] = {
    {"0", 0},
    {"-0", 0},
    {"+0", 0},
    {"42", 42},
    {"+42", 42},
    {"-42", -42},
    {"000000000000000000017", 17},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"   12", 12},
    {"\t 12", 12},
    {" \t -7", -7},
    {"$1F", 31},
    {"$1f", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"0x1F", 31},
    {"0XaBc", 0xABC},
    {"  $10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", -2147483647 - 1},
    {"$FFFFFFFF", -1},
    {"0xfffffffe", -2},
    {"$00000000000FF", 255},
};

TEST(StrToInt, AcceptedForms)
{
    for (const AcceptedCase& c : kAccepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// Nothing may follow the digits, not even a blank or a NUL, and a prefix needs at least one digit
// after it.
const std::string kRejected[] = {
    "",
    "   ",
    "+",
    "-",
    "$",
    "x",
    "0x",
    "2147483648",
    "-2147483649",
    "99999999999999999999999",
    "$100000000",
    "0x1FFFFFFFF",
    "12 ",
    "12\t",
    "12a",
    "1.5",
    "1e3",
    "a12",
    "- 5",
    "+-5",
    "--5",
    "-$10",
    "+$10",
    "-0x10",
    "$-1",
    "$ 1",
    "$G",
    "0x1G",
    "00x1",
    "0b101",
    std::string("12\0", 3),
    std::string("\0" "12", 3),
    "\xA0" "12",
    // Only spaces and tabs are blanks.
    "\v12",
    "\f12",
    "\r12",
    "\n12",
};

TEST(StrToInt, RejectedFormsNameTheWholeText)
{
    for (const std::string& text : kRejected) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + DisplayText(text) + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt, MessageKeepsLeadingBlanks)
{
    try {
        StrToInt("  12x");
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "'  12x' is not a valid integer value");
    }
}

TEST(StrToInt, ReadsOnlyTheViewNotTheTextBehindIt)
{
    const std::string line = "123456";
    // The view ends before '5', so parsing must stop at the view's size rather than at a
    // terminating NUL.
    EXPECT_EQ(StrToInt(std::string_view(line).substr(1, 3)), 234);
}

} // namespace
