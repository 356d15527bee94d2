#pragma once
// Pictures for fixtures: a solid picture and its encoded bytes.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace testpictures {

inline QByteArray pictureBytes(const QImage& picture, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

inline QImage solidPicture(int width, int height, QColor colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage picture(width, height, format);
    picture.fill(colour);
    return picture;
}

} // namespace testpictures
