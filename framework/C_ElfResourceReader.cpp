/*
 * Finds the exported symbol SysinitResSym in the bytes of an ELF file and hands out the resource
 * block it points to. The path functions map the file and pass its bytes to their in-memory
 * versions. There the header is checked, findDynamicSymbol gives an address and size, and
 * fileBytesAt turns that address into file bytes. Reading a block needs no more than this, while
 * the loadability test also checks machine, segments and dynamic section. Offsets come from the
 * file itself, so they are compared with its size before bytes are touched.
 */
#include "C_ElfResourceReader.h"

#include "C_ResourceBlock.h"

#include <QFile>
#include <QSysInfo>

#include <elf.h>

#include <cstring>
#include <optional>

namespace {

constexpr char kBlockSymbol[] = "SysinitResSym";

// Bounds-checked access to the file's bytes; every read of a header goes through here.
class ElfImage
{
public:
    explicit ElfImage(QByteArrayView file) : m_file(file) {}

    quint64 size() const { return quint64(m_file.size()); }

    bool contains(quint64 offset, quint64 length) const
    {
        // The subtraction runs after offset <= size() is known to hold, so it cannot wrap, whereas
        // offset + length could. In a 100-byte file, offset 90 accepts length 10 but not 11.
        return offset <= size() && length <= size() - offset;
    }

    template <typename T>
    std::optional<T> read(quint64 offset) const
    {
        if (!contains(offset, sizeof(T)))
            return std::nullopt;
        T value;
        // Copied out because a structure in the file may start at an unaligned address, where
        // reading through a cast pointer is undefined behaviour.
        std::memcpy(&value, m_file.data() + offset, sizeof(T));
        return value;
    }

    // Table entry `index` of a table at `offset` with entries `entrySize` bytes apart.
    template <typename T>
    std::optional<T> readEntry(quint64 offset, quint64 entrySize, quint64 index) const
    {
        // The first test also stops an entry size of 0 before the division. Limiting index to
        // size() / entrySize keeps index * entrySize within the file size, so the product below
        // cannot overflow.
        if (entrySize < sizeof(T) || index > (size() / entrySize))
            return std::nullopt;
        const quint64 at = offset + index * entrySize;
        // A sum smaller than offset has wrapped around 64 bits.
        if (at < offset)
            return std::nullopt;
        return read<T>(at);
    }

