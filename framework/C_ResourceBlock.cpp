/*
 * Checks a resource block once, then answers lookups by walking its hash chains. The constructor
 * runs validate, which works out the offsets, cuts the view to the block's real end and tests each
 * entry and chain. The small readers do no range checks of their own, so the order of tests inside
 * validate matters, and the later lookups rely on its result. Returned keys and data are views
 * into the caller's bytes, not copies.
 */
#include "C_ResourceBlock.h"

#include "C_ResourceKey.h"

#include <QtEndian>

#include <cstring>
#include <vector>

namespace {
// Three 32-bit values: the header size itself, the entry count and the hash table's offset.
constexpr quint64 kHeaderSize = 12;
constexpr quint64 kEntrySize = 16;
} // namespace

C_ResourceBlock::C_ResourceBlock(QByteArrayView available)
    : m_bytes(available)
{
    m_valid = validate();
    if (!m_valid)
        m_bytes = QByteArrayView();
}

quint32 C_ResourceBlock::readU32(quint64 offset) const
{
    return qFromLittleEndian<quint32>(m_bytes.data() + offset);
}

C_ResourceBlock::Entry C_ResourceBlock::entry(quint32 index) const
{
    // Computed in 64 bits so a large index cannot wrap; entry 2 starts at 12 + 2 * 16 = 44.
    const quint64 at = kHeaderSize + quint64(index) * kEntrySize;
    return {readU32(at), readU32(at + 4), readU32(at + 8), readU32(at + 12)};
}

quint32 C_ResourceBlock::bucketHead(quint32 bucket) const
{
    return readU32(m_hashOffset + 4 + quint64(bucket) * 4);
}

std::optional<QByteArrayView> C_ResourceBlock::keyAt(quint32 keyOffset) const
{
    const quint64 start = m_keyAreaOffset + keyOffset;
    if (start >= m_hashOffset)
        return std::nullopt;
    const char* first = m_bytes.data() + start;
    // The search stops at the hash table, so a key without a NUL is refused instead of read past.
    // This needs m_hashOffset already checked against the size.
    const void* nul = std::memchr(first, 0, size_t(m_hashOffset - start));
    if (!nul)
        return std::nullopt;
    return QByteArrayView(first, static_cast<const char*>(nul) - first);
}

bool C_ResourceBlock::validate()
{
    const quint64 available = quint64(m_bytes.size());
    // The size test comes first because readU32 would otherwise read beyond a short input.
    if (available < kHeaderSize || readU32(0) != kHeaderSize)
        return false;

    m_entryCount = readU32(4);
    m_hashOffset = readU32(8);
    m_keyAreaOffset = kHeaderSize + quint64(m_entryCount) * kEntrySize;
    // The key area holds at least its leading NUL, and the hash table its bucket count.
    if (m_keyAreaOffset >= m_hashOffset || m_hashOffset + 4 > available)
        return false;
    m_bucketCount = readU32(m_hashOffset);
    // With the hash table at 100 and 3 buckets the block ends at 100 + 4 + 12 = 116; bytes after
    // that are dropped from the view.
    const quint64 end = m_hashOffset + 4 + quint64(m_bucketCount) * 4;
    if (m_bucketCount == 0 || end > available)
        return false;
    m_bytes = m_bytes.first(qsizetype(end));

    for (quint32 i = 0; i < m_entryCount; ++i) {
        const Entry e = entry(i);
        if (!keyAt(e.keyOffset))
            return false;
        // The sum is widened to 64 bits, since offset plus size could wrap in 32 and pass the
        // test.
        if (e.dataOffset < m_keyAreaOffset || quint64(e.dataOffset) + e.dataSize > m_hashOffset)
            return false;
        if (e.next != ResourceKey::kNoEntry && e.next >= m_entryCount)
            return false;
    }

    // Every entry sits in at most one chain, once: this rules out loops and chains that merge.
    std::vector<bool> seen(m_entryCount, false);
    for (quint32 b = 0; b < m_bucketCount; ++b) {
        for (quint32 i = bucketHead(b); i != ResourceKey::kNoEntry; i = entry(i).next) {
            // Bucket heads have not been checked before this, so the range test must precede both
            // seen[i] and the entry(i) read of the loop step.
            if (i >= m_entryCount || seen[i])
                return false;
            seen[i] = true;
        }
    }
    return true;
}

std::optional<quint32> C_ResourceBlock::find(const QString& name, int type) const
{
    if (!m_valid)
        return std::nullopt;
    const std::optional<QByteArray> key = ResourceKey::lookupKey(name, type);
    if (!key)
        return std::nullopt;
    return findKey(*key);
}

std::optional<quint32> C_ResourceBlock::findKey(QByteArrayView key) const
{
    if (!m_valid || key.isEmpty() || key.size() > ResourceKey::kMaxKeyBytes)
        return std::nullopt;
    // The division is defined because validate refuses a block with 0 buckets.
    const quint32 bucket = ResourceKey::bucketHash(key) % m_bucketCount;
    // The chains were checked when the view was made: each index is in range and no chain loops.
    for (quint32 i = bucketHead(bucket); i != ResourceKey::kNoEntry; i = entry(i).next) {
        // keyAt has a value for each entry of a valid block, so it is dereferenced without a test.
        if (ResourceKey::keysEqualIgnoringCase(*keyAt(entry(i).keyOffset), key))
            return i;
    }
    return std::nullopt;
}

QByteArrayView C_ResourceBlock::entryKey(quint32 index) const
{
    if (index >= entryCount())
        return {};
    return *keyAt(entry(index).keyOffset);
}

QByteArrayView C_ResourceBlock::entryData(quint32 index) const
{
    if (index >= entryCount())
        return {};
    const Entry e = entry(index);
    return m_bytes.sliced(e.dataOffset, e.dataSize);
}
