#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace ImageTools {

using DrawFn = std::function<void(QPainter&)>;

// Draws in logical coordinates at `supersample` times the output size, then scales down
// by area averaging: clean anti-aliased edges at every size.
QImage render(QSize outputSize, QSizeF logicalSize, int supersample, const DrawFn& draw);
inline QImage render(QSize outputSize, int supersample, const DrawFn& draw)
{
    return render(outputSize, QSizeF(outputSize), supersample, draw);
}

QImage transparentImage(QSize size);
QImage scaledSmooth(const QImage& image, QSize size);
// Three box passes approximate a gaussian blur; works on premultiplied ARGB.
QImage blurred(const QImage& image, int radius);
// A soft shadow of `shape` (already placed in the image's coordinates).
QImage softShadow(QSize size, const QPainterPath& shape, QColor colour, int radius);
QRect alphaBounds(const QImage& image, int threshold = 8);

QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int alpha);
QColor shade(const QColor& c, double factor); // < 1 darker, > 1 lighter

QPainterPath roundedRect(const QRectF& rect, double radius);

} // namespace ImageTools
