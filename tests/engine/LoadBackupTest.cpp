// The backup a load takes before it rebuilds the grid: every field it may change comes back whole.
#include "TJongLoadBackup.h"

#include "QtTestPrinters.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using E = TMahJong_Base;

// The fields a load may change, listed here apart from the engine's own list.
const std::vector<int E::*> kInts = {
    &E::m_iGameNum, &E::m_iRule_Match_Num, &E::m_iRule_Matches_There_Are, &E::m_iRule_Tile_Delete_Condition,
    &E::m_iRule_Tiles_Size, &E::m_iRule_MahJong_Matching_Type, &E::m_iRule_Show_Faces, &E::m_iTotalMoves, &E::m_iTotalUndo,
    &E::m_iScoreUndo, &E::m_iTotalRedo, &E::m_iScoreRedo, &E::m_iTotalSuggestAMove, &E::m_iScoreSuggestAMove,
    &E::m_iReshuffleNum, &E::m_iReshuffleScore, &E::m_iTotalScore, &E::m_iLevelsNumber, &E::m_iTilesTotal,
    &E::m_iTilesLeft, &E::m_iEditorTileNum, &E::m_iGridMax, &E::m_iGridMaxX, &E::m_iGridMaxY, &E::m_iTileSelected01,
    &E::m_iTileSelected02, &E::m_iTileSelected03, &E::m_iTileSelected04};
// The flags hold no number of their own: fill and expectFilled turn the running counter into true
// when it is even and false when it is odd.
const std::vector<bool E::*> kFlags = {&E::m_bLayoutSaved, &E::m_bCustomLayout};
const std::vector<QString E::*> kTexts = {&E::m_sShuffleNumber, &E::m_sScoreType, &E::m_sPreviousSuggestMoves,
                                          &E::m_sLayoutFileName};
// Each list takes two counter steps, so a restore that lost or swapped an entry would show.
const std::vector<QStringList E::*> kLists = {&E::m_slUndo, &E::m_slRedo};
// The arrays are plain int arrays that may differ in length, so they are walked by loops of their
// own and only counted here, for the size check at the end of the test.
constexpr int kArrays = 3; // m_iLevelsNumTiles, m_iGridX01, m_iGridY01

// Gives every field a value of its own, all different for another base.
void fill(E& e, int base)
{
    // One counter runs through all groups. expectFilled must visit them in the same order, or each
    // later value is compared with the wrong number. From base 1000 the 28 number fields get 1001
    // to 1028, the flags use 1029 and 1030, and the texts start at "1031".
    int n = base;
    for (auto field : kInts)
        e.*field = ++n;
    for (auto field : kFlags)
        e.*field = (++n % 2) == 0;
    for (auto field : kTexts)
        e.*field = QString::number(++n);
    for (auto field : kLists)
        e.*field = QStringList{QString::number(++n), QString::number(++n)};
    for (int& v : e.m_iLevelsNumTiles)
        v = ++n;
    for (int& v : e.m_iGridX01)
        v = ++n;
    for (int& v : e.m_iGridY01)
        v = ++n;
    // A single marked cell stands for the whole grid. Its column depends on the base: 1000 % 150 +
    // 1 is 101 and 5000 % 150 + 1 is 51, so two fills mark different cells and the second does not
    // overwrite the first.
    e.m_iGridTile01[2][base % 150 + 1][7] = base;
    // The set of columns per level is kept apart from the cells, so the column of the marked cell
    // is entered here as well.
    TJongGridColumns columns;
    columns[2].set(base % 150 + 1);
    e.fnSetGridColumns(columns);
}

// Counts through the fields exactly as fill does and compares each with the number fill gave it
// for the same base.
void expectFilled(const E& e, int base)
{
    int n = base;
    for (std::size_t i = 0; i < kInts.size(); ++i)
        EXPECT_EQ(e.*kInts[i], ++n) << "number field " << i;
    for (std::size_t i = 0; i < kFlags.size(); ++i)
        EXPECT_EQ(e.*kFlags[i], (++n % 2) == 0) << "flag " << i;
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        EXPECT_EQ(e.*kTexts[i], QString::number(++n)) << "text " << i;
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        // Built from n before it moves on, then n skips both numbers, which keeps the counter in
        // step with fill.
        const QStringList expected{QString::number(n + 1), QString::number(n + 2)};
        n += 2;
        EXPECT_EQ(e.*kLists[i], expected) << "list " << i;
    }
    for (int v : e.m_iLevelsNumTiles)
        EXPECT_EQ(v, ++n) << "tiles per level";
    for (int v : e.m_iGridX01)
        EXPECT_EQ(v, ++n) << "column positions";
    for (int v : e.m_iGridY01)
        EXPECT_EQ(v, ++n) << "row positions";
    EXPECT_EQ(e.m_iGridTile01[2][base % 150 + 1][7], base);
    EXPECT_TRUE(e.fnGridColumns()[2].test(base % 150 + 1));
}

} // namespace

TEST(LoadBackup, RestoreBringsBackEveryFieldALoadChanges)
{
    TMahJong_Base e;
    fill(e, 1000);
    // Has to be taken between the two fills: it holds the values of base 1000 while the engine
    // goes on to those of base 5000.
    const TJongLoadBackup backup(e);
    fill(e, 5000);
    backup.fnRestore(e);
    expectFilled(e, 1000);
    EXPECT_EQ(e.m_iGridTile01[2][5000 % 150 + 1][7], 0) << "the grid comes back whole, not merged";
    // Column 51 was entered by the second fill only, so a restore that added the old columns to
    // the current ones would leave it set.
    EXPECT_FALSE(e.fnGridColumns()[2].test(5000 % 150 + 1));
    // A field added to the engine's list is added here too, so that this test checks it.
    EXPECT_EQ(std::tuple_size_v<decltype(fnJongLoadFields(e))>,
              kInts.size() + kFlags.size() + kTexts.size() + kLists.size() + kArrays);
}
