// The chart component's behaviour: point order, clearing, shown and hidden series with
// their effect on the axes and the legend, repainting, and the click signal.
#include "TBarSeries.h"
#include "TChart.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Each test gets a fresh 400x300 chart, so (399, 299) is the last pixel inside it and (500, 10)
// lies outside.
class ChartTest : public ::testing::Test {
protected:
    ChartTest() { chart.resize(400, 300); }

    // Lists the y values in stored index order, so one expected vector pins the order the series
    // keeps.
    static std::vector<double> Ys(const TChartSeries& s)
    {
        std::vector<double> ys;
        for (int i = 0; i < s.Count(); ++i)
            ys.push_back(s.YValue(i));
        return ys;
    }

    TChart chart;
};

TEST_F(ChartTest, KeepsPointsInAscendingXWithEqualXAfterThoseThere)
{
    auto* series = chart.AddSeries<TLineSeries>("s");
    // y tells the points apart: the order of adding.
    const double xs[] = {5, 3, 5, 1, 3, 9, 0};
    for (int i = 0; i < 7; ++i)
        series->AddXY(xs[i], i, "", RGB(static_cast<std::uint8_t>(i), 0, 0));
    // Sorted by x, with equal x kept in adding order: x=0 (y 6), x=1 (3), x=3 (1, then 4), x=5 (0,
    // then 2), x=9 (5).
    EXPECT_EQ(Ys(*series), (std::vector<double>{6, 3, 1, 4, 0, 2, 5}));
    // The red channel was set to y, so a colour left behind when a point moves would not match.
    for (int i = 0; i < series->Count(); ++i)  // each colour stays with its point
        EXPECT_EQ(series->ValueColor(i), RGB(static_cast<std::uint8_t>(series->YValue(i)), 0, 0));
    EXPECT_EQ(series->MaxX(), 9);
}

TEST_F(ChartTest, KeepsASeparatorsThreePointsTogetherBehindEqualX)
{
    auto* series = chart.AddSeries<TLineSeries>("srSeparator");
    for (const double x : {0.0, 4.0})
        for (const double y : {0.0, 100.0, 0.0})
            series->AddXY(x, y, "", clMaroon);
    // A later file that starts earlier, and one at an equal start.
    for (const double x : {2.0, 4.0})
        for (const double y : {-1.0, -2.0, -3.0})
            series->AddXY(x, y, "", clNavy);
    // The x=2 group of three goes between the two original groups, and the later x=4 group goes
    // after the earlier one. No group is split or interleaved.
    EXPECT_EQ(Ys(*series), (std::vector<double>{0, 100, 0, -1, -2, -3, 0, 100, 0, -1, -2, -3}));
    EXPECT_EQ(series->XValue(3), 2.0);
    EXPECT_EQ(series->XValue(11), 4.0);
}

TEST_F(ChartTest, IgnoresPointsThatNoAxisCanPlace)
{
    auto* series = chart.AddSeries<TPointSeries>("s");
    series->AddXY(1, 1, "", clWhite);
    series->AddXY(std::numeric_limits<double>::quiet_NaN(), 2, "", clWhite);
    series->AddXY(3, std::numeric_limits<double>::infinity(), "", clWhite);
    series->AddXY(0.5, 4, "", clWhite);
    // The NaN x and the infinite y are dropped; the other two sort by x, 0.5 before 1.
    EXPECT_EQ(Ys(*series), (std::vector<double>{4, 1}));
}

TEST_F(ChartTest, ClearEmptiesTheSeriesAndItsAxisShare)
{
    auto* a = chart.AddSeries<TPointSeries>("a");
    auto* b = chart.AddSeries<TPointSeries>("b");
    a->AddXY(10, 50, "", clWhite);
    b->AddXY(30, 20, "", clWhite);
    b->Clear();
    EXPECT_EQ(b->Count(), 0);
    // The bottom axis now spans only a's x of 10, not b's old 30.
    EXPECT_EQ(chart.BottomAxisMaximum(), 10);
    // After clearing, the series' earlier maximum must not linger.
    b->AddXY(1, 5, "", clWhite);
    // Had b's old y of 20 survived Clear, MaxY would be 20 here.
    EXPECT_EQ(b->MaxY(), 5);
    EXPECT_EQ(chart.LeftAxisMaximum(), 50);
}

// A series counts only while active; an active but empty one adds nothing. With no series active,
// all of them count.
TEST_F(ChartTest, AxisMaximaComeFromTheActiveSeriesOrAllWhileNoneIs)
{
    auto* a = chart.AddSeries<TPointSeries>("a");
    auto* b = chart.AddSeries<TLineSeries>("b");
    auto* empty = chart.AddSeries<TLineSeries>("empty");
    a->AddXY(10, 50, "", clWhite);
    b->AddXY(20, 80, "", clWhite);
    b->AddXY(15, -30, "", clWhite);
    struct {
        bool aActive, bActive, emptyActive;
        double bottom, left;
    } const cases[] = {
        {true, true, true, 20, 80},
        {true, false, true, 10, 50},
        {false, true, true, 20, 80},
        {false, false, true, 1, 1},     // only an empty series shown: nothing to span
        {false, false, false, 20, 80},  // none shown: every series counts
    };
    // Each case sets all three flags, so no case depends on the one before; the flags are printed
    // if a check fails.
    for (const auto& c : cases) {
        a->SetActive(c.aActive);
        b->SetActive(c.bActive);
        empty->SetActive(c.emptyActive);
        EXPECT_EQ(chart.BottomAxisMaximum(), c.bottom) << c.aActive << c.bActive << c.emptyActive;
        EXPECT_EQ(chart.LeftAxisMaximum(), c.left) << c.aActive << c.bActive << c.emptyActive;
    }
}

