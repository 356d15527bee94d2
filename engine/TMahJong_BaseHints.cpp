// The search for matches that can be taken now, the hint it offers, and the hint history.
#include "TMahJong_Base.h"
#include "TJongMatchSearch.h"

#include <algorithm>

namespace {
const QChar kTileLetters[4] = {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('d')};

QString tileText(int value)
{
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}
} // namespace

bool TMahJong_Base::fnIsOneTileSelected(int& iTileSelected) const
{
    const int selection[4] = {m_iTileSelected01, m_iTileSelected02, m_iTileSelected03, m_iTileSelected04};
    int count = 0;
    int selected = -1;
    for (int v : selection)
        if (v > 0) {
            ++count;
            selected = v;
        }
    iTileSelected = count == 1 ? selected : -1;
    return count == 1;
}

void TMahJong_Base::fnAddPreviousSuggestMoves(int iTile1, int iTile2, int iTile3, int iTile4)
{
    const int tiles[4] = {iTile1, iTile2, iTile3, iTile4};
    for (int i = 0; i < 4; ++i)
        if (tiles[i] > 0)
            m_sPreviousSuggestMoves += tileText(tiles[i]) + kTileLetters[i];
}

bool TMahJong_Base::fl2_SuggestAMove(int iNumTile, int& iTile1, int& iTile2, int& iTile3, int& iTile4,
                                     QString& sPrevMatches, QString& sPrevSuggests, TJongMatchSearch& oSearch)
{
    Q_UNUSED(iNumTile);
    Q_UNUSED(iTile3);
    Q_UNUSED(iTile4);
    iTile2 = -1;
    const int key = fnTile2Rank(iTile1);
    // A tile without a key matches nothing, not even another tile without one.
    if (key < 0)
        return false;
    oSearch.fnSync(sPrevMatches, sPrevSuggests);
    for (const int index : oSearch.fnTilesOfKey(key)) {
        const int partner = oSearch.fnTile(index);
        if (partner == iTile1)
            continue;
        if (!oSearch.fnMatchesHoldTile(sPrevMatches, iTile1) && !oSearch.fnMatchesHoldTile(sPrevMatches, partner)) {
            ++m_iMatchesNum;
            oSearch.fnAppendMatch(sPrevMatches, iTile1, partner);
        }
        if (!oSearch.fnPairsHold(sPrevSuggests, iTile1, partner)) {
            oSearch.fnAppendPair(sPrevSuggests, iTile1, partner);
            ++m_iSuggestTotal;
        }
    }
    return false;
}

// Three or four tiles to a match: disjoint groups of free tiles with one key, each group made of
// the first free tiles of that key in scan order that are not yet in a group. A count of 0 thus
// means that no key has enough free tiles for a match. Within a key the groups are therefore its
// free tiles taken M at a time; a group is listed when the scan meets its first tile.
void TMahJong_Base::fl_BuildGroups(int iMatchNum, const std::vector<TJongAnchor>& freeTiles, const TJongMatchSearch& oSearch)
{
    std::vector<int> placeInKey(freeTiles.size(), -1);
    for (size_t i = 0; i < freeTiles.size(); ++i) {
        const int key = oSearch.fnKeyOf(static_cast<int>(i));
        if (key < 0 || placeInKey[i] >= 0)
            continue;
        const std::vector<int>& tiles = oSearch.fnTilesOfKey(key);
        for (size_t p = 0; p < tiles.size(); ++p)
            placeInKey[tiles[p]] = static_cast<int>(p);
    }
    for (size_t i = 0; i < freeTiles.size(); ++i) {
        const int place = placeInKey[i];
        if (place < 0 || place % iMatchNum != 0)
            continue;
        const std::vector<int>& tiles = oSearch.fnTilesOfKey(oSearch.fnKeyOf(static_cast<int>(i)));
        if (place + iMatchNum > static_cast<int>(tiles.size()))
            continue;
        QString record;
        for (int g = 0; g < iMatchNum; ++g)
            record += kTileLetters[g] + tileText(freeTiles[tiles[place + g]].value);
        m_sMatchList += record;
        m_sPairList += record;
        ++m_iMatchesNum;
        ++m_iSuggestTotal;
    }
}

