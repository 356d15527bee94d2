// Memory games: faces hidden until picked, every face dealt as pairs, optionally level by level.
#include "TMahJong_Base.h"

#include "C_TMessages.h"

// The loop stops at the first failing level, so the message names only the lowest one. Empty
// levels pass; with a multiple of 2, a count of 5 leaves 1 and fails.
bool TMahJong_Base::fnMemoryTypeLayoutLevelsOK()
{
    fnRecalcTotTilesLevels();
    const int multiple = fnTilesMultipleOf();
    for (int level = 1; level <= kJongTileLevels; ++level) {
        const int count = m_iLevelsNumTiles[level];
        if (count > 0 && count % multiple != 0) {
            Util1::fnMsg(QStringLiteral("Each level must contain a pair number of tiles, for ex. 2,4,6,8,...\n"
                                        "Add or delete one tile from level n.: %1")
                             .arg(level));
            return false;
        }
    }
    return true;
}

// Same divisibility test as fnMemoryTypeLayoutLevelsOK, but silent and const: it takes the level
// counts as they stand and shows no message.
bool TMahJong_Base::fnShuffleMemoryTypeMultipleLevels() const
{
    if (!fnIsMemoryTypeGame())
        return false;
    const int multiple = fnTilesMultipleOf();
    for (int level = 1; level <= kJongTileLevels; ++level) {
        const int count = m_iLevelsNumTiles[level];
        if (count > 0 && count % multiple != 0)
            return false;
    }
    return true;
}

bool TMahJong_Base::fnShuffleMemoryLevels()
{
    bool clean = true;
    // The shuffle call stands left of && so that it still runs for the remaining levels after one
    // has failed.
    for (int level = 1; level <= m_iLevelsNumber && level <= kJongTileLevels; ++level)
        clean = fnShuffleTilesWinnable(nullptr, level, level) && clean;
    return clean;
}
