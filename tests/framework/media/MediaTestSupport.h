#pragma once
// Fixtures shared by the graphics-pack, player and sound tests: a configuration object on a private
// data folder, picture libraries written as small ELF files, pictures and WAVE data as bytes.

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "C_ResourceBlockWriter.h"
#include "DataFolderFixture.h"
#include "RecordingMessageService.h"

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

// A minimal 64-bit ELF shared object: a dynamic symbol table exporting `symbol` at the start of one
// allocated data section that holds `block`. Enough for the reader of picture libraries, never loadable.
inline QByteArray elfLibrary(const QByteArray& block, const char* symbol = "SysinitResSym")
{
    constexpr quint64 kDataAddress = 0x1000;
    QByteArray dynstr("\0", 1);
    dynstr += symbol;
    dynstr += '\0';

    Elf64_Sym syms[2]{};
    syms[1].st_name = 1;
    syms[1].st_info = ELF64_ST_INFO(STB_GLOBAL, STT_OBJECT);
    syms[1].st_shndx = 3;
    syms[1].st_value = kDataAddress;
    syms[1].st_size = quint64(block.size());

    const quint64 dataAt = sizeof(Elf64_Ehdr);
    const quint64 symAt = dataAt + quint64(block.size());
    const quint64 strAt = symAt + sizeof(syms);
    const quint64 sectionsAt = (strAt + quint64(dynstr.size()) + 7) & ~quint64(7);

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_shoff = sectionsAt;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    header.e_shnum = 4;

    Elf64_Shdr sections[4]{};
    sections[1].sh_type = SHT_DYNSYM;
    sections[1].sh_flags = SHF_ALLOC;
    sections[1].sh_offset = symAt;
    sections[1].sh_size = sizeof(syms);
    sections[1].sh_link = 2;
    sections[1].sh_entsize = sizeof(Elf64_Sym);
    sections[2].sh_type = SHT_STRTAB;
    sections[2].sh_offset = strAt;
    sections[2].sh_size = quint64(dynstr.size());
    sections[3].sh_type = SHT_PROGBITS;
    sections[3].sh_flags = SHF_ALLOC | SHF_WRITE;
    sections[3].sh_addr = kDataAddress;
    sections[3].sh_offset = dataAt;
    sections[3].sh_size = quint64(block.size());

    QByteArray file(reinterpret_cast<const char*>(&header), sizeof(header));
    file += block;
    file += QByteArray(reinterpret_cast<const char*>(syms), sizeof(syms));
    file += dynstr;
    file.resize(qsizetype(sectionsAt), '\0');
    file += QByteArray(reinterpret_cast<const char*>(sections), sizeof(sections));
    return file;
}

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
