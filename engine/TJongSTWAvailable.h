#pragma once
// The winnable shuffle's search for the next group of positions, kept from round to round: the
// anchors are listed once when the shuffle begins and which of them are free is only looked at
// again around the tiles the last group took off, so a round costs about as much as there are
// free tiles, not as much as there are tiles.
#include "TMahJong_Base.h"

#include <cstdint>
#include <vector>

class TJongSTWAvailable {
public:
    // anchors: every anchor of levels iLevelStart..iLevelEnd in scan order; keyNumbers: the 2-digit
    // numbers of the key string by position (1-based).
    TJongSTWAvailable(const TMahJong_Base& engine, std::vector<TJongAnchor> anchors, int iLevelStart, int iLevelEnd,
                      std::vector<int> keyNumbers);

    // The next group: the positions free now (every position left, for a single level), weighted
    // and mixed by the key string, and M of them chosen. Positions of the previous group that are
    // no longer on the board count as taken.
    void fnFindAvailable(std::vector<TSTWPosition>& A);

private:
    int fl_Key(size_t iPosition) const;
    int fl_IndexAt(int iLevel, int iX, int iY) const;
    void fl_Taken(int iAnchor);
    void fl_CheckFree(int iAnchor);
    void fl_Set(std::vector<uint64_t>& bits, int i, bool bOn);
    static bool fl_Test(const std::vector<uint64_t>& bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
    // The entry of anchor iAnchor listed at iListed (from 0) in this round.
    TSTWPosition fl_Entry(int iAnchor, int iListed) const;
    // Where the entries at places[] (from 0) of a mixed list of iCount entries stood before the mixing.
    void fl_PlacesBeforeMixing(int* places, int iPlaces, int iCount) const;
    static int fl_NthSet(const std::vector<uint64_t>& bits, int c);

    const TMahJong_Base& m_engine;
    std::vector<TJongAnchor> m_anchors;
    int m_iLevelStart;
    int m_iLevelEnd;
    bool m_bSingleLevel;
    int m_iMatchNum;
    std::vector<int> m_keyNumbers;
    // Anchor index by place, over the box the anchors span (-1: none).
    int m_minX = 0, m_minY = 0, m_width = 0, m_height = 0;
    std::vector<int> m_indexAt;
    std::vector<uint64_t> m_present;
    std::vector<uint64_t> m_free;
    std::vector<int> m_lastGroup;
};
