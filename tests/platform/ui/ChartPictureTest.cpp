// What the chart paints: a smoke test of a small chart at known pixels, and the pictures of
// dense point and bar series against drawing every point in order.
#include "ChartColor.h"
#include "ChartLayout.h"
#include "TAreaSeries.h"
#include "TBarSeries.h"
#include "TChart.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The black prefill is left in any pixel that the chart does not paint itself.
QImage Render(TChart& chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    chart.render(&image);
    return image;
}

// Compares pixels and keeps the picture for a look when one differs.
class PictureCheck {
public:
    // Only a reference to the image is kept, so the image must outlive the check; the name becomes
    // the file name of the saved PNG.
    PictureCheck(const QImage& image, QString name) : image_(image), name_(std::move(name)) {}
    // The picture is saved once, at destruction, so any number of differing pixels yield a single
    // file in the temporary folder.
    ~PictureCheck()
    {
        if (failed_) {
            const QString path = QDir::temp().filePath(name_ + ".png");
            image_.save(path);
            ADD_FAILURE() << "picture written to " << path.toStdString();
        }
    }
    void Expect(QPoint at, QRgb expected, const char* what)
    {
        // Alpha is masked off on both sides, so 0xff800000 read from the image matches an expected
        // 0x00800000.
        const QRgb actual = image_.pixel(at) & RGB_MASK;
        if (actual != (expected & RGB_MASK)) {
            failed_ = true;
            ADD_FAILURE() << what << " at (" << at.x() << ", " << at.y() << "): " << std::hex << actual
                          << " instead of " << expected;
        }
    }

private:
    const QImage& image_;
    QString name_;
    bool failed_ = false;
};

TEST(ChartPicture, ShowsSeparatorBarsMarkersAndLegendAtTheirPlaces)
{
    TChart chart;
    chart.resize(500, 300);
    chart.Title = "Dantel";
    auto* separator = chart.AddSeries<TLineSeries>("srSeparator");
    separator->ShowInLegend = false;
    auto* speed = chart.AddSeries<TPointSeries>("srSpeed");
    speed->Title = QStringLiteral("Скорость");
    speed->SeriesColor = clLime;
    // Each bar is three points at the same x: a null point at 0, then the top at 100 and the
    // bottom at 0 in the bar's colour, so only the top-to-bottom segment is drawn.
    for (const auto& [x, color] : {std::pair{2.0, clMaroon}, std::pair{6.0, clNavy}}) {
        separator->AddXY(x, 0, "", clNone);
        separator->AddXY(x, 100, "", color);
        separator->AddXY(x, 0, "", color);
    }
    speed->AddXY(10, 100, "", clLime);
    const QImage image = Render(chart);
    const ChartMapping map = chart.PlotMapping();
    const QRgb background = chart.palette().color(QPalette::Window).rgb();
    PictureCheck check(image, "chart-smoke");
    check.Expect({1, 1}, background, "background");
    check.Expect(map.toPixelRounded(2, 50), ToQRgb(clMaroon), "line-format bar");
    check.Expect(map.toPixelRounded(6, 50), ToQRgb(clNavy), "session-format bar");
    // (4, 0) lies on the zero line between the two bars; background there shows that the null
    // point broke the line.
    check.Expect(map.toPixelRounded(4, 0), background, "no line from one bar to the next");
    check.Expect(map.toPixelRounded(6, 0) + QPoint(1, 0), background, "no line out of the last bar");
    const QPoint marker = map.toPixelRounded(10, 100);
    check.Expect(marker, ToQRgb(clLime), "marker centre");
    check.Expect(marker + QPoint(2, 0), ToQRgb(clLime), "marker fill");
    // On the centre row the circle's fill reaches two pixels out, so the third is the one-pixel
    // outline ring.
    check.Expect(marker + QPoint(3, 0), ToQRgb(clBlack), "marker outline");
    check.Expect(marker + QPoint(-2, -2), ToQRgb(clBlack), "circle marker outline");
    // The top row of the circle is outline only and narrower than three pixels, so this corner
    // stays background.
    check.Expect(marker + QPoint(-3, -3), background, "circle marker corner");
    check.Expect(marker + QPoint(4, 0), background, "beyond the marker");

    const ChartLayout layout = LayOutChart(chart, chart.fontMetrics());
    // The markers' margin keeps the corner marker whole inside the plot frame.
    EXPECT_GT(marker.y() - 3, layout.plot.top());
    EXPECT_LT(marker.x() + 3, layout.plot.right());
    ASSERT_EQ(layout.legendRows.size(), 1u);
    // The centre of the first legend row's colour box is reached by adding the padding and half
    // the box width and row height to the legend's top-left corner.
    const QPoint box(layout.legend.left() + ChartLegendPadding + layout.legendBoxWidth / 2,
                     layout.legend.top() + ChartLegendPadding + layout.legendRowHeight / 2);
    check.Expect(box, ToQRgb(clLime), "legend colour box");
    // bottomRight is inclusive, so one pixel down and right of it lies just outside the legend,
    // where the grey shadow is expected.
    check.Expect(layout.legend.bottomRight() + QPoint(1, 1), ToQRgb(clGray), "legend shadow");
    EXPECT_GE(layout.legend.left(), layout.plot.right());
    // width() - 1 is the last column; the space from the plot's right edge to it must hold at
    // least the legend band.
    EXPECT_GE(chart.width() - 1 - layout.plot.right(), TChart::LegendBand);

    // Hidden, the speed series leaves neither marker nor legend box.
    speed->SetActive(false);
    // The same pixel positions from the first layout are checked in this second picture.
    const QImage hidden = Render(chart);
    PictureCheck checkHidden(hidden, "chart-smoke-hidden");
    checkHidden.Expect(marker, background, "hidden marker");
    checkHidden.Expect(box, background, "hidden series' legend box");
}

