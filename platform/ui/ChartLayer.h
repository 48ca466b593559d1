#pragma once
// A transparent picture of a chart's plot area that a series fills back to front: the
// first colour written to a pixel stays. Drawing a series' shapes from the last to the
// first so gives the picture of drawing them first to last, with every pixel written
// once, and the whole series reaches the painter in one image.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <span>

class QPainter;

class ChartLayer {
public:
    explicit ChartLayer(const QRect& area);
    ChartLayer(const ChartLayer&) = delete;
    ChartLayer& operator=(const ChartLayer&) = delete;

    const QRect& Area() const noexcept { return area_; }
    // Colours the still empty pixels of a shape centred on `centre` (painter coordinates):
    // with k = halfWidths.size() / 2, rows centre.y() - k to centre.y() + k, row i reaching
    // halfWidths[i] pixels either side of centre.x(); clipped to the area.
    void Stamp(QPoint centre, std::span<const int> halfWidths, QRgb color);
    // Colours rows y0 to y1 of column x unconditionally: the caller knows these pixels
    // are empty and inside the area.
    void SetColumn(int x, int y0, int y1, QRgb color);
    void PaintOn(QPainter& painter) const;

private:
    QRgb* Row(int y) { return pixels_ + (y - area_.top()) * stride_; }
    void Touch(int x0, int x1, int y0, int y1);

    QRect area_;
    QImage image_;
    QRgb* pixels_;
    qsizetype stride_;  // in pixels
    // The touched part, kept as bounds: a QRect union per shape costs too much.
    int left_, right_, top_, bottom_;
};

// Inline: a point series stamps a marker for nearly every point it draws. The colours
// are opaque, so a pixel is empty exactly while it is 0; the test is branch-free because
// dense markers cover a pixel here and not there in no pattern a branch could learn.
inline void ChartLayer::Stamp(QPoint centre, std::span<const int> halfWidths, QRgb color)
{
    const int k = static_cast<int>(halfWidths.size()) / 2;
    const int y0 = std::max(centre.y() - k, area_.top());
    const int y1 = std::min(centre.y() + k, area_.bottom());
    const int x0 = std::max(centre.x() - k, area_.left());
    const int x1 = std::min(centre.x() + k, area_.right());
    if (y0 > y1 || x0 > x1)
        return;
    for (int y = y0; y <= y1; ++y) {
        const int half = halfWidths[static_cast<std::size_t>(y - centre.y() + k)];
        const int from = std::max(centre.x() - half, area_.left()) - area_.left();
        const int to = std::min(centre.x() + half, area_.right()) - area_.left();
        QRgb* row = Row(y);
        for (int i = from; i <= to; ++i)
            row[i] = row[i] != 0 ? row[i] : color;
    }
    Touch(x0, x1, y0, y1);
}
