#pragma once
// Fixtures shared by the graphics-pack, player and sound tests: a configuration object on a private
// data folder, picture libraries written as small ELF files, pictures and WAVE data as bytes.

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_ResourceBlockWriter.h"
#include "DataFolderFixture.h"
#include "RecordingMessageService.h"

#include "ElfLibraryBytes.h"
#include "PictureBytes.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>

namespace mediatest {

using testpictures::pictureBytes;
inline QImage solidPicture(int width, int height, QColor colour)
{
    return testpictures::solidPicture(width, height, colour, QImage::Format_ARGB32);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    fnForceDirectories(path);
    return fnWriteFileAtomic(path, bytes);
}

using testelf::elfLibrary;

// A resource block of pictures: name -> solid colour picture of that size.
struct PictureResource {
    QString name;
    QImage picture;
    const char* format = "PNG";
};

inline QByteArray pictureBlock(const QList<PictureResource>& pictures)
{
    C_ResourceBlockWriter writer;
    for (const PictureResource& p : pictures)
        writer.addNamed(p.name, pictureBytes(p.picture, p.format));
    return writer.build();
}

// A RIFF WAVE built chunk by chunk.
inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray chunk(const char* id, const QByteArray& body, bool pad = true)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (pad && body.size() % 2)
        c += '\0';
    return c;
}
inline QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& extra = {})
{
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits) + extra;
}
inline QByteArray wave(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
inline QByteArray pcmWave(quint16 channels, quint32 rate, quint16 bits, const QByteArray& samples)
{
    return wave(chunk("fmt ", fmtBody(1, channels, rate, bits)) + chunk("data", samples));
}

// A configuration object started on a data folder of its own.
class ConfigFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
    }
    TApplication_Config& config() { return *fnAppConfig(); }
    QString dataFolder() { return config().m_sDataFolder; }
    QString settingsFile() { return dataFolder() + config().m_sIniFileName; }

    ScopedRecordingMessages m_messages;
};

} // namespace mediatest
