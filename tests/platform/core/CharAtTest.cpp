/*
 * Checks that CharAt reads one character by a one-based index over the whole std::string length,
 * embedded NULs included, and raises ERangeError naming both index and length otherwise.
 */
#include "CharAt.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CharAt, IndexIsOneBased)
{
    EXPECT_EQ(CharAt("abc", 1), 'a');
    EXPECT_EQ(CharAt("abc", 3), 'c');
    // The length comes from the string and not from a NUL, so index 2 here is the NUL itself.
    EXPECT_EQ(CharAt(std::string("a\0b", 3), 2), '\0');
}

TEST(CharAt, IndexOutsideTheTextRaisesRangeError)
{
    struct Case {
        std::string text;
        int index;
        const char* message;
    };
    const Case cases[] = {
        {"", 1, "Range check error: character 1 of a text of length 0"},
        {"abc", 0, "Range check error: character 0 of a text of length 3"},
        {"abc", 4, "Range check error: character 4 of a text of length 3"},
        {"abc", -1, "Range check error: character -1 of a text of length 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            CharAt(c.text, c.index);
            ADD_FAILURE() << "no error";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
