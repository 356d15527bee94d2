#pragma once
// Read-only view of a resource block: header, entry table, key area, data, hash table.
// The whole block is checked once when the view is made; a block that fails any check is invalid
// and finds nothing, so no lookup ever reads outside the bytes it was given.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

class C_ResourceBlock
{
public:
    // An invalid block: finds nothing.
    C_ResourceBlock() = default;
    // Views a block that starts at the first byte of `available` and ends no later than its end.
    // The bytes must outlive the view.
    explicit C_ResourceBlock(QByteArrayView available);

    bool isValid() const { return m_valid; }
    // The block's own bytes (header to end of hash table); empty when invalid.
    QByteArrayView bytes() const { return m_valid ? m_bytes : QByteArrayView(); }
    quint32 entryCount() const { return m_valid ? m_entryCount : 0; }
    quint32 bucketCount() const { return m_valid ? m_bucketCount : 0; }

    // The resource of that name and type under the lookup rules (case-insensitive, "#" + digits, ASCII only).
    std::optional<quint32> find(const QString& name, int type) const;
    // First entry in the key's bucket chain whose key matches without regard to case.
    std::optional<quint32> findKey(QByteArrayView key) const;

    QByteArrayView entryKey(quint32 index) const;
    QByteArrayView entryData(quint32 index) const;

private:
    struct Entry
    {
        quint32 keyOffset;
        quint32 dataOffset;
        quint32 dataSize;
        quint32 next;
    };

    bool validate();
    quint32 readU32(quint64 offset) const;
    Entry entry(quint32 index) const;
    quint32 bucketHead(quint32 bucket) const;
    // Key bytes of an entry without its NUL, or nothing when it does not end inside the key area.
    std::optional<QByteArrayView> keyAt(quint32 keyOffset) const;

    QByteArrayView m_bytes;
    bool m_valid = false;
    quint32 m_entryCount = 0;
    quint32 m_bucketCount = 0;
    quint64 m_keyAreaOffset = 0;
    quint64 m_hashOffset = 0;
};
