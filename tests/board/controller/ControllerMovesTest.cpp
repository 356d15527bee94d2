// Clicks on the board: selection, removal of a match with its score and undo record, tiles that
// cannot be taken, the memory game's wrong pair, the peek, the hover highlight and the input filter.
#include "ControllerFixture.h"

#include "Util1.h"

namespace {

using Moves = ControllerFixture;

TEST_F(Moves, AFreeMatchingPairIsRemovedWithScoreUndoRecordAndRecount)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(8))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreePair(a, b));
    // A planted redo entry: a new move has to empty the redo list, since an undone move no longer
    // fits the changed board.
    c.m_slRedo << "an undone move";
    // Starting the game has already played a sound, which would spoil the check for silence at the
    // end.
    m_sounds.clear();

    fnClick(a);
    EXPECT_EQ(fnSelection(), std::vector<int>{a.value});
    // A tile record is level in 2 digits, x in 3, y in 3, then the value without padding. Level 1
    // at x 4, y 4 starts with "01004004".
    const QString sRecordA = fnIntToStrZero(a.level, 2) + fnIntToStrZero(a.x, 3) + fnIntToStrZero(a.y, 3) + QString::number(a.value);
    EXPECT_EQ(c.m_sTileSelected01, sRecordA);
    // Worked out before the second click, while the board and counters are still those the move
    // will see. The two -1 stand for the third and fourth tile, which a pair does not have.
    const int iExpectedScore = c.fnScoreForMove(a.value, b.value, -1, -1);
    ASSERT_GT(iExpectedScore, 0);

    fnClick(b);
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_EQ(c.fnCell(a.level, a.x, a.y), kCellRemovedAnchor);
    EXPECT_EQ(c.fnCell(b.level, b.x, b.y), kCellRemovedAnchor);
    EXPECT_EQ(c.m_iTilesLeft, 6);
    EXPECT_EQ(c.m_iTotalScore, iExpectedScore);
    EXPECT_EQ(c.m_iTotalMoves, 1);
    EXPECT_EQ(c.m_iUserMoves, 1);
    EXPECT_TRUE(c.m_slRedo.isEmpty());
    ASSERT_EQ(c.m_slUndo.size(), 1);
    const QString sRecordB = fnIntToStrZero(b.level, 2) + fnIntToStrZero(b.x, 3) + fnIntToStrZero(b.y, 3) + QString::number(b.value);
    // The 24 blanks are as wide as two more tile records, so a pair and a larger match give
    // records of the same length.
    EXPECT_EQ(c.m_slUndo[0], "0100000000" + sRecordA + sRecordB + QString(24, ' ') + "000000000000" + fnIntToStrZero(iExpectedScore, 12));
    // 10 + 12 + 12 + 24 + 12 + 12 = 82, which holds because the tile values have four digits. A
    // value of another length would shift the fields behind it.
    EXPECT_EQ(c.m_slUndo[0].size(), 82);
    EXPECT_TRUE(m_sounds.isEmpty()) << "the pairing sound is off by default";

    const int iCounted = c.m_iMatchesNum;
    int t1, t2, t3, t4;
    // A fresh search in mode 2 must find the count that the move already left behind, which shows
    // that the removal itself recounted.
    c.fl_SuggestAMove(2, t1, t2, t3, t4, true);
    EXPECT_EQ(c.m_iMatchesNum, iCounted);
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(Moves, TilesThatAreNotFreeIgnoreClicks)
{
    // Level 1: 4, 6 and 10; level 2 covers the right half of 4 and the left half of 6. A row of
    // three at y 10 blocks its middle tile at both sides.
    ASSERT_TRUE(fnStart(fnFixtureGame({{1, 4, 4}, {1, 6, 4}, {2, 5, 4}, {1, 10, 4}, {1, 4, 10}, {1, 6, 10}, {1, 8, 10}, {1, 12, 4}})));
    const TTileOnBoard covered = fnFixtureTile({1, 4, 4});
    const TTileOnBoard blocked = fnFixtureTile({1, 6, 10});
    ASSERT_FALSE(c.fnCanDeleteTile(covered.level, covered.x, covered.y, false));
    ASSERT_FALSE(c.fnCanDeleteTile(blocked.level, blocked.x, blocked.y, false));

    // The uncovered left quarter of the covered tile.
    const QPoint p = fnCentre(covered) - QPoint(c.m_iTileWidth / 4, 0);
    // The centre of the covered tile lies right on the edge of the tile above it, so the press
    // goes a quarter width to the left, into the part that can be seen.
    c.fnFormMouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    fnClick(blocked);
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_EQ(c.m_iTotalMoves, 0);
    EXPECT_TRUE(messages->messages.isEmpty());

    // The tile on top takes a click on its own place.
    const TTileOnBoard top = fnFixtureTile({2, 5, 4});
    fnClick(top);
    EXPECT_EQ(fnSelection(), std::vector<int>{top.value});
}

