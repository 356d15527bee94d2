#include "C_BoardPicture.h"

#include <QtMath>
#include <algorithm>

namespace {
constexpr QImage::Format kBoardFormat = QImage::Format_ARGB32_Premultiplied;

int devicePixels(int iLogical, qreal dDevicePixelRatio)
{
    return std::max(1, qRound(iLogical * dDevicePixelRatio));
}

QRectF devicePixelArea(const QRect& logical, const QImage& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio);
}
} // namespace

QImage fnNewBoardPicture(int iWidth, int iHeight, qreal dDevicePixelRatio)
{
    QImage picture(devicePixels(std::max(1, iWidth), dDevicePixelRatio), devicePixels(std::max(1, iHeight), dDevicePixelRatio),
                   kBoardFormat);
    picture.setDevicePixelRatio(dDevicePixelRatio);
    picture.fill(Qt::transparent);
    return picture;
}

QImage fnScaledBoardPicture(const QImage& source, int iWidth, int iHeight, qreal dDevicePixelRatio)
{
    const int w = devicePixels(std::max(1, iWidth), dDevicePixelRatio);
    const int h = devicePixels(std::max(1, iHeight), dDevicePixelRatio);
    QImage picture = source.convertToFormat(kBoardFormat);
    if (picture.size() != QSize(w, h))
        picture = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(dDevicePixelRatio);
    return picture;
}

int fnPictureWidth(const QImage& picture)
{
    return qRound(picture.width() / picture.devicePixelRatio());
}

int fnPictureHeight(const QImage& picture)
{
    return qRound(picture.height() / picture.devicePixelRatio());
}

bool fnPictureLoaded(const QImage& picture)
{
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
    painter.drawImage(QRectF(destination), source, devicePixelArea(sourceArea, source));
}

void fnCopyBoardPictureArea(QPainter& painter, const QRect& destination, const QImage& source, const QRect& sourceArea)
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    fnDrawBoardPictureArea(painter, destination, source, sourceArea);
    painter.setCompositionMode(mode);
}

QImage fnBoardPictureArea(const QImage& source, const QRect& area)
{
    const qreal ratio = source.devicePixelRatio();
    QImage picture = fnNewBoardPicture(area.width(), area.height(), ratio);
    QPainter painter(&picture);
    fnCopyBoardPictureArea(painter, QRect(0, 0, area.width(), area.height()), source, area);
    return picture;
}
