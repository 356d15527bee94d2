/*
 * Makes, converts, scales and copies 32-bit board pictures, which carry alpha or are marked opaque
 * by their format. Callers mostly give logical sizes and areas, turned into device pixels by the
 * picture's own ratio; fnCopyBoardPictureRows takes device pixels directly. Drawing blends with
 * the painter's current mode, while copying replaces what is there: it tries a plain row copy
 * first and falls back to the painter. QImage shares pixels between copies, so several functions
 * test for sharing before they write in place.
 */
#include "C_BoardPicture.h"

#include "C_LargePicture.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Both formats take 4 bytes a pixel, which the row copies and the in-place change to opaque rely
// on.
constexpr QImage::Format kBoardFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QImage::Format kOpaqueFormat = QImage::Format_RGB32;

int devicePixels(int iLogical, qreal dDevicePixelRatio)
{
    // Rounded, and never below one pixel: 3 logical pixels at ratio 1.5 give 4.5, so 5.
    return std::max(1, qRound(iLogical * dDevicePixelRatio));
}

QRectF devicePixelArea(const QRect& logical, const QImage& picture)
{
    // Left unrounded, so that wholeDevicePixels can tell whether an edge falls inside a pixel.
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio);
}
// The device pixels of a logical area, when it falls on whole device pixels.
bool wholeDevicePixels(const QRect& logical, const QImage& picture, QRect& device)
{
    // At ratio 1.5 a left edge of 2 lands on 3 and passes; an edge of 1 lands on 1.5 and fails.
    // The tolerance only absorbs floating-point error.
    const QRectF area = devicePixelArea(logical, picture);
    device = area.toRect();
    return std::abs(area.x() - device.x()) < 1e-9 && std::abs(area.y() - device.y()) < 1e-9
        && std::abs(area.width() - device.width()) < 1e-9 && std::abs(area.height() - device.height()) < 1e-9;
}

// A copy between pictures of one pixel ratio is a copy of device pixel rows. The painter's own path
// for a copy with alpha transforms every span at ratios above 1 and is many times slower. False when
// the copy is not that simple (scaled, another format, a painter with a transform, a clip or opacity).
bool copyRows(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || destination.size() != sourceArea.size())
        return false;
    // The cast holds only because the device type was checked above.
    auto& target = *static_cast<QImage*>(device);
    if (&target == &source || target.constBits() == source.constBits() || target.devicePixelRatio() != source.devicePixelRatio()
        || target.format() != source.format() || source.depth() != 32
        || painter.opacity() != 1.0 || painter.hasClipping() || !painter.worldTransform().isIdentity())
        return false;
    QRect to, from;
    if (!wholeDevicePixels(destination, target, to) || !wholeDevicePixels(sourceArea, source, from))
        return false;
    // Clipped to both pictures, as the painter clips, the two areas kept aligned.
    const QPoint shift = to.topLeft() - from.topLeft();
    // Example: a 50 pixel wide area from source column 0 to target column -10 has a shift of -10;
    // target columns 0 to 39 remain, read from source columns 10 to 49.
    const QRect area = to.intersected(target.rect()).intersected(source.rect().translated(shift));
    // Nothing left to copy counts as done, so the caller does not go on to the painter.
    if (area.isEmpty())
        return true;
    uchar* const bits = target.bits();
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(bits + y * target.bytesPerLine() + qsizetype(area.left()) * 4,
                    source.constScanLine(y - shift.y()) + qsizetype(area.left() - shift.x()) * 4, rowBytes);
    return true;
}
// A picture of width x height logical pixels (at least 1 x 1), filled.
QImage newPicture(int iWidth, int iHeight, qreal dDevicePixelRatio, QImage::Format format, const QColor& fill)
{
    QImage picture = fnNewLargePicture(
        QSize(devicePixels(std::max(1, iWidth), dDevicePixelRatio), devicePixels(std::max(1, iHeight), dDevicePixelRatio)), format);
    picture.setDevicePixelRatio(dDevicePixelRatio);
    picture.fill(fill);
    return picture;
}
} // namespace

QImage fnNewBoardPicture(int iWidth, int iHeight, qreal dDevicePixelRatio)
{
    return newPicture(iWidth, iHeight, dDevicePixelRatio, kBoardFormat, Qt::transparent);
}

QImage fnNewOpaqueBoardPicture(int iWidth, int iHeight, qreal dDevicePixelRatio, const QColor& fill)
{
    return newPicture(iWidth, iHeight, dDevicePixelRatio, kOpaqueFormat, fill);
}

void fnClearBoardPicture(QImage& picture, int iWidth, int iHeight, qreal dDevicePixelRatio)
{
    const QSize size(devicePixels(std::max(1, iWidth), dDevicePixelRatio), devicePixels(std::max(1, iHeight), dDevicePixelRatio));
    // A picture that shares its pixels is replaced, not filled: writing to it would first copy
    // pixels that are about to be erased.
    if (picture.isDetached() && picture.size() == size && picture.format() == kBoardFormat
        && picture.devicePixelRatio() == dDevicePixelRatio)
        picture.fill(Qt::transparent);
    else
        picture = fnNewBoardPicture(iWidth, iHeight, dDevicePixelRatio);
}

bool fnOpaqueBoardPicture(const QImage& picture)
{
    return picture.format() == kOpaqueFormat;
}