    QByteArrayView bytes(quint64 offset, quint64 length) const
    {
        // Makes no check of its own: sliced requires a span inside the file, so callers must ask
        // contains first.
        return m_file.sliced(qsizetype(offset), qsizetype(length));
    }

private:
    QByteArrayView m_file;
};

struct Symbol
{
    quint64 address;
    quint64 size;
};

bool isLittleEndianElf64(const Elf64_Ehdr& header)
{
    // The header is read straight into the 64-bit structures without swapping bytes, so files of
    // another class or byte order must be turned away before other fields are used.
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64
        && header.e_ident[EI_DATA] == ELFDATA2LSB;
}

bool nameIs(const ElfImage& elf, const Elf64_Shdr& strings, quint32 nameOffset, const char* wanted)
{
    // Counting the closing zero makes the match exact. SysinitResSym takes 14 bytes, and a longer
    // name that starts the same way differs at the last of them.
    const quint64 length = std::strlen(wanted) + 1;
    if (nameOffset > strings.sh_size || length > strings.sh_size - nameOffset)
        return false;
    const quint64 at = strings.sh_offset + nameOffset;
    if (!elf.contains(at, length))
        return false;
    return std::memcmp(elf.bytes(at, length).data(), wanted, length) == 0;
}

std::optional<Symbol> findDynamicSymbol(const ElfImage& elf, const Elf64_Ehdr& header, const char* wanted)
{
    for (quint64 s = 0; s < header.e_shnum; ++s) {
        const auto table = elf.readEntry<Elf64_Shdr>(header.e_shoff, header.e_shentsize, s);
        if (!table || table->sh_type != SHT_DYNSYM)
            continue;
        // For a dynamic symbol table, sh_link is the index of the section holding its names.
        const auto strings = elf.readEntry<Elf64_Shdr>(header.e_shoff, header.e_shentsize, table->sh_link);
        if (!strings || strings->sh_type != SHT_STRTAB || table->sh_link >= header.e_shnum)
            return std::nullopt;
        // An entry size of 0 falls back to the structure's own size; a larger one is accepted and
        // used as the step between entries.
        const quint64 entrySize = table->sh_entsize ? table->sh_entsize : sizeof(Elf64_Sym);
        if (entrySize < sizeof(Elf64_Sym) || !elf.contains(table->sh_offset, table->sh_size))
            return std::nullopt;
        const quint64 count = table->sh_size / entrySize;
        for (quint64 i = 0; i < count; ++i) {
            const auto sym = elf.readEntry<Elf64_Sym>(table->sh_offset, entrySize, i);
            // An undefined symbol is one the library wants from elsewhere, so it has no bytes here
            // even when its name matches.
            if (sym && sym->st_shndx != SHN_UNDEF && nameIs(elf, *strings, sym->st_name, wanted))
                return Symbol{sym->st_value, sym->st_size};
        }
        // The first dynamic symbol table decides; later ones are not searched.
        return std::nullopt;
    }
    return std::nullopt;
}

// The file bytes behind a run-time address: from the loadable segment that holds it, else from its
// section; the span ends where that segment's or section's file contents end.
std::optional<QByteArrayView> fileBytesAt(const ElfImage& elf, const Elf64_Ehdr& header, quint64 address)
{
    // Turns an address into file bytes when it falls in the given range. With base 0x2000, file
    // offset 0x1000 and size 0x500, address 0x2100 gives the bytes from offset 0x1100, 0x400 of
    // them.
    auto span = [&](quint64 base, quint64 fileOffset, quint64 fileSize) -> std::optional<QByteArrayView> {
        if (address < base || address - base >= fileSize || !elf.contains(fileOffset, fileSize))
            return std::nullopt;
        const quint64 skip = address - base;
        return elf.bytes(fileOffset + skip, fileSize - skip);
    };
    for (quint64 p = 0; p < header.e_phnum; ++p) {
        const auto segment = elf.readEntry<Elf64_Phdr>(header.e_phoff, header.e_phentsize, p);
        if (segment && segment->p_type == PT_LOAD) {
            if (auto bytes = span(segment->p_vaddr, segment->p_offset, segment->p_filesz))
                return bytes;
        }
    }
    for (quint64 s = 0; s < header.e_shnum; ++s) {
        const auto section = elf.readEntry<Elf64_Shdr>(header.e_shoff, header.e_shentsize, s);
        // A NOBITS section takes no space in the file, and one without SHF_ALLOC has no place in
        // memory, so its address means nothing here.
        if (section && section->sh_type != SHT_NOBITS && (section->sh_flags & SHF_ALLOC)) {
            if (auto bytes = span(section->sh_addr, section->sh_offset, section->sh_size))
                return bytes;
        }
    }
    return std::nullopt;
}

// The exported block's bytes: from the segment or section holding the symbol's address to the end of
// that one's file contents, and no further than the symbol's size when the library records one.
std::optional<QByteArrayView> exportedBlock(const ElfImage& elf, const Elf64_Ehdr& header, const Symbol& symbol)
{
    std::optional<QByteArrayView> bytes = fileBytesAt(elf, header, symbol.address);
    // A recorded size larger than the span changes nothing, since the span already stops where the
    // file contents end.
    if (bytes && symbol.size > 0 && symbol.size < quint64(bytes->size()))
        bytes = bytes->first(qsizetype(symbol.size));
    return bytes;
}

// The machine this program runs on, as an ELF header names it.
constexpr quint16 kOwnMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__riscv)
    EM_RISCV;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__s390x__)
    EM_S390;
#else
    EM_NONE;
#endif

// The span [first, first + length) inside [base, base + size), without overflow.
bool within(quint64 first, quint64 length, quint64 base, quint64 size)
{
    // The comparisons run left to right, so neither subtraction can wrap. For base 100 and size
    // 50, first 140 allows length 10 but not 11.
    return first >= base && first - base <= size && length <= size - (first - base);
}

// Whether a run-time range [address, address + length) is backed by the file bytes of a loadable
// segment, and (when fileOffset is given) whether those bytes start at that file offset.
bool insideLoadedFileBytes(const ElfImage& elf, const Elf64_Ehdr& header, quint64 address, quint64 length,
                           std::optional<quint64> fileOffset = std::nullopt)
{
    for (quint64 p = 0; p < header.e_phnum; ++p) {
        const auto segment = elf.readEntry<Elf64_Phdr>(header.e_phoff, header.e_phentsize, p);
        if (!segment || segment->p_type != PT_LOAD || !within(address, length, segment->p_vaddr, segment->p_filesz))
            continue;
        // The program header gives both an address and a file offset for the dynamic section; this
        // makes sure that both lead to the same bytes.
        if (!fileOffset || *fileOffset == segment->p_offset + (address - segment->p_vaddr))
            return true;
    }
    return false;
}

