#include "C_PictureLoader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QList>

namespace {

constexpr QImage::Format kSafeFormat = QImage::Format_ARGB32_Premultiplied;

// Largest picture decoded: 32 million pixels (128 MB at 32 bits), as much as Qt's own readers take.
constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;

bool isIndexed(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

QImage safePicture(QImage picture)
{
    if (isIndexed(picture.format())) {
        // Every possible index gets a colour: one past the table would otherwise be read from outside it.
        QList<QRgb> table = picture.colorTable();
        const qsizetype entries = qsizetype(1) << picture.depth();
        if (table.size() < entries) {
            table.resize(entries, qRgb(0, 0, 0));
            picture.setColorTable(table);
        }
    }
    QImage converted = picture.convertToFormat(kSafeFormat);
    converted.setDevicePixelRatio(1.0);
    return converted;
}

QImage decode(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture;
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
            return QImage();
        // Decoders write into a buffer of the right shape they are given: a cleared one leaves no pixel
        // undefined when the stream ends early.
        const QImage::Format format = reader.imageFormat();
        if (format != QImage::Format_Invalid) {
            picture = QImage(size, format);
            if (picture.isNull())
                return QImage();
            picture.fill(0);
        }
    }
    if (!reader.read(&picture) || picture.isNull())
        return QImage();
    if (qint64(picture.width()) * picture.height() > kMaxPixels)
        return QImage();
    return safePicture(picture);
}

} // namespace

QImage fnLoadPictureFile(const QString& sPath)
{
    // Only regular files: a folder has nothing to read and a pipe or device would never end.
    if (sPath.isEmpty() || !QFileInfo(sPath).isFile())
        return QImage();
    QImageReader reader(sPath);
    return decode(reader);
}

QImage fnLoadPictureData(const QByteArray& data)
{
    if (data.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    return decode(reader);
}
