/*
 * Gathers resources as pairs of key and data and lays them out as one block of little-endian
 * 32-bit fields and raw bytes. Names and numbers become keys and pass through add(), while
 * addRawKey() appends directly. build() first works out every offset, then writes the parts in the
 * same sequence, so entries, keys and data all keep the order of adding. It leaves the writer
 * unchanged.
 */
#include "C_ResourceBlockWriter.h"

#include "C_ResourceKey.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool C_ResourceBlockWriter::add(QByteArray key, const QByteArray& data, bool unique, QString* error)
{
    // A unique key is compared with all keys so far, numbered and raw ones included, and refused
    // before anything is appended. The message drops the leading type character.
    if (unique) {
        const bool taken = std::any_of(m_resources.cbegin(), m_resources.cend(), [&](const Resource& r) {
            return ResourceKey::keysEqualIgnoringCase(r.key, key);
        });
        if (taken) {
            setError(error, QStringLiteral("resource \"%1\" is listed twice").arg(QString::fromLatin1(key.mid(1))));
            return false;
        }
    }
    m_resources.append({std::move(key), data});
    return true;
}

bool C_ResourceBlockWriter::addNamed(const QString& name, const QByteArray& data, int type, QString* error)
{
    if (name.startsWith(u'#')) {
        setError(error, QStringLiteral("resource name \"%1\" reads as a number").arg(name));
        return false;
    }
    const std::optional<QByteArray> key = ResourceKey::namedKey(type, name);
    if (!key) {
        setError(error, QStringLiteral("resource name \"%1\" is empty, too long or not plain ASCII").arg(name));
        return false;
    }
    return add(*key, data, true, error);
}

bool C_ResourceBlockWriter::addNamed(const QString& name, const QByteArray& data, QString* error)
{
    return addNamed(name, data, ResourceKey::kRawDataType, error);
}

bool C_ResourceBlockWriter::addNumbered(quint32 number, const QByteArray& data, int type, QString* error)
{
    const std::optional<QByteArray> key = ResourceKey::numberedKey(type, number);
    if (!key) {
        setError(error, QStringLiteral("resource number %1 of type %2 has no key").arg(number).arg(type));
        return false;
    }
    return add(*key, data, false, error);
}

void C_ResourceBlockWriter::addRawKey(const QByteArray& key, const QByteArray& data)
{
    m_resources.append({key, data});
}

QByteArray C_ResourceBlockWriter::build(quint32 bucketCount) const
{
    bucketCount = std::max<quint32>(bucketCount, 1);
    const quint64 count = quint64(m_resources.size());
    // Three header fields take 12 bytes and each entry's four fields 16, so two resources put the
    // key area at 44.
    const quint64 keyArea = 12 + 16 * count;

    // Offsets of each key (from the key area) and each resource's data (from the block start).
    std::vector<quint64> keyOffsets;
    std::vector<quint64> dataOffsets;
    quint64 keyEnd = 1; // the key area starts with a NUL
    for (const Resource& r : m_resources) {
        // The extra 1 is the NUL after each key: keys of 4 and 6 bytes start at 1 and 6, and the
        // area is 13 bytes long.
        keyOffsets.push_back(keyEnd);
        keyEnd += quint64(r.key.size()) + 1;
    }
    quint64 dataEnd = keyArea + keyEnd;
    for (const Resource& r : m_resources) {
        dataOffsets.push_back(dataEnd);
        dataEnd += quint64(r.data.size());
    }
    // Summed in 64 bits and tested before the casts below, which would otherwise cut large offsets
    // silently.
    const quint64 total = dataEnd + 4 + 4 * quint64(bucketCount);
    if (total > std::numeric_limits<quint32>::max() || total > quint64(std::numeric_limits<qsizetype>::max()))
        return {};

    // Chains in entry order, so that among equal keys the first one added is found.
    std::vector<quint32> heads(bucketCount, ResourceKey::kNoEntry);
    std::vector<quint32> next(count, ResourceKey::kNoEntry);
    // Going backwards puts each entry ahead of later ones in its bucket. If entries 0 and 2 share
    // a bucket, 2 becomes the head first, then 0 replaces it with next[0] = 2, and next[2] stays
    // kNoEntry.
    for (quint64 i = count; i-- > 0;) {
        const quint32 bucket = ResourceKey::bucketHash(m_resources[qsizetype(i)].key) % bucketCount;
        next[i] = heads[bucket];
        heads[bucket] = quint32(i);
    }

    QByteArray block;
    block.reserve(qsizetype(total));
    appendU32(block, 12);
    appendU32(block, quint32(count));
    appendU32(block, quint32(dataEnd));
    for (quint64 i = 0; i < count; ++i) {
        appendU32(block, quint32(keyOffsets[i]));
        appendU32(block, quint32(dataOffsets[i]));
        appendU32(block, quint32(m_resources[qsizetype(i)].data.size()));
        appendU32(block, next[i]);
    }
    block.append('\0');
    for (const Resource& r : m_resources) {
        block.append(r.key);
        block.append('\0');
    }
    for (const Resource& r : m_resources)
        block.append(r.data);
    // The bucket count is stored with the table because a lookup must take the hash modulo the
    // same number.
    appendU32(block, bucketCount);
    for (quint32 head : heads)
        appendU32(block, head);
    return block;
}
