// The progression file of a player (4-byte records): the chart values of one game and of all games.
#include "FuzzSupport.h"
#include "StatFuzz.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    fuzz::fnClearDataFolder();
    TMahJong_Statistics stats(fuzz::fnStatEngine());
    fuzz::fnWriteInput(stats.fnStatPrgFileName(QStringLiteral("Ann")), fuzz::fnBytes(data, size));
    for (bool total : {false, true}) {
        const TProgressionGraph graph = stats.fnProgressionGraph(true, total, 7, QStringLiteral("Ann"), QString(), QString());
        (void)graph;
    }
    QStringList y, x;
    QString start, end;
    stats.fnProgressionGameValues(150, 7, QStringLiteral("Ann"), y, x, start, end, QString(), QString());
    FUZZ_CHECK(y.size() == x.size());
    stats.fnWriteStatPrg(true, QDate(2013, 3, 15));
    return 0;
}
