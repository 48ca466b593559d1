// The interval study's drawing: which files and sessions it takes, the bins, the mean
// histogram, the curve, the captions, and the failures that end it.
#include "StudyFixture.h"

#include "TBarSeries.h"
#include "TChart.h"
#include "TLineSeries.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The page's tab is hidden, but its controls work: the study is driven through them.
TEST_F(StudyTest, HiddenPageKeepsItsControlsEnabled)
{
    EXPECT_FALSE(form.TabShits->isTabVisible(form.TabShits->indexOf(form.tsPeriodResearch)));
    EXPECT_TRUE(form.bbDestStart->isEnabled());
    EXPECT_TRUE(form.sbNext->isEnabled());
    EXPECT_TRUE(form.sbStop->isEnabled());
    EXPECT_TRUE(form.chDistr->isEnabled());
}

TEST_F(StudyTest, PassesOverEmptyAndLineFormatFiles)
{
    WriteFile("a.stat", "");
    WriteFile("b.stat", "abc\t10\t1\n*\n");
    WriteFile("c.stat", "* \n" + Line(100) + Line(200));
    WriteFile("d.stat", Session({100, 200}));
    Study();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].max, "3");
    EXPECT_EQ(waits[0].current, "2");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form.bbDestStart->isEnabled());
    EXPECT_FALSE(form.sbNext->isChecked());
}

// Session 1 ends on a line with 3 errors, so session 2 is passed over; session 2's last
// line has none, so session 3 is drawn and the mean holds sessions 1 and 3.
TEST_F(StudyTest, GateAndMeanHistogramAcrossThreeSessions)
{
    const std::string text = Session({100, 105, 110, 300}, 3) + Session({200, 400}, 0) +
                             Session({100, 101, 102, 103, 500});
    WriteFile("a.stat", text);
    Study();
    ASSERT_EQ(waits.size(), 2u);
    const WaitView& first = waits[0];
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(first.series[MeanBins][static_cast<std::size_t>(k)].Y,
                  first.series[SessionBins][static_cast<std::size_t>(k)].Y);
    EXPECT_EQ(first.errors, "3");
    EXPECT_EQ(first.current, "4");

    const WaitView& third = waits[1];
    EXPECT_EQ(YAt(third.series[SessionBins], 100), 4);
    EXPECT_EQ(YAt(third.series[MeanBins], 100), 3.5);
    EXPECT_EQ(YAt(third.series[MeanBins], 300), 0.5);
    EXPECT_EQ(YAt(third.series[MeanBins], 500), 0.5);
    EXPECT_EQ(YAt(third.series[MeanBins], 200), 0);  // the passed-over session left nothing
    EXPECT_EQ(third.max, "14");
    EXPECT_EQ(third.current, "13");
    EXPECT_TRUE(messages.empty());
}

TEST_F(StudyTest, MeanHistogramAndGateStartAfreshForEveryFile)
{
    WriteFile("a.stat", Session({100, 140}, 5));
    WriteFile("b.stat", Session({300, 340}));
    Study();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(YAt(waits[1].series[MeanBins], 300), 1);
    EXPECT_EQ(YAt(waits[1].series[MeanBins], 100), 0);
    EXPECT_EQ(waits[1].errors, "0");
}

// Accepted intervals 1, 19, 20 and 999; 0, -5, 1000 and 1500 count nowhere, but the last
// of them still sets the captions and, with its 2 errors, closes the gate on session 2.
TEST_F(StudyTest, BinsAndRejectedIntervals)
{
    std::string text = "*\n" + Line(1) + Line(19) + Line(20) + Line(999) + Line(0) + Line(-5) +
                       Line(1000) + Line(1500, 2, 412, 33) + Session({100, 200});
    WriteFile("a.stat", text);
    Study();
    ASSERT_EQ(waits.size(), 1u);
    const WaitView& view = waits[0];
    ASSERT_EQ(view.series[SessionBins].size(), 50u);
    double total = 0;
    for (std::size_t k = 0; k < 50; ++k) {
        const ChartPoint& bin = view.series[SessionBins][k];
        EXPECT_EQ(bin.X, static_cast<double>(20 * k));
        EXPECT_EQ(bin.Color, clRed);
        EXPECT_EQ(view.series[MeanBins][k].Color, clBlue);
        total += bin.Y;
    }
    EXPECT_EQ(total, 4);
    EXPECT_EQ(YAt(view.series[SessionBins], 0), 2);
    EXPECT_EQ(YAt(view.series[SessionBins], 20), 1);
    EXPECT_EQ(YAt(view.series[SessionBins], 980), 1);
    EXPECT_EQ(view.speed, "412");
    EXPECT_EQ(view.arrhythmia, "33");
    EXPECT_EQ(view.errors, "2");
    EXPECT_EQ(view.series[Curve].size(), 999u);
    EXPECT_TRUE(view.series[Unused].empty());
}

// The first field of an eight-field line is not read at all.
TEST_F(StudyTest, EightFieldLineTakesItsSecondFieldAsInterval)
{
    WriteFile("a.stat", "*\nnot a number\t" + Line(150) + "x\t" + Line(250));
    Study();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(YAt(waits[0].series[SessionBins], 140), 1);
    EXPECT_EQ(YAt(waits[0].series[SessionBins], 240), 1);
    EXPECT_TRUE(messages.empty());
}