// An empty chart, only negative values and a zero all give a maximum of 1, so an axis always spans
// at least 0 to 1.
TEST_F(ChartTest, AxesWithoutPositiveValuesSpanZeroToOne)
{
    EXPECT_EQ(chart.BottomAxisMaximum(), 1);
    auto* s = chart.AddSeries<TPointSeries>("s");
    s->AddXY(-5, -7, "", clWhite);
    EXPECT_EQ(chart.BottomAxisMaximum(), 1);
    EXPECT_EQ(chart.LeftAxisMaximum(), 1);
    s->AddXY(0, 0, "", clWhite);
    EXPECT_EQ(chart.LeftAxisMaximum(), 1);
}

TEST_F(ChartTest, AFixedLeftMaximumHoldsWhateverTheData)
{
    // The fixed left maximum overrides the data's 250, while the bottom axis still follows the
    // data.
    chart.LeftAxisFixedMaximum = 100;
    auto* s = chart.AddSeries<TBarSeries>("srErrors");
    s->AddXY(3, 250, "", clRed);
    EXPECT_EQ(chart.LeftAxisMaximum(), 100);
    EXPECT_EQ(chart.BottomAxisMaximum(), 3);
    s->Clear();
    EXPECT_EQ(chart.LeftAxisMaximum(), 100);
    // After Clear the mapping keeps the fixed y of 100, while x falls back to the empty default of
    // 1.
    const ChartMapping map = chart.PlotMapping();
    EXPECT_EQ(map.yMax(), 100);
    EXPECT_EQ(map.xMax(), 1);
}

// Collects the titles of LegendRows in the order the chart returns them.
std::vector<QString> Titles(const TChart& chart)
{
    std::vector<QString> titles;
    for (const TChartSeries* s : chart.LegendRows())
        titles.push_back(s->Title);
    return titles;
}

TEST_F(ChartTest, LegendListsActiveSeriesShownInLegendInListOrder)
{
    auto* separator = chart.AddSeries<TLineSeries>("srSeparator");
    // Hidden from the legend, though still active and in the series list.
    separator->ShowInLegend = false;
    auto* dantel = chart.AddSeries<TPointSeries>("srDantel");
    dantel->Title = "Dantel";
    auto* speed = chart.AddSeries<TPointSeries>("srSpeed");
    speed->Title = QStringLiteral("Скорость");
    using Rows = std::vector<QString>;
    EXPECT_EQ(Titles(chart), (Rows{"Dantel", QStringLiteral("Скорость")}));
    speed->SetActive(false);
    EXPECT_EQ(Titles(chart), (Rows{"Dantel"}));
    speed->AddXY(1, 1, "", clLime);  // a hidden series still takes points
    speed->SetActive(true);
    EXPECT_EQ(Titles(chart), (Rows{"Dantel", QStringLiteral("Скорость")}));
    // The point added while hidden was kept.
    EXPECT_EQ(speed->Count(), 1);
    chart.LegendVisible = false;
    EXPECT_TRUE(chart.LegendRows().empty());
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Returning false lets the paint still reach the widget; the filter only counts it.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(ChartTest, RepaintsWhenPointsOrVisibilityChange)
{
    auto* s = chart.AddSeries<TPointSeries>("s");
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    PaintCounter counter(chart);
    // Processing events before resetting the count drops paints already pending. Paints may be
    // merged, so most checks only need at least one.
    const auto paintsAfter = [&](auto change) {
        QApplication::processEvents();
        counter.paints = 0;
        change();
        QApplication::processEvents();
        return counter.paints;
    };
    EXPECT_GE(paintsAfter([&] { s->AddXY(1, 1, "", clWhite); }), 1);
    EXPECT_GE(paintsAfter([&] { s->SetActive(false); }), 1);
    EXPECT_EQ(paintsAfter([&] { s->SetActive(false); }), 0);  // no change, no repaint
    EXPECT_GE(paintsAfter([&] { s->SetActive(true); }), 1);
    EXPECT_GE(paintsAfter([&] { s->Clear(); }), 1);
}

TEST_F(ChartTest, EmitsClickedForALeftClickInside)
{
    QSignalSpy clicks(&chart, &TChart::clicked);
    // Without a position QTest clicks the widget's centre.
    QTest::mouseClick(&chart, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&chart, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    // Pressed inside, let go outside: no click.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(500, 10));
    EXPECT_EQ(clicks.count(), 1);
    // The far corner pixel of the 400x300 chart still counts as inside.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(399, 299));
    EXPECT_EQ(clicks.count(), 2);
    // A double click (press, release, double-click press, release) is one click, not two
    // that would undo each other.
    const QPoint at(20, 20);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, chart.mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &second);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, at);
    // Only the first press-release pair counts, so the total rises by one to 3.
    EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
