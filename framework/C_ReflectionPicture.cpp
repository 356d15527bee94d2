/*
 * Flips the source, keeps the top rows of the flipped copy and fades them with a gradient.
 */
#include "C_ReflectionPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

QImage fnReflectionPicture(const QImage& source, double dLength, double dOpacity)
{
    const int height = fnReflectionHeight(source.height(), dLength);
    if (source.isNull() || height <= 0)
        return QImage();
    QImage mirror = source.convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored(false, true).copy(0, 0, source.width(), height);
    mirror.setDevicePixelRatio(source.devicePixelRatio());
    QPainter fade(&mirror);
    // Keeps the mirror's own colours and multiplies them by the gradient's alpha, so the
    // gradient's black never shows.
    fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The painter measures in logical units: 100 rows at pixel ratio 2 end the fade at 50.
    QLinearGradient gradient(0, 0, 0, height / mirror.devicePixelRatio());
    gradient.setColorAt(0, QColor(0, 0, 0, int(255 * std::clamp(dOpacity, 0.0, 1.0))));
    gradient.setColorAt(1, Qt::transparent);
    fade.fillRect(QRectF(0, 0, mirror.width(), mirror.height()), gradient);
    return mirror;
}

int fnReflectionHeight(int iHeight, double dLength)
{
    return int(iHeight * std::clamp(dLength, 0.0, 1.0));
}