// The series lie over the axis lines: the first file's separator bar at x = 0 is drawn on
// the left axis and stays in sight.
TEST(ChartPicture, ABarAtTimeZeroShowsOverTheLeftAxis)
{
    TChart chart;
    chart.resize(400, 250);
    auto* separator = chart.AddSeries<TLineSeries>("srSeparator");
    separator->AddXY(0, 0, "", clNone);
    separator->AddXY(0, 100, "", clMaroon);
    separator->AddXY(0, 0, "", clMaroon);
    const QImage image = Render(chart);
    const ChartLayout layout = LayOutChart(chart, chart.fontMetrics());
    // Time zero must map to the axis column itself, or the pixel check below would not show the
    // bar lying over the axis.
    ASSERT_EQ(layout.map.toPixelRounded(0, 50).x(), layout.plot.left());
    PictureCheck check(image, "chart-bar-on-axis");
    check.Expect(layout.map.toPixelRounded(0, 50), ToQRgb(clMaroon), "bar on the axis line");
}

// Degenerate sizes and data must paint without faults (the sanitizer build watches) and
// an empty chart still gets its axes from 0 to 1.
TEST(ChartPicture, PaintsSanelyAtDegenerateSizesAndRanges)
{
    // Sizes down to 1 x 1 together with spreads of zero, a negative value and 1e300 give empty,
    // inverted and overflowing ranges, each fed to all four series kinds.
    for (const QSize size : {QSize(1, 1), QSize(7, 5), QSize(30, 20), QSize(400, 300)}) {
        for (const double spread : {0.0, 1.0, -5.0, 1e300}) {
            TChart chart;
            chart.resize(size);
            chart.Title = "t";
            TChartSeries* series[] = {chart.AddSeries<TLineSeries>("l"), chart.AddSeries<TPointSeries>("p"),
                                      chart.AddSeries<TBarSeries>("b"), chart.AddSeries<TAreaSeries>("a")};
            for (TChartSeries* s : series)
                for (const double v : {0.0, spread, spread / 2})
                    s->AddXY(v, v, "", clRed);
            (void)Render(chart);
        }
    }
    TChart empty;
    empty.resize(300, 200);
    const ChartLayout layout = LayOutChart(empty, empty.fontMetrics());
    // With no series the axes default to 0..1, so the left ticks run from 0 to 1.
    ASSERT_FALSE(layout.leftTicks.empty());
    EXPECT_EQ(layout.leftTicks.front(), 0);
    EXPECT_EQ(layout.leftTicks.back(), 1);
    EXPECT_EQ(layout.bottomTicks.back(), 1);
}

