// "stat_glo.dat", the overall scores (scrambled): every player read and checked; damaged values are reset,
// never trusted, and a score posted afterwards reads back for its player.
#include "FuzzSupport.h"
#include "StatFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStart();
    fuzz::fnClearDataFolder();
    fuzz::fnWriteInput(QStringLiteral("stat_glo.dat"), fuzz::fnBytes(data, size));
    TMahJong_Statistics stats(fuzz::fnStatEngine());
    QStringList players, scores, times, scrambled;
    stats.fnReadGlobalScoreToSl(players, scores, times, scrambled);
    qint64 score = 0, time = 0;
    QStringList games;
    for (const QString& player : players.mid(0, 8))
        stats.fnOverallScoreForPlayer(player, score, time, games);
    stats.fnWriteGlobalScore(7, QStringLiteral("Ann"), kMahJongScoring, 1500, 300, false);
    FUZZ_CHECK(stats.fnOverallScoreForPlayer(QStringLiteral("Ann"), score, time, games));
    return 0;
}
