#include "TJongSTWAvailable.h"

#include <algorithm>
#include <bit>

TJongSTWAvailable::TJongSTWAvailable(const TMahJong_Base& engine, std::vector<TJongAnchor> anchors, int iLevelStart,
                                     int iLevelEnd, std::vector<int> keyNumbers)
    : m_engine(engine)
    , m_anchors(std::move(anchors))
    , m_iLevelStart(iLevelStart)
    , m_iLevelEnd(iLevelEnd)
    , m_bSingleLevel(iLevelStart == iLevelEnd)
    , m_iMatchNum(engine.fnMatchNumSafe())
    , m_keyNumbers(std::move(keyNumbers))
{
    const int n = static_cast<int>(m_anchors.size());
    m_present.assign((n + 63) / 64, 0);
    m_free.assign((n + 63) / 64, 0);
    if (n == 0)
        return;
    int maxX = m_anchors[0].x, maxY = m_anchors[0].y;
    m_minX = maxX;
    m_minY = maxY;
    for (const TJongAnchor& t : m_anchors) {
        m_minX = std::min(m_minX, t.x);
        m_minY = std::min(m_minY, t.y);
        maxX = std::max(maxX, t.x);
        maxY = std::max(maxY, t.y);
    }
    m_width = maxX - m_minX + 1;
    m_height = maxY - m_minY + 1;
    m_indexAt.assign(static_cast<size_t>(m_iLevelEnd - m_iLevelStart + 1) * m_width * m_height, -1);
    for (int i = 0; i < n; ++i) {
        const TJongAnchor& t = m_anchors[i];
        m_indexAt[(static_cast<size_t>(t.level - m_iLevelStart) * m_width + (t.x - m_minX)) * m_height + (t.y - m_minY)] = i;
        fl_Set(m_present, i, true);
        if (!m_bSingleLevel)
            fl_CheckFree(i);
    }
}

void TJongSTWAvailable::fl_Set(std::vector<uint64_t>& bits, int i, bool bOn)
{
    const uint64_t bit = uint64_t(1) << (i & 63);
    if (bOn)
        bits[i >> 6] |= bit;
    else
        bits[i >> 6] &= ~bit;
}

int TJongSTWAvailable::fl_Key(size_t iPosition) const
{
    return iPosition < m_keyNumbers.size() ? m_keyNumbers[iPosition] : 0;
}

int TJongSTWAvailable::fl_IndexAt(int iLevel, int iX, int iY) const
{
    if (iLevel < m_iLevelStart || iLevel > m_iLevelEnd || iX < m_minX || iY < m_minY || iX >= m_minX + m_width
        || iY >= m_minY + m_height)
        return -1;
    return m_indexAt[(static_cast<size_t>(iLevel - m_iLevelStart) * m_width + (iX - m_minX)) * m_height + (iY - m_minY)];
}

void TJongSTWAvailable::fl_CheckFree(int iAnchor)
{
    const TJongAnchor& t = m_anchors[iAnchor];
    fl_Set(m_free, iAnchor, m_engine.fnCanDeleteTile(t.level, t.x, t.y, false));
}

// A tile left the board: only the tiles beside it on its level (whose left or right side it
// blocked) and the tiles under it (which it covered) can have become free.
void TJongSTWAvailable::fl_Taken(int iAnchor)
{
    fl_Set(m_present, iAnchor, false);
    fl_Set(m_free, iAnchor, false);
    if (m_bSingleLevel)
        return;
    const TJongAnchor& t = m_anchors[iAnchor];
    auto recheck = [this](int level, int x, int y) {
        const int j = fl_IndexAt(level, x, y);
        if (j >= 0 && fl_Test(m_present, j))
            fl_CheckFree(j);
    };
    for (int y = t.y - 1; y <= t.y + 1; ++y) {
        for (int x : {t.x - 2, t.x - 1, t.x + 1, t.x + 2})
            recheck(t.level, x, y);
        for (int x = t.x - 1; x <= t.x + 1; ++x)
            recheck(t.level - 1, x, y);
    }
}

