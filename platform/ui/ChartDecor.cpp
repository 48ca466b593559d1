/*
 * Paints the chart's decorations from a ChartLayout computed beforehand: each function only reads
 * the layout's rectangles, tick lists and legend rows and lays out nothing itself. Tick positions
 * go through layout.map, the same mapping the series use, so ticks line up with the plotted data.
 * PaintAxes sets a one-pixel pen of the ink colour before both axes; PaintLegend paints a shadow,
 * a white box and one row per series, each with a colour box and the series title.
 */
#include "ChartDecor.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "TChartSeries.h"

#include <QPainter>

namespace {

// Pixels between the outer end of a tick and its label.
constexpr int LabelGap = 2;

void PaintLeftAxis(QPainter& painter, const ChartLayout& layout)
{
    const QRect& plot = layout.plot;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (const double tick : layout.leftTicks) {
        // Only the row is used; the x value of 0.0 is mapped and discarded.
        const int y = layout.map.toPixelRounded(0.0, tick).y();
        painter.drawLine(plot.left() - ChartTickLength, y, plot.left() - 1, y);
        const QString label = AxisLabel(tick);
        const int width = fm.horizontalAdvance(label);
        // The label ends LabelGap pixels left of the tick: with plot.left() 40, tick length 4 and
        // a label 18 wide, x is 16, the text spans 16 to 33 and the tick 36 to 39.
        const int x = plot.left() - ChartTickLength - LabelGap - width;
        // The text box is one line high and centred on the tick's row.
        painter.drawText(QRect(x, y - fm.height() / 2, width, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
}

void PaintBottomAxis(QPainter& painter, const ChartLayout& layout)
{
    const QRect& plot = layout.plot;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (const double tick : layout.bottomTicks) {
        const int x = layout.map.toPixelRounded(tick, 0.0).x();
        // The tick starts on the first row below the frame and reaches ChartTickLength rows down.
        painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + ChartTickLength);
        const QString label = AxisLabel(tick);
        const int width = fm.horizontalAdvance(label);
        // Centred under the tick, starting LabelGap rows below the tick's end.
        painter.drawText(QRect(x - width / 2, plot.bottom() + ChartTickLength + LabelGap, width, fm.height()),
                         Qt::AlignCenter, label);
    }
}

}  // namespace

void PaintAxes(QPainter& painter, const ChartLayout& layout, const QColor& ink)
{
    painter.setPen(QPen(ink, 1));
    PaintLeftAxis(painter, layout);
    PaintBottomAxis(painter, layout);
}

void PaintTitle(QPainter& painter, const ChartLayout& layout, const QString& title, const QColor& ink)
{
    // The layout leaves this rectangle empty when the chart has no title; the text itself is
    // passed in.
    if (layout.title.isEmpty())
        return;
    painter.setPen(ink);
    painter.drawText(layout.title, Qt::AlignHCenter | Qt::AlignTop, title);
}

void PaintLegend(QPainter& painter, const ChartLayout& layout)
{
    if (layout.legendRows.empty())
        return;
    const QRect& box = layout.legend;
    // Painted first and then covered by the box, so only a one-pixel strip shows along the right
    // and bottom.
    painter.fillRect(box.translated(1, 1), ToQColor(clGray));  // the 1-pixel shadow
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // Shrunk by one so the outline falls on the box's own edge pixels instead of one past its
    // right and bottom.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    int top = box.top() + ChartLegendPadding;
    for (const TChartSeries* series : layout.legendRows) {
        const int height = layout.legendRowHeight;
        // The colour box is inset two rows from the top and bottom of its row.
        const QRect colour(box.left() + ChartLegendPadding, top + 2, layout.legendBoxWidth, height - 4);
        painter.fillRect(colour, ToQColor(series->SeriesColor));
        painter.drawRect(colour.adjusted(0, 0, -1, -1));
        // The title starts one padding right of the colour box and may run to the box's right
        // edge.
        const int textLeft = colour.right() + 1 + ChartLegendPadding;
        painter.drawText(QRect(textLeft, top, box.right() - textLeft, height), Qt::AlignLeft | Qt::AlignVCenter,
                         series->Title);
        // Rows stack with no gap between them, each legendRowHeight high.
        top += height;
    }
}
