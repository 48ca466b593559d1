// kelvorn-probe end to end: the real window, run headless on the fixture folders, prints
// exactly the points worked out for each folder (fixtures/<case>.expected).
#include "ProbeRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct ProbeCase {
    const char* folder;
    int runs;
};

// The measures table's trimmed sessions; shading and gates of the session format with a
// second run judged by the first; typing lines, their gate and Acc of the line format;
// the run's handling of files without lines, equal start times and mixed formats; an
// error that keeps the points drawn before it.
const ProbeCase ProbeCases[] = {
    {"session_measures", 1}, {"session_gates", 2}, {"line_format", 2},
    {"run_edges", 1}, {"error_keeps_points", 1},
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTest, PrintsTheWorkedOutPoints)
{
    const ProbeCase& c = GetParam();
    const std::string folder = std::string(KELVORN_FIXTURES) + "/" + c.folder;
    const ProbeRun run = RunProbe({QStringLiteral("analyze"), QString::fromStdString(folder),
                                   QStringLiteral("--runs"), QString::number(c.runs)});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Lines, SplitLines(ReadFile(folder + ".expected")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProbeTest, ::testing::ValuesIn(ProbeCases),
                         [](const auto& info) { return std::string(info.param.folder); });

// A folder removed with its files at the end; QTemporaryDir cannot remove a name that is
// not valid UTF-8.
struct RemovedAtEnd {
    std::string path;
    ~RemovedAtEnd()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The folder argument is used as its bytes: a folder named in code page 1251
// ("Статистика") draws what the same files draw anywhere.
TEST(ProbeFolderTest, FolderNamedInCodePage1251IsReadAsGiven)
{
    QTemporaryDir temp;
    const RemovedAtEnd folder{temp.path().toStdString() + "/\xD1\xF2\xE0\xF2\xE8\xF1\xF2\xE8\xEA\xE0"};
    const std::string fixture = std::string(KELVORN_FIXTURES) + "/session_measures";
    std::filesystem::copy(fixture, folder.path);
    const ProbeRun run = RunProbe(std::vector<std::string>{"analyze", folder.path});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Lines, SplitLines(ReadFile(fixture + ".expected")));
}

TEST(ProbeUsageTest, RefusesUnknownArguments)
{
    const QStringList refused[] = {{}, {"analyze"}, {"analyze", "/", "--runs", "x"}, {"draw", "/"}};
    for (const QStringList& args : refused)
        EXPECT_EQ(RunProbe(args).ExitCode, 2) << args.join(' ').toStdString();
}

} // namespace
