// "stat_log.dat", the game log: the count is the count of its records; keeping the last N of them keeps N,
// and a game appended after that counts one more.
#include "FuzzSupport.h"
#include "StatFuzz.h"

#include <QDate>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QStringLiteral("stat_log.dat"), fuzz::fnBytes(data, size));
    TMahJong_Statistics stats(fuzz::fnStatEngine());
    const int count = stats.fnStatLogCountRecords();
    FUZZ_CHECK(count >= 0);
    if (count > 1) {
        const int keep = count / 2;
        FUZZ_CHECK(stats.fnStatLogKeepLastRecords(keep, count));
        FUZZ_CHECK(stats.fnStatLogCountRecords() == keep);
    }
    const int before = stats.fnStatLogCountRecords();
    stats.fnStatWriteLog(true, 300, QDate(2013, 3, 15), QTime(21, 5, 9));
    FUZZ_CHECK(stats.fnStatLogCountRecords() == before + 1);
    stats.fnRenamePlayerOnFiles(QStringLiteral("Ann"), QStringLiteral("Bea"));
    FUZZ_CHECK(stats.fnStatLogCountRecords() == before + 1);
    return 0;
}
