#pragma once
// A chart series: points kept in ascending x (a new point goes after those of equal x),
// each with its own colour; clNone marks a null point. A hidden series (Active false)
// keeps and takes points, has no legend row and does not count for the axes. Adding,
// clearing and showing or hiding repaint the chart.

#include "TColor.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TChart;
class ChartMapping;

class TChartSeries {
public:
    TChartSeries(TChart& chart, QString name);
    virtual ~TChartSeries() = default;
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    // The chart shows no value marks, so the label is not kept. A point whose x or y is
    // not a finite number has no place on an axis and is not added.
    void AddXY(double x, double y, const std::string& label, TColor color);
    void Clear();

    bool Active() const noexcept { return active_; }
    void SetActive(bool active);

    int Count() const noexcept { return static_cast<int>(x_.size()); }
    double XValue(int i) const { return x_.at(static_cast<std::size_t>(i)); }
    double YValue(int i) const { return y_.at(static_cast<std::size_t>(i)); }
    TColor ValueColor(int i) const { return color_.at(static_cast<std::size_t>(i)); }

    const QString& Name() const noexcept { return name_; }
    QString Title;
    TColor SeriesColor = clRed;
    bool ShowInLegend = true;

    // The largest x and y of the points; 0 while there are none.
    double MaxX() const noexcept { return x_.empty() ? 0.0 : x_.back(); }
    double MaxY() const noexcept { return x_.empty() ? 0.0 : maxY_; }

    // Paints the series: `map` places the data, `plot` is the clipped plot area. The
    // chart calls the active series in list order.
    virtual void Draw(QPainter& painter, const ChartMapping& map, const QRect& plot) const = 0;
    // Pixels the plot keeps free inside its frame on every side so that the series'
    // markers at the edges show whole.
    virtual int MarginInflation() const { return 0; }

protected:
    std::span<const double> XValues() const noexcept { return x_; }
    std::span<const double> YValues() const noexcept { return y_; }
    std::span<const TColor> Colors() const noexcept { return color_; }

private:
    TChart& chart_;
    QString name_;
    bool active_ = true;
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<TColor> color_;
    double maxY_ = 0.0;
};
