// A graphics pack as installed: the background index (the input up to its first NUL byte, UTF-16 lines)
// and the pack's picture library (what follows), read as data. Lookups and picture loads never fail hard,
// and a picture that loads is 32-bit.
#include "C_ResLibrary.h"
#include "FuzzSupport.h"
#include "TGraphicsPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    const QByteArray bytes = fuzz::fnBytes(data, size);
    const qsizetype split = bytes.indexOf(QByteArray("\0\0\0\0", 4));
    fuzz::fnClearDataFolder();
    TGraphicsPack pack;
    QStringList codes;
    pack.GetListFiles(TGraphicsPack::kBackgrounds, codes);
    QStringList indexes;
    pack.GetListFilesDat(TGraphicsPack::kBackgrounds, indexes);
    fuzz::fnWriteInput(QStringLiteral("GP/") + indexes.value(0, QStringLiteral("b01.dat")), split < 0 ? bytes : bytes.left(split));
    if (split >= 0)
        fuzz::fnWriteInput(QStringLiteral("GP/") + fnGetDllName(codes.value(0)), bytes.mid(split + 4));
    pack.SetInstallationFolder(fuzz::fnDataFolder() + QStringLiteral("GP"));

    const QString key = pack.NameToKey(TGraphicsPack::kBackgrounds, QStringLiteral("Green Hills"));
    pack.KeyToName(TGraphicsPack::kBackgrounds, key.isEmpty() ? QStringLiteral("gb") : key);
    pack.IniKeyExists(TGraphicsPack::kBackgrounds, QStringLiteral("gb001"));
    for (const QString& name : {QStringLiteral("gb001"), key}) {
        QImage picture;
        if (!name.isEmpty() && pack.LoadImage(picture, name, TGraphicsPack::kBackgrounds))
            FUZZ_CHECK(picture.format() == QImage::Format_ARGB32_Premultiplied);
    }
    return 0;
}
