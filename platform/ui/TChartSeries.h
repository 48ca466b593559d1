#pragma once
// A chart series: points kept in ascending x (a new point goes after those of equal x),
// each with its own colour; clNone marks a null point. A hidden series (Active false)
// keeps and takes points, has no legend row and does not count for the axes.

#include "TColor.h"

#include <QString>

#include <string>
#include <vector>

class QPainter;
class TChart;
struct ChartMapping;

class TChartSeries {
public:
    TChartSeries(TChart& chart, QString name);
    virtual ~TChartSeries() = default;
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    // The chart shows no value marks, so the label is not kept.
    void AddXY(double x, double y, const std::string& label, TColor color);
    void Clear();

    bool Active() const noexcept { return active_; }
    void SetActive(bool active);

    int Count() const noexcept { return static_cast<int>(x_.size()); }
    double XValue(int i) const { return x_[static_cast<std::size_t>(i)]; }
    double YValue(int i) const { return y_[static_cast<std::size_t>(i)]; }
    TColor ValueColor(int i) const { return color_[static_cast<std::size_t>(i)]; }

    const QString& Name() const noexcept { return name_; }
    QString Title;
    TColor SeriesColor = clRed;
    bool ShowInLegend = true;

    // Paints the series into the plot area; the chart clips and calls in list order.
    virtual void Draw(QPainter& painter, const ChartMapping& map) const = 0;
    // The largest x and y of the points (meaningless while Count() is 0).
    double MaxX() const;
    double MaxY() const;

protected:
    TChart& chart_;
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<TColor> color_;

private:
    QString name_;
    bool active_ = true;
};