TEST(ChartPicture, FillsAStairsAreaFromZero)
{
    TChart chart;
    chart.resize(400, 250);
    chart.LegendVisible = false;
    auto* area = chart.AddSeries<TAreaSeries>("Series4");
    area->SeriesColor = clBlue;
    area->Stairs = true;
    // With Stairs each step keeps the height of the point it leaves: y = 10 from x 0 to 20, then y
    // = 30 from 20 to 40.
    for (const auto& [x, y] : {std::pair{0.0, 10.0}, {20.0, 30.0}, {40.0, 20.0}})
        area->AddXY(x, y, "", clBlue);
    const QImage image = Render(chart);
    const ChartMapping map = chart.PlotMapping();
    const QRgb background = chart.palette().color(QPalette::Window).rgb();
    PictureCheck check(image, "chart-stairs");
    check.Expect(map.toPixelRounded(10, 5), ToQRgb(clBlue), "under the first step");
    check.Expect(map.toPixelRounded(10, 20), background, "above the first step");
    check.Expect(map.toPixelRounded(30, 25), ToQRgb(clBlue), "under the second step");
    // At x = 20 the vertical rise from 10 to 30 passes through y = 20, so that pixel is filled.
    check.Expect(map.toPixelRounded(20, 20), ToQRgb(clBlue), "the rise at the second point");
    // Without a legend only the right margin stays free.
    EXPECT_EQ(map.rect().right(), chart.width() - 1 - chart.width() * chart.MarginRightPercent / 100);
}

// The reference picture: every shape drawn in order, clipped to the plot.
class Reference {
public:
    // The reference starts as the window colour and uses the mapping the chart painted with, so
    // each shape lands in the same pixels as the chart's.
    Reference(const TChart& chart, const QImage& actual)
        : map_(chart.PlotMapping()), image_(actual.size(), QImage::Format_RGB32)
    {
        image_.fill(chart.palette().color(QPalette::Window));
    }
    const ChartMapping& Map() const { return map_; }
    void Fill(const QRect& rect, TColor color)
    {
        // Shapes are clipped to the mapped rectangle; one wholly outside it leaves the reference
        // untouched.
        const QRect clipped = rect & map_.rect();
        if (!clipped.isEmpty())
            QPainter(&image_).fillRect(clipped, ToQColor(color));
    }
    // Compares the plot inside its frame, whose left column and bottom row the axes take.
    void ExpectSame(const QImage& actual, const std::string& what) const
    {
        // The left column and the bottom row hold the axis lines in the real picture, which the
        // reference never paints, so they are left out of the comparison.
        const QRect inside = map_.rect().adjusted(1, 0, 0, -1);
        int differing = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                differing += (actual.pixel(x, y) & RGB_MASK) != (image_.pixel(x, y) & RGB_MASK) ? 1 : 0;
        EXPECT_EQ(differing, 0) << what;
        if (differing != 0) {
            // The file names are fixed, so a later failing comparison overwrites these files.
            actual.save(QDir::temp().filePath("chart-actual.png"));
            image_.save(QDir::temp().filePath("chart-expected.png"));
        }
    }

private:
    ChartMapping map_;
    QImage image_;
};

// Points in a few colours (one of them null), crowded so that many share pixels.
template <class Series>
Series* AddCrowd(TChart& chart, int count, unsigned seed)
{
    auto* series = chart.AddSeries<Series>("crowd");
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(0.0, 100.0);
    const TColor colors[] = {clWhite, clLime, clNone, clYellow, clNavy};
    for (int i = 0; i < count; ++i)
        series->AddXY(value(random), value(random), "", colors[random() % 5]);
    return series;
}

