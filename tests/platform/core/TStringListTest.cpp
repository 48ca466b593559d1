#include "Exceptions.h"
#include "TStringList.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const TStringList& list)
{
    Lines lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.emplace_back(list.Get(i));
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

const LineCase kLineCases[] = {
    {"empty", "", {}},
    {"no line end", "abc", {"abc"}},
    {"only LF", "\n", {""}},
    {"only CR", "\r", {""}},
    {"only CR LF", "\r\n", {""}},
    {"LF", "a\nb", {"a", "b"}},
    {"CR", "a\rb", {"a", "b"}},
    {"CR LF", "a\r\nb", {"a", "b"}},
    {"trailing LF", "a\nb\n", {"a", "b"}},
    {"trailing CR LF", "a\r\nb\r\n", {"a", "b"}},
    {"trailing CR", "a\rb\r", {"a", "b"}},
    {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
    {"blank lines kept", "\n\na\n\n", {"", "", "a", ""}},
    {"mixed", "1\t2\r\n3\r4\n5", {"1\t2", "3", "4", "5"}},
    {"NUL ends the text", std::string("a\nb\0c\nd", 7), {"a", "b"}},
    {"NUL at the start", std::string("\0a\n", 3), {}},
    {"NUL after a line end", std::string("a\n\0b", 4), {"a"}},
    {"8-bit bytes", "\xC0\xFF\t\x01\n", {"\xC0\xFF\t\x01"}},
};

TEST(TStringList, SetTextCutsLines)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        list.Add("old");
        list.SetText(c.bytes);
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST(TStringList, LoadFromFileUsesTheSameLineRules)
{
    const TempFolder folder;
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        TStringList list;
        list.LoadFromFile(folder.WriteFile("lines.stat", c.bytes));
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST(TStringList, LoadFromFileReadsLargeFilesWhole)
{
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += std::to_string(i) + "\ta\tb\r\n";
    const TempFolder folder;
    TStringList list;
    list.LoadFromFile(folder.WriteFile("big.stat", bytes));
    ASSERT_EQ(list.Count(), 200000);
    EXPECT_EQ(list.Get(0), "0\ta\tb");
    EXPECT_EQ(list.Get(199999), "199999\ta\tb");
}

TEST(TStringList, UnopenableOrUnreadablePathRaisesOpenErrorAndKeepsTheList)
{
    const TempFolder folder;
    const std::string paths[] = {
        folder.Path() + "/missing.stat",
        folder.MakeFolder("dir.stat"),
        folder.Path() + "/missing/x.stat",
        "",
        std::string("a\0b", 3),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        TStringList list;
        list.Add("kept");
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file " + path);
        }
        EXPECT_EQ(LinesOf(list), Lines{"kept"});
    }
}

// Fixture: a list of three lines, for the index checks.
class TStringListIndex : public testing::Test {
protected:
    void SetUp() override { list.SetText("a\nb\nc"); }

    void ExpectIndexError(void (*action)(TStringList&, int), int index)
    {
        SCOPED_TRACE(index);
        try {
            action(list, index);
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
        EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "c"}));
    }

    TStringList list;
};

TEST_F(TStringListIndex, GetOutsideTheList)
{
    const auto get = [](TStringList& l, int i) { l.Get(i); };
    for (const int index : {-1, 3, 4, -2147483647 - 1})
        ExpectIndexError(get, index);
}

TEST_F(TStringListIndex, DeleteOutsideTheList)
{
    const auto erase = [](TStringList& l, int i) { l.Delete(i); };
    for (const int index : {-1, 3})
        ExpectIndexError(erase, index);
}

TEST_F(TStringListIndex, InsertOutsideTheList)
{
    const auto insert = [](TStringList& l, int i) { l.Insert(i, "x"); };
    for (const int index : {-1, 4})
        ExpectIndexError(insert, index);
}

TEST_F(TStringListIndex, InsertAndDeleteAtTheEdges)
{
    list.Insert(0, "front");
    list.Insert(4, "back");
    list.Delete(2);
    EXPECT_EQ(LinesOf(list), (Lines{"front", "a", "c", "back"}));
    list.Clear();
    list.Insert(0, "only");
    EXPECT_EQ(LinesOf(list), Lines{"only"});
}

} // namespace
