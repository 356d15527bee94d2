// Undo and redo round trips, the one-step and disabled preferences, reshuffle records and
// damaged records.
#include "ControllerFixture.h"

#include "Jong_LayoutFileFormat.h"
#include "Util1.h"

#include <set>

namespace {

using UndoRedo = ControllerFixture;

// Four pairs make eight tiles, so the counts run 8, 6 after the pair, 8 after the undo and 6 after
// the redo. Undo and redo move one record between m_slUndo and m_slRedo, and neither counts as a
// move: m_iTotalMoves stays 1.
TEST_F(UndoRedo, RoundTripRestoresGridScoreAndCounters)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    const QString sStart = fnGrid();
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    const QString sAfter = fnGrid();
    const int iMoveScore = c.m_iTotalScore;
    const int iMatchesAfter = c.m_iMatchesNum;

    ASSERT_TRUE(c.fnRestUndo());
    EXPECT_EQ(fnGrid(), sStart);
    EXPECT_EQ(c.m_iTotalScore, 0);
    EXPECT_EQ(c.m_iTilesLeft, 8);
    EXPECT_EQ(c.m_iTotalUndo, 1);
    // The cost of an undo is kept apart from m_iTotalScore, which goes back to 0. It is worked out
    // from the tiles on the board before the undo, here 6; the redo below likewise uses 8.
    EXPECT_EQ(c.m_iScoreUndo, c.fnScoreForUndo(0, 6));
    EXPECT_EQ(c.m_iTotalMoves, 1);
    EXPECT_TRUE(c.m_slUndo.isEmpty());
    EXPECT_EQ(c.m_slRedo.size(), 1);
    EXPECT_FALSE(c.m_bBlockedMouseKeyboard);

    ASSERT_TRUE(c.fnRedo());
    EXPECT_EQ(fnGrid(), sAfter);
    EXPECT_EQ(c.m_iTotalScore, iMoveScore);
    EXPECT_EQ(c.m_iMatchesNum, iMatchesAfter);
    EXPECT_EQ(c.m_iTilesLeft, 6);
    EXPECT_EQ(c.m_iTotalRedo, 1);
    EXPECT_EQ(c.m_iScoreRedo, c.fnScoreForRedo(8));
    EXPECT_EQ(c.m_iTotalMoves, 1);
    EXPECT_EQ(c.m_slUndo.size(), 1);
    EXPECT_TRUE(c.m_slRedo.isEmpty());
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(UndoRedo, PreferenceLimitsUndoAndRedo)
{
    struct Case {
        int iUndoEnabled;
        // The second undo stands before the first in the initialisers: Case{1, false, true} means
        // the first undo works and the second is refused.
        bool bSecondUndo;
        bool bFirstUndo;
    };
    for (const Case& k : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(k.iUndoEnabled);
        c.m_iUndoEnabled = k.iUndoEnabled;
        ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
        for (int i = 0; i < 2; ++i) {
            TTileOnBoard a, b;
            ASSERT_TRUE(fnTakeFreePair(a, b));
        }
        EXPECT_EQ(c.fnRestUndo(), k.bFirstUndo);
        EXPECT_EQ(c.fnRestUndo(), k.bSecondUndo);
        // A redo needs an undone move. With preference 1 only one move was undone, so the second
        // redo has nothing to bring back.
        EXPECT_EQ(c.fnRedo(), k.bFirstUndo);
        EXPECT_EQ(c.fnRedo(), k.bSecondUndo);
    }
}

TEST_F(UndoRedo, OneStepIsReArmedByAMove)
{
    c.m_iUndoEnabled = 1;
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    ASSERT_TRUE(c.fnRestUndo());
    ASSERT_TRUE(c.fnRedo());
    // The redo has put the record back on the undo list, so the refusal comes from the one-step
    // limit and not from an empty list.
    EXPECT_FALSE(c.fnRestUndo()) << "a redo does not re-arm undo";
    ASSERT_TRUE(fnTakeFreePair(a, b));
    EXPECT_TRUE(c.fnRestUndo());
}

TEST_F(UndoRedo, NewMoveClearsRedo)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    ASSERT_TRUE(c.fnRestUndo());
    ASSERT_TRUE(fnTakeFreePair(a, b));
    EXPECT_FALSE(c.fnRedo());
}