// `read` on the whole file, mapped into memory; `none` when it cannot be opened or is empty.
template <typename Result>
Result readMapped(const QString& path, Result none, Result (*read)(QByteArrayView))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return none;
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return none;
    // The result must not keep a view into the mapping, because the bytes are gone after unmap.
    Result result = read(QByteArrayView(reinterpret_cast<const char*>(mapped), file.size()));
    file.unmap(const_cast<uchar*>(mapped));
    return result;
}

} // namespace

bool fnIsLoadableResourceLibraryImage(QByteArrayView file)
{
    // Header fields are used without byte swapping, and EM_NONE leaves no machine to compare with,
    // so in either case the answer is no.
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian || kOwnMachine == EM_NONE)
        return false;
    const ElfImage elf(file);
    const auto header = elf.read<Elf64_Ehdr>(0);
    // Both table sizes are products of two 16-bit fields, so once widened to 64 bits they cannot
    // overflow.
    if (!header || !isLittleEndianElf64(*header) || header->e_type != ET_DYN || header->e_machine != kOwnMachine
        || header->e_phentsize < sizeof(Elf64_Phdr) || header->e_phnum == 0
        || !elf.contains(header->e_phoff, quint64(header->e_phentsize) * header->e_phnum)
        || !elf.contains(header->e_shoff, quint64(header->e_shentsize) * header->e_shnum))
        return false;

    int loadable = 0;
    std::optional<Elf64_Phdr> dynamic;
    for (quint64 p = 0; p < header->e_phnum; ++p) {
        const auto segment = elf.readEntry<Elf64_Phdr>(header->e_phoff, header->e_phentsize, p);
        if (!segment)
            return false;
        if (segment->p_type == PT_LOAD) {
            // A segment may take more room in memory than in the file, the rest being filled with
            // zeros, but not less.
            if (!elf.contains(segment->p_offset, segment->p_filesz) || segment->p_filesz > segment->p_memsz)
                return false;
            ++loadable;
        } else if (segment->p_type == PT_DYNAMIC) {
            dynamic = segment;
        }
    }
    // The dynamic section must be backed by file bytes of a loadable segment. If several are
    // listed, the last one is checked.
    if (loadable == 0 || !dynamic || !elf.contains(dynamic->p_offset, dynamic->p_filesz)
        || !insideLoadedFileBytes(elf, *header, dynamic->p_vaddr, dynamic->p_filesz, dynamic->p_offset))
        return false;

    const std::optional<Symbol> symbol = findDynamicSymbol(elf, *header, kBlockSymbol);
    // Stricter than reading the block: a recorded size is required, so that the symbol's whole
    // range can be checked against one loadable segment.
    if (!symbol || symbol->size == 0 || !insideLoadedFileBytes(elf, *header, symbol->address, symbol->size))
        return false;
    const std::optional<QByteArrayView> block = exportedBlock(elf, *header, *symbol);
    return block && C_ResourceBlock(*block).isValid();
}

bool fnIsLoadableResourceLibrary(const QString& path)
{
    return readMapped(path, false, fnIsLoadableResourceLibraryImage);
}

C_ElfResourceBlock fnReadResourceBlockFromElfImage(QByteArrayView file)
{
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {};
    const ElfImage elf(file);
    const auto header = elf.read<Elf64_Ehdr>(0);
    if (!header || !isLittleEndianElf64(*header))
        return {};
    const std::optional<Symbol> symbol = findDynamicSymbol(elf, *header, kBlockSymbol);
    if (!symbol)
        return {};

    C_ElfResourceBlock result;
    result.found = true;
    if (const std::optional<QByteArrayView> bytes = exportedBlock(elf, *header, *symbol)) {
        const C_ResourceBlock block(*bytes);
        // Copied into an array of its own, so the block outlives the mapped file it was found in.
        if (block.isValid())
            result.block = block.bytes().toByteArray();
    }
    return result;
}

C_ElfResourceBlock fnReadResourceBlockFromElf(const QString& path)
{
    return readMapped(path, C_ElfResourceBlock(), fnReadResourceBlockFromElfImage);
}
