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
        // Two spare cells past the last tile keep every neighbour lookup inside the grid.
        m_iWidth = iMaxX + 3;
        m_iHeight = iMaxY + 3;
        m_vCell.assign(size_t(c_iLevels) * m_iWidth * m_iHeight, 0);
        for (const TLayoutTile& t : m_vTiles)
            fnFill(t, 1);
        m_vOnBoard.assign(m_vTiles.size(), true);
        m_iTilesLeft = int(m_vTiles.size());
        m_vScanOrder.resize(m_vTiles.size());
        for (int i = 0; i < int(m_vTiles.size()); ++i)
            m_vScanOrder[i] = i;
        std::sort(m_vScanOrder.begin(), m_vScanOrder.end(), [this](int a, int b) {
            const TLayoutTile& ta = m_vTiles[a];
            const TLayoutTile& tb = m_vTiles[b];
            return std::tie(ta.iLevel, ta.iX, ta.iY) < std::tie(tb.iLevel, tb.iX, tb.iY);
        });
    }

    int fnTilesLeft() const { return m_iTilesLeft; }
    int fnTilesTotal() const { return int(m_vTiles.size()); }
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

    // Free tiles in the deal's scan order: level, then column, then row.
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
        fnFill(m_vTiles[i], 0);
        m_vOnBoard[i] = false;
        --m_iTilesLeft;
    }

private:
    static constexpr int c_iLevels = c_iLayoutSourceMaxLevel + 2; // 0 .. 6; level 6 stays empty

    bool fnCell(int L, int x, int y) const
    {
        return L < c_iLevels && x >= 1 && y >= 1 && x < m_iWidth && y < m_iHeight && m_vCell[(size_t(L) * m_iHeight + y) * m_iWidth + x] != 0;
    }

    void fnFill(const TLayoutTile& t, unsigned char cValue)
    {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                m_vCell[(size_t(t.iLevel) * m_iHeight + t.iY + dy) * m_iWidth + t.iX + dx] = cValue;
    }

    std::vector<TLayoutTile> m_vTiles;
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<unsigned char> m_vCell;
    std::vector<bool> m_vOnBoard;
    std::vector<int> m_vScanOrder;
    int m_iTilesLeft = 0;
};

// Picks two of the free tiles (given in scan order, at least two of them).
using FnPickPair = std::function<std::pair<int, int>(const TPlayBoard&, const std::vector<int>&)>;

struct TStrategy {
    QString sName;
    FnPickPair fnPick;
};

TStrategy fnHighestFirst()
{
    return {QStringLiteral("highest level first"), [](const TPlayBoard& board, std::vector<int> vFree) {
                std::stable_sort(vFree.begin(), vFree.end(), [&board](int a, int b) { return board.fnTile(a).iLevel > board.fnTile(b).iLevel; });
                return std::pair(vFree[0], vFree[1]);
            }};
}

// The winnable deal's choice of a pair among the free tiles, driven by the digits of a shuffle number:
// each free tile gets a weight from three digit pairs, the list is mixed by moving entries to the front,
// and with two or three free tiles the two highest are taken.
TStrategy fnDealOrder(const QString& sShuffleNumber, int iTilesTotal)
{
    QString sKey = sShuffleNumber;
    while (sKey.size() < 4 * iTilesTotal + 10)
        sKey += sShuffleNumber;
    auto pTwoDigits = std::make_shared<std::vector<int>>();
    for (int p = 0; p + 1 < sKey.size(); ++p)
        pTwoDigits->push_back(sKey.mid(p, 2).toInt());
    return {QStringLiteral("deal order, shuffle number %1").arg(sShuffleNumber), [pTwoDigits](const TPlayBoard& board, const std::vector<int>& vFree) {
                const std::vector<int>& two = *pTwoDigits;
                struct TEntry {
                    std::tuple<int, int, int, int> key; // level, weight, column, row: the order of the deal's text sort
                    int iTile;
                };
                std::vector<TEntry> vEntries;
                for (int c = 0; c < int(vFree.size()); ++c) {
                    const TLayoutTile& t = board.fnTile(vFree[c]);
                    vEntries.push_back({{t.iLevel, two[c] + two[c + 4] + two[c + 7], t.iX, t.iY}, vFree[c]});
                }
                const int iCount = int(vEntries.size());
                for (int p = 0; p < iCount; ++p) {
                    const int q = two[p] % (iCount - 1);
                    std::rotate(vEntries.begin(), vEntries.begin() + q, vEntries.begin() + q + 1);
                }
                auto fnByKey = [](const TEntry& a, const TEntry& b) { return a.key < b.key; };
                if (iCount < 4) {
                    std::sort(vEntries.begin(), vEntries.end(), fnByKey);
                    return std::pair(vEntries[iCount - 1].iTile, vEntries[iCount - 2].iTile);
                }
                if (iCount % 3 == 0) {
                    std::sort(vEntries.begin(), vEntries.end(), fnByKey);
                    return std::pair(vEntries.front().iTile, vEntries.back().iTile);
                }
                return std::pair(vEntries[0].iTile, vEntries[1].iTile);
            }};
}

// mt19937 gives the same sequence everywhere; its raw output is used so that no library distribution enters.
TStrategy fnRandomOrder(unsigned iSeed)
{
    auto pRandom = std::make_shared<std::mt19937>(iSeed);
    return {QStringLiteral("random order, seed %1").arg(iSeed), [pRandom](const TPlayBoard&, const std::vector<int>& vFree) {
                const size_t a = (*pRandom)() % vFree.size();
                size_t b = (*pRandom)() % (vFree.size() - 1);
                if (b >= a)
                    ++b;
                return std::pair(vFree[a], vFree[b]);
            }};
}

QString fnShuffleNumber(unsigned iSeed)
{
    std::mt19937 random(iSeed);
    QString s = QString::number(1 + random() % 9);
    while (s.size() < 13)
        s += QString::number(random() % 10);
    return s;
}

// Plays one strategy to the end; false, with the board's state noted, when fewer than two tiles are free.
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

constexpr unsigned c_iDealOrders = 16;
constexpr unsigned c_iRandomRuns = 32;

} // namespace

TPlayabilityResult fnCheckPairsPlayable(const TLayoutSource& layout)
{
    const TPlayBoard boardStart(layout.vTiles);
    TPlayabilityResult result;
    std::vector<TStrategy> vRequired = {fnHighestFirst()};
    for (unsigned i = 1; i <= c_iDealOrders; ++i)
        vRequired.push_back(fnDealOrder(fnShuffleNumber(i), boardStart.fnTilesTotal()));
    for (const TStrategy& strategy : vRequired)
        if (!fnPlay(boardStart, strategy, result)) {
            result.bClears = false;
            return result;
        }

    TPlayabilityResult stuck;
    result.iRandomRuns = int(c_iRandomRuns);
    for (unsigned iSeed = 1; iSeed <= c_iRandomRuns; ++iSeed)
        if (!fnPlay(boardStart, fnRandomOrder(iSeed), stuck))
            ++result.iRandomStuck;
    if (result.iRandomStuck * 4 > result.iRandomRuns) {
        result.bClears = false;
        result.sStrategy = stuck.sStrategy;
        result.iTilesLeft = stuck.iTilesLeft;
        result.iFreeTiles = stuck.iFreeTiles;
    }
    return result;
}