// Each marker is its fill inside a ring one pixel wide.
TEST(ChartPicture, MarkerFillLiesOnePixelInsideItsOutline)
{
    using Rows = TPointSeries::MarkerShape;
    // A fill half-width of -1 means the row has no fill, so the top and bottom rows of the marker
    // are outline only.
    EXPECT_EQ(TPointSeries::MarkerFillRows(TPointerStyle::Circle), (Rows{-1, 1, 2, 2, 2, 1, -1}));
    EXPECT_EQ(TPointSeries::MarkerFillRows(TPointerStyle::Diamond), (Rows{-1, 0, 1, 2, 1, 0, -1}));
}

TEST(ChartPicture, DenseMarkersLookLikeEveryMarkerDrawnInOrder)
{
    for (const TPointerStyle style : {TPointerStyle::Circle, TPointerStyle::Diamond}) {
        for (const int count : {30, 20000}) {
            TChart chart;
            chart.resize(300, 200);
            chart.LegendVisible = false;
            auto* points = AddCrowd<TPointSeries>(chart, count, 11);
            points->Marker = style;
            points->InflateMargins = false;  // the plot frame is then the mapped rectangle
            const QImage actual = Render(chart);
            Reference reference(chart, actual);
            const auto rows = TPointSeries::MarkerRows(style);
            const auto fillRows = TPointSeries::MarkerFillRows(style);
            for (int i = 0; i < points->Count(); ++i) {
                if (points->ValueColor(i) == clNone)
                    continue;
                const QPoint c = reference.Map().toPixelRounded(points->XValue(i), points->YValue(i));
                // Each row is painted black across the outline half-width, then its fill in the
                // point's colour on top, so where markers overlap the later point wins, as drawing
                // every marker in order does.
                for (int dy = -3; dy <= 3; ++dy) {
                    const int half = rows[static_cast<std::size_t>(dy + 3)];
                    const int fill = fillRows[static_cast<std::size_t>(dy + 3)];
                    reference.Fill(QRect(c.x() - half, c.y() + dy, 2 * half + 1, 1), clBlack);
                    if (fill >= 0)
                        reference.Fill(QRect(c.x() - fill, c.y() + dy, 2 * fill + 1, 1), points->ValueColor(i));
                }
            }
            reference.ExpectSame(actual, std::to_string(count) + " markers");
        }
    }
}

TEST(ChartPicture, DenseBarsLookLikeEveryBarDrawnInOrder)
{
    // At 5000 bars the computed width falls below one pixel and is clamped to 1.
    for (const int count : {12, 60, 5000}) {
        TChart chart;
        chart.resize(300, 200);
        chart.LegendVisible = false;
        auto* bars = AddCrowd<TBarSeries>(chart, count, 5);
        bars->BarPenColor = clRed;
        const QImage actual = Render(chart);
        Reference reference(chart, actual);
        // Seventy per cent of the plot width is shared among the bars, at least one pixel each: a
        // 250-pixel plot with 12 bars gives 17500 / 1200 = 14.
        const int width = std::max(1, reference.Map().rect().width() * 70 / (100 * count));
        // The row of y = 0 is the base that every bar reaches down to.
        const int base = reference.Map().toPixelRounded(0, 0).y();
        for (int i = 0; i < bars->Count(); ++i) {
            if (bars->ValueColor(i) == clNone)
                continue;
            const QPoint top = reference.Map().toPixelRounded(bars->XValue(i), bars->YValue(i));
            // For width 14 the bar spans columns x - 7 to x + 6, so an even width puts the extra
            // column on the left; the rows run from the top down to the base, both included.
            const QRect bar(QPoint(top.x() - width / 2, top.y()), QPoint(top.x() - width / 2 + width - 1, base));
            reference.Fill(bar, clRed);
            // The red pen frames each bar; an inside exists only when the bar is at least three
            // pixels wide and tall, so narrower bars come out all in the pen colour.
            if (const QRect inside = bar.adjusted(1, 1, -1, -1); inside.isValid())
                reference.Fill(inside, bars->ValueColor(i));
        }
        reference.ExpectSame(actual, std::to_string(count) + " bars");
    }
}

}  // namespace
