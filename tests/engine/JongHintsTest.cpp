/*
 * Checks the search for possible moves: which free tiles form matches, how these are written into
 * text lists, and which one is handed out as the hint. A test builds a board with chosen tile
 * numbers, calls fl_SuggestAMove through a small wrapper, and compares the returned tiles with the
 * engine's lists and counters. The engine keeps its position in the list between calls, and a
 * selected tile narrows the choice. Most boards are rows of tiles spaced apart, so the numbers
 * alone decide the result.
 */
#include "BoardFixture.h"
#include "TJongMatchSearch.h"
#include "QtTestPrinters.h"

#include <gtest/gtest.h>

namespace {
// Unused entries are -1: the last two for a hint of two tiles, and all four when nothing is found.
struct THint {
    bool found;
    int tiles[4];
};

// Type 1 also adds the hint to m_sPreviousSuggestMoves, which costs that move its score; the
// default 2 leaves no such trace.
THint suggest(TMahJong_Base& engine, int iType = 2, bool bRecount = false)
{
    // Starts at zero, so an entry that the engine failed to set differs from the expected -1.
    THint hint{};
    hint.found = engine.fl_SuggestAMove(iType, hint.tiles[0], hint.tiles[1], hint.tiles[2], hint.tiles[3], bRecount);
    return hint;
}

// Tiles a tile apart on level 1, so every one is free.
std::vector<TTilePos> everyOther(int count)
{
    // Anchors land at x = 2, 6, 10 and so on, two empty columns apart. Tests that delete tiles by
    // position rely on these values.
    std::vector<TTilePos> tiles;
    for (int i = 0; i < count; ++i)
        tiles.push_back({1, 2 + 4 * i, 2});
    return tiles;
}
} // namespace

TEST(JongHints, ThreeFreeTilesOfOneKeyGiveOneMatchAndThreePairs)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(4), {1, 2, 3, 5}); // tiles 1-3 share face 1
    const THint hint = suggest(engine);
    EXPECT_TRUE(hint.found);
    // The match list uses a tile once, so tile 3 is left over. The pair list holds each
    // combination: 3 * 2 / 2 = 3.
    EXPECT_EQ(engine.m_iMatchesNum, 1);
    // Each tile takes five characters, a letter for its place in the match and the four-digit cell
    // value.
    EXPECT_EQ(engine.m_sMatchList, QStringLiteral("a1001b1002"));
    EXPECT_EQ(engine.m_sPairList, QStringLiteral("a1001b1002a1001b1003a1002b1003"));
    EXPECT_EQ(engine.m_iSuggestTotal, 3);
    EXPECT_EQ(hint.tiles[0], 1001);
    EXPECT_EQ(hint.tiles[1], 1002);
    EXPECT_EQ(hint.tiles[2], -1);
    EXPECT_EQ(hint.tiles[3], -1);
}

TEST(JongHints, TilesWithoutAKeyMatchNothing)
{
    // Another matching type leaves every tile without a key (-1); two such keys are no match.
    for (const int iMatchNum : {2, 3, 4}) {
        TMahJong_Base engine;
        // Under the default matching type these four tiles would match, so the zero counts below
        // come from the missing keys alone.
        fnBuildBoard(engine, everyOther(4), {1, 2, 3, 4});
        engine.m_iRule_MahJong_Matching_Type = 1;
        engine.m_iRule_Match_Num = iMatchNum;
        EXPECT_FALSE(suggest(engine).found) << iMatchNum;
        EXPECT_EQ(engine.m_iMatchesNum, 0) << iMatchNum;
        EXPECT_EQ(engine.m_iSuggestTotal, 0) << iMatchNum;
    }
}

TEST(JongHints, FourFreeTilesOfOneKeyGiveTwoMatches)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(4), {1, 2, 3, 4});
    suggest(engine);
    // Tiles are taken in board order, 1 with 2 and then 3 with 4, while the pairs number 4 * 3 / 2
    // = 6.
    EXPECT_EQ(engine.m_iMatchesNum, 2);
    EXPECT_EQ(engine.m_sMatchList, QStringLiteral("a1001b1002a1003b1004"));
    EXPECT_EQ(engine.m_iSuggestTotal, 6);
}

TEST(JongHints, FlowersAndSeasonsMatchAmongThemselves)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(4), {137, 141, 140, 144});
    suggest(engine);
    // 137 finds 140 although 141 stands between them, and 141 does not pair with 137 because their
    // keys differ.
    EXPECT_EQ(engine.m_sMatchList, QStringLiteral("a1137b1140a1141b1144"));
}

