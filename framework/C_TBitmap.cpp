/*
 * Keeps bitmaps in one premultiplied ARGB format and draws between them. Copies, blits and
 * stretches all end in drawScaled, which paints source-over with a QPainter. The copy routines
 * clip the source rectangle first and pick nearest pixels, while the stretch routines and the
 * two-argument DrawTo smooth. A null image or a size below 1 turns into a bitmap of at least 1
 * pixel a side, so there is something to paint on.
 */
#include "C_TBitmap.h"

#include "C_LargePicture.h"

#include <QPainter>

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QImage transparentImage(int width, int height)
{
    // A side of 0 would give a null QImage, which a painter cannot draw on, so each side is raised
    // to 1.
    QImage image(qMax(1, width), qMax(1, height), kFormat);
    image.fill(Qt::transparent);
    return image;
}

QRectF toRectF(const TRectI& r)
{
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void drawScaled(QImage& destination, const TRectI& destRect, const QImage& source, const TRectI& sourceRect, bool smooth)
{
    // Empty or inverted rectangles are expected here: clipping in fnBitmapCopyRect_NoScene can
    // leave right at or before left, and then nothing is drawn.
    if (destination.isNull() || source.isNull() || destRect.right <= destRect.left || destRect.bottom <= destRect.top
        || sourceRect.right <= sourceRect.left || sourceRect.bottom <= sourceRect.top)
        return;
    QPainter painter(&destination);
    // Source-over blends, so transparent source pixels leave the destination as it was; a copy
    // does not erase what lies beneath.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(toRectF(destRect), source, toRectF(sourceRect));
}
}

C_TBitmap::C_TBitmap() : QImage(transparentImage(1, 1)) {}

C_TBitmap::C_TBitmap(int width, int height) : QImage(transparentImage(width, height)) {}

// convertToFormat returns a shared image when the format already matches, so wrapping such a
// picture copies no pixels until one side is written to.
C_TBitmap::C_TBitmap(const QImage& image) : QImage(image.isNull() ? transparentImage(1, 1) : image.convertToFormat(kFormat)) {}

C_TBitmap& C_TBitmap::operator=(const QImage& image)
{
    // The base operator is named explicitly; a plain assignment to *this would call this operator
    // again.
    QImage::operator=(image.isNull() ? transparentImage(1, 1) : image.convertToFormat(kFormat));
    return *this;
}

void C_TBitmap::SetSize(int width, int height)
{
    QImage::operator=(transparentImage(width, height));
}

void C_TBitmap::Draw(int left, int top, const QImage& source)
{
    fnBitmapDraw(*this, left, top, source);
}

void C_TBitmap::CopyRect(const QRect& destination, const QImage& source, const QRect& sourceRect)
{
    // QRect::right() is left + width - 1, while TRectI excludes its right edge, hence the + 1:
    // left 10 and width 4 give right() 13 and an edge of 14.
    fnBitmapCopyRect(*this, {destination.left(), destination.top(), destination.right() + 1, destination.bottom() + 1}, source,
                     {sourceRect.left(), sourceRect.top(), sourceRect.right() + 1, sourceRect.bottom() + 1});
}

void C_TBitmap::DrawTo(const QImage& source, const QRect& destination)
{
    drawScaled(*this, {destination.left(), destination.top(), destination.right() + 1, destination.bottom() + 1}, source,
               {0, 0, source.width(), source.height()}, true);
}

void C_TBitmap::DrawTo(const QImage& source, const QRect& destination, const QRect& sourceRect)
{
    // Unlike the overload without a source rectangle, this one clips and does not smooth.
    CopyRect(destination, source, sourceRect);
}

void fnBitmapCopyRect(QImage& destination, TRectI destRect, const QImage& source, TRectI sourceRect)
{
    fnBitmapCopyRect_NoScene(destination, destRect, source, sourceRect);
}