TEST_F(Moves, SelectionFollowsRankAndASecondClickDeselects)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    TTileOnBoard a, other;
    ASSERT_TRUE(fnFreeMismatch(a, other));

    fnClick(a);
    fnClick(other);
    EXPECT_EQ(fnSelection(), std::vector<int>{a.value}) << "another rank selects nothing";
    // The same tile again clears both the selection and its stored record. Neither the mismatch
    // nor the deselection counts as a move.
    fnClick(a);
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_TRUE(c.m_sTileSelected01.isEmpty());
    EXPECT_EQ(c.m_iTotalMoves, 0);
}

TEST_F(Moves, TilesWithoutAKeyMatchNothing)
{
    // Under another matching type no tile has a key: none may pair with another.
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(2), 0, 2, 1)));
    // The fourth argument of fnFixtureGame sets the matching type; the second makes a memory game
    // and the third gives the tiles per match.
    ASSERT_EQ(c.m_iRule_MahJong_Matching_Type, 1);
    const std::vector<TTileOnBoard> free = fnFreeTiles();
    ASSERT_EQ(free.size(), 4u);
    fnClick(free[0]);
    fnClick(free[1]);
    // Taking two missing keys for equal would have removed this pair. The second click must leave
    // the first tile selected instead.
    EXPECT_EQ(fnSelection(), std::vector<int>{free[0].value});
    EXPECT_EQ(c.m_iTilesLeft, 4);
    EXPECT_EQ(c.m_iTotalMoves, 0);
    EXPECT_EQ(c.m_iMatchesNum, 0);
}

TEST_F(Moves, MemoryGameWrongPairCostsAndCountsWithoutUndoRecord)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4), 1)));
    ASSERT_TRUE(c.fnIsMemoryTypeGame());
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreeMismatch(a, b));

    fnClick(a);
    fnClick(a);
    EXPECT_EQ(fnSelection(), std::vector<int>{a.value}) << "a second click changes nothing in a memory game";
    // Drops the waits recorded so far, so that the two checked below belong to the wrong pair.
    m_waits.clear();
    fnClick(b);
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_EQ(c.m_iTotalScore, -20);
    EXPECT_EQ(c.m_iTotalMoves, 1);
    EXPECT_EQ(c.m_iUserMoves, 1);
    EXPECT_TRUE(c.m_slUndo.isEmpty());
    EXPECT_EQ(c.m_iTilesLeft, 8);
    ASSERT_EQ(m_waits.size(), 2u);
    EXPECT_EQ(m_waits[0].ms, 400);
    EXPECT_EQ(m_waits[1].ms, 100);
    EXPECT_TRUE(m_waits[0].bMessages) << "the window answers while the faces show";

    TTileOnBoard p, q;
    ASSERT_TRUE(fnFreePair(p, q));
    fnClick(p);
    fnClick(q);
    // The pair earns 100 on top of the penalty: -20 + 100 = 80. Undo takes back just the 100 and
    // leaves -20.
    EXPECT_EQ(c.m_iTotalScore, -20 + 100);
    EXPECT_EQ(c.m_slUndo.size(), 1);
    // Undo takes back the pair, never the wrong pick.
    EXPECT_TRUE(c.fnRestUndo());
    EXPECT_TRUE(c.m_slUndo.isEmpty());
    EXPECT_EQ(c.m_iTotalScore, -20);
    // Undo does not lower this counter: the wrong pick and the pair remain counted as two moves.
    EXPECT_EQ(c.m_iTotalMoves, 2);
}

TEST_F(Moves, ThreeTileMatchesScoreTenAndRepaint)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(6), 0, 3)));
    ASSERT_EQ(c.m_iRule_Match_Num, 3);
    std::map<int, std::vector<TTileOnBoard>> byRank;
    for (const TTileOnBoard& t : fnFreeTiles())
        byRank[c.fnTile2Rank(t.value)].push_back(t);
    const std::vector<TTileOnBoard>* group = nullptr;
    // The group points into byRank, so the map must stay unchanged until the clicks are done. It
    // is filled beforehand because the clicks alter the board.
    for (const auto& [rank, tiles] : byRank)
        if (tiles.size() >= 3)
            group = &tiles;
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 3; ++i)
        fnClick((*group)[i]);
    // The 10 points are for the whole match, not for each tile. Twelve tiles less three leave 9,
    // and the three share one undo record.
    EXPECT_EQ(c.m_iTotalScore, 10);
    EXPECT_EQ(c.m_iTilesLeft, 9);
    EXPECT_EQ(c.m_slUndo.size(), 1);
}

