#include "C_LargePicture.h"

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
#if defined(__linux__)
constexpr size_t kHugePage = size_t(2) << 20;

struct TMapping {
    void* start;
    size_t length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<TMapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// Whole 2 MB pages aligned on 2 MB, so that the system can give the mapping as such pages.
uchar* mapAligned(size_t bytes, TMapping& mapping)
{
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (base + kHugePage - 1) & ~uintptr_t(kHugePage - 1);
    if (aligned > base)
        munmap(raw, aligned - base);
    if (const size_t tail = base + length + kHugePage - (aligned + length); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + length), tail);
    mapping = TMapping{reinterpret_cast<void*>(aligned), length};
    // Only advice: where the system gives no such pages, the mapping works with small ones.
    madvise(mapping.start, length, MADV_HUGEPAGE);
    return reinterpret_cast<uchar*>(aligned);
}

// The first touch of fresh memory is the slow part of a new picture (zeroing the pages on a virtual
// machine that backs them only then); spread over a few threads it takes half the time. Writes a zero
// into every 4 KB page, in case the system gave no 2 MB ones.
void touchInParallel(uchar* bits, size_t length)
{
    const size_t iPages = length / kHugePage;
    const size_t iThreads = std::min<size_t>({4, iPages, size_t(std::max(1, QThread::idealThreadCount()))});
    const auto touch = [bits, iPages, iThreads](size_t first) {
        for (size_t page = first; page < iPages; page += iThreads)
            for (size_t offset = 0; offset < kHugePage; offset += 4096)
                bits[page * kHugePage + offset] = 0;
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < iThreads; ++i)
        helpers.emplace_back(touch, i);
    touch(0);
    for (std::thread& helper : helpers)
        helper.join();
}
#endif

bool isLargeFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}
} // namespace

QImage fnNewLargePicture(const QSize& size, QImage::Format format, qsizetype iLargeBytes)
{
#if defined(__linux__)
    const qsizetype bytesPerLine = qsizetype(std::max(0, size.width())) * 4;
    const qsizetype bytes = bytesPerLine * std::max(0, size.height());
    if (isLargeFormat(format) && bytes >= std::max<qsizetype>(iLargeBytes, 1) && bytes / 4 / std::max(1, size.width()) == size.height()) {
        TMapping mapping{};
        if (uchar* bits = mapAligned(size_t(bytes), mapping)) {
            touchInParallel(bits, mapping.length);
            auto* info = new TMapping(mapping);
            QImage picture(bits, size.width(), size.height(), bytesPerLine, format, unmap, info);
            if (!picture.isNull())
                return picture;
            unmap(info);
        }
    }
#endif
    return QImage(size, format);
}

bool fnIsLargePicture(const QImage& picture)
{
#if defined(__linux__)
    // Qt's own pixels follow its header in one block; ours start on a 2 MB boundary.
    return !picture.isNull() && picture.sizeInBytes() >= kLargePictureBytes
        && (reinterpret_cast<uintptr_t>(picture.constBits()) & (kHugePage - 1)) == 0;
#else
    Q_UNUSED(picture);
    return false;
#endif
}
