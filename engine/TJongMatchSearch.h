#pragma once
// What one match search keeps beside its two texts (the match list and the pair list): the free
// tiles grouped by matching key, and an index of the tiles and pairs the texts already name. The
// texts stay exactly the stored form; the index answers "does the text hold this tile / pair?"
// without reading them again, so a search costs about as much as there are free tiles and pairs.
#include "TMahJong_Base.h"

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TJongMatchSearch {
public:
    // freeTiles in scan order; the keys are the engine's matching keys.
    TJongMatchSearch(const TMahJong_Base& engine, const std::vector<TJongAnchor>& freeTiles);

    // The free tiles of one key (below 0: none), as indexes into the free-tile list, in scan order.
    const std::vector<int>& fnTilesOfKey(int iKey) const;
    int fnKeyOf(int iFreeIndex) const { return m_keys[iFreeIndex]; }
    int fnTile(int iFreeIndex) const { return m_values[iFreeIndex]; }

    // Reads whatever was appended to the texts since the last call (all of a text that shrank),
    // so the index always answers for the texts as they stand.
    void fnSync(const QString& sMatches, const QString& sPairs);
    // Whether the match list holds the 4-digit text of iTile anywhere.
    bool fnMatchesHoldTile(const QString& sMatches, int iTile) const;
    // Whether the pair list holds "a" t1 "b" t2 or "a" t2 "b" t1.
    bool fnPairsHold(const QString& sPairs, int iTile1, int iTile2) const;
    // Append the record "a" t1 "b" t2 to a text and to the index.
    void fnAppendMatch(QString& sMatches, int iTile1, int iTile2);
    void fnAppendPair(QString& sPairs, int iTile1, int iTile2);

private:
    static constexpr int kValues = 10000; // every 4-digit text
    struct TSlot {
        int bucket = -1;
        int slot = -1;
    };
    struct TBucket {
        std::vector<int> tiles;   // free-tile indexes, scan order
        std::vector<int> values;  // distinct values, one slot each
        std::vector<uint8_t> pairs; // slots x slots: the pair is in the pair list
    };

    void fl_MarkPair(int iTile1, int iTile2);
    TSlot fl_SlotOf(int iTile) const;
    void fl_ReadMatches(const QString& sMatches);
    void fl_ReadPairs(const QString& sPairs);

    std::vector<int> m_keys;
    std::vector<int> m_values;
    std::vector<TBucket> m_buckets;
    std::unordered_map<int, int> m_bucketOfKey;
    // Bucket and slot of each free value below kSlottedValues (every anchor value is).
    static constexpr int kSlottedValues = kCellOtherBase;
    std::vector<TSlot> m_slotOfValue;
    std::vector<uint8_t> m_matchTiles;
    // Pairs of the pair list that are not two free tiles of one key (never asked for in a search
    // of this board, but kept so that every question is answered as the text would).
    std::unordered_set<uint32_t> m_otherPairs;
    qsizetype m_matchesRead = 0;
    qsizetype m_pairsRead = 0;
};