void fnBitmapCopyRect_NoScene(QImage& destination, TRectI destRect, const QImage& source, TRectI sourceRect)
{
    const int w = source.width();
    const int h = source.height();
    // The destination loses as many pixels as the source. With a source 100 wide, columns 80 to
    // 120 copied to 0 to 40 become 80 to 100 copied to 0 to 20.
    if (sourceRect.right > w) {
        const int d = sourceRect.right - w;
        sourceRect.right -= d;
        destRect.right -= d;
    }
    if (sourceRect.bottom > h) {
        const int d = sourceRect.bottom - h;
        sourceRect.bottom -= d;
        destRect.bottom -= d;
    }
    if (sourceRect.left < 0) {
        // The left edge is negative here, so subtracting it moves the destination right: -5 shifts
        // it by 5.
        destRect.left -= sourceRect.left;
        sourceRect.left = 0;
    }
    if (sourceRect.top < 0) {
        destRect.top -= sourceRect.top;
        sourceRect.top = 0;
    }
    drawScaled(destination, destRect, source, sourceRect, false);
}

void fnBitmapDraw(QImage& destination, int x, int y, const QImage& source)
{
    drawScaled(destination, {x, y, x + source.width(), y + source.height()}, source, {0, 0, source.width(), source.height()}, false);
}

void fnBitBlt(QImage& destination, int x, int y, int width, int height, const QImage& source, int sourceX, int sourceY)
{
    // Both rectangles get the same width and height, so a blit never scales.
    fnBitmapCopyRect(destination, {x, y, x + width, y + height}, source, {sourceX, sourceY, sourceX + width, sourceY + height});
}

void fnClearBitmap(QImage& bitmap)
{
    if (!bitmap.isNull())
        bitmap.fill(Qt::transparent);
}

void fnBitmapStretch(int width, int height, const QImage& source, QImage& destination)
{
    // A picture of the size already is its own stretch: shared, not copied (a window-sized photo).
    if (source.size() == QSize(width, height) && source.format() == kFormat && source.devicePixelRatio() == 1.0) {
        destination = source;
        return;
    }
    // The source held (it may be the destination itself), and what the destination held let go
    // first: a window-sized picture need not live beside its stretch.
    const QImage from = source;
    destination = QImage();
    // A window-sized stretch is new memory: in large pages, touched on several threads.
    destination = fnNewLargePicture(QSize(std::max(1, width), std::max(1, height)), kFormat);
    destination.fill(Qt::transparent);
    // The destination's own size is used because it may have been raised to 1. A null source draws
    // nothing and leaves the new picture transparent.
    drawScaled(destination, {0, 0, destination.width(), destination.height()}, from, {0, 0, from.width(), from.height()}, true);
}

void fnBitmapStretch(int width, int height, QImage& bitmap)
{
    // Source and destination are the same object here, which works because the stretch keeps its
    // own reference to the source before replacing the destination.
    fnBitmapStretch(width, height, bitmap, bitmap);
}

void fnBitmap32Stretch(int width, int height, QImage& bitmap)
{
    fnBitmapStretch(width, height, bitmap);
}

void fnBitmapStretchUnsharp(int width, int height, QImage& bitmap)
{
    fnBitmapStretch(width, height, bitmap);
}

void fnResizePreservingAspectRatio(int sourceWidth, int sourceHeight, int& width, int& height)
{
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return;
    // Compares the two aspect ratios by cross-multiplying in 64 bits, then shrinks one side of the
    // box. For a 1600 x 900 source in 800 x 600, 960000 is not below 720000, so the height becomes
    // 800 * 900 / 1600 = 450. For 900 x 1600 the width becomes 337. Division truncates, so a very
    // thin source can yield 0.
    if (qint64(height) * sourceWidth < qint64(width) * sourceHeight)
        width = int(qint64(height) * sourceWidth / sourceHeight);
    else
        height = int(qint64(width) * sourceHeight / sourceWidth);
}
