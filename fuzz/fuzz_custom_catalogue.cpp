// The custom-layout catalogue: the index "cl.dat" and the counter "cl2.dat" (the input up to its first
// NUL byte and what follows). Lookups read them as they are; a new name gets a number in 10000..99999
// that neither the index nor a layout file uses, and is found again under that number.
#include "FuzzSupport.h"
#include "TMahJong_Base.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    const QByteArray bytes = fuzz::fnBytes(data, size);
    const qsizetype split = bytes.indexOf('\0');
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QStringLiteral("cl/cl.dat"), split < 0 ? bytes : bytes.left(split));
    if (split >= 0)
        fuzz::fnWriteInput(QStringLiteral("cl/cl2.dat"), bytes.mid(split + 1));

    static TMahJong_Base* engine = nullptr;
    if (!engine)
        engine = new TMahJong_Base;
    QStringList games;
    engine->fnCustomGame_List(games);
    QList<int> used;
    for (const QString& line : games) {
        bool ok = false;
        const int number = line.mid(50, 5).toInt(&ok);
        if (ok)
            used << number;
        engine->fnCustomGame_NameToNum(line.left(50).trimmed());
    }
    for (int game = 10000; game < 10020; ++game)
        engine->fnCustomGame_NumToName(game);

    int number = -1;
    if (!engine->fnCustomGame_NameExists(QStringLiteral("Fuzz Layout")) && engine->fnCustomGame_SaveName(QStringLiteral("Fuzz Layout"), number)) {
        FUZZ_CHECK(number >= 10000 && number <= 99999);
        FUZZ_CHECK(!used.contains(number));
        FUZZ_CHECK(engine->fnCustomGame_NameToNum(QStringLiteral("Fuzz Layout")) == number);
        FUZZ_CHECK(engine->fnCustomGame_NameReplace(QStringLiteral("Fuzz Layout"), QStringLiteral("Fuzz Renamed")));
        FUZZ_CHECK(engine->fnCustomGame_NameToNum(QStringLiteral("Fuzz Renamed")) == number);
        FUZZ_CHECK(engine->fnCustomGame_FileDelete(QStringLiteral("Fuzz Renamed"), number));
    }
    return 0;
}
