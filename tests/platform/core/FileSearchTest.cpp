/*
 * Exercises FindFirst, FindNext and FindClose over a temporary folder. A search returns 0 for each
 * entry it yields and nonzero when it ends or cannot start, and the record is closed afterwards.
 * Patterns use * and ? against the last name of the path, ignoring letter case. They list files
 * and folders alike without descending into subfolders.
 */
#include "FileSearch.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Every name the search returns, sorted; FindClose is always called.
Names Search(const std::string& pattern)
{
    Names names;
    TSearchRec rec;
    // Sorting lets results be compared whatever order the search yields them in.
    for (int result = FindFirst(pattern, faAnyFile, rec); result == 0; result = FindNext(rec))
        names.push_back(rec.Name);
    FindClose(rec);
    std::sort(names.begin(), names.end());
    return names;
}

// Fixture: a folder with matching and non-matching entries of every kind.
class FileSearchFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // Nine files and two folders: a dot name, case variants, near misses and an 8-bit name,
        // plus sub/inner.stat, which a search of the top folder must not reach.
        for (const char* name : {"a.stat", "B.STAT", "c.Stat", ".hidden.stat", "notes.txt",
                                 "a.stat.bak", "astat", "x.sta", "\xC0\xE1.stat"})
            folder.WriteFile(name, "1\ta\ta\n");
        folder.MakeFolder("x.stat");
        folder.MakeFolder("sub");
        folder.WriteFile("sub/inner.stat", "");
    }

    TempFolder folder;
};

TEST_F(FileSearchFolder, ListsEveryMatchIgnoringCase)
{
    const Names expected = {".hidden.stat", "B.STAT", "a.stat", "c.Stat", "x.stat",
                            "\xC0\xE1.stat"};
    EXPECT_EQ(Search(folder.Path() + "/*.stat"), expected);
}

TEST_F(FileSearchFolder, DoubledSlashBeforeThePatternIsHandedOver)
{
    // The doubled slash yields the same six matches as a single one.
    EXPECT_EQ(Search(folder.Path() + "//*.stat").size(), 6u);
}

TEST_F(FileSearchFolder, PatternForms)
{
    struct Case {
        const char* pattern;
        Names names;
    };
    // ? matches one byte, so the two-byte name before .stat is left out. A pattern without
    // wildcards finds just that name, and an empty pattern finds nothing.
    const Case cases[] = {
        {"?.stat", {"B.STAT", "a.stat", "c.Stat", "x.stat"}},
        {"A.*", {"a.stat", "a.stat.bak"}},
        {"*stat", {".hidden.stat", "B.STAT", "a.stat", "astat", "c.Stat", "x.stat",
                   "\xC0\xE1.stat"}},
        {"*.s*t", {".hidden.stat", "B.STAT", "a.stat", "c.Stat", "x.stat", "\xC0\xE1.stat"}},
        {"notes.txt", {"notes.txt"}},
        {"*.none", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Search(folder.Path() + "/" + c.pattern), c.names);
    }
}

TEST_F(FileSearchFolder, EveryEntryButTheDotEntriesMatchesStar)
{
    // Nine files plus the folders x.stat and sub make 11; . and .. are not listed.
    EXPECT_EQ(Search(folder.Path() + "/*").size(), 11u);
}

TEST(FileSearch, MissingOrFileFolderFindsNothingWithoutError)
{
    const TempFolder folder;
    const std::string file = folder.WriteFile("plain.stat", "");
    for (const std::string& pattern :
         {folder.Path() + "/missing/*.stat", file + "/*.stat", std::string("a\0b/*", 5)}) {
        TSearchRec rec;
        // Neither FindFirst nor a FindNext after it succeeds, and FindClose twice on the same
        // record is tolerated.
        EXPECT_NE(FindFirst(pattern, faAnyFile, rec), 0);
        EXPECT_NE(FindNext(rec), 0);
        FindClose(rec);
        FindClose(rec);
    }
}

TEST(FileSearch, PatternWithoutSlashSearchesTheCurrentFolderAndLoneSlashTheRoot)
{
    EXPECT_FALSE(Search("*").empty());
    const Names root = Search("/*");
    EXPECT_NE(std::find(root.begin(), root.end(), "tmp"), root.end());
}

TEST(FileSearch, CloseEndsASearchEarly)
{
    const TempFolder folder;
    folder.WriteFile("a.stat", "");
    folder.WriteFile("b.stat", "");
    TSearchRec rec;
    ASSERT_EQ(FindFirst(folder.Path() + "/*.stat", faAnyFile, rec), 0);
    FindClose(rec);
    // Closing mid-search ends it, so the second match is never returned.
    EXPECT_NE(FindNext(rec), 0);
    FindClose(rec);
}

} // namespace
