// Bad input in a listed file: the run shows one message box with the fault found first,
// stops there, keeps what it drew before, and the window goes on working.
#include "AnalysisFixture.h"

#include "Exceptions.h"
#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

const std::string GoodSession = "*\n" + TwoErrorSession();

std::string RangeErrorText()
{
    return ExceptionMessageText(ERangeError(1, 0)).toStdString();
}

std::string Repeat(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// What stands in the folder under the second file's name.
enum class Entry { File, Folder, Fifo, LinkToDevice };

struct ErrorCase {
    const char* name;
    std::string bad;          // the second file's bytes
    std::string message;      // "%s" stands for the bad file's path
    std::vector<TColor> bars; // the run's separator bars
    Entry entry = Entry::File;
};

const std::vector<TColor> SessionBars = {clNavy, clNavy};
const std::vector<TColor> LineBars = {clNavy, clMaroon};

std::vector<ErrorCase> ErrorCases()
{
    return {
        {"line of two fields", "1000\ta\ta\n1200\tb\n", "List index out of bounds (2)", LineBars},
        {"file of one line end", "\n", "List index out of bounds (2)", LineBars},
        {"star and blank is line format", "* \n100\ta\ta\n", "List index out of bounds (2)", LineBars},
        {"star and tab is line format", "*\t\n", "List index out of bounds (2)", LineBars},
        {"line time not an integer", "abc\ta\ta\n", "'abc' is not a valid integer value.", LineBars},
        {"line time beyond 32 bits", "1\t2147483648\ta\ta\n", "'2147483648' is not a valid integer value.",
         LineBars},
        {"line shifted by a trailing tab", "100\ta\tb\t\n", "'a' is not a valid integer value.", LineBars},
        {"line first character empty", "100\t\ta\n", RangeErrorText(), LineBars},
        {"line second character empty", "100\ta\t\n", RangeErrorText(), LineBars},
        {"line keystrokes at one time", Repeat("1000\ta\ta\n", 79), "Invalid floating point operation.",
         LineBars},
        {"session line of one field", "*\n100\n", "List index out of bounds (1)", SessionBars},
        {"session line of two fields", "*\n100\ta\n", "List index out of bounds (2)", SessionBars},
        {"session line of one tab", "*\n100\t\n", "List index out of bounds (2)", SessionBars},
        {"session increment not an integer", "*\nabc\ta\ta\n", "'abc' is not a valid integer value.",
         SessionBars},
        {"session empty line", "*\n\n", "'' is not a valid integer value.", SessionBars},
        {"session star and blank", "*\n* \n", "'* ' is not a valid integer value.", SessionBars},
        {"session first character empty", "*\n100\t\ta\n", RangeErrorText(), SessionBars},
        {"session second character empty", "*\n100\ta\t\n", RangeErrorText(), SessionBars},
        {"session keystrokes at one time", "*\n0\ta\ta\n0\ta\ta\n0\ta\ta\n", "Floating point division by zero.",
         SessionBars},
        {"folder named like a file", "", "Cannot open file %s.", {clNavy}, Entry::Folder},
        {"FIFO named like a file", "", "Cannot open file %s.", {clNavy}, Entry::Fifo},
        {"link to an endless device", "", "Cannot open file %s.", {clNavy}, Entry::LinkToDevice},
        // The trainer writes Windows Cyrillic: "время" in code page 1251.
        {"field in code page 1251", "\xE2\xF0\xE5\xEC\xFF\ta\ta\n", "'время' is not a valid integer value.",
         LineBars},
        {"huge field quoted in part", std::string(1 << 20, '7') + "\tq\tq\n",
         "'" + std::string(255, '7') + "...' is not a valid integer value.", LineBars},
    };
}

class AnalysisErrorTest : public AnalysisFixture {
protected:
    std::string WriteCase(const ErrorCase& c)
    {
        const std::string folder =
            WriteFolder({{"a_good.stat", GoodSession}, {"c_unread.stat", GoodSession}});
        const std::string bad = folder + "/b_bad.stat";
        switch (c.entry) {
        case Entry::File:
            WriteBytes(bad, c.bad);
            break;
        case Entry::Folder:
            std::filesystem::create_directory(bad);
            break;
        case Entry::Fifo:
            EXPECT_EQ(mkfifo(bad.c_str(), 0600), 0);
            break;
        case Entry::LinkToDevice:
            std::filesystem::create_symlink("/dev/zero", bad);
            break;
        }
        return folder;
    }

    void ExpectFirstFileKept(const ErrorCase& c)
    {
        EXPECT_EQ(BarColors(*form->srSeparator), c.bars);
        EXPECT_EQ(form->srErrors->Count(), 1);
        EXPECT_EQ(form->srArrhytmic->Count(), 1);
        EXPECT_EQ(form->srDantel->Count(), 1);
    }
};

TEST_F(AnalysisErrorTest, ShowsTheFirstFaultAndKeepsWhatWasDrawn)
{
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const std::string folder = WriteCase(c);
        std::string expected = c.message;
        if (const auto at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, folder + "/b_bad.stat");

        Analyze(folder);
        EXPECT_EQ(messages, QStringList{QString::fromStdString(expected)});
        ExpectFirstFileKept(c);

        // The window goes on: a new press starts again from the beginning.
        PressAnalyze();
        EXPECT_EQ(messages.size(), 2);
        EXPECT_EQ(messages.value(1), messages.value(0));
        ExpectFirstFileKept(c);
    }
}