// Reads the answer from the match list: the record at m_iSuggestNum, or with one tile selected the
// first record from there on (wrapping once) that holds the selected tile.
bool TMahJong_Base::fl_AnswerFromMatchList(int iRecordLength, int& iTile1, int& iTile2, int& iTile3, int& iTile4)
{
    const int records = static_cast<int>(m_sMatchList.size()) / iRecordLength;
    auto tileOf = [&](int record, int position) {
        return m_sMatchList.mid(record * iRecordLength + position * 5 + 1, 4).toInt();
    };
    auto take = [&](int record) {
        int* outputs[4] = {&iTile1, &iTile2, &iTile3, &iTile4};
        for (int i = 0; i < iRecordLength / 5; ++i)
            *outputs[i] = tileOf(record, i);
    };

    int selected = -1;
    if (!fnIsOneTileSelected(selected)) {
        if (records == 0 || m_iSuggestNum < 0)
            return false;
        // Past the end of the list the hints start again at the first match.
        if (m_iSuggestNum >= records)
            m_iSuggestNum = 0;
        take(m_iSuggestNum);
        return true;
    }

    if (records == 0)
        return false;
    const int start = std::clamp(m_iSuggestNum, 0, records);
    bool wrapped = false;
    for (m_iSuggestNum = start;; ++m_iSuggestNum) {
        if (m_iSuggestNum >= records) {
            if (wrapped)
                break;
            wrapped = true;
            m_iSuggestNum = 0;
        }
        if (wrapped && m_iSuggestNum >= start)
            break;
        for (int i = 0; i < iRecordLength / 5; ++i)
            if (tileOf(m_iSuggestNum, i) == selected) {
                take(m_iSuggestNum);
                return true;
            }
    }
    return false;
}

bool TMahJong_Base::fl_SuggestAMove(int iType, int& iTile1, int& iTile2, int& iTile3, int& iTile4, bool bRecountTilesLeft)
{
    iTile1 = iTile2 = iTile3 = iTile4 = -1;
    m_iMatchesNum = 0;
    m_sMatchList.clear();
    m_sPairList.clear();
    if (bRecountTilesLeft)
        m_iTilesLeft = 0;

    // Scan limits come from the layout's extent; before a layout is centred they cover the grid.
    const int maxX = m_iGridMaxX >= 1 && m_iGridMaxX <= kJongGridSize ? m_iGridMaxX : kJongGridSize;
    const int maxY = m_iGridMaxY >= 1 && m_iGridMaxY <= kJongGridSize ? m_iGridMaxY : kJongGridSize;
    const std::vector<TJongAnchor> anchors = fnListAnchors(1, kJongTileLevels, maxX, maxY);
    std::vector<TJongAnchor> freeTiles;
    for (const TJongAnchor& t : anchors)
        if (fnCanDeleteTile(t.level, t.x, t.y, false))
            freeTiles.push_back(t);
    if (bRecountTilesLeft)
        m_iTilesLeft = static_cast<int>(anchors.size());

    const int matchNum = fnMatchNumSafe();
    TJongMatchSearch search(*this, freeTiles);
    if (matchNum == 2) {
        for (const TJongAnchor& t : freeTiles) {
            int t1 = t.value, t2 = -1, t3 = -1, t4 = -1;
            fl2_SuggestAMove(2, t1, t2, t3, t4, m_sMatchList, m_sPairList, search);
        }
    } else {
        fl_BuildGroups(matchNum, freeTiles, search);
    }

    const bool found = fl_AnswerFromMatchList(5 * matchNum, iTile1, iTile2, iTile3, iTile4);
    if (!found) {
        iTile1 = iTile2 = iTile3 = iTile4 = -1;
        return false;
    }
    if (iType == 1)
        fnAddPreviousSuggestMoves(iTile1, iTile2, iTile3, iTile4);
    return true;
}
