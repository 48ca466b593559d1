// The analysis run through the real window: where the separator bars stand, presses
// during a run, a run overtaken by a refilled file list, the pace of repainting, the page
// that shows, and an empty file list.
#include "AnalysisFixture.h"

#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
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

// Every point of both charts, series by series.
std::vector<std::vector<ChartPoint>> Picture(const TMainForm& form)
{
    std::vector<std::vector<ChartPoint>> picture;
    for (const TChart* chart : {form.Chart, form.Chart2})
        for (int i = 0; i < chart->SeriesCount(); ++i)
            picture.push_back(Points(chart->Series(i)));
    return picture;
}

// Sessions without errors: the gates and shades are the same whatever ran before.
const std::string CleanSession = "*\n" + SessionLines(0, {200, 210, 400, 190, 800, 205, 195, 150, 220});

// Presses that come while a run lets messages run do not nest runs inside it (3000 nested
// runs overflowed the stack); the run starts over and the charts show one run.
TEST_F(AnalysisRunTest, ThousandsOfPressesDuringARunDrawOneRun)
{
    const std::string folder =
        WriteFolder({{"a.stat", CleanSession}, {"b.stat", CleanSession}, {"c.stat", CleanSession}});
    Analyze(folder);
    const auto oneRun = Picture(*form);
    ASSERT_EQ(form->srErrors->Count(), 3);

    const StackSpan presses(form->btAnalyze, &QPushButton::clicked);
    RapidPresses rapid({form->btAnalyze}, 3000);
    rapid.Start();
    while (rapid.Done() < 3000)
        QCoreApplication::processEvents();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(Picture(*form), oneRun);
    EXPECT_LT(presses.Bytes(), 64 * 1024) << "presses ran nested";
}

// A press after the first file was read starts the run over from the first file, which
// meanwhile holds two sessions: the charts show the new run alone.
TEST_F(AnalysisRunTest, APressDuringARunStartsItOver)
{
    const std::string folder = WriteFolder({{"a.stat", CleanSession}, {"b.stat", CleanSession}});
    form->DirEdit->SetText(folder);
    // The first action runs where the run first lets messages run, before any file; the
    // one it schedules runs at the next message point, after the first file.
    QTimer::singleShot(0, form, [this, folder] {
        QTimer::singleShot(0, form, [this, folder] {
            ASSERT_EQ(form->srErrors->Count(), 1);
            WriteBytes(folder + "/a.stat", CleanSession + CleanSession);
            form->btAnalyze->click();
        });
    });
    PressAnalyze();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(BarColors(*form->srSeparator), (std::vector<TColor>{clNavy, clNavy}));
    EXPECT_EQ(form->srErrors->Count(), 3);
}

// Calls `seen` for every event of one type that reaches an object, before the object.
class EventWatch : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == type_)
            seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

// While a run lets messages run, the charts repaint at a pace, not before every file;
// the last repaint shows the finished run.
TEST_F(AnalysisRunTest, ChartsRepaintAtAPaceDuringARun)
{
    std::vector<StatFile> files;
    for (int i = 0; i < 300; ++i) {
        std::string name = "f";  // appended in place: "f" + std::string trips GCC 12's -Wrestrict
        name += std::to_string(1000 + i);
        files.push_back({name + ".stat", CleanSession});
    }
    form->DirEdit->SetText(WriteFolder(files));
    form->show();
    QCoreApplication::processEvents();

    int paints = 0;
    int barsAtLastPaint = -1;
    EventWatch watch(form->Chart, QEvent::Paint, [&] {
        ++paints;
        barsAtLastPaint = form->srSeparator->Count() / 3;
    });
    QElapsedTimer clock;
    clock.start();
    PressAnalyze();
    const qint64 elapsed = clock.elapsed();
    const int paintsDuringRun = paints;
    QCoreApplication::processEvents();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_GE(paintsDuringRun, 1) << "the run showed no progress";
    EXPECT_LE(paints, 3 + elapsed / 100) << "in " << elapsed << " ms";
    EXPECT_EQ(barsAtLastPaint, 300);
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

// Closing the window while a run lets messages run ends the run: no further file is read.
TEST_F(AnalysisRunTest, ClosingTheWindowEndsARun)
{
    form->DirEdit->SetText(WriteFolder({{"a.stat", CleanSession}, {"b.stat", CleanSession}}));
    form->show();
    QTimer::singleShot(0, form, [this] { form->close(); });
    PressAnalyze();

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->srSeparator->Count(), 0);
    EXPECT_TRUE(messages.isEmpty());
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