void fnMakeBoardPictureOpaque(QImage& picture)
{
    if (picture.isNull() || fnOpaqueBoardPicture(picture))
        return;
    // The loop below is right only for premultiplied colours. Half-transparent white is 0x80808080
    // there and becomes 0xFF808080, the grey it gives over black.
    if (picture.format() != kBoardFormat)
        picture.convertTo(kBoardFormat);
    // A premultiplied pixel over black keeps its colour channels: only its alpha becomes full.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    // Changes only the format label; the pixels stay where they are, since both formats have the
    // same layout.
    picture.reinterpretAsFormat(kOpaqueFormat);
}

QImage fnScaledBoardPicture(const QImage& source, int iWidth, int iHeight, qreal dDevicePixelRatio)
{
    const int w = devicePixels(std::max(1, iWidth), dDevicePixelRatio);
    const int h = devicePixels(std::max(1, iHeight), dDevicePixelRatio);
    // Converted before scaling, so that smoothing weighs colours by their alpha and hidden colours
    // of transparent pixels do not bleed into the edges. The source's own pixel ratio plays no
    // part: its device pixels are fitted to the new size.
    QImage picture = source.convertToFormat(kBoardFormat);
    if (picture.size() != QSize(w, h))
        picture = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(dDevicePixelRatio);
    return picture;
}

int fnPictureWidth(const QImage& picture)
{
    // Rounding undoes that of devicePixels: 5 device pixels at 1.5 give 3.33, so 3 again.
    return qRound(picture.width() / picture.devicePixelRatio());
}

int fnPictureHeight(const QImage& picture)
{
    return qRound(picture.height() / picture.devicePixelRatio());
}

bool fnPictureLoaded(const QImage& picture)
{
    // A 1 x 1 picture counts as not loaded, just like a null one.
    return !picture.isNull() && (picture.width() > 1 || picture.height() > 1);
}

void fnDrawBoardPicture(QPainter& painter, int iLeft, int iTop, const QImage& source)
{
    fnDrawBoardPictureArea(painter, QRect(iLeft, iTop, fnPictureWidth(source), fnPictureHeight(source)), source,
                           QRect(0, 0, fnPictureWidth(source), fnPictureHeight(source)));
}

void fnDrawBoardPictureArea(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea)
{
    if (destination.isEmpty() || sourceArea.isEmpty() || source.isNull())
        return;
    // The destination is in the painter's logical units, but drawImage wants the source area in
    // the picture's device pixels. Areas of different size are scaled.
    painter.drawImage(QRectF(destination), source, devicePixelArea(sourceArea, source));
}

void fnCopyBoardPictureArea(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea)
{
    if (destination.isEmpty() || sourceArea.isEmpty() || source.isNull() || copyRows(painter, destination, source, sourceArea))
        return;
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Source mode makes transparent pixels overwrite the target too, matching what copyRows does;
    // the caller's mode is put back afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    fnDrawBoardPictureArea(painter, destination, source, sourceArea);
    painter.setCompositionMode(mode);
}

QImage fnBoardPictureArea(const QImage& source, const QRect& area)
{
    const qreal ratio = source.devicePixelRatio();
    // Starts transparent, so parts of the area outside the source stay so. An empty area gives a 1
    // x 1 transparent picture.
    QImage picture = fnNewBoardPicture(area.width(), area.height(), ratio);
    QPainter painter(&picture);
    fnCopyBoardPictureArea(painter, QRect(0, 0, area.width(), area.height()), source, area);
    return picture;
}

void fnCopyBoardPictureRows(QImage& target, const QImage& source, int iFirstRow, int iRows, int iFirstColumn,
                            int iColumns)
{
    // Rows and columns are device pixels, at the same position in both pictures, which must share
    // one 4-byte format: nothing is converted. First column -5 with 20 columns copies columns 0 to
    // 14.
    const int first = std::max(0, iFirstRow);
    const int end = std::min({iFirstRow + iRows, target.height(), source.height()});
    const int left = std::max(0, iFirstColumn);
    // Summed in 64 bits, so a very large column count is cut to the picture's width instead of
    // overflowing.
    const int right = int(std::min<qint64>({qint64(iFirstColumn) + iColumns, target.width(), source.width()}));
    if (first >= end || left >= right)
        return;
    const size_t offset = size_t(left) * 4;
    const size_t rowBytes = size_t(right - left) * 4;
    uchar* const bits = target.bits();
    for (int y = first; y < end; ++y)
        std::memcpy(bits + y * target.bytesPerLine() + offset, source.constScanLine(y) + offset, rowBytes);
}

void fnCopyBoardPicture(QImage& target, const QImage& source)
{
    // Into the pixels the target already has: a picture of several megabytes is not allocated (and
    // its pages faulted in) again on every full repaint.
    if (!target.isDetached() || target.size() != source.size() || target.format() != source.format()
        || target.devicePixelRatio() != source.devicePixelRatio() || target.bytesPerLine() != source.bytesPerLine()
        || target.constBits() == source.constBits()) {
        // Target and source now share pixels. Once either is written to, they separate, and a
        // later call can copy into the target's own pixels.
        target = source;
        return;
    }
    // One block copy is enough because size, format and bytes per line were all found equal.
    std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
}
