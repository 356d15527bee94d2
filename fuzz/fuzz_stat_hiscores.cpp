// "stat_scr.dat", the hi-score lists: read into rows, and a new score written into the list of its game.
#include "FuzzSupport.h"
#include "StatFuzz.h"

#include <QDate>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QStringLiteral("stat_scr.dat"), fuzz::fnBytes(data, size));
    TMahJong_Statistics stats(fuzz::fnStatEngine());
    QStringList rows;
    stats.fnReadHiScoresToSl(true, 7, kMahJongScoring, rows);
    const int row = stats.fnWriteHiScores(true, 7, QStringLiteral("Ann"), kMahJongScoring, 1500, 300, 0, 1, 2, 3, QDate(2013, 3, 15),
                                          QTime(21, 5, 9), false, false);
    QStringList after;
    stats.fnReadHiScoresToSl(true, 7, kMahJongScoring, after);
    FUZZ_CHECK(after.size() <= 20 || after.size() == rows.size());
    (void)row;
    stats.fnDeleteHiScores(7, QStringLiteral("Ann"), kMahJongScoring, false, false);
    return 0;
}
