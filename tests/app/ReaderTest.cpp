// The two readers called directly with a file's lines and an accumulated time: how they
// move the time on, when a typing line or a session is plotted, and the choices made for
// a keystroke time of 0 and for sessions without keystrokes.
#include "AnalysisFixture.h"

#include "CheckedFloat.h"
#include "Exceptions.h"
#include "TBarSeries.h"
#include "TPointSeries.h"

#include <climits>
#include <string>
#include <vector>

namespace {

TStringList LinesOf(const std::string& text)
{
    TStringList lines;
    lines.SetText(text);
    return lines;
}

// Keystroke times of a typing line: uneven intervals around 200 ms from `start`.
std::vector<int> TypingTimes(int start, int count)
{
    std::vector<int> times;
    for (int i = 0; i < count; ++i)
        times.push_back(start + i * 200 + (i % 3) * 37);
    return times;
}

std::vector<double> YValues(const TChartSeries& series)
{
    std::vector<double> values;
    for (const ChartPoint& point : Points(series))
        values.push_back(point.Y);
    return values;
}

class ReaderTest : public AnalysisFixture {
protected:
    std::int64_t ReadLineFormat(const std::string& text, std::int64_t Acc = 0)
    {
        TStringList lines = LinesOf(text);
        form->AnalyzeLineFile(lines, Acc);
        return Acc;
    }

    std::int64_t ReadSessionFormat(const std::string& text, std::int64_t Acc = 0)
    {
        TStringList lines = LinesOf(text);
        form->AnalyzeSessionFile(lines, Acc);
        return Acc;
    }

    std::vector<int> PointCounts() const
    {
        return {form->srArrhytmic->Count(), form->srDantel->Count(), form->srSpeed->Count(),
                form->Series5->Count(), form->srErrors->Count()};
    }

    std::vector<std::vector<double>> AllYValues() const
    {
        return {YValues(*form->srArrhytmic), YValues(*form->srDantel), YValues(*form->srSpeed),
                YValues(*form->Series5), YValues(*form->srErrors)};
    }

    void ClearCharts()
    {
        for (TChartSeries* series : std::initializer_list<TChartSeries*>{
                 form->srArrhytmic, form->srDantel, form->srSpeed, form->Series5, form->srErrors})
            series->Clear();
    }
};

struct AccCase {
    const char* name;
    std::vector<int> times;
    std::int64_t start;
    std::int64_t end;
};

TEST_F(ReaderTest, LineFormatMovesAccByTheStepsCappedAt10000)
{
    const AccCase cases[] = {
        {"steps of 5000, 200, 10000 (capped) and -100", {5000, 5200, 30000, 29900}, 0, 15100},
        {"a first time of 4000 adds 4000", {4000}, 0, 4000},
        {"a first time above 10000 adds 10000", {20000}, 700, 10700},
        {"10000 itself stays", {1, 10001}, 0, 10001},
        {"10001 is capped", {1, 10002}, 0, 10001},
        {"times that go back lower Acc", {3000, 1000}, 0, 1000},
        {"a negative first time", {-5000}, 0, -5000},
        {"Acc goes on past 2^31 ms", {5000}, INT_MAX - 1000, INT_MAX + 4000LL},
        // The step is the 32-bit difference of the two times: INT_MAX - INT_MIN wraps to -1.
        {"a step across the whole 32-bit range", {INT_MIN, INT_MAX}, 0, INT_MIN - 1LL},
    };
    for (const AccCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadLineFormat(LineFormatLines(c.times), c.start), c.end);
    }
    EXPECT_EQ(form->srErrors->Count(), 0);
}

TEST_F(ReaderTest, LineFormatPlotsATypingLineOnceCorrectLessErrorsReach79)
{
    struct LineCase {
        int keystrokes;
        std::vector<int> errorsAt;
        int points;
    };
    const LineCase cases[] = {
        {78, {}, 0}, {79, {}, 1}, {82, {10, 50}, 0}, {83, {10, 50}, 1}, {158, {}, 2},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.keystrokes);
        ClearCharts();
        ReadLineFormat(LineFormatLines(TypingTimes(1000, c.keystrokes), c.errorsAt));
        EXPECT_EQ(form->srErrors->Count(), c.points);
    }
    EXPECT_EQ(PrevLineErrors, 0);
}

TEST_F(ReaderTest, LineFormatGateDrawsAllFivePointsBelowFourPreviousErrors)
{
    struct GateCase {
        std::int32_t previousErrors;
        std::vector<int> points;
    };
    const GateCase cases[] = {{3, {1, 1, 1, 1, 1}}, {4, {0, 0, 0, 0, 1}}};
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.previousErrors);
        ClearCharts();
        PrevLineErrors = c.previousErrors;
        ReadLineFormat(LineFormatLines(TypingTimes(1000, 83), {3, 40}));
        EXPECT_EQ(PointCounts(), c.points);
        EXPECT_EQ(PrevLineErrors, 2);
        EXPECT_DOUBLE_EQ(form->srErrors->YValue(0), 2000.0 / 79);
    }
}

