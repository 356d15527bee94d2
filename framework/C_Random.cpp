/*
 * Draws numbers from one shared generator that starts at seed 1, so each run repeats the same
 * sequence until it is reseeded.
 */
#include "C_Random.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator instance(1u);
    return instance;
}
}

void fnRandomize()
{
    generator().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() ^ quint64(QRandomGenerator::system()->generate())));
}

void fnRandomSeed(quint32 seed)
{
    generator().seed(seed);
}

int fnRandom(int n)
{
    return n > 0 ? static_cast<int>(generator().bounded(static_cast<quint32>(n))) : 0;
}
