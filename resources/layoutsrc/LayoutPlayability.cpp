#include "LayoutPlayability.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <tuple>

namespace {

// The tiles of one layout on a compact grid, with removal and the free-tile rule.
class TPlayBoard {
public:
    explicit TPlayBoard(const std::vector<TLayoutTile>& vTiles) : m_vTiles(vTiles)
    {
        int iMaxX = 0;
        int iMaxY = 0;
        for (const TLayoutTile& t : m_vTiles) {
            iMaxX = std::max(iMaxX, t.iX);
            iMaxY = std::max(iMaxY, t.iY);
        }
        // A margin of two cells on every side keeps every neighbour lookup inside the grid.
        m_iWidth = iMaxX + 4;
        m_iHeight = iMaxY + 4;
        m_vAnchor.assign(size_t(c_iLevels) * m_iWidth * m_iHeight, -1);
        m_vCell.assign(m_vAnchor.size(), 0);
        for (int i = 0; i < int(m_vTiles.size()); ++i)
            fnPut(i, true);
        m_vOnBoard.assign(m_vTiles.size(), true);
        m_iTilesLeft = int(m_vTiles.size());
    }

    int fnTilesLeft() const { return m_iTilesLeft; }
    const TLayoutTile& fnTile(int i) const { return m_vTiles[i]; }

    bool fnIsFree(int i) const
    {
        const TLayoutTile& t = m_vTiles[i];
        const int L = t.iLevel, x = t.iX, y = t.iY;
        if (fnCell(L + 1, x, y) || fnCell(L + 1, x + 1, y) || fnCell(L + 1, x, y + 1) || fnCell(L + 1, x + 1, y + 1))
            return false;
        const bool bRightBlocked = fnCell(L, x + 2, y) || fnCell(L, x + 2, y + 1);
        const bool bLeftBlocked = x > 1 && (fnCell(L, x - 1, y) || fnCell(L, x - 1, y + 1));
        return !(bLeftBlocked && bRightBlocked);
    }

    // Free tiles in the engine's scan order: level, then column, then row.
    std::vector<int> fnFreeTiles() const
    {
        std::vector<int> vFree;
        for (int i : m_vScanOrder)
            if (m_vOnBoard[i] && fnIsFree(i))
                vFree.push_back(i);
        return vFree;
    }

    void fnRemove(int i)
    {
        fnPut(i, false);
        m_vOnBoard[i] = false;
        --m_iTilesLeft;
    }

    void fnRestore(int i)
    {
        fnPut(i, true);
        m_vOnBoard[i] = true;
        ++m_iTilesLeft;
    }

    // How many tiles become free when tile i alone is taken off: only its side neighbours and the tiles
    // under it can change.
    int fnTilesFreedBy(int i)
    {
        const TLayoutTile& t = m_vTiles[i];
        std::vector<int> vNear;
        for (int L = t.iLevel - 1; L <= t.iLevel; ++L)
            for (int x = t.iX - 2; x <= t.iX + 2; ++x)
                for (int y = t.iY - 1; y <= t.iY + 1; ++y)
                    if (const int j = fnAnchor(L, x, y); j >= 0 && j != i && m_vOnBoard[j] && !fnIsFree(j))
                        vNear.push_back(j);
        fnRemove(i);
        const int iFreed = int(std::count_if(vNear.begin(), vNear.end(), [this](int j) { return fnIsFree(j); }));
        fnRestore(i);
        return iFreed;
    }

    void fnSetScanOrder()
    {
        m_vScanOrder.resize(m_vTiles.size());
        for (int i = 0; i < int(m_vTiles.size()); ++i)
            m_vScanOrder[i] = i;
        std::sort(m_vScanOrder.begin(), m_vScanOrder.end(), [this](int a, int b) {
            const TLayoutTile& ta = m_vTiles[a];
            const TLayoutTile& tb = m_vTiles[b];
            return std::tie(ta.iLevel, ta.iX, ta.iY) < std::tie(tb.iLevel, tb.iX, tb.iY);
        });
    }

private:
    static constexpr int c_iLevels = c_iLayoutSourceMaxLevel + 2; // 0 .. 6; 0 and 6 stay empty

    size_t fnIndex(int L, int x, int y) const { return (size_t(L) * m_iHeight + (y + 1)) * m_iWidth + (x + 1); }
    bool fnInside(int L, int x, int y) const { return L >= 0 && L < c_iLevels && x >= -1 && y >= -1 && x + 1 < m_iWidth && y + 1 < m_iHeight; }
    bool fnCell(int L, int x, int y) const { return fnInside(L, x, y) && m_vCell[fnIndex(L, x, y)] != 0; }
    int fnAnchor(int L, int x, int y) const { return fnInside(L, x, y) ? m_vAnchor[fnIndex(L, x, y)] : -1; }

    void fnPut(int i, bool bOn)
    {
        const TLayoutTile& t = m_vTiles[i];
        m_vAnchor[fnIndex(t.iLevel, t.iX, t.iY)] = bOn ? i : -1;
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                m_vCell[fnIndex(t.iLevel, t.iX + dx, t.iY + dy)] = bOn ? 1 : 0;
    }

