// Hints, the pause and the game clock.
#include "ControllerFixture.h"

#include <QCoreApplication>
#include <QTimer>
#include <set>

namespace {

using Helps = ControllerFixture;

TEST_F(Helps, TheWindowAnswersWhileTheHintShows)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    // With the wait hook empty the hint has to spend real time. A hook that returned at once would
    // end the hint before the timer below comes due at 300 ms.
    c.m_fnWait = nullptr;
    // Well inside the hint's showing: a window that answers runs it before the hint ends.
    bool bRanDuringHint = false;
    bool bRan = false;
    QTimer::singleShot(300, [&] {
        bRan = true;
        bRanDuringHint = c.m_bIsSuggestingMove;
    });
    EXPECT_TRUE(c.fnSuggestAMove(1, false));
    // A timer that came due while the hint was blocking runs here at the latest. bRan then holds
    // in both cases, and bRanDuringHint tells a live window from a frozen one.
    QCoreApplication::processEvents();
    ASSERT_TRUE(bRan);
    EXPECT_TRUE(bRanDuringHint) << "the window froze while the hint showed";
}

TEST_F(Helps, SuccessiveHintsShowSuccessiveMatchesAndEachCostsItsPenalty)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    std::vector<std::vector<int>> shown;
    // During the 800 ms wait the hinted tiles are the selection, so the hook records them there
    // and passes over waits of other lengths.
    c.m_fnWait = [&](int ms, bool) {
        if (ms == 800) {
            shown.push_back(fnSelection());
            EXPECT_TRUE(c.m_bIsSuggestingMove);
            EXPECT_TRUE(c.m_bBlockedMouseKeyboard);
        }
    };
    const int iMatches = c.m_iMatchesNum;
    ASSERT_GE(iMatches, 2);
    int iPenalties = 0;
    // One round more than there are matches: with 4 matches, hints 1 to 4 must differ and hint 5
    // must repeat hint 1.
    for (int i = 0; i <= iMatches; ++i) {
        // Read before the hint is taken, so the sum stays right even if the penalty changes from
        // one hint to the next.
        iPenalties += c.fnScoreForSuggestAMove();
        EXPECT_TRUE(c.fnSuggestAMove(1, false));
    }
    ASSERT_EQ(static_cast<int>(shown.size()), iMatches + 1);
    std::set<std::vector<int>> distinct(shown.begin(), shown.end() - 1);
    EXPECT_EQ(static_cast<int>(distinct.size()), iMatches);
    EXPECT_EQ(shown.front(), shown.back()) << "after the last match the hints start again";
    EXPECT_EQ(c.m_iTotalSuggestAMove, iMatches + 1);
    EXPECT_EQ(c.m_iScoreSuggestAMove, iPenalties);
    EXPECT_TRUE(fnSelection().empty());
    EXPECT_FALSE(c.m_bIsSuggestingMove);
    EXPECT_FALSE(c.m_bBlockedMouseKeyboard);
    EXPECT_TRUE(messages->messages.isEmpty());

    // With one tile selected the hint shows a match of that tile, and the selection comes back.
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreePair(a, b));
    fnClick(a);
    ASSERT_TRUE(c.fnSuggestAMove(1, false));
    // Bound after the hint, because push_back in the hook can reallocate the vector and would
    // leave an earlier reference dangling.
    const std::vector<int>& last = shown.back();
    EXPECT_NE(std::find(last.begin(), last.end(), a.value), last.end());
    EXPECT_EQ(fnSelection(), std::vector<int>{a.value});
}

TEST_F(Helps, AHintWithoutAMatchStillCostsAndSaysWhy)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    // Two tiles of two ranks only.
    std::vector<TTileOnBoard> tiles = fnTiles();
    TTileOnBoard a, b;
    ASSERT_TRUE(fnFreeMismatch(a, b));
    for (const TTileOnBoard& t : tiles)
        if (t.value != a.value && t.value != b.value)
            c.fnDeleteTile(t.level, t.x, t.y, true);
    // The tiles were deleted without clicks, so mode 2 brings the match count up to date. It is
    // not charged as a hint: the total below is 2, from the two mode 1 calls.
    c.fnSuggestAMove(2, true);
    ASSERT_EQ(c.m_iMatchesNum, 0);

    EXPECT_FALSE(c.fnSuggestAMove(1, false));
    fnClick(a);
    EXPECT_FALSE(c.fnSuggestAMove(1, false));
    EXPECT_EQ(messages->messages, (QStringList{"No Matches available.", "No Matches for the selected Tile."}));
    EXPECT_EQ(c.m_iTotalSuggestAMove, 2);
    EXPECT_EQ(c.m_iScoreSuggestAMove, 2 * c.fnScoreForSuggestAMove());
}

TEST_F(Helps, AMatchThatFollowsTheHintEarnsNothing)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    std::vector<int> hinted;
    c.m_fnWait = [&](int ms, bool) {
        if (ms == 800)
            hinted = fnSelection();
    };
    ASSERT_TRUE(c.fnSuggestAMove(1, false));
    ASSERT_EQ(hinted.size(), 2u);
    // The hook kept tile values, but a click needs a position, so each value is looked up on the
    // board. The first click selects and the second completes the match.
    for (int value : hinted)
        for (const TTileOnBoard& t : fnTiles())
            if (t.value == value)
                fnClick(t);
    EXPECT_EQ(c.m_iTotalMoves, 1);
    EXPECT_EQ(c.m_iTotalScore, 0);
}

