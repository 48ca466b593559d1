/*
 * Paints the chart and turns a left press and release into clicked(). Each paint lays the chart
 * out afresh from the present size and font, paints background and axes, then clips to the plot
 * while each active series with points draws itself in list order, with title and legend last.
 * pressed_ carries a left press over to its release.
 */
#include "TChart.h"

#include "ChartDecor.h"
#include "ChartLayout.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TChart::TChart(QWidget* parent) : QWidget(parent) {}

TChart::~TChart() = default;

double TChart::AutomaticMaximum(double (TChartSeries::*value)() const noexcept) const
{
    // Starting at 0 keeps the maximum from falling below 0: maxima 40 (active) and 90 (hidden)
    // give 40, or 90 while none is active; maxima of only -3 stay at 0 and so give 1.
    const bool anyActive = std::any_of(series_.begin(), series_.end(), [](const auto& s) { return s->Active(); });
    double maximum = 0.0;
    for (const auto& series : series_)
        if (series->Active() || !anyActive)
            maximum = std::max(maximum, ((*series).*value)());
    return maximum > 0.0 ? maximum : 1.0;
}

double TChart::BottomAxisMaximum() const { return AutomaticMaximum(&TChartSeries::MaxX); }

double TChart::LeftAxisMaximum() const
{
    if (LeftAxisFixedMaximum)
        return std::isfinite(*LeftAxisFixedMaximum) && *LeftAxisFixedMaximum > 0.0 ? *LeftAxisFixedMaximum : 1.0;
    return AutomaticMaximum(&TChartSeries::MaxY);
}

std::vector<const TChartSeries*> TChart::LegendRows() const
{
    std::vector<const TChartSeries*> rows;
    if (!LegendVisible)
        return rows;
    for (const auto& series : series_)
        if (series->Active() && series->ShowInLegend)
            rows.push_back(series.get());
    return rows;
}

ChartMapping TChart::PlotMapping() const { return LayOutChart(*this, fontMetrics()).map; }

void TChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const ChartLayout layout = LayOutChart(*this, fontMetrics());
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The axes go under the series: a separator bar at x = 0 lies on the left axis line.
    PaintAxes(painter, layout, ink);
    painter.save();
    // Clipping keeps markers and bars at the plot's edge off the axis labels around it.
    painter.setClipRect(layout.plot);
    for (const auto& series : series_)
        if (series->Active() && series->Count() > 0)
            series->Draw(painter, layout.map, layout.plot);
    painter.restore();
    PaintTitle(painter, layout, Title, ink);
    PaintLegend(painter, layout);
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QWidget::mousePressEvent(event);
}

// The second press of a double click makes no click of its own: a double click on the
// chart is one click, as users of a click-to-toggle chart expect.
void TChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    // A release is a click only for a left press that began on the chart and ends inside it;
    // clicked() follows the base handler.
    const bool click = event->button() == Qt::LeftButton && pressed_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