    std::vector<TLayoutTile> m_vTiles;
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<int> m_vAnchor;
    std::vector<unsigned char> m_vCell;
    std::vector<bool> m_vOnBoard;
    std::vector<int> m_vScanOrder;
    int m_iTilesLeft = 0;
};

// Picks two of the free tiles (given in scan order, at least two of them).
using FnPickPair = std::function<std::pair<int, int>(TPlayBoard&, const std::vector<int>&)>;

struct TStrategy {
    QString sName;
    FnPickPair fnPick;
};

std::pair<int, int> fnFirstTwoBy(const TPlayBoard& board, std::vector<int> vFree, const std::function<int(const TLayoutTile&)>& fnKey)
{
    std::stable_sort(vFree.begin(), vFree.end(), [&](int a, int b) { return fnKey(board.fnTile(a)) < fnKey(board.fnTile(b)); });
    return {vFree[0], vFree[1]};
}

std::vector<TStrategy> fnFixedStrategies()
{
    std::vector<TStrategy> vStrategies;
    vStrategies.push_back({QStringLiteral("first two in scan order"), [](TPlayBoard&, const std::vector<int>& v) { return std::pair(v[0], v[1]); }});
    vStrategies.push_back({QStringLiteral("last two in scan order"), [](TPlayBoard&, const std::vector<int>& v) { return std::pair(v[v.size() - 1], v[v.size() - 2]); }});
    vStrategies.push_back({QStringLiteral("highest level first"), [](TPlayBoard& b, const std::vector<int>& v) {
                               return fnFirstTwoBy(b, v, [](const TLayoutTile& t) { return -t.iLevel; });
                           }});
    vStrategies.push_back({QStringLiteral("lowest level first"), [](TPlayBoard& b, const std::vector<int>& v) {
                               return fnFirstTwoBy(b, v, [](const TLayoutTile& t) { return t.iLevel; });
                           }});
    vStrategies.push_back({QStringLiteral("top rows first"), [](TPlayBoard& b, const std::vector<int>& v) {
                               return fnFirstTwoBy(b, v, [](const TLayoutTile& t) { return t.iY; });
                           }});
    // The meanest simple player: always takes the tiles that free the fewest others.
    vStrategies.push_back({QStringLiteral("fewest tiles freed"), [](TPlayBoard& b, const std::vector<int>& v) {
                               std::vector<std::pair<int, int>> vScored;
                               for (int i : v)
                                   vScored.push_back({b.fnTilesFreedBy(i), i});
                               std::stable_sort(vScored.begin(), vScored.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
                               return std::pair(vScored[0].second, vScored[1].second);
                           }});
    return vStrategies;
}

// mt19937 gives the same sequence everywhere; its raw output is used so that no library distribution enters.
TStrategy fnRandomStrategy(unsigned iSeed)
{
    auto pRandom = std::make_shared<std::mt19937>(iSeed);
    return {QStringLiteral("random order, seed %1").arg(iSeed), [pRandom](TPlayBoard&, const std::vector<int>& v) {
                const size_t a = (*pRandom)() % v.size();
                size_t b = (*pRandom)() % (v.size() - 1);
                if (b >= a)
                    ++b;
                return std::pair(v[a], v[b]);
            }};
}

// Plays one strategy to the end; false with the board's state when fewer than two tiles are free.
bool fnPlay(const TPlayBoard& boardStart, const TStrategy& strategy, TPlayabilityResult& result)
{
    TPlayBoard board = boardStart;
    while (board.fnTilesLeft() > 0) {
        const std::vector<int> vFree = board.fnFreeTiles();
        if (vFree.size() < 2) {
            result.sStrategy = strategy.sName;
            result.iTilesLeft = board.fnTilesLeft();
            result.iFreeTiles = int(vFree.size());
            return false;
        }
        const auto [a, b] = strategy.fnPick(board, vFree);
        board.fnRemove(a);
        board.fnRemove(b);
    }
    return true;
}

constexpr unsigned c_iRandomRuns = 32;

} // namespace

TPlayabilityResult fnCheckPairsPlayable(const TLayoutSource& layout)
{
    TPlayBoard boardStart(layout.vTiles);
    boardStart.fnSetScanOrder();
    TPlayabilityResult result;
    for (const TStrategy& strategy : fnFixedStrategies())
        if (!fnPlay(boardStart, strategy, result)) {
            result.bClears = false;
            return result;
        }
    TPlayabilityResult stuck;
    result.iRandomRuns = int(c_iRandomRuns);
    for (unsigned iSeed = 1; iSeed <= c_iRandomRuns; ++iSeed)
        if (!fnPlay(boardStart, fnRandomStrategy(iSeed), stuck) && result.iRandomStuck++ == 0) {
            result.sStrategy = stuck.sStrategy;
            result.iTilesLeft = stuck.iTilesLeft;
            result.iFreeTiles = stuck.iFreeTiles;
        }
    result.bClears = result.iRandomStuck * 4 <= result.iRandomRuns;
    if (result.bClears)
        result = TPlayabilityResult{true, QString(), 0, 0, result.iRandomRuns, result.iRandomStuck};
    return result;
}
