// `kelvorn-probe study FOLDER` end to end: the real window, headless, pressing ">>" at every
// wait and printing what each drawn session showed, then the message that ended the study.
#include "ProbeRun.h"
#include "StudyFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RunStudy(const QString& folder)
{
    const ProbeRun run = RunProbe({QStringLiteral("study"), folder});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    return run.Lines;
}

// Two drawn sessions, the first with three errors on its last line so the second is passed
// over, a third with an interval repeated, whose zero deviation ends the study.
TEST(StudyProbeTest, PrintsEveryWaitAndTheEndingMessage)
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath("a.stat"), Session({100, 300}, 3) + Session({500, 600}));
    WriteBytes(dir.filePath("b.stat"), Session({100, 300}) + Session({150, 150}));
    const std::vector<std::string> out = RunStudy(dir.path());

    const std::vector<std::string> firstWait = {"session\t1", "stSpeed\t300", "stArrhytmic\t20",
                                                "stErrors\t3", "stCurrent\t2", "stMax\t6"};
    ASSERT_GE(out.size(), firstWait.size());
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 6), firstWait);
    std::map<std::string, int> records;
    for (const std::string& line : out)
        ++records[line.substr(0, line.find('\t'))];
    EXPECT_EQ(records["session"], 2);
    EXPECT_EQ(records["Series4"], 100);
    EXPECT_EQ(records["Series1"], 100);
    EXPECT_EQ(records["Series2"], 1998);
    EXPECT_EQ(records["Series3"], 0);
    EXPECT_EQ(out[6], "Series4\t0\t0\t0x00FF0000");
    EXPECT_EQ(out[6 + 5], "Series4\t100\t1\t0x00FF0000");
    EXPECT_EQ(out[6 + 50 + 15], "Series1\t300\t1\t0x000000FF");
    // Mean 200, deviation 100: the curve at 1 ms.
    EXPECT_EQ(out[6 + 100].substr(0, 10), "Series2\t1\t");
    EXPECT_NEAR(std::stod(out[6 + 100].substr(10)), 15.8 / std::sqrt(2 * M_PI) * std::exp(-1.98005), 1e-15);
    EXPECT_EQ(out[6 + 100].substr(out[6 + 100].rfind('\t')), "\t0x00FFFFFF");
    EXPECT_EQ(out.back(), "error\tFloating point division by zero.");
}

} // namespace
