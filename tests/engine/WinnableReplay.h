#pragma once
// Replays a winnable deal in the order the shuffle built it, to show that the deal can be cleared.
#include "TMahJong_Base.h"
#include "Jong_Deal.h"

#include <map>
#include <vector>

enum class TReplay { Cleared, ConditionNotMet, Failed };

inline std::vector<int> dealOrder(const TMahJong_Base& engine)
{
    QStringList order;
    fnGameNumber2TilesArray(engine.m_iTilesTotal, order, engine.m_sShuffleNumber);
    std::vector<int> tiles;
    for (const QString& n : order)
        tiles.push_back(n.toInt());
    return tiles;
}

// Takes the tiles off in pairs in the order the shuffle built them (the sorted tile list, two at a
// time). The order holds only while every construction step found at least two free tiles; the
// replay sees the same boards as the construction, so it stops with ConditionNotMet when one does not.
inline TReplay replayPairs(TMahJong_Base& engine, std::vector<int> tiles)
{
    engine.fnSTW_SortTiles(tiles);
    const std::vector<TJongAnchor> anchors = engine.fnListAnchors(1, 5, 200, 200);
    std::map<int, TJongAnchor> where;
    for (const TJongAnchor& t : anchors)
        where[t.value - 1000] = t;
    auto isFree = [&engine](const TJongAnchor& t) { return engine.fnCanDeleteTile(t.level, t.x, t.y, false); };
    for (size_t i = 0; i + 1 < tiles.size(); i += 2) {
        int freeTiles = 0;
        for (const TJongAnchor& t : anchors)
            freeTiles += TMahJong_Base::fnIsAnchorValue(engine.fnCell(t.level, t.x, t.y)) && isFree(t);
        if (freeTiles < 2)
            return TReplay::ConditionNotMet;
        if (!where.count(tiles[i]) || !where.count(tiles[i + 1]))
            return TReplay::Failed;
        const TJongAnchor first = where[tiles[i]], second = where[tiles[i + 1]];
        if (engine.fnTile2Rank(first.value) != engine.fnTile2Rank(second.value) || !isFree(first) || !isFree(second))
            return TReplay::Failed;
        engine.fnDeleteTile(first.level, first.x, first.y, false);
        engine.fnDeleteTile(second.level, second.x, second.y, false);
    }
    return engine.fnListAnchors(1, 5, 200, 200).empty() ? TReplay::Cleared : TReplay::Failed;
}