TEST_F(Helps, TheHoverHighlightComesBackAfterTheHint)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(4))));
    const TTileOnBoard t = fnFreeTiles().front();
    const QPoint p = fnCentre(t);
    c.fnFormMouseMove(Qt::NoModifier, p.x(), p.y());
    ASSERT_EQ(c.m_iMouseOverTileNum, t.value);
    int iHoverDuringHint = 0;
    c.m_fnWait = [&](int, bool) { iHoverDuringHint = c.m_iMouseOverTileNum; };
    ASSERT_TRUE(c.fnSuggestAMove(1, false));
    // Zero and negative values both mean that no tile is under the mouse.
    EXPECT_LE(iHoverDuringHint, 0);
    EXPECT_EQ(c.m_iMouseOverTileNum, t.value);
    EXPECT_TRUE(c.m_bCanShowAutomaticHighlightShadow);
}

TEST_F(Helps, APauseOfAnyLengthLeavesTheGameTimeUnchanged)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(2))));
    QString sLabel;
    c.m_oShowTime = [&](const QString& s) { sLabel = s; };
    // 10400 ms reads as 10 seconds because fractions are cut, not rounded. The 400 ms stay on the
    // clock, and with the 5000 ms added after the pause they make 15400 ms, shown as 15 seconds.
    m_iNowMs += 10400;
    c.Timer1Timer();
    EXPECT_EQ(sLabel, "Time: 0:00:10");
    c.fnPauseGame(true);
    EXPECT_TRUE(c.m_bStartPause);
    EXPECT_FALSE(c.m_bStartTime);
    m_iNowMs += 3 * 3600 * 1000;
    // Pausing twice must keep the first pause's start. Taking a new start here would let the three
    // hours before it leak into the game time.
    c.fnPauseGame(true);
    m_iNowMs += 1000;
    c.Timer1Timer();
    EXPECT_EQ(c.m_sTime, "0:00:10");
    c.fnPauseGame(false);
    // Resuming a running game must change nothing; subtracting the pause a second time would push
    // the clock back.
    c.fnPauseGame(false);
    m_iNowMs += 5000;
    c.Timer1Timer();
    EXPECT_EQ(c.m_sTime, "0:00:15");
    EXPECT_TRUE(fnAppConfig()->m_bMainFormKeyDownEventEnabled);
}

TEST_F(Helps, ClockTextAndItsReadBack)
{
    // 90061 seconds are 25 hours, 1 minute and 1 second: hours run on past 24 and are not padded.
    const std::pair<int, const char*> texts[] = {{0, "0:00:00"}, {59, "0:00:59"}, {3661, "1:01:01"}, {36000, "10:00:00"}, {90061, "25:01:01"}};
    for (const auto& [seconds, text] : texts) {
        EXPECT_EQ(TMahJong_interface::fnClockText(seconds), text);
        c.m_sTime = text;
        EXPECT_EQ(c.fnTimeEndGame(), seconds) << text;
        c.m_sTime = QString("Time: ") + text;
        EXPECT_EQ(c.fnTimeEndGame(), seconds) << text;
    }
    // Malformed text reads as 0, whether a field is missing ("1:2"), out of range (61 minutes) or
    // negative.
    for (const char* bad : {"", "Time:", "  ", "1:2", "a:bb:cc", "0:61:00", "-1:00:00"}) {
        c.m_sTime = bad;
        EXPECT_EQ(c.fnTimeEndGame(), 0) << bad;
    }
}

TEST_F(Helps, ClockSetFromSecondsHasNoDayWrap)
{
    for (const char* seconds : {"125", "86399", "86400", "90000"}) {
        c.fnTimeStrToDate(seconds);
        EXPECT_TRUE(c.m_bStartTime);
        EXPECT_EQ(c.fnGameSeconds(), QString(seconds).toInt());
        // 1999 ms add one whole second, so 125 becomes 126. The 999 ms left over must not carry
        // into the next round, where the clock is set anew.
        m_iNowMs += 1999;
        c.Timer1Timer();
        EXPECT_EQ(c.fnTimeEndGame(), QString(seconds).toInt() + 1);
    }
    c.fnTimeStrToDate("not a number");
    EXPECT_EQ(c.fnGameSeconds(), 0);
}

TEST_F(Helps, SavedGameResumesItsClockScoreAndUndoList)
{
    ASSERT_TRUE(fnStart(fnFixtureGame(fnOpenPairs(3))));
    TTileOnBoard a, b;
    ASSERT_TRUE(fnTakeFreePair(a, b));
    // 125 seconds give the 0:02:05 expected after loading. The test makes no timer call before
    // saving, so a stale clock text would show up there.
    m_iNowMs += 125000;
    const QString sFile = QDir(fnAppConfig()->GetDataFolder()).filePath("saved.mjg");
    ASSERT_TRUE(c.fnSaveLayout(2, sFile));
    const QString sGrid = fnGrid();
    const QStringList slUndo = c.m_slUndo;
    const int iScore = c.m_iTotalScore;

    ASSERT_TRUE(c.fnStartGame(kStartSavedGame, -1, m_sPlayer, sFile));
    EXPECT_TRUE(c.m_bStartGame);
    EXPECT_EQ(c.m_sTime, "0:02:05");
    EXPECT_EQ(fnGrid(), sGrid);
    EXPECT_EQ(c.m_slUndo, slUndo);
    EXPECT_EQ(c.m_iTotalScore, iScore);
    EXPECT_EQ(c.m_iTotalMoves, 1);
    // Three pairs are 6 tiles and the move left 4, so undoing it from the loaded record must bring
    // back 6.
    ASSERT_TRUE(c.fnRestUndo());
    EXPECT_EQ(c.m_iTilesLeft, 6);
}

} // namespace
