#include "Exceptions.h"
#include "TStringList.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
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

// Loading `path` raises "Cannot open file" with the path and leaves the list as it was.
void ExpectOpenErrorKeepsTheList(const std::string& path)
{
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
    for (const std::string& path : paths)
        ExpectOpenErrorKeepsTheList(path);
}

// A socket bound at `path`, the kind of entry a folder may hold beside files.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// None of these may block or be read: a FIFO without a writer would wait forever, and the
// devices never end. A symbolic link is followed to what it names.
TEST(TStringList, WhatIsNoRegularFileRaisesOpenErrorWithoutBeingRead)
{
    const TempFolder folder;
    const std::string fifo = folder.Path() + "/fifo.stat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.Path() + "/zero.stat";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    const std::string random = folder.Path() + "/random.stat";
    ASSERT_EQ(symlink("/dev/urandom", random.c_str()), 0);
    const std::string socketPath = folder.Path() + "/socket.stat";
    const BoundSocket socket(socketPath);
    ASSERT_TRUE(socket.Bound());
    for (const std::string& path : {fifo, zero, random, socketPath, std::string("/dev/null")})
        ExpectOpenErrorKeepsTheList(path);
}

TEST(TStringList, SymbolicLinkToARegularFileIsRead)
{
    const TempFolder folder;
    const std::string target = folder.WriteFile("target.txt", "1\ta\ta\n");
    const std::string link = folder.Path() + "/link.stat";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    TStringList list;
    list.LoadFromFile(link);
    EXPECT_EQ(LinesOf(list), Lines{"1\ta\ta"});
}

// Bytes this process has asked read() for so far (/proc/self/io), or -1 where unknown.
long long BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// Extends the file by a hole to `size` bytes. Where the file system has no sparse files
// the hole is written out as blocks: a small hole shows that first, and the file is cut
// back so the test can skip instead of filling the disk.
bool ExtendWithAHole(const std::string& path, off_t size)
{
    const auto holeIsSparse = [&path](off_t to) {
        struct stat info {};
        return truncate(path.c_str(), to) == 0 && stat(path.c_str(), &info) == 0 &&
               info.st_blocks * 512 < to / 2;
    };
    struct stat before {};
    if (stat(path.c_str(), &before) != 0)
        return false;
    if (holeIsSparse(before.st_size + (16 << 20)) && holeIsSparse(size))
        return true;
    EXPECT_EQ(truncate(path.c_str(), before.st_size), 0);
    return false;
}

// A NUL ends the text, so nothing after it is read: a huge sparse file of NULs after one
// line costs one small read, not gigabytes of memory.
TEST(TStringList, ReadingStopsAtTheFirstNul)
{
    const TempFolder folder;
    const std::string path = folder.WriteFile("sparse.stat", "1\ta\ta\n");
    if (!ExtendWithAHole(path, 6LL << 30))
        GTEST_SKIP() << "no sparse files here";
    const long long before = BytesRead();
    if (before < 0)
        GTEST_SKIP() << "no /proc/self/io";
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_LT(BytesRead() - before, 1LL << 20);
    EXPECT_EQ(LinesOf(list), Lines{"1\ta\ta"});
}

// Text longer than one read, then gigabytes of NULs: the room asked for the whole file is
// only a hint, so a process whose address space cannot hold the file still reads the text.
TEST(TStringList, TextBeforeAHugeNulTailLoadsUnderAnAddressSpaceLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#else
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i) + "\ta\ta\n";
    const TempFolder folder;
    const std::string path = folder.WriteFile("tail.stat", text);
    if (!ExtendWithAHole(path, 64LL << 30))
        GTEST_SKIP() << "no sparse files here";
    const auto loadLimited = [&path] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 2LL << 30;
        setrlimit(RLIMIT_AS, &limit);
        TStringList list;
        list.LoadFromFile(path);
        std::exit(list.Count() == 20000 ? 0 : 1);
    };
    EXPECT_EXIT(loadLimited(), testing::ExitedWithCode(0), "");
#endif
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