// A program blocked in opening a FIFO for writing. Whatever opens the FIFO for reading
// releases it; the writer releases itself when it goes.
class WaitingFifoWriter {
public:
    explicit WaitingFifoWriter(std::string path)
        : path_(std::move(path)), thread_([this] { Write(); }) {}
    WaitingFifoWriter(const WaitingFifoWriter&) = delete;
    WaitingFifoWriter& operator=(const WaitingFifoWriter&) = delete;
    ~WaitingFifoWriter()
    {
        const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (reader >= 0)
            close(reader);
    }

    // Waits until the writer sleeps in its open, so that a release cannot come before it.
    bool Waiting()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (ThreadState() == 'S')
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Whether the writer's open returned within the time a released thread needs to run.
    bool Released()
    {
        std::unique_lock lock(mutex_);
        return opened_changed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return opened_; });
    }

private:
    void Write()
    {
        {
            const std::lock_guard lock(mutex_);
            tid_ = gettid();
        }
        const int fd = open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        {
            const std::lock_guard lock(mutex_);
            opened_ = true;
        }
        opened_changed_.notify_all();
        if (fd >= 0)
            close(fd);
    }

    // The thread's scheduling state from /proc ('S': asleep), or 0 before it started.
    char ThreadState()
    {
        pid_t tid = 0;
        {
            const std::lock_guard lock(mutex_);
            tid = tid_;
        }
        if (tid == 0)
            return 0;
        std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t afterName = line.rfind(") ");
        return afterName == std::string::npos ? 0 : line[afterName + 2];
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable opened_changed_;
    pid_t tid_ = 0;
    bool opened_ = false;
    std::thread thread_;
};

// Opening a FIFO has effects of its own, so the run never opens one: a writer waiting for
// a reader is still waiting after it.
TEST_F(AnalysisErrorTest, WriterWaitingOnAFifoStaysWaiting)
{
    const std::string folder = WriteFolder({{"a_good.stat", GoodSession}});
    const std::string fifo = folder + "/b_fifo.stat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WaitingFifoWriter writer(fifo);
    ASSERT_TRUE(writer.Waiting());

    Analyze(folder);
    EXPECT_EQ(messages, QStringList{QString::fromStdString("Cannot open file " + fifo + ".")});
    EXPECT_FALSE(writer.Released());
}

} // namespace
