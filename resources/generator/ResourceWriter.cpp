/*
 * Turns pictures, samples and text into file bytes in memory and stores them under one folder.
 * Each format method first claims its name through pathFor, then builds the complete bytes, then
 * hands them to writeBytes, so a failed encoding touches no file. The name and path lists are
 * shared by the producer threads behind one mutex, while encoding and writing of resources run
 * outside it. Failures are thrown as runtime_error.
 */
#include "ResourceWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

ResourceWriter::ResourceWriter(const QString& folder) : m_folder(QDir(folder).absolutePath())
{
    // Missing parent folders are created too, and an existing folder is left as it is.
    QDir().mkpath(m_folder);
}

QString ResourceWriter::pathFor(const QString& name, const char* extension)
{
    // Names are compared in lower case and without the extension, so "Tile" as PNG and "tile" as
    // BMP collide and the second one throws.
    const QString lower = name.toLower();
    QMutexLocker lock(&m_mutex);
    if (m_names.contains(lower))
        throw std::runtime_error("resource written twice: " + lower.toStdString());
    const QString path = m_folder + '/' + lower + '.' + QString::fromLatin1(extension);
    // Both lists grow under the same lock, so index i means the same resource in each.
    m_names << lower;
    m_paths << path;
    return path;
}

void ResourceWriter::writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Data goes to a temporary file that commit() moves into place; if open or write fails, commit
    // is not reached and an earlier file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void ResourceWriter::png(const QString& name, const QImage& image)
{
    const QString path = pathFor(name, "png");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(70); // Qt scales 0 .. 100 onto zlib levels (70: level 6)
    // Always RGBA, even for pictures without transparency, as the readers expect.
    if (!writer.write(image.convertToFormat(QImage::Format_RGBA8888)))
        throw std::runtime_error("PNG encoding failed for " + name.toStdString());
    writeBytes(path, bytes);
}

void ResourceWriter::jpeg(const QString& name, const QImage& image, int quality)
{
    const QString path = pathFor(name, "jpg");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error("JPEG encoding failed for " + name.toStdString());
    writeBytes(path, bytes);
}

void ResourceWriter::bmp24(const QString& name, const QImage& image)
{
    const QString path = pathFor(name, "bmp");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rows are padded to a multiple of four bytes: width 5 gives 15 bytes of pixels, and 15 + 3 =
    // 18 is rounded down to 16.
    const int stride = (w * 3 + 3) & ~3;
    const quint32 dataSize = quint32(stride) * quint32(h);

    QByteArray out;
    out.append("BM", 2);
    putU32(out, 14 + 40 + dataSize);
    putU32(out, 0);
    putU32(out, 14 + 40);
    putU32(out, 40);
    putU32(out, quint32(w));
    putU32(out, quint32(h));
    putU16(out, 1);
    putU16(out, 24);
    putU32(out, 0); // no compression
    putU32(out, dataSize);
    putU32(out, 2835); // 72 dpi
    putU32(out, 2835);
    putU32(out, 0);
    putU32(out, 0);
    // A positive height in the header means the last row comes first. Pixels change from RGB to
    // BGR, and the zero-filled row supplies the padding.
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = char(line[x * 3 + 2]);
            row[x * 3 + 1] = char(line[x * 3 + 1]);
            row[x * 3 + 2] = char(line[x * 3 + 0]);
        }
        out.append(row);
    }
    writeBytes(path, out);
}

void ResourceWriter::wav(const QString& name, const std::vector<float>& samples, int rate, int channels, int bits)
{
    const QString path = pathFor(name, "wav");
    const int bytesPerSample = bits / 8;
    const quint32 dataSize = quint32(samples.size()) * quint32(bytesPerSample);

    QByteArray out;
    out.append("RIFF", 4);
    // Counts what follows the first eight bytes: the other 36 bytes of the 44-byte header plus the
    // samples.
    putU32(out, 36 + dataSize);
    out.append("WAVEfmt ", 8);
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, quint16(channels));
    putU32(out, quint32(rate));
    putU32(out, quint32(rate * channels * bytesPerSample));
    putU16(out, quint16(channels * bytesPerSample));
    putU16(out, quint16(bits));
    out.append("data", 4);
    putU32(out, dataSize);
    for (float s : samples) {
        const double v = std::clamp(double(s), -1.0, 1.0);
        // 8-bit samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255. The other
        // branch writes signed 16-bit values, so bits must be 8 or 16.
        if (bits == 8)
            out.append(char(quint8(std::lround(128.0 + v * 127.0))));
        else
            putU16(out, quint16(qint16(std::lround(v * 32767.0))));
    }
    writeBytes(path, out);
}

void ResourceWriter::utf16(const QString& name, const QString& text)
{
    const QString path = pathFor(name, "txt");
    QByteArray out("\xFF\xFE", 2);
    // Code units are copied as they are, so a character outside the basic plane stays a surrogate
    // pair.
    for (QChar c : text)
        putU16(out, c.unicode());
    writeBytes(path, out);
}

void ResourceWriter::writeManifest(const QString& manifestPath) const
{
    QMutexLocker lock(&m_mutex);
    // Sorts indices instead of names, so that each name keeps its path.
    std::vector<int> order(m_names.size());
    for (int i = 0; i < m_names.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](int a, int b) { return m_names[a] < m_names[b]; });
    QByteArray out;
    for (int i : order)
        out += m_names[i].toUtf8() + '\t' + m_paths[i].toUtf8() + '\n';
    QSaveFile file(manifestPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw std::runtime_error("cannot write " + manifestPath.toStdString());
}