TEST(JongHints, CoveredOrRemovedPartnersGiveNoMatch)
{
    TMahJong_Base engine;
    // Tile 2 (face 1) lies under tile 9 (face 3): tile 1 has no free partner.
    fnBuildBoard(engine, {{1, 2, 2}, {1, 10, 2}, {2, 10, 2}}, {1, 2, 9});
    EXPECT_FALSE(suggest(engine).found);
    EXPECT_EQ(engine.m_iMatchesNum, 0);

    fnBuildBoard(engine, everyOther(3), {1, 2, 3});
    ASSERT_TRUE(engine.fnDeleteTile(1, 2, 2, false));
    ASSERT_TRUE(engine.fnDeleteTile(1, 6, 2, false));
    // The last argument asks for the recount that the m_iTilesLeft check depends on.
    const THint hint = suggest(engine, 2, true);
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(engine.m_iMatchesNum, 0);
    EXPECT_EQ(engine.m_iTilesLeft, 1); // recounted: removed tiles do not count
    for (int t : hint.tiles)
        EXPECT_EQ(t, -1);
}

TEST(JongHints, HintCyclesThroughTheMatches)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(4), {1, 2, 5, 6});
    EXPECT_EQ(suggest(engine).tiles[0], 1001);
    EXPECT_EQ(suggest(engine).tiles[0], 1001); // the same pair until the controller advances
    // The index counts from 0, so 1 picks the second match, 1005 with 1006.
    engine.m_iSuggestNum = 1;
    EXPECT_EQ(suggest(engine).tiles[0], 1005);
    // Past the last match the hints start again at the first.
    engine.m_iSuggestNum = 2;
    const THint hint = suggest(engine);
    EXPECT_TRUE(hint.found);
    EXPECT_EQ(hint.tiles[0], 1001);
    // The wrapped position is written back, so the next call starts from the first match.
    EXPECT_EQ(engine.m_iSuggestNum, 0);
}

TEST(JongHints, WithOneTileSelectedTheHintInvolvesIt)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(5), {1, 2, 5, 6, 9});
    engine.m_iTileSelected03 = 1006;
    THint hint = suggest(engine);
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(hint.tiles[0], 1005);
    // The selected tile is the second of its record; the hint keeps the order of the list instead
    // of putting the selection first.
    EXPECT_EQ(hint.tiles[1], 1006);
    // The search moves the index to the record it found, here from 0 to 1.
    EXPECT_EQ(engine.m_iSuggestNum, 1);

    // Starting past it, the search wraps once to the first record.
    engine.m_iTileSelected03 = 1001;
    engine.m_iSuggestNum = 1;
    hint = suggest(engine);
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(hint.tiles[0], 1001);
    EXPECT_EQ(engine.m_iSuggestNum, 0);

    // A selected tile in no listed pair: no hint, even though matches exist.
    engine.m_iTileSelected03 = 1009;
    hint = suggest(engine);
    EXPECT_FALSE(hint.found);
    // The list is still filled with both matches; the selection affects the choice of the hint,
    // not the search.
    EXPECT_EQ(engine.m_iMatchesNum, 2);
    EXPECT_EQ(hint.tiles[0], -1);
}

TEST(JongHints, RequestedHintsAreRememberedAndEarnNothing)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(4), {1, 2, 5, 6});
    suggest(engine, 2);
    EXPECT_TRUE(engine.m_sPreviousSuggestMoves.isEmpty());
    suggest(engine, 1);
    // Here the value comes before its letter, the reverse of the match list.
    EXPECT_EQ(engine.m_sPreviousSuggestMoves, QStringLiteral("1001a1002b"));
    engine.m_iTilesTotal = 144;
    engine.m_iTilesLeft = 144;
    EXPECT_EQ(engine.fnScoreForMove(1001, 1002, -1, -1), 0);
    // A remembered hint is recognised in either order of its tiles, whereas the pair 1005 and
    // 1006, never requested, earns 20.
    EXPECT_EQ(engine.fnScoreForMove(1002, 1001, -1, -1), 0);
    EXPECT_EQ(engine.fnScoreForMove(1005, 1006, -1, -1), 20);
    // The empty second place is skipped, but the letters stay tied to the places, so 1007 is
    // written with c and not b.
    engine.fnAddPreviousSuggestMoves(1005, -1, 1007, 1008);
    EXPECT_EQ(engine.m_sPreviousSuggestMoves, QStringLiteral("1001a1002b1005a1007c1008d"));
}

TEST(JongHints, ScanLimits)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, {{1, 2, 2}, {1, 150, 2}}, {1, 2});
    // The second tile at x = 150 lies past this limit, which leaves the first without a partner.
    engine.m_iGridMaxX = 100;
    EXPECT_FALSE(suggest(engine).found);
    engine.m_iGridMaxX = 0; // not yet set by the layout's extent: the whole grid
    EXPECT_TRUE(suggest(engine).found);
}