// A time of 0 read from a file is a time like any other, not the tick counter's "now":
// a file that starts at 0 measures exactly as the same file moved on by 1000 ms.
TEST_F(ReaderTest, AKeystrokeTimeOfZeroIsAnOrdinaryTime)
{
    ReadLineFormat(LineFormatLines(TypingTimes(0, 79), {}));
    const auto fromZero = AllYValues();
    ClearCharts();
    ReadLineFormat(LineFormatLines(TypingTimes(1000, 79), {}));
    EXPECT_EQ(AllYValues(), fromZero);

    ClearCharts();
    ReadSessionFormat("*\n" + TwoErrorSession(0));
    const auto sessionFromZero = AllYValues();
    ClearCharts();
    PrevSessionErrors = 0;
    ReadSessionFormat("*\n" + TwoErrorSession(1000));
    EXPECT_EQ(AllYValues(), sessionFromZero);
}

TEST_F(ReaderTest, SessionFormatDropsTheFirstMarkAndAppendsOne)
{
    TStringList lines = LinesOf("*\n100\ta\ta\n");
    std::int64_t Acc = 0;
    form->AnalyzeSessionFile(lines, Acc);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Get(0), "100\ta\ta");
    EXPECT_EQ(lines.Get(1), "*");
}

// The kept interval of 90000 ms is the session time; the points stand after it.
TEST_F(ReaderTest, SessionPointsStandAtAccAfterTheSessionTimeIsAdded)
{
    const std::string file = "*\n" + SessionLines(50, {1, 1, 1, 90000, 100000, 100000, 100000});
    EXPECT_EQ(ReadSessionFormat(file), 90000);
    EXPECT_EQ(Points(*form->srErrors), (std::vector<ChartPoint>{{1.5, 0.0, clRed}}));

    EXPECT_EQ(ReadSessionFormat(file, 500), 90500);
    EXPECT_DOUBLE_EQ(form->srErrors->XValue(1), 90500.0 / 60000);
}

// Past 2^31 ms (about 596 hours) of typing, x goes on growing and the points go at the
// end of their series; the keystroke times stay 32-bit, so the measures do not change.
TEST_F(ReaderTest, PointsPast596HoursOfTypingKeepTheirPlaceOnTheTimeAxis)
{
    const std::string file = "*\n" + TwoErrorSession() + "*\n" + TwoErrorSession();
    ReadSessionFormat(file);
    const auto fromZero = AllYValues();
    ClearCharts();
    PrevSessionErrors = 0;
    const std::int64_t start = INT_MAX - 299LL;
    EXPECT_EQ(ReadSessionFormat(file, start), start + 1200);
    EXPECT_EQ(AllYValues(), fromZero);
    const std::vector<ChartPoint> expected = {
        {RoundToDouble((start + 600) * MinutesPerMillisecond), 2000.0 / 79, clRed},
        {RoundToDouble((start + 1200) * MinutesPerMillisecond), 2000.0 / 79, clRed},
    };
    EXPECT_EQ(Points(*form->srErrors), expected);

    ClearCharts();
    const std::int64_t lineStart = 3LL * INT_MAX;
    EXPECT_EQ(ReadLineFormat(LineFormatLines(TypingTimes(1000, 79)), lineStart), lineStart + 16600);
    ASSERT_EQ(form->srErrors->Count(), 1);
    EXPECT_GT(form->srErrors->XValue(0), 3.0 * INT_MAX / 60000);
}

// A session without keystrokes has nothing to measure: no points, no time, and the gate
// keeps the error count of the last real session.
TEST_F(ReaderTest, SessionsWithoutKeystrokesAddNothing)
{
    const std::string session = TwoErrorSession();
    struct EmptyCase {
        const char* name;
        std::string text;
        int groups;
        std::int32_t errorsAfter;
    };
    const EmptyCase cases[] = {
        {"one mark", "*\n", 0, 7},
        {"marks only", "*\n*\n*\n", 0, 7},
        {"a session, then marks", "*\n" + session + "*\n*\n", 1, 2},
        {"marks, then a session", "*\n*\n*\n" + session, 1, 2},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCharts();
        PrevSessionErrors = 7;
        const std::int64_t Acc = ReadSessionFormat(c.text, 1234);
        EXPECT_EQ(form->srErrors->Count(), c.groups);
        EXPECT_EQ(form->srArrhytmic->Count(), c.groups);
        EXPECT_EQ(Acc, c.groups == 0 ? 1234 : 1234 + 600);
        EXPECT_EQ(PrevSessionErrors, c.errorsAfter);
    }
}

TEST_F(ReaderTest, SessionFormatOfNoLinesRaisesTheListIndexError)
{
    TStringList lines;
    std::int64_t Acc = 0;
    try {
        form->AnalyzeSessionFile(lines, Acc);
        ADD_FAILURE() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (0)");
    }
}

} // namespace
