// A resource block as the resource library exports it: the view checks the whole block once. Of a valid
// block, every entry's key and data lie inside the block, and a lookup finds nothing or an entry whose key
// is the one looked for. A damaged hash table may leave an entry out of every chain: that entry is simply
// not found.
#include "C_ResourceBlock.h"
#include "FuzzSupport.h"

namespace {

bool fnInside(QByteArrayView part, QByteArrayView whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const C_ResourceBlock block(bytes);
    if (!block.isValid()) {
        FUZZ_CHECK(block.entryCount() == 0);
        FUZZ_CHECK(!block.find(QStringLiteral("player00001"), 10).has_value());
        return 0;
    }
    const QByteArrayView own = block.bytes();
    FUZZ_CHECK(own.data() == bytes.data() && own.size() <= bytes.size());
    for (quint32 i = 0; i < block.entryCount() && i < 4096; ++i) {
        const QByteArrayView key = block.entryKey(i);
        FUZZ_CHECK(fnInside(key, own));
        FUZZ_CHECK(fnInside(block.entryData(i), own));
        const std::optional<quint32> found = block.findKey(key);
        if (found) {
            FUZZ_CHECK(*found < block.entryCount());
            FUZZ_CHECK(block.entryKey(*found).toByteArray().toLower() == key.toByteArray().toLower());
        }
        const std::optional<quint32> byName = block.find(QString::fromLatin1(key.toByteArray()), 10);
        FUZZ_CHECK(!byName || *byName < block.entryCount());
    }
    return 0;
}
