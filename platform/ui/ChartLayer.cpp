/*
 * Keeps the layer's pixels in a premultiplied ARGB32 image that starts fully transparent, written
 * through a raw pointer and a stride counted in pixels. The touched bounds start inverted, so
 * PaintOn draws nothing until Stamp or SetColumn widens them; then only the touched rectangle is
 * copied.
 */
#include "ChartLayer.h"

#include <QPainter>

ChartLayer::ChartLayer(const QRect& area)
    : area_(area.normalized()),
      image_(area_.size(), QImage::Format_ARGB32_Premultiplied),
      pixels_(nullptr),
      stride_(0),
      left_(area_.right() + 1),
      right_(area_.left() - 1),
      top_(area_.bottom() + 1),
      bottom_(area_.top() - 1)
{
    image_.fill(Qt::transparent);
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    // Counted in QRgb units, since Row adds it to a QRgb pointer.
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void ChartLayer::SetColumn(int x, int y0, int y1, QRgb color)
{
    // Stepping by stride_ from here moves down one row in the same column.
    QRgb* column = Row(y0) + (x - area_.left());
    for (int i = 0; i <= y1 - y0; ++i)
        column[i * stride_] = color;
    Touch(x, x, y0, y1);
}

void ChartLayer::Touch(int x0, int x1, int y0, int y1)
{
    left_ = std::min(left_, x0);
    right_ = std::max(right_, x1);
    top_ = std::min(top_, y0);
    bottom_ = std::max(bottom_, y1);
}

void ChartLayer::PaintOn(QPainter& painter) const
{
    if (left_ > right_ || top_ > bottom_)
        return;
    const QRect touched(QPoint(left_, top_), QPoint(right_, bottom_));
    // The source rectangle is moved from painter coordinates into image coordinates.
    painter.drawImage(touched.topLeft(), image_, touched.translated(-area_.topLeft()));
}