TEST_F(Moves, PeekShowsAHiddenTileOnlyWhileTheButtonIsHeld)
{
    const std::vector<TCell> cells = {{1, 4, 4}, {1, 6, 4}, {2, 5, 4}, {1, 10, 4}};
    ASSERT_TRUE(fnStart(fnFixtureGame(cells)));
    const TTileOnBoard covered = fnFixtureTile({1, 4, 4});
    const QPoint p = fnCentre(covered) - QPoint(c.m_iTileWidth / 4, 0);
    // Reference picture: releasing the button must restore the screen pixel for pixel.
    const QImage before = c.fnScreenPicture();

    c.fnFormMouseDown(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    EXPECT_EQ(c.m_iShowPartialCardX, -1) << "the preference is off";

    c.m_bShowPartialHiddenTile = true;
    c.fnFormMouseDown(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    // The peek is drawn from the tile's grid corner, moved left and up by the border width. A
    // value of -1 means that no peek shows.
    EXPECT_EQ(c.m_iShowPartialCardX, c.m_iGridX01[covered.x] - c.m_iTileSet_3D_Border_Width);
    EXPECT_EQ(c.m_iShowPartialCardY, c.m_iGridY01[covered.y] - c.m_iTileSet_3D_Border_Width);
    EXPECT_NE(c.fnScreenPicture(), before);
    EXPECT_TRUE(fnSelection().empty());
    c.fnFormMouseUp(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    EXPECT_EQ(c.m_iShowPartialCardX, -1);
    EXPECT_EQ(c.fnScreenPicture(), before);

    ASSERT_TRUE(fnStart(fnFixtureGame(cells, 1)));
    c.fnFormMouseDown(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    EXPECT_EQ(c.m_iShowPartialCardX, -1) << "never in a memory game";
}

TEST_F(Moves, ClicksAreIgnoredWhileAHintFlashesOrInputIsBlocked)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(8))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreePair(a, b));
    // Set by hand to hold the state a running hint would have, without its waits.
    c.m_bIsSuggestingMove = true;
    fnClick(a);
    c.m_bIsSuggestingMove = false;
    {
        // The guard blocks input until the end of this scope. The checks after the brace depend on
        // its destructor having run.
        TMahJong_interface::TBusy busy(c);
        fnClick(a);
        EXPECT_TRUE(c.m_HandleKeyOnMessages()) << "a key while busy is dropped";
    }
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_FALSE(c.m_bBlockedMouseKeyboard);
    EXPECT_FALSE(c.m_HandleKeyOnMessages());
}

TEST_F(Moves, AClickWhilePausedOnlyEndsThePause)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(8))));
    c.fnPauseGame(true);
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreePair(a, b));
    fnClick(a);
    EXPECT_TRUE(fnSelection().empty()) << "the board is hidden";
    // True means the key was swallowed. The pause flags are read after both the click and this
    // key, and the next key passes through again.
    EXPECT_TRUE(c.m_HandleKeyOnMessages());
    EXPECT_FALSE(c.m_bStartPause);
    EXPECT_TRUE(c.m_bStartTime);
    EXPECT_FALSE(c.m_HandleKeyOnMessages());
}

TEST_F(Moves, HoverHighlightsFreeTilesAndShowsTheirValue)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnRow(6))));
    QString sLabel;
    c.m_oShowTileValue = [&](const QString& s) { sLabel = s; };
    // In the row of tiles the one at x 4 has an open side, while the one at x 6 is held between
    // two neighbours.
    const TTileOnBoard end = fnFixtureTile({1, 4, 4});
    const TTileOnBoard middle = fnFixtureTile({1, 6, 4});
    const QImage plain = c.fnScreenPicture();

    QPoint p = fnCentre(end);
    c.fnFormMouseMove(Qt::NoModifier, p.x(), p.y());
    EXPECT_EQ(c.m_iMouseOverTileNum, end.value);
    EXPECT_EQ(sLabel, "Tile Value: " + QString::number(c.fnTile2ScoreValue(c.fnTile2Rank(end.value))));
    EXPECT_NE(c.fnScreenPicture(), plain);

    p = fnCentre(middle);
    c.fnFormMouseMove(Qt::NoModifier, p.x(), p.y());
    EXPECT_LE(c.m_iMouseOverTileNum, 0) << "a blocked tile is not highlighted";
    // The value label also works for blocked tiles; being free matters for the highlight alone.
    EXPECT_EQ(sLabel, "Tile Value: " + QString::number(c.fnTile2ScoreValue(c.fnTile2Rank(middle.value))));
    EXPECT_EQ(c.fnScreenPicture(), plain) << "the highlight went away exactly";

    // A point off the tiles: the label keeps its caption and loses the number.
    c.fnFormMouseMove(Qt::NoModifier, 2, 2);
    EXPECT_EQ(sLabel, "Tile Value:");
}

} // namespace