TEST_F(UndoRedo, ReshuffleIsUndoneAndRedoneWithItsPenalty)
{
    ASSERT_TRUE(fnStart(0));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    const QString sBefore = fnGrid();
    const int iScore = c.m_iTotalScore;
    const int iPenalty = c.fnScoreForReshuffle();
    // With a penalty of zero, the later checks could not tell a penalty charged once from one
    // charged twice or not at all.
    ASSERT_GT(iPenalty, 0);
    // A reshuffle moves tiles about but must keep the set. The multiset keeps duplicates, so two
    // boards compare equal only when each rank occurs equally often in both.
    auto ranks = [this] {
        std::multiset<int> r;
        for (const TTileOnBoard& t : fnTiles())
            r.insert(c.fnTile2Rank(t.value));
        return r;
    };
    const auto ranksBefore = ranks();

    ASSERT_TRUE(c.fnReshuffle());
    const QString sShuffled = fnGrid();
    EXPECT_NE(sShuffled, sBefore);
    EXPECT_EQ(ranks(), ranksBefore);
    EXPECT_EQ(c.m_iReshuffleNum, 1);
    EXPECT_EQ(c.m_iReshuffleScore, iPenalty);
    // The penalty is held in m_iReshuffleScore, and fnGetTotalScore subtracts it; m_iTotalScore
    // itself must not change.
    EXPECT_EQ(c.m_iTotalScore, iScore);
    ASSERT_EQ(c.m_slUndo.size(), 2);
    EXPECT_TRUE(c.m_slUndo.last().startsWith("0200000000"));
    // The record ends in two scores of 12 characters: the score before the reshuffle and that
    // score less the penalty. Their difference is the penalty that undo takes off and redo puts
    // back.
    EXPECT_TRUE(c.m_slUndo.last().endsWith(fnIntToStrZero(iScore, 12) + fnIntToStrZero(iScore - iPenalty, 12)));
    EXPECT_GT(c.m_iMatchesNum, 0);

    ASSERT_TRUE(c.fnRestUndo());
    EXPECT_EQ(fnGrid(), sBefore);
    EXPECT_EQ(c.m_iReshuffleNum, 0);
    EXPECT_EQ(c.m_iReshuffleScore, 0);
    EXPECT_EQ(c.m_iTotalScore, iScore);
    // One pair is off the board here, yet the level counts still add up to the 144 tiles of the
    // whole layout.
    EXPECT_EQ(c.m_iLevelsNumTiles[1] + c.m_iLevelsNumTiles[2] + c.m_iLevelsNumTiles[3] + c.m_iLevelsNumTiles[4] + c.m_iLevelsNumTiles[5], 144);

    ASSERT_TRUE(c.fnRedo());
    EXPECT_EQ(fnGrid(), sShuffled) << "the reshuffle is made again";
    EXPECT_EQ(c.m_iReshuffleNum, 1);
    EXPECT_EQ(c.m_iReshuffleScore, iPenalty);
    EXPECT_EQ(c.m_iTotalScore, iScore) << "the penalty is charged once";
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

// Scores at the limit a file may hold: undo and redo of a reshuffle take differences and sums of them.
TEST_F(UndoRedo, ReshuffleAtTheScoreLimitsUndoesAndRedoesWithoutOverflow)
{
    constexpr int L = kLayoutScoreLimit;
    ASSERT_TRUE(fnStart(0));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    ASSERT_TRUE(c.fnReshuffle());
    // A reference, so the edit changes the record in the list itself; it must be made before the
    // undo takes the record away.
    QString& record = c.m_slUndo.last();
    record.replace(record.size() - 24, 24, fnLayoutScoreText(L) + fnLayoutScoreText(-L));
    c.m_iTotalScore = -L;
    c.m_iReshuffleScore = L;
    c.m_iScoreUndo = c.m_iScoreRedo = c.m_iScoreSuggestAMove = L;

    ASSERT_TRUE(c.fnRestUndo());
    EXPECT_EQ(c.m_iReshuffleScore, L); // |L - |L - (-L)||
    EXPECT_EQ(c.m_iTotalScore, L);
    ASSERT_TRUE(c.fnRedo());
    // The redo adds the record's difference: L + |L - (-L)| = 3L. The expected value is computed
    // as an int, so kLayoutScoreLimit must not exceed a third of the int maximum.
    EXPECT_EQ(c.m_iReshuffleScore, 3 * L);
    EXPECT_EQ(c.m_iTotalScore, L);
    // The second L is the hint penalty set above. The sum is taken in 64 bits because the
    // penalties together go well beyond a single limit, and the undo and redo penalties are read
    // back since both steps may have added to them.
    EXPECT_EQ(c.fnGetTotalScore(), qint64(L) - L - c.m_iScoreUndo - c.m_iScoreRedo - 3 * qint64(L));
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}

TEST_F(UndoRedo, DamagedRecordsAreReportedAndTheGameGoesOn)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    const QString sGrid = fnGrid();
    const QString sScores = "000000000000000000000010";
    // Undo works from the end of the list, so the junk reshuffle record is met first and the one
    // starting with 99 last. The move records have a head of 10 characters, a body of 12 and
    // scores of 24, with the damage in the body of one and in the scores of the other.
    c.m_slUndo = {"99" + QString(8, '0') + sScores,
                  "0100000000" + QString("01xx4004abcd") + sScores,
                  "0100000000" + QString(12, ' ') + "bad score   000000000000",
                  "0200000000" + QString("junk") + "not a score at all here"};
    // Runs until a call returns false; the expected messages cover several records, so one damaged
    // record must not stop the undo of those before it.
    while (c.fnRestUndo()) {
    }
    EXPECT_EQ(messages->messages,
              (QStringList{"Undo read error 3.", "Error in reading the file: ", "Undo read error 2.", "Undo read error 2.", "Undo read error 1.",
                           "Error RsUn - EP3"}));
    EXPECT_EQ(fnGrid(), sGrid);
    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_EQ(c.m_iReshuffleNum, 0);

    // Cleared so that the next comparison sees only what redo reports, with no undo records left
    // over.
    messages->messages.clear();
    c.m_slUndo.clear();
    c.m_slRedo = {"0100000000" + QString("01999999") + "1005" + sScores, "88" + QString(8, '0') + sScores};
    while (c.fnRedo()) {
    }
    EXPECT_EQ(messages->messages, (QStringList{"Error Rd - EP3", "Redo Error NR01"}));
    EXPECT_EQ(fnGrid(), sGrid);
}

} // namespace
