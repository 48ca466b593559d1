#pragma once
// A chart painted with QPainter: a title, a left and a bottom axis that start at a fixed 0
// and end at the largest value of the active series (of all series while none is active)
// unless a fixed maximum is set, a legend of the active series in a band on the right,
// and the active series, each drawing itself in list order over the axis lines. A
// left-button click on the chart emits clicked().

#include "ChartMapping.h"
#include "TChartSeries.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // The chart owns its series; they are listed in the order of adding.
    template <class Series>
    Series* AddSeries(const QString& name)
    {
        auto series = std::make_unique<Series>(*this, name);
        Series* raw = series.get();
        series_.push_back(std::move(series));
        update();
        return raw;
    }
    int SeriesCount() const noexcept { return static_cast<int>(series_.size()); }
    TChartSeries& Series(int index) const { return *series_.at(static_cast<std::size_t>(index)); }

    QString Title;
    bool LegendVisible = true;
    int LegendTopPercent = 10;    // legend top, per cent of the chart height
    int LegendColorWidth = 20;    // colour box width, per cent of the widest title
    int MarginRightPercent = 1;   // right margin, per cent of the chart width
    static constexpr int LegendBand = 110;  // pixels kept right of the plot for the legend
    std::optional<double> LeftAxisFixedMaximum;

    // The axes' ranges as painted: from 0 to these. Without a positive finite maximum
    // (no points, or none above 0) an axis spans 0 to 1.
    double BottomAxisMaximum() const;
    double LeftAxisMaximum() const;

    // The series that have a legend row, in list order: active ones with ShowInLegend.
    // Empty while the legend is hidden.
    std::vector<const TChartSeries*> LegendRows() const;
    // Where the series are drawn at the chart's present size.
    ChartMapping PlotMapping() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double AutomaticMaximum(double (TChartSeries::*value)() const noexcept) const;

    std::vector<std::unique_ptr<TChartSeries>> series_;
    bool pressed_ = false;
};
