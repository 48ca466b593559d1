// The window's chart settings and series: what the form description cannot hold, kept in
// one table per kind beside it.
#include "Tmainform.h"

#include "TAreaSeries.h"
#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace {

struct ChartRow {
    TChart* chart;
    const char* title;
    bool legend;
    int legendTopPercent;
    int legendColorWidth;
    int marginRightPercent;
    std::optional<double> leftAxisMaximum;  // none: the axis follows the data
};

// The member that receives the new series; its type chooses the series class.
using SeriesSlot = std::variant<TLineSeries**, TPointSeries**, TBarSeries**, TAreaSeries**>;

// How a series draws beyond its class: point markers, an area drawn as stairs, or bars
// outlined in their own colour.
enum class Drawing { Plain, Stairs, Circle, Diamond, FlatBars };

struct SeriesRow {
    TChart* chart;
    SeriesSlot slot;
    const char* name;
    const char* title;
    TColor colour;
    Drawing drawing;
    bool inflateMargins;  // point series: room for the markers at the plot's edges
    bool legend;
    bool active;
};

void SetUpChart(const ChartRow& row)
{
    TChart& chart = *row.chart;
    chart.Title = QString::fromUtf8(row.title);
    chart.LegendVisible = row.legend;
    chart.LegendTopPercent = row.legendTopPercent;
    chart.LegendColorWidth = row.legendColorWidth;
    chart.MarginRightPercent = row.marginRightPercent;
    chart.LeftAxisFixedMaximum = row.leftAxisMaximum;
}

void Configure(TChartSeries& series, const SeriesRow& row)
{
    series.Title = QString::fromUtf8(row.title);
    series.SeriesColor = row.colour;
    series.ShowInLegend = row.legend;
    series.SetActive(row.active);
}

void Configure(TPointSeries& series, const SeriesRow& row)
{
    Configure(static_cast<TChartSeries&>(series), row);
    series.Marker = row.drawing == Drawing::Diamond ? TPointerStyle::Diamond : TPointerStyle::Circle;
    series.InflateMargins = row.inflateMargins;
}

void Configure(TAreaSeries& series, const SeriesRow& row)
{
    Configure(static_cast<TChartSeries&>(series), row);
    series.Stairs = row.drawing == Drawing::Stairs;
    series.DrawArea = true;
}

void Configure(TBarSeries& series, const SeriesRow& row)
{
    Configure(static_cast<TChartSeries&>(series), row);
    if (row.drawing == Drawing::FlatBars)
        series.BarPenColor = row.colour;
}

void AddSeries(const SeriesRow& row)
{
    std::visit(
        [&row](auto** member) {
            using Series = std::remove_pointer_t<std::remove_pointer_t<decltype(member)>>;
            *member = row.chart->AddSeries<Series>(QString::fromUtf8(row.name));
            Configure(**member, row);
        },
        row.slot);
}

}  // namespace

void TMainFormComponents::CreateSeries()
{
    // Chart, title, legend shown, legend top %, colour box %, right margin %, left maximum.
    const ChartRow charts[] = {
        {Chart, "Dantel / Скорость (сим/мин)", true, 12, 20, 1, std::nullopt},
        {Chart2, "Аритмичность (%) / Ошибки (% x 10)", true, 14, 10, 1, 100.0},
        {chDistr, "Распределение периодов между нажатиями (количество/период)", false, 10, 20,
         5, std::nullopt},
    };
    for (const ChartRow& row : charts)
        SetUpChart(row);

    // In each chart's list order, which is also its drawing and legend order. Columns:
    // chart, member, name, title, colour, drawing, inflate margins, in legend, active.
    const SeriesRow series[] = {
        {Chart, &srSeparator, "srSeparator", "", clBlue, Drawing::Plain, false, false, true},
        {Chart, &srDantel, "srDantel", "Dantel", clWhite, Drawing::Circle, false, true, true},
        {Chart, &srSpeed, "srSpeed", "Скорость", clLime, Drawing::Circle, true, true, true},
        {Chart, &srDantelTrend, "srDantelTrend", "", clWhite, Drawing::Plain, false, false, false},
        {Chart, &srSpeedTrend, "srSpeedTrend", "", clLime, Drawing::Plain, false, false, false},
        {Chart2, &srErrors, "srErrors", "Ошибки", clRed, Drawing::FlatBars, false, true, true},
        {Chart2, &srArrhytmic, "srArrhytmic", "Аритмичность", clYellow, Drawing::Diamond, true,
         true, true},
        {Chart2, &Series5, "Series5", "Аритмичность", clYellow, Drawing::Diamond, true, true, true},
        {chDistr, &Series4, "Series4", "", clBlue, Drawing::Stairs, false, true, true},
        {chDistr, &Series1, "Series1", "", clRed, Drawing::Plain, false, true, true},
        {chDistr, &Series2, "Series2", "", clGreen, Drawing::Plain, false, true, true},
        {chDistr, &Series3, "Series3", "", clYellow, Drawing::Plain, false, true, true},
    };
    for (const SeriesRow& row : series)
        AddSeries(row);
}
