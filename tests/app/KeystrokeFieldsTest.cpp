// Field splitting of keystroke lines in both counting orders, empty fields included, and
// the list-index error for a field the line does not have.
#include "Exceptions.h"
#include "KeystrokeFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Order = KeystrokeFields::Order;

struct FieldCase {
    const char* line;
    Order order;
    int index;
    std::optional<std::string> field;  // none: the index is beyond the line's fields
};

const FieldCase FieldCases[] = {
    {"5000\ta\tb", Order::LastFirst, 0, "b"},
    {"5000\ta\tb", Order::LastFirst, 1, "a"},
    {"5000\ta\tb", Order::LastFirst, 2, "5000"},
    {"5000\ta\tb", Order::LastFirst, 3, std::nullopt},
    {"5000\ta\tb", Order::LineOrder, 0, "5000"},
    {"5000\ta\tb", Order::LineOrder, 2, "b"},
    {"5000\ta\tb", Order::LineOrder, 3, std::nullopt},
    {"x\ty\t12\tab\tcd", Order::LastFirst, 2, "12"},
    {"x\ty\t12\tab\tcd", Order::LastFirst, 4, "x"},
    {"12\tab\tcd\tx\ty", Order::LineOrder, 4, "y"},
    // An empty line has one empty field.
    {"", Order::LastFirst, 0, ""},
    {"", Order::LastFirst, 1, std::nullopt},
    {"", Order::LineOrder, 0, ""},
    {"", Order::LineOrder, 1, std::nullopt},
    // Empty fields count like any other.
    {"a\t\t", Order::LastFirst, 0, ""},
    {"a\t\t", Order::LastFirst, 1, ""},
    {"a\t\t", Order::LastFirst, 2, "a"},
    {"a\t\t", Order::LineOrder, 1, ""},
    {"a\t\t", Order::LineOrder, 2, ""},
    {"\t", Order::LastFirst, 1, ""},
    {"\t", Order::LineOrder, 2, std::nullopt},
    {"* ", Order::LastFirst, 0, "* "},
    // Beyond the first three fields.
    {"\ta\tb\tc", Order::LastFirst, 3, ""},
    {"\ta\tb\tc", Order::LastFirst, 4, std::nullopt},
    {"a\tb\tc\t", Order::LineOrder, 3, ""},
    {"a\tb\tc", Order::LineOrder, 3, std::nullopt},
    {"1\t2\t3\t4\t5\t6\t7", Order::LastFirst, 6, "1"},
    {"1\t2\t3\t4\t5\t6\t7", Order::LineOrder, 5, "6"},
    {"1\t2\t3\t4\t5\t6\t7", Order::LineOrder, 7, std::nullopt},
    {"abc", Order::LineOrder, -1, std::nullopt},
};

TEST(KeystrokeFieldsTest, FieldsInBothOrdersAndTheIndexErrorBeyondThem)
{
    for (const FieldCase& c : FieldCases) {
        SCOPED_TRACE(testing::Message() << "line \"" << c.line << "\" index " << c.index
                                        << (c.order == Order::LastFirst ? " last first" : " line order"));
        const KeystrokeFields fields(c.line, c.order);
        if (c.field) {
            EXPECT_EQ(fields.Get(c.index), *c.field);
            continue;
        }
        try {
            fields.Get(c.index);
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c.index) + ")");
        }
    }
}

} // namespace
