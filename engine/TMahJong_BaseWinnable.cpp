// The winnable shuffle: the deal is built backwards by taking groups of tiles that are free at the
// same moment off the board and giving each group consecutive entries of a tile list ordered so
// that consecutive entries match. Taking the groups off in the same order then clears the board.
#include "TMahJong_Base.h"

#include "C_TMessages.h"
#include "Jong_Deal.h"
#include "TJongSTWAvailable.h"

#include <algorithm>

namespace {
struct TPlacement {
    int level;
    int x;
    int y;
    int tile;
};

// A tile list entry: a tile number, or an anchor value standing for one.
int parseTileEntry(const QString& entry)
{
    bool ok = false;
    int n = entry.trimmed().toInt(&ok);
    if (!ok)
        return -1;
    if (TMahJong_Base::fnIsAnchorValue(n))
        n -= kCellAnchorBase;
    return n >= 1 && n <= kJongMaxTileNumber ? n : -1;
}
} // namespace

// The 2-digit numbers of the key string (the shuffle number repeated): entry p is the number
// formed by characters p and p + 1 (1-based). The string is at least 2 x M x tiles long, and
// longer when a scan needs more positions than that, so no read falls off its end.
std::vector<int> TMahJong_Base::fl_STW_KeyNumbers(int iPositionsNeeded) const
{
    const QString s = fnNormalizeShuffleNumber(m_sShuffleNumber);
    const int wanted = std::max(2 * fnMatchNumSafe() * std::max(m_iTilesTotal, 0), iPositionsNeeded + 1);
    QString k;
    while (k.size() < wanted)
        k += s;
    std::vector<int> numbers(k.size() + 1, 0);
    for (int p = 1; p < k.size(); ++p)
        numbers[p] = (k.at(p - 1).unicode() - '0') * 10 + (k.at(p).unicode() - '0');
    return numbers;
}

void TMahJong_Base::fnSTW_SortTiles(std::vector<int>& T) const
{
    if (m_iRule_Match_Num != 2)
        return;
    std::vector<int> keys;
    keys.reserve(T.size());
    for (int n : T)
        keys.push_back(fnTile2Rank(n));
    for (size_t i = 0; i < T.size(); i += 2) {
        for (size_t j = i + 1; j < T.size(); ++j) {
            if (keys[j] != keys[i])
                continue;
            if (j != i + 1) {
                std::rotate(T.begin() + i + 1, T.begin() + j, T.begin() + j + 1);
                std::rotate(keys.begin() + i + 1, keys.begin() + j, keys.begin() + j + 1);
            }
            break;
        }
    }
}

void TMahJong_Base::fnSTW_DelTiles(std::vector<int>& T, int iLevel) const
{
    if (iLevel < 1 || iLevel > kJongTileLevels)
        return;
    int below = 0, above = 0;
    for (int level = 1; level < iLevel; ++level)
        below += m_iLevelsNumTiles[level];
    for (int level = iLevel + 1; level <= kJongTileLevels; ++level)
        above += m_iLevelsNumTiles[level];
    const auto front = std::min<size_t>(std::max(below, 0), T.size());
    T.erase(T.begin(), T.begin() + front);
    const auto back = std::min<size_t>(std::max(above, 0), T.size());
    T.erase(T.end() - back, T.end());
    if (static_cast<int>(T.size()) != m_iLevelsNumTiles[iLevel])
        Util1::fnMsg(QStringLiteral("Error TWDT01"));
}

void TMahJong_Base::fnSTW_FindAvailableTile(std::vector<TSTWPosition>& A, int iLevelStart, int iLevelEnd) const
{
    auto anchors = fnListAnchors(iLevelStart, iLevelEnd, kJongGridSize, kJongGridSize);
    const int positions = static_cast<int>(anchors.size()) + 9;
    TJongSTWAvailable available(*this, std::move(anchors), iLevelStart, iLevelEnd, fl_STW_KeyNumbers(positions));
    available.fnFindAvailable(A);
}

bool TMahJong_Base::fnShuffleTilesWinnable(const QStringList* slOldTiles, int iLevelStart, int iLevelEnd)
{
    // Tiles come off as in play, so a game must be running.
    if (!m_bStartGame || m_bStartLayoutEditor)
        return false;
    if (iLevelStart < 1 || iLevelEnd > kJongTileLevels || iLevelStart > iLevelEnd)
        return false;
    if (fnNormalizeShuffleNumber(m_sShuffleNumber).isEmpty())
        return false;

    std::vector<int> T;
    if (slOldTiles) {
        for (const QString& entry : *slOldTiles) {
            const int n = parseTileEntry(entry);
            if (n < 0)
                return false;
            T.push_back(n);
        }
    } else if (!fnGameNumber2Tiles(m_iTilesTotal, T, m_sShuffleNumber)) {
        return false;
    }

    const int tilesLeftBefore = m_iTilesLeft;
    bool clean = true;
    auto anchors = fnListAnchors(iLevelStart, iLevelEnd, kJongGridSize, kJongGridSize);
    const int gridMax = std::clamp(m_iGridMax, 0, kJongGridSize);
    const auto anchorsInUse = std::count_if(anchors.begin(), anchors.end(),
                                            [gridMax](const TJongAnchor& t) { return t.x <= gridMax && t.y <= gridMax; });
    if (anchorsInUse > kJongMaxTiles) {
        Util1::fnMsg(QStringLiteral("Error STW-01"));
        clean = false;
    }

    fnSTW_SortTiles(T);
    const bool singleLevel = iLevelStart == iLevelEnd;
    if (singleLevel) {
        fnSTW_DelTiles(T, iLevelStart);
        clean = clean && static_cast<int>(T.size()) == m_iLevelsNumTiles[iLevelStart];
    }

    std::vector<TPlacement> placed;
    placed.reserve(anchors.size());
    const int positions = static_cast<int>(anchors.size()) + 9;
    TJongSTWAvailable available(*this, std::move(anchors), iLevelStart, iLevelEnd, fl_STW_KeyNumbers(positions));
    std::vector<TSTWPosition> A;
    size_t next = 0;
    size_t nextTile = 0;
    for (;;) {
        if (next >= A.size()) {
            available.fnFindAvailable(A);
            next = 0;
            if (A.empty())
                break;
        }
        const TSTWPosition pos = A[next++];
        if (nextTile >= T.size())
            break;
        const int tile = T[nextTile++];
        if (singleLevel) {
            fnDeleteTile(pos.level, pos.x, pos.y, true);
            placed.push_back({pos.level, pos.x, pos.y, tile});
        } else if (fnDeleteTile(pos.level, pos.x, pos.y, false)) {
            placed.push_back({pos.level, pos.x, pos.y, tile});
        } else {
            Util1::fnMsg(QStringLiteral("Error STW-02"));
            clean = false;
        }
    }

    for (const TPlacement& r : placed)
        fnCreateTile(r.level, r.x, r.y, r.tile);

    m_iTilesLeft = tilesLeftBefore;
    if (!singleLevel && static_cast<int>(placed.size()) != m_iTilesLeft) {
        Util1::fnMsg(QStringLiteral("Error STW-03"));
        clean = false;
    }
    return clean;
}
