/*
 * Keeps x, y and colour in three parallel vectors sorted by x, tracks the largest y as points
 * come, and asks the chart to repaint after each change.
 */
#include "TChartSeries.h"

#include "TChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

TChartSeries::TChartSeries(TChart& chart, QString name) : chart_(chart), name_(std::move(name)) {}

void TChartSeries::AddXY(double x, double y, const std::string& /*label*/, TColor color)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    maxY_ = x_.empty() ? y : std::max(maxY_, y);
    if (x_.empty() || x >= x_.back()) {
        x_.push_back(x);
        y_.push_back(y);
        color_.push_back(color);
    } else {
        // upper_bound places the point after those of equal x: xs 1, 2, 2, 5 with x = 2 give index
        // 3.
        const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
        x_.insert(x_.begin() + at, x);
        y_.insert(y_.begin() + at, y);
        color_.insert(color_.begin() + at, color);
    }
    chart_.update();
}

void TChartSeries::Clear()
{
    x_.clear();
    y_.clear();
    color_.clear();
    maxY_ = 0.0;
    chart_.update();
}

void TChartSeries::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    chart_.update();
}
