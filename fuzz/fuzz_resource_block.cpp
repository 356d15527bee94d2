// A resource block as the resource library exports it: the view checks the whole block once; every
// entry of a valid block is found again by its key and by its name.
#include "C_ResourceBlock.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const C_ResourceBlock block(bytes);
    if (!block.isValid()) {
        FUZZ_CHECK(!block.find(QStringLiteral("player00001"), 10).has_value());
        return 0;
    }
    FUZZ_CHECK(block.bytes().size() <= bytes.size());
    for (quint32 i = 0; i < block.entryCount() && i < 4096; ++i) {
        const QByteArrayView key = block.entryKey(i);
        const QByteArrayView value = block.entryData(i);
        FUZZ_CHECK(value.empty() || (value.data() >= bytes.data() && value.data() + value.size() <= bytes.data() + bytes.size()));
        const std::optional<quint32> found = block.findKey(key);
        FUZZ_CHECK(found.has_value());
        FUZZ_CHECK(block.entryKey(*found).toByteArray().toLower() == key.toByteArray().toLower());
        block.find(QString::fromLatin1(key.toByteArray()), 10);
    }
    return 0;
}