// Intervals 100 and 300: mean 200, deviation 100.
TEST_F(StudyTest, CurveIsTheScaledNormalDensity)
{
    WriteFile("a.stat", Session({100, 300}) + Session({500, 501}));
    Study();
    ASSERT_EQ(waits.size(), 2u);
    const std::vector<ChartPoint>& curve = waits[0].series[Curve];
    ASSERT_EQ(curve.size(), 999u);
    EXPECT_EQ(curve.front().X, 1);
    EXPECT_EQ(curve.back().X, 999);
    EXPECT_EQ(curve.front().Color, clWhite);
    const double peak = 15.8 / std::sqrt(2 * M_PI);
    EXPECT_NEAR(YAt(curve, 200), peak, 1e-12);
    EXPECT_NEAR(YAt(curve, 100), peak * std::exp(-0.5), 1e-12);
    EXPECT_NEAR(YAt(curve, 300), YAt(curve, 100), 1e-12);
    // Deviation 0.5: far from the mean the exponential underflows to 0 without a fault.
    EXPECT_EQ(YAt(waits[1].series[Curve], 1), 0);
    EXPECT_TRUE(messages.empty());
}

struct FailureCase {
    const char* name;
    std::vector<std::string> files;  // a.stat, b.stat, ...
    QString message;
    std::size_t waits;
    std::size_t sessionBins;  // Series1's points when the study ended
    std::size_t curvePoints;  // Series2's
};

// The session before the fault's file is drawn, so a clear of the chart shows.
const std::string Drawn = Session({100, 200});

const FailureCase failureCases[] = {
    {"only a separator", {"*"}, "Invalid floating point operation.", 0, 0, 0},
    {"empty first session clears the chart", {Drawn, "*\n*\n" + Line(100)},
     "Invalid floating point operation.", 1, 0, 0},
    {"one interval", {Session({150})}, "Floating point division by zero.", 0, 50, 0},
    {"one interval at the mean 1", {Session({1, 1})}, "Invalid floating point operation.", 0, 50, 0},
    {"separator with a blank", {Session({100}) + "* \n"}, "List index out of bounds (6)", 0, 0, 0},
    {"empty line", {"*\n\n"}, "List index out of bounds (6)", 0, 0, 0},
    {"three fields", {"*\n100\ta\tb\n"}, "List index out of bounds (6)", 0, 0, 0},
    {"interval first", {"*\nq\ta\tb\tx\tw\ty\tz\n"}, "'q' is not a valid integer value.", 0, 0, 0},
    {"speed before arrhythmia", {"*\n1\ta\tb\tx\tw\ty\tz\n"}, "'x' is not a valid integer value.", 0, 0, 0},
    {"arrhythmia before errors", {"*\n1\ta\tb\t2\tw\ty\tz\n"}, "'w' is not a valid integer value.", 0, 0, 0},
    {"errors before last", {"*\n1\ta\tb\t2\t1\ty\tz\n"}, "'y' is not a valid integer value.", 0, 0, 0},
    {"last field", {"*\n1\ta\tb\t2\t1\t0\t\n"}, "'' is not a valid integer value.", 0, 0, 0},
};

TEST_F(StudyTest, FailuresEndTheStudyAndLeaveStartDisabled)
{
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        for (std::size_t i = 0; i < c.files.size(); ++i)
            WriteBytes(caseDir.filePath(QString("%1.stat").arg(QChar('a' + static_cast<int>(i)))), c.files[i]);
        waits.clear();
        messages.clear();
        for (int i = 0; i < form.chDistr->SeriesCount(); ++i)
            form.chDistr->Series(i).Clear();
        form.DirEdit->SetText(caseDir.path().toStdString());
        form.sbStop->click();  // enables "Start" after the previous case's failure
        form.sbStop->click();
        form.bbDestStart->click();
        EXPECT_EQ(waits.size(), c.waits);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(static_cast<std::size_t>(form.Series1->Count()), c.sessionBins);
        EXPECT_EQ(static_cast<std::size_t>(form.Series2->Count()), c.curvePoints);
        EXPECT_FALSE(form.bbDestStart->isEnabled());
    }
}

TEST_F(StudyTest, FailureAfterClearLeavesCaptionsWritten)
{
    WriteFile("a.stat", Session({100, 200}, 4));
    WriteFile("b.stat", "*\n");
    Study();
    ASSERT_EQ(waits.size(), 1u);
    ASSERT_EQ(messages, std::vector<QString>{"Invalid floating point operation."});
    EXPECT_EQ(form.Series1->Count(), 0);
    EXPECT_EQ(form.stErrors->text(), "0");  // the new file started from 0
    EXPECT_EQ(form.stMax->text(), "1");
}

// A folder, a FIFO (whose opening would wait for a writer) and a link to an endless
// device: each is reported with its path, at once.
TEST_F(StudyTest, WhatIsNoRegularFileIsReportedWithItsPath)
{
    const std::string path = QFile::encodeName(dir.filePath("a.stat")).toStdString();
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directory(path); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
    };
    for (const auto& make : makers) {
        std::filesystem::remove(path);
        make();
        messages.clear();
        form.DirEdit->SetText("");  // so that the study lists the folder anew
        Study();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], QString::fromStdString("Cannot open file " + path + "."));
        EXPECT_FALSE(form.bbDestStart->isEnabled());
        form.sbStop->click();  // enables "Start" again
        form.sbStop->click();
    }
}

} // namespace
