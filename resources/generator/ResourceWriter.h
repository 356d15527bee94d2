#pragma once
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <vector>

// Writes every generated resource into one folder and remembers it for the manifest
// ("name<TAB>absolute path" per line) that the library packer reads.
class ResourceWriter
{
public:
    explicit ResourceWriter(const QString& folder);

    // PNG, 8-bit RGBA.
    void png(const QString& name, const QImage& image);
    void jpeg(const QString& name, const QImage& image, int quality = 92);
    // Windows bitmap, 24 bits per pixel, bottom-up rows.
    void bmp24(const QString& name, const QImage& image);
    // RIFF WAVE, PCM. Samples are interleaved, each in -1 .. 1.
    void wav(const QString& name, const std::vector<float>& samples, int rate, int channels, int bits);
    // UTF-16 little-endian with byte-order mark.
    void utf16(const QString& name, const QString& text);

    const QString& folder() const { return m_folder; }
    int count() const { return m_names.size(); }
    // Sorted by name so the manifest does not depend on the order of the producers.
    // Written last, so that an interrupted run never leaves a manifest behind.
    void writeManifest(const QString& manifestPath) const;

private:
    QString pathFor(const QString& name, const char* extension);
    void writeBytes(const QString& path, const QByteArray& bytes);

    QString m_folder;
    mutable QMutex m_mutex; // producers may run on several threads
    QStringList m_names;
    QStringList m_paths;
};