TEST(JongHints, GroupsOfThreeAndFour)
{
    // Leftover tiles form no smaller group: of 1, 5, 2, 6, 3, 4 the first three with face 1 make a
    // group, tile 4 stays over, and 5 and 6 are too few.
    struct {
        int matchNum;
        std::vector<int> numbers;
        int groups;
        QString list;
    } cases[] = {
        {3, {1, 2, 5}, 0, QString()},
        {3, {1, 2, 3}, 1, QStringLiteral("a1001b1002c1003")},
        {3, {1, 5, 2, 6, 3, 4}, 1, QStringLiteral("a1001b1002c1003")},
        {3, {137, 138, 139, 140, 141, 142}, 1, QStringLiteral("a1137b1138c1139")},
        {4, {1, 2, 3}, 0, QString()},
        {4, {1, 2, 3, 4, 5, 6, 7, 8}, 2, QStringLiteral("a1001b1002c1003d1004a1005b1006c1007d1008")},
    };
    for (const auto& c : cases) {
        TMahJong_Base engine;
        engine.m_iRule_Match_Num = c.matchNum;
        fnBuildBoard(engine, everyOther(static_cast<int>(c.numbers.size())), c.numbers);
        const THint hint = suggest(engine, 1);
        EXPECT_EQ(engine.m_iMatchesNum, c.groups) << c.matchNum << " " << c.numbers.size();
        EXPECT_EQ(engine.m_sMatchList, c.list);
        EXPECT_EQ(hint.found, c.groups > 0);
        if (c.groups > 0) {
            // At five characters a tile, the third value starts at 2 * 5 + 1 = 11 and the fourth
            // at 16.
            EXPECT_EQ(hint.tiles[2], c.list.mid(11, 4).toInt());
            EXPECT_EQ(hint.tiles[3], c.matchNum == 4 ? c.list.mid(16, 4).toInt() : -1);
            EXPECT_EQ(engine.m_sPreviousSuggestMoves.size(), 5 * c.matchNum);
        }
    }
}

TEST(JongHints, OneTileSelected)
{
    TMahJong_Base engine;
    int selected = 0;
    EXPECT_FALSE(engine.fnIsOneTileSelected(selected));
    // The output is overwritten with -1 on failure, so a caller must not expect its old value to
    // survive.
    EXPECT_EQ(selected, -1);
    engine.m_iTileSelected02 = 1004;
    EXPECT_TRUE(engine.fnIsOneTileSelected(selected));
    EXPECT_EQ(selected, 1004);
    // Slots 2 and 4 are now both filled, and two selected tiles count as a failure just like none.
    engine.m_iTileSelected04 = 1007;
    EXPECT_FALSE(engine.fnIsOneTileSelected(selected));
    EXPECT_EQ(selected, -1);
}

// The partner search answers for the texts as they stand, even ones it did not write itself.
TEST(JongHints, PartnerSearchReadsTextsItWasGiven)
{
    TMahJong_Base engine;
    fnBuildBoard(engine, everyOther(3), {1, 2, 3}); // one key
    const auto free = engine.fnListAnchors(1, 5, 200, 200);
    TJongMatchSearch search(engine, free);
    // 1009 is not on this board; its record matters because it marks 1001 as used.
    QString matches = QStringLiteral("a1001b1009");
    QString pairs = QStringLiteral("a1002b1001");
    int t1 = 1001, t2 = 0, t3 = -1, t4 = -1;
    EXPECT_FALSE(engine.fl2_SuggestAMove(2, t1, t2, t3, t4, matches, pairs, search));
    EXPECT_EQ(t2, -1);
    EXPECT_EQ(matches, QStringLiteral("a1001b1009")); // 1001 is taken already
    // The pair of 1001 and 1002 is already there in reverse order, so only the one with 1003 is
    // added. The total counts this addition and not the record that was passed in.
    EXPECT_EQ(pairs, QStringLiteral("a1002b1001a1001b1003"));
    EXPECT_EQ(engine.m_iSuggestTotal, 1);
    // A text cut short is read again from its start.
    matches.clear();
    pairs = QStringLiteral("a1003b1002");
    t1 = 1002;
    engine.fl2_SuggestAMove(2, t1, t2, t3, t4, matches, pairs, search);
    // With the match text empty, 1001 is available again and becomes the partner of 1002, even
    // though 1002 already appears in the pair text.
    EXPECT_EQ(matches, QStringLiteral("a1002b1001"));
    EXPECT_EQ(pairs, QStringLiteral("a1003b1002a1002b1001"));
    EXPECT_EQ(engine.m_iMatchesNum, 1);
}
