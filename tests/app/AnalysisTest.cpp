// The analysis run through the real window: where the separator bars stand, a run
// overtaken by a nested press or a refilled file list, the page that shows, and an empty
// file list.
#include "AnalysisFixture.h"

#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QListWidget>
#include <QMetaObject>

#include <string>
#include <vector>

namespace {

const std::string OneSession = "*\n" + TwoErrorSession();

std::vector<ChartPoint> Bar(double x, TColor color)
{
    return {{x, 0.0, clNone}, {x, 100.0, color}, {x, 0.0, color}};
}

std::vector<ChartPoint> Bars(std::initializer_list<std::vector<ChartPoint>> bars)
{
    std::vector<ChartPoint> points;
    for (const auto& bar : bars)
        points.insert(points.end(), bar.begin(), bar.end());
    return points;
}

struct BarCase {
    const char* name;
    std::vector<StatFile> files;
    std::vector<ChartPoint> separator;
};

std::vector<BarCase> BarCases()
{
    return {
        // No lines, no bar; "*" lines alone add no time, so the next file starts at the
        // same x and its bar follows in the series (drawn on top).
        {"files without lines and files at one start time",
         {{"1.stat", "*\n*\n"}, {"2.stat", ""}, {"3.stat", std::string("\0*\n", 3)},
          {"4.stat", "100\ta\ta\n"}, {"5.stat", "*\n"}},
         Bars({Bar(0.0, clNavy), Bar(0.0, clMaroon), Bar(100.0 / 60000, clNavy)})},
        // A line-format file can move the time back: the later bar goes before the earlier.
        {"a file starting before the previous one",
         {{"1.stat", "100\ta\ta\n-20000\ta\ta\n"}, {"2.stat", "*\r\n"}},
         Bars({Bar(-20000.0 / 60000, clNavy), Bar(0.0, clMaroon)})},
        // Acc times the extended 1/60000, rounded once: 1789 / 60000.0 and 1789 * (1 / 60000.0)
        // in doubles both give 0.029816666666666668.
        {"a start time in extended precision",
         {{"1.stat", "1789\ta\ta\n"}, {"2.stat", "*\n"}},
         Bars({Bar(0.0, clMaroon), Bar(0.029816666666666665, clNavy)})},
    };
}

class AnalysisRunTest : public AnalysisFixture {};

TEST_F(AnalysisRunTest, SeparatorBarsStandAtEachFilesStartTime)
{
    for (const BarCase& c : BarCases()) {
        SCOPED_TRACE(c.name);
        Analyze(WriteFolder(c.files));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(Points(*form->srSeparator), c.separator);
    }
}

// A press that runs nested inside a run, at its first message processing, draws a whole
// run; the outer run then stops instead of adding the rest of the folder a second time.
TEST_F(AnalysisRunTest, ARunOvertakenByANestedPressStops)
{
    const std::string folder =
        WriteFolder({{"a.stat", OneSession}, {"b.stat", OneSession}, {"c.stat", OneSession}});
    form->DirEdit->SetText(folder);
    QMetaObject::invokeMethod(form->btAnalyze, "click", Qt::QueuedConnection);
    PressAnalyze();

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(BarColors(*form->srSeparator), (std::vector<TColor>{clNavy, clNavy, clNavy}));
    EXPECT_EQ(form->srErrors->Count(), 3);
}

// A new folder written while a run waits: the run reads nothing from the new list (whose
// only file is bad) and the old list is gone.
TEST_F(AnalysisRunTest, ARunOvertakenByARefilledFileListStops)
{
    const std::string first = WriteFolder({{"a.stat", OneSession}, {"b.stat", OneSession}});
    const std::string second = WriteFolder({{"bad.stat", "not a keystroke\n"}});
    Analyze(first);
    ASSERT_EQ(form->srErrors->Count(), 2);

    QMetaObject::invokeMethod(form, [this, second] { form->DirEdit->SetText(second); }, Qt::QueuedConnection);
    PressAnalyze();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(form->lbFilesList->count(), 1);
    EXPECT_EQ(form->srSeparator->Count(), 0);
    EXPECT_EQ(form->srErrors->Count(), 0);
}

TEST_F(AnalysisRunTest, APressOnAnotherPageShowsTheGraphPageAndRuns)
{
    form->TabShits->setCurrentWidget(form->tsDataFiles);
    Analyze(WriteFolder({{"a.stat", OneSession}}));

    EXPECT_EQ(form->TabShits->currentWidget(), form->tsGraph);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form->srErrors->Count(), 1);
}

TEST_F(AnalysisRunTest, AnEmptyFileListEmptiesBothChartsAndTheTrends)
{
    Analyze(WriteFolder({{"a.stat", OneSession}}));
    ASSERT_GT(form->srSeparator->Count(), 0);

    Analyze(WriteFolder({}));

    for (const TChart* chart : {form->Chart, form->Chart2})
        for (int i = 0; i < chart->SeriesCount(); ++i)
            EXPECT_EQ(chart->Series(i).Count(), 0) << chart->Series(i).Name().toStdString();
    for (const TTrend* trend : {&form->Trend1, &form->Trend2, &form->Trend3, &form->Trend4})
        EXPECT_TRUE(trend->IsEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