TSTWPosition TJongSTWAvailable::fl_Entry(int iAnchor, int iListed) const
{
    const TJongAnchor& t = m_anchors[iAnchor];
    const size_t c = static_cast<size_t>(iListed);
    return {t.level, fl_Key(c + 1) + fl_Key(c + 5) + fl_Key(c + 8), t.x, t.y};
}

// The mixing moves, for i = 1 .. count, the entry at q(i) to the front. Followed backwards, an
// entry at the front came from q(i), one at 1..q(i) moved up by one, and one further back stayed.
// places[p] starts as a place after the mixing and ends as the place it came from.
void TJongSTWAvailable::fl_PlacesBeforeMixing(int* places, int iPlaces, int iCount) const
{
    const int divisor = iCount - 1;
    const int offset = m_bSingleLevel ? m_iLevelStart : 0;
    const int last = std::min(iCount, static_cast<int>(m_keyNumbers.size()) - 1);
    for (int i = iCount; i >= 1; --i) {
        int q = (i <= last ? m_keyNumbers[i] : 0) + offset;
        if (q >= divisor)
            q %= divisor;
        for (int p = 0; p < iPlaces; ++p) {
            if (places[p] == 0)
                places[p] = q;
            else if (places[p] <= q)
                --places[p];
        }
    }
}

// The anchor index of the c-th (from 0) set bit.
int TJongSTWAvailable::fl_NthSet(const std::vector<uint64_t>& bits, int c)
{
    for (size_t w = 0; w < bits.size(); ++w) {
        const int inWord = std::popcount(bits[w]);
        if (c >= inWord) {
            c -= inWord;
            continue;
        }
        uint64_t word = bits[w];
        for (; c > 0; --c)
            word &= word - 1;
        return static_cast<int>(w * 64 + std::countr_zero(word));
    }
    return -1;
}

void TJongSTWAvailable::fnFindAvailable(std::vector<TSTWPosition>& A)
{
    for (int i : m_lastGroup) {
        const TJongAnchor& t = m_anchors[i];
        if (fl_Test(m_present, i) && !TMahJong_Base::fnIsAnchorValue(m_engine.fnCell(t.level, t.x, t.y)))
            fl_Taken(i);
    }
    m_lastGroup.clear();

    // The positions of this round in scan order: every tile left (single level) or every free one.
    const std::vector<uint64_t>& bits = m_bSingleLevel ? m_present : m_free;
    int count = 0;
    for (uint64_t word : bits)
        count += std::popcount(word);

    const int m = m_iMatchNum;
    A.clear();
    auto all = [&] {
        int c = 0;
        for (size_t w = 0; w < bits.size(); ++w)
            for (uint64_t word = bits[w]; word != 0; word &= word - 1)
                A.push_back(fl_Entry(static_cast<int>(w * 64 + std::countr_zero(word)), c++));
    };
    if (count >= 2 && count < 2 * m) {
        // The text order of the entries decides; the mixing does not matter.
        all();
        std::sort(A.begin(), A.end());
        if (count > m)
            A.erase(A.begin(), A.end() - m);
    } else if (count % (m + 1) == 0 && count > 0) {
        // The m - 1 first entries in text order and the last one.
        all();
        std::partial_sort(A.begin(), A.begin() + (m - 1), A.end());
        std::iter_swap(A.begin() + (m - 1), std::max_element(A.begin() + (m - 1), A.end()));
        A.resize(m);
    } else if (count == 1) {
        all();
    } else if (count > 0) {
        // The first m entries after the mixing.
        int places[4] = {0, 1, 2, 3};
        const int wanted = std::min({m, count, 4});
        fl_PlacesBeforeMixing(places, wanted, count);
        for (int p = 0; p < wanted; ++p)
            A.push_back(fl_Entry(fl_NthSet(bits, places[p]), places[p]));
    }
    for (const TSTWPosition& pos : A)
        m_lastGroup.push_back(fl_IndexAt(pos.level, pos.x, pos.y));
}
