/*
 * Image helpers on premultiplied ARGB: supersampled drawing, smooth scaling, blur, shadows, ink
 * bounds and colour arithmetic. render hands a scaled painter to the caller's function and reduces
 * the result with scaledSmooth; softShadow fills a shape and passes it to blurred. The functions
 * share no state and return new values, so inputs stay untouched. Painters live in inner blocks so
 * that they finish before their image is read.
 */
#include "ImageTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ImageTools {

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage render(QSize outputSize, QSizeF logicalSize, int supersample, const DrawFn& draw)
{
    QImage big = transparentImage(outputSize * supersample);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps logical units to the enlarged canvas: a 12 x 13 picture at supersample 8 is drawn
        // on 96 x 104 with a factor of 8, so the callback needs no knowledge of the supersampling.
        p.scale(big.width() / logicalSize.width(), big.height() / logicalSize.height());
        draw(p);
    }
    if (supersample == 1)
        return big;
    return scaledSmooth(big, outputSize);
}

// Proportions are not kept, and size must be at least 1 x 1. Going from 1920 x 1200 to 250 x 156,
// the loop gives 960 x 600 and 480 x 300, stops because 480 is below 500, and one last scaling
// does the rest.
QImage scaledSmooth(const QImage& image, QSize size)
{
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Halving steps first keep large reductions from skipping pixels.
    while (src.width() >= size.width() * 2 && src.height() >= size.height() * 2)
        src = src.scaled(src.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (src.size() == size)
        return src;
    return src.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// Averages 2 * radius + 1 neighbours with a running sum, so the cost does not grow with the
// radius. Beyond the ends the border value repeats. For 10, 0, 0 with radius 1 the sums are 20,
// 10, 0, giving 6.67, 3.33, 0.
void boxPass(std::vector<float>& data, int w, int h, int radius, bool horizontal)
{
    std::vector<float> line(size_t(std::max(w, h)));
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? data[size_t(l * w + i)] : data[size_t(i * w + l)]; };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(std::clamp(i, 0, n - 1));
        for (int i = 0; i < n; ++i) {
            // Results wait in a separate buffer because the sliding sum still has to subtract the
            // old values.
            line[size_t(i)] = sum * norm;
            sum += at(std::min(i + radius + 1, n - 1)) - at(std::max(i - radius, 0));
        }
        for (int i = 0; i < n; ++i)
            at(i) = line[size_t(i)];
    }
}

} // namespace

QImage blurred(const QImage& image, int radius)
{
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 1)
        return src;
    const int w = src.width();
    const int h = src.height();
    std::vector<float> ch[4];
    for (auto& c : ch)
        c.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y * w + x);
            ch[0][i] = float(qAlpha(line[x]));
            ch[1][i] = float(qRed(line[x]));
            ch[2][i] = float(qGreen(line[x]));
            ch[3][i] = float(qBlue(line[x]));
        }
    }
    // Three passes of half the radius reach about one and a half radii: radius 10 gives r = 5 and
    // a spread of 15 pixels. A shape needs that much margin or its blur is cut off at the image
    // edge.
    const int r = std::max(1, radius / 2);
    for (auto& c : ch)
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(c, w, h, r, true);
            boxPass(c, w, h, r, false);
        }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y * w + x);
            const int a = std::clamp(int(std::lround(ch[0][i])), 0, 255);
            // Premultiplied colour may not exceed its alpha; each channel is rounded separately,
            // so the limit is enforced here.
            auto c = [&](int k) { return std::clamp(int(std::lround(ch[k][i])), 0, a); };
            line[x] = qRgba(c(1), c(2), c(3), a);
        }
    }
    return out;
}

QImage softShadow(QSize size, const QPainterPath& shape, QColor colour, int radius)
{
    QImage image = transparentImage(size);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(shape, colour);
    }
    return blurred(image, radius);
}

// Finds the smallest rectangle holding the pixels whose alpha is above threshold, not equal to it.
// Both corners are inclusive, so columns 3 to 7 give a width of 5. With no such pixel, right stays
// -1 and the result is an empty rectangle.
QRect alphaBounds(const QImage& image, int threshold)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    int left = src.width(), top = src.height(), right = -1, bottom = -1;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if (qAlpha(line[x]) > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// t runs from 0 for a to 1 for b and is not clamped here, so callers must keep it in range. Alpha
// is blended as well.
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto lerp = [t](double x, double y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The distance from 1 is the share of black or white: 0.6 mixes in 40 % black, 1.25 mixes in 25 %
// white, and 2 or more is plain white. Alpha is kept.
QColor shade(const QColor& c, double factor)
{
    if (factor < 1)
        return mix(c, QColor(0, 0, 0, c.alpha()), 1 - factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace ImageTools
