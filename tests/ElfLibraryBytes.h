#pragma once
// A minimal 64-bit ELF shared object holding a resource block, for tests and fuzz seeds.
#include <QByteArray>
#include <QtGlobal>

#include <elf.h>

#include <cstring>

namespace testelf {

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

} // namespace testelf
