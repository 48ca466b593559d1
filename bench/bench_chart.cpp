// Painting a chart of 800 x 500 pixels with dense series into an image: a point series
// shaded per session and a line series, each with N points, as the analysis draws them.
#include "TBarSeries.h"
#include "TChart.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

void EnsureApplication()
{
    // QApplication keeps references to argc and argv, so they are static and outlive it. The
    // static app is built only on the first call, after the offscreen platform is chosen unless
    // the environment already names one.
    static int argc = 1;
    static char name[] = "bench_chart";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    static QApplication app(argc, argv);
}

// Speeds around 250 drifting slowly, sessions of 40 keystroke lines each a shade darker
// with its errors, over one minute per 20 points.
void FillSpeeds(TChartSeries& series, int count, std::mt19937& random)
{
    std::normal_distribution<double> noise(0.0, 35.0);
    // Each session of 40 points takes the next shade in turn: point 170 lies in session 4 and gets
    // shades[0].
    const TColor shades[] = {0x0000FF00, 0x0000E600, 0x0000CF00, 0x0000BA00};
    for (int i = 0; i < count; ++i) {
        const double x = i * 0.05;
        // The sine's period is 2π·5000, about 31 400 points, so a million points show about 32
        // slow swings; the noise has a standard deviation of 35.
        const double y = 250.0 + 60.0 * std::sin(i / 5000.0) + noise(random);
        series.AddXY(x, y, "", shades[(i / 40) % 4]);
    }
}

// A wandering line over the same time.
void FillTrend(TChartSeries& series, int count, std::mt19937& random)
{
    std::normal_distribution<double> step(0.0, 4.0);
    double y = 200.0;
    for (int i = 0; i < count; ++i) {
        // The random walk stays between 50 and 400 however many steps are taken.
        y = std::clamp(y + step(random), 50.0, 400.0);
        series.AddXY(i * 0.05, y, "", clWhite);
    }
}

template <class Fill>
void PaintChart(benchmark::State& state, Fill fill)
{
    EnsureApplication();
    const int count = static_cast<int>(state.range(0));
    TChart chart;
    chart.resize(800, 500);
    chart.Title = "Dantel / Скорость (сим/мин)";
    fill(chart, count);
    // The image has the chart's size and is made once, so each iteration measures only the render.
    QImage image(chart.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // N is the point count per series, which Complexity(oN) fits the time against.
    state.SetComplexityN(state.range(0));
}

void BM_PaintPointsAndLine(benchmark::State& state)
{
    PaintChart(state, [](TChart& chart, int count) {
        // A fixed seed per benchmark gives the same data on every run.
        std::mt19937 random(1);
        FillSpeeds(*chart.AddSeries<TPointSeries>("srSpeed"), count, random);
        FillTrend(*chart.AddSeries<TLineSeries>("srSpeedTrend"), count, random);
    });
}

void BM_PaintPoints(benchmark::State& state)
{
    PaintChart(state, [](TChart& chart, int count) {
        std::mt19937 random(2);
        FillSpeeds(*chart.AddSeries<TPointSeries>("srSpeed"), count, random);
    });
}

void BM_PaintLine(benchmark::State& state)
{
    PaintChart(state, [](TChart& chart, int count) {
        std::mt19937 random(3);
        FillTrend(*chart.AddSeries<TLineSeries>("srSpeedTrend"), count, random);
    });
}

void BM_PaintBars(benchmark::State& state)
{
    PaintChart(state, [](TChart& chart, int count) {
        std::mt19937 random(4);
        auto* bars = chart.AddSeries<TBarSeries>("srErrors");
        // The same pen colour as the window's FlatBars srErrors; the bars take the speed points as
        // data.
        bars->BarPenColor = clRed;
        FillSpeeds(*bars, count, random);
    });
}

void Sizes(benchmark::internal::Benchmark* b)
{
    // Three sizes, each ten times the last, reported in milliseconds.
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(BM_PaintPointsAndLine)->Apply(Sizes);
BENCHMARK(BM_PaintPoints)->Apply(Sizes);
BENCHMARK(BM_PaintLine)->Apply(Sizes);
BENCHMARK(BM_PaintBars)->Apply(Sizes);
