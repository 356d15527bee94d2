#pragma once
// Builds a resource block: header, entry table in data order, key area, data, hash table.
// Used by the packer tool that makes libpavane.so and by tests that need small blocks.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class C_ResourceBlockWriter
{
public:
    static constexpr quint32 kDefaultBucketCount = 512;

    // Adds a named resource; the name is stored in lower case. False, with `error` set, when the
    // name cannot be a key or is already in the block.
    bool addNamed(const QString& name, const QByteArray& data, int type, QString* error = nullptr);
    bool addNamed(const QString& name, const QByteArray& data, QString* error = nullptr);
    // Adds a numbered resource; numbers may repeat, and lookups find the first one added.
    bool addNumbered(quint32 number, const QByteArray& data, int type, QString* error = nullptr);

    // Adds a key exactly as given (type character included), unchecked: for blocks made to test readers.
    void addRawKey(const QByteArray& key, const QByteArray& data);

    qsizetype count() const { return m_resources.size(); }

    // The block with that many hash buckets (at least 1); empty when it would not fit 32-bit offsets.
    QByteArray build(quint32 bucketCount = kDefaultBucketCount) const;

private:
    struct Resource
    {
        QByteArray key;
        QByteArray data;
    };
    bool add(QByteArray key, const QByteArray& data, bool unique, QString* error);

    QList<Resource> m_resources;
};
