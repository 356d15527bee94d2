#pragma once
// Helpers shared by the resource-library tests: fixture blocks, pictures as bytes, and an independent
// walk over a block's raw hash table.

#include "C_ResourceBlockWriter.h"
#include "C_ResourceKey.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace restest {

inline QByteArray pictureBytes(const QImage& picture, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

inline QImage solidPicture(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

inline quint32 u32At(QByteArrayView block, qsizetype offset)
{
    return qFromLittleEndian<quint32>(block.data() + offset);
}

inline void putU32(QByteArray& block, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, block.data() + offset);
}

// Offsets of the header fields and entry fields of a block, for tests that damage them.
constexpr qsizetype kEntryCountAt = 4;
constexpr qsizetype kHashOffsetAt = 8;
inline qsizetype entryFieldAt(quint32 entry, int field)
{
    return 12 + qsizetype(entry) * 16 + field * 4;
}
enum EntryField { KeyOffset = 0, DataOffset = 1, DataSize = 2, NextEntry = 3 };

// Reads the hash table straight from the bytes: every entry must be reached exactly once, in the
// bucket its key hashes to. Independent of the reader under test.
inline void expectEveryKeyInItsBucket(QByteArrayView block)
{
    ASSERT_GE(block.size(), 12);
    const quint32 count = u32At(block, kEntryCountAt);
    const quint32 hashAt = u32At(block, kHashOffsetAt);
    const quint32 buckets = u32At(block, hashAt);
    ASSERT_GT(buckets, 0u);
    const qsizetype keyArea = 12 + qsizetype(count) * 16;
    std::vector<int> reached(count, 0);
    for (quint32 b = 0; b < buckets; ++b) {
        for (quint32 i = u32At(block, hashAt + 4 + qsizetype(b) * 4); i != ResourceKey::kNoEntry;
             i = u32At(block, entryFieldAt(i, NextEntry))) {
            ASSERT_LT(i, count);
            ASSERT_EQ(reached[i]++, 0) << "entry " << i << " reached twice";
            const QByteArrayView key(block.data() + keyArea + u32At(block, entryFieldAt(i, KeyOffset)));
            EXPECT_EQ(ResourceKey::bucketHash(key) % buckets, b) << "entry " << i;
        }
    }
    for (quint32 i = 0; i < count; ++i)
        EXPECT_EQ(reached[i], 1) << "entry " << i << " is in no bucket";
}

} // namespace restest
