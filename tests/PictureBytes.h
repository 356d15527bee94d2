#pragma once
// Pictures for fixtures: a solid picture and its encoded bytes.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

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

// An 8-bit run-length BMP whose stream stops after one run of `runLength` pixels of index `index`, with
// `colours` entries in its colour table: a damaged file whose other pixels the stream never reaches.
inline QByteArray shortRle8Bmp(int width, int height, int colours, int runLength = 4, int index = 1)
{
    QByteArray stream;
    stream.append(char(runLength));
    stream.append(char(index));
    QByteArray bytes;
    auto u16 = [&](quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        bytes.append(c, 2);
    };
    auto u32 = [&](quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        bytes.append(c, 4);
    };
    const quint32 pixelsAt = 54 + quint32(colours) * 4;
    bytes.append("BM");
    u32(pixelsAt + quint32(stream.size()));
    u32(0);
    u32(pixelsAt);
    u32(40); // info header size
    u32(quint32(width));
    u32(quint32(height));
    u16(1); // planes
    u16(8); // bits per pixel
    u32(1); // RLE8
    u32(quint32(stream.size()));
    u32(2835);
    u32(2835);
    u32(quint32(colours));
    u32(0);
    for (int i = 0; i < colours; ++i)
        u32(i % 2 ? 0x00ff0000u : 0x0000ff00u);
    bytes.append(stream);
    return bytes;
}

} // namespace testpictures
