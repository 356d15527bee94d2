#include "C_ResLibrary.h"

#include "C_ElfResourceReader.h"
#include "C_ResourceBlock.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace {

constexpr char kBlockSymbol[] = "SysinitResSym";

struct OpenLibrary
{
    void* loaderHandle = nullptr; // set when the dynamic loader opened it
    QByteArray ownedBytes;        // set when the block was read or handed in as data
    C_ResourceBlock block;
};

// Open libraries by handle. Handles are never reused, so a stale handle finds nothing.
class LibraryTable
{
public:
    TLibHandle add(std::unique_ptr<OpenLibrary> library)
    {
        QMutexLocker lock(&m_mutex);
        if (m_next == 0)
            m_next = 1;
        const TLibHandle handle = m_next++;
        m_libraries.emplace(handle, std::move(library));
        return handle;
    }

    void remove(TLibHandle handle)
    {
        std::unique_ptr<OpenLibrary> library;
        {
            QMutexLocker lock(&m_mutex);
            auto it = m_libraries.find(handle);
            if (it == m_libraries.end())
                return;
            library = std::move(it->second);
            m_libraries.erase(it);
        }
        if (library->loaderHandle)
            dlclose(library->loaderHandle);
    }

    // Runs `use` on the library's block while no other thread can release it.
    template <typename Use>
    auto withBlock(TLibHandle handle, Use use)
    {
        return withLibrary(handle, [&use](const C_ResourceBlock& block, bool) { return use(block); });
    }
    // The same, also telling whether the block is the loader's mapping of the library file.
    template <typename Use>
    auto withLibrary(TLibHandle handle, Use use)
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_libraries.find(handle);
        static const C_ResourceBlock none;
        if (it == m_libraries.end())
            return use(none, false);
        return use(it->second->block, it->second->loaderHandle != nullptr);
    }

private:
    QMutex m_mutex;
    std::map<TLibHandle, std::unique_ptr<OpenLibrary>> m_libraries;
    TLibHandle m_next = 1;
};

LibraryTable& libraries()
{
    static LibraryTable table;
    return table;
}

// How far the mapped library extends past `address`: to the end of the loaded segment holding it.
quint64 mappedBytesAfter(const void* address)
{
    struct Search
    {
        quintptr address;
        quint64 available;
    } search{reinterpret_cast<quintptr>(address), 0};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                const quintptr start = info->dlpi_addr + segment.p_vaddr;
                if (s->address >= start && s->address - start < segment.p_memsz) {
                    s->available = segment.p_memsz - (s->address - start);
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.available;
}

// Pages wholly inside bytes of the library file's read-only mapping, once copied, go back: they are
// read from the file again if needed, and a resource read once (a picture, a layout, a sound) does
// not stay counted against the program.
void releaseMappedPages(QByteArrayView bytes)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(bytes.data());
    const quintptr first = (start + page - 1) & ~(page - 1);
    const quintptr end = (start + quintptr(bytes.size())) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

// The block behind the loader's symbol, bounded by the symbol's recorded size and by its segment.
C_ResourceBlock blockAtSymbol(const void* symbol)
{
    quint64 available = mappedBytesAfter(symbol);
    Dl_info info;
    void* extra = nullptr;
    if (dladdr1(symbol, &info, &extra, RTLD_DL_SYMENT) && extra) {
        const auto* entry = static_cast<const ElfW(Sym)*>(extra);
        if (entry->st_size > 0)
            available = std::min<quint64>(available, entry->st_size);
    }
    available = std::min<quint64>(available, quint64(std::numeric_limits<qsizetype>::max()));
    return C_ResourceBlock(QByteArrayView(static_cast<const char*>(symbol), qsizetype(available)));
}

} // namespace

QString fnGetDllName(const QString& baseName)
{
    return QStringLiteral("lib") + baseName + QStringLiteral(".so");
}

TLibHandle fnLoadLibrary(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // Always a path, so the loader never goes searching its own folders for a bare file name.
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // A damaged copy would crash the loader itself: it is checked as data first.
    if (!fnIsLoadableResourceLibrary(QFile::decodeName(file)))
        return 0;
    void* handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return 0;
    const void* symbol = dlsym(handle, kBlockSymbol);
    if (!symbol) {
        dlclose(handle);
        return 0;
    }
    auto library = std::make_unique<OpenLibrary>();
    library->loaderHandle = handle;
    library->block = blockAtSymbol(symbol);
    if (!library->block.isValid())
        qWarning("The resource block of %s is damaged; its resources cannot be found", file.constData());
    return libraries().add(std::move(library));
}

TLibHandle fnLoadLibraryAsData(const QString& path)
{
    // No library open and no path given: nothing to read (and nothing to warn about).
    if (path.isEmpty())
        return 0;
    const C_ElfResourceBlock read = fnReadResourceBlockFromElf(path);
    if (!read.found)
        return 0;
    if (read.block.isEmpty())
        qWarning("The resource block of %s is damaged; its resources cannot be found", qPrintable(path));
    return fnOpenResourceBlock(read.block);
}

TLibHandle fnOpenResourceBlock(const QByteArray& block)
{
    auto library = std::make_unique<OpenLibrary>();
    library->ownedBytes = block;
    library->ownedBytes.detach(); // never a view on the caller's memory
    library->block = C_ResourceBlock(library->ownedBytes);
    return libraries().add(std::move(library));
}

void fnFreeLibrary(TLibHandle handle)
{
    if (handle != 0)
        libraries().remove(handle);
}

quint32 fnFindResource(TLibHandle handle, const QString& name, int type)
{
    return libraries().withBlock(handle, [&](const C_ResourceBlock& block) -> quint32 {
        const std::optional<quint32> index = block.find(name, type);
        return index ? *index + 1 : 0;
    });
}

std::optional<QByteArray> fnReadResource(TLibHandle handle, const QString& name, int type)
{
    return libraries().withLibrary(handle, [&](const C_ResourceBlock& block, bool bMapped) -> std::optional<QByteArray> {
        const std::optional<quint32> index = block.find(name, type);
        if (!index)
            return std::nullopt;
        const QByteArrayView bytes = block.entryData(*index);
        QByteArray copy = bytes.toByteArray();
        if (bMapped)
            releaseMappedPages(bytes);
        return copy;
    });
}

bool fnLoadCustomResource(TLibHandle handle, const QString& name, QIODevice& stream)
{
    const std::optional<QByteArray> bytes = fnReadResource(handle, name);
    return bytes && stream.write(*bytes) == bytes->size();
}

QByteArray fnCopyResourceBlock(TLibHandle handle)
{
    return libraries().withBlock(handle, [](const C_ResourceBlock& block) { return block.bytes().toByteArray(); });
}
