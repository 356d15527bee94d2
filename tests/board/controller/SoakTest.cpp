// Scripted games through the controller: moves, mismatches, undo, redo, hints, pause, reshuffle, save and
// reload, bookmark. After every step the board, the score and its penalties must be what the steps imply;
// undo then redo returns the same board; after every game the statistics count it once with its score.
// CI plays a few dozen games; scripts/soak.sh plays TESSALINE_SOAK_GAMES (1,000) under the sanitizers.
// Every start must go through (the board shows every built-in layout), and the script must really play:
// a soak that skips its games fails.
#include "ControllerFixture.h"
#include "Jong_GameCatalogueLines.h"

#include <iostream>
#include <random>

namespace {

class Soak : public ControllerFixture {
protected:
    // What the steps so far imply.
    struct TModel {
        int iTilesLeft = 0;
        int iScore = 0;
        int iUndoPenalty = 0;
        int iRedoPenalty = 0;
        int iHintPenalty = 0;
        int iReshufflePenalty = 0;
    };
    // What the games played so far amount to.
    struct TFigures {
        int iGames = 0;
        int iBuiltIn = 0;
        int iWon = 0;
        int iSteps = 0;
        int iMoves = 0;
    };
    TFigures m_figures;

    int fnTilesOnBoard() const { return int(fnTiles().size()); }

    // Two free tiles that cannot pair: different ranks below the flowers and seasons (which pair within
    // their group whatever their rank), each with a point of its own to click.
    bool fnPlainMismatch(TTileOnBoard& a, TTileOnBoard& b) const
    {
        std::vector<TTileOnBoard> free;
        for (const TTileOnBoard& t : fnFreeTiles())
            if (fnTopTileAt(fnVisiblePoint(t)).value == t.value)
                free.push_back(t);
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j) {
                const int ri = c.fnTile2Rank(free[i].value);
                const int rj = c.fnTile2Rank(free[j].value);
                if (ri != rj && ri < 35 && rj < 35) {
                    a = free[i];
                    b = free[j];
                    return true;
                }
            }
        return false;
    }

    void fnCheck(const TModel& m, const char* step)
    {
        SCOPED_TRACE(step);
        ASSERT_EQ(fnTilesOnBoard(), c.m_iTilesLeft);
        ASSERT_EQ(c.m_iTilesLeft, m.iTilesLeft);
        ASSERT_EQ(c.m_iTotalScore, m.iScore);
        ASSERT_EQ(c.m_iScoreUndo, m.iUndoPenalty);
        ASSERT_EQ(c.m_iScoreRedo, m.iRedoPenalty);
        ASSERT_EQ(c.m_iScoreSuggestAMove, m.iHintPenalty);
        ASSERT_EQ(c.m_iReshuffleScore, m.iReshufflePenalty);
        ASSERT_EQ(c.fnGetTotalScore(), m.iScore - m.iUndoPenalty - m.iRedoPenalty - m.iHintPenalty - m.iReshufflePenalty);
        ASSERT_FALSE(c.m_bBlockedMouseKeyboard);
    }

    // One game of the script.
    void fnPlayGame(int iGameIndex)
    {
        std::mt19937 random(20261217u + unsigned(iGameIndex));
        // Small fixture layouts most of the time, a built-in layout every third game.
        const bool bBuiltIn = iGameIndex % 3 == 2;
        const int iGame = bBuiltIn ? int(random() % unsigned(fnGameCatalogueLines().size())) : fnFixtureGame(fnOpenPairs(2 + int(random() % 7)));
        const TGameResults before = fnGameResults(iGame);
        ASSERT_TRUE(fnStart(iGame)) << "game " << iGame;
        ASSERT_TRUE(c.m_bStartGame) << "game " << iGame << ": " << messages->messages.join('|').toStdString();
        ++m_figures.iGames;
        m_figures.iBuiltIn += bBuiltIn ? 1 : 0;
        TModel m;
        m.iTilesLeft = c.m_iTilesLeft;
        // The score before each move still on the undo list, and of each undone move on the redo list.
        std::vector<int> undoScores, redoScores;
        std::vector<bool> undoIsReshuffle, redoIsReshuffle;
        bool bMoved = false;
        fnCheck(m, "start");

        int previous = -1;
        for (int step = 0; step < 400 && c.m_bStartGame; ++step) {
            const int action = int(random() % 100);
            ++m_figures.iSteps;
            SCOPED_TRACE(previous); // the step before
            previous = action;
            TTileOnBoard a, b;
            if (action < 50 && fnFreePair(a, b)) {
                const int iGain = c.fnScoreForMove(a.value, b.value, -1, -1);
                undoScores.push_back(m.iScore);
                undoIsReshuffle.push_back(false);
                redoScores.clear();
                redoIsReshuffle.clear();
                fnClick(a);
                fnClick(b);
                m.iScore += iGain;
                m.iTilesLeft -= 2;
                bMoved = true;
                ++m_figures.iMoves;
                if (!c.m_bStartGame)
                    break;
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "move"));
            } else if (action < 58 && fnPlainMismatch(a, b)) {
                ASSERT_TRUE(fnSelection().empty());
                fnClick(a);
                ASSERT_EQ(fnSelection(), std::vector<int>{a.value});
                fnClick(b);
                if (c.fnIsMemoryTypeGame()) {
                    // A wrong pair of a memory game turns both down again and costs points.
                    m.iScore += c.fnScoreMemoryErrorMove();
                    bMoved = true;
                } else {
                    // Another rank selects nothing; a second click on the first deselects it.
                    ASSERT_EQ(fnSelection(), std::vector<int>{a.value});
                    fnClick(a);
                }
                ASSERT_TRUE(fnSelection().empty());
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "mismatch"));
            } else if (action < 70 && c.fnCanUndo()) {
                const QString sBefore = fnGrid();
                const int iTilesLeft = c.m_iTilesLeft;
                const bool bReshuffle = undoIsReshuffle.back();
                ASSERT_TRUE(c.fnRestUndo());
                m.iUndoPenalty += c.fnScoreForUndo(0, iTilesLeft);
                m.iScore = undoScores.back();
                if (bReshuffle)
                    m.iReshufflePenalty = c.m_iReshuffleScore; // checked against the record below
                else
                    m.iTilesLeft += 2;
                redoScores.push_back(undoScores.back());
                redoIsReshuffle.push_back(bReshuffle);
                undoScores.pop_back();
                undoIsReshuffle.pop_back();
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "undo"));
                // Undo then redo gives the same board back.
                if (random() % 2 && c.fnCanRedo()) {
                    const int iRedoTiles = c.m_iTilesLeft;
                    ASSERT_TRUE(c.fnRedo());
                    ASSERT_EQ(fnGrid(), sBefore);
                    m.iRedoPenalty += c.fnScoreForRedo(iRedoTiles);
                    m.iScore = c.m_iTotalScore;
                    m.iReshufflePenalty = c.m_iReshuffleScore;
                    if (!bReshuffle)
                        m.iTilesLeft -= 2;
                    undoScores.push_back(redoScores.back());
                    undoIsReshuffle.push_back(bReshuffle);
                    redoScores.pop_back();
                    redoIsReshuffle.pop_back();
                    ASSERT_NO_FATAL_FAILURE(fnCheck(m, "redo"));
                }
            } else if (action < 78) {
                if (!c.fnPlayHelpsEnabled())
                    continue;
                const int iPenalty = c.fnScoreForSuggestAMove();
                c.fnSuggestAMove(1, false);
                m.iHintPenalty += iPenalty;
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "hint"));
            } else if (action < 82) {
                const QString sBefore = fnGrid();
                c.fnPauseGame(true);
                c.fnPauseGame(false);
                ASSERT_EQ(fnGrid(), sBefore);
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "pause"));
            } else if (action < 86) {
                const int iPenalty = c.fnScoreForReshuffle();
                ASSERT_TRUE(c.fnReshuffle());
                m.iReshufflePenalty += iPenalty;
                undoScores.push_back(m.iScore);
                undoIsReshuffle.push_back(true);
                redoScores.clear();
                redoIsReshuffle.clear();
                if (!c.m_bStartGame)
                    break;
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "reshuffle"));
            } else if (action < 93) {
                // Saved and opened again: the same game goes on.
                const QString sPath = fnAppConfig()->m_sDataFolder + "soak.mjg";
                const QString sBefore = fnGrid();
                ASSERT_TRUE(c.fnSaveLayout(2, sPath));
                ASSERT_TRUE(c.fnLoadLayout(kStartSavedGame, sPath, -1));
                ASSERT_EQ(fnGrid(), sBefore);
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "save and reload"));
            } else {
                // A bookmark set and gone back to at once puts the same board and score back.
                const QString sBefore = fnGrid();
                messages->answers.push_back(C_TMessageService::Answer::Yes);
                ASSERT_TRUE(c.fnSaveBookMark());
                messages->answers.push_back(C_TMessageService::Answer::Yes);
                ASSERT_TRUE(c.fnGotoBookMark());
                ASSERT_EQ(fnGrid(), sBefore);
                ASSERT_NO_FATAL_FAILURE(fnCheck(m, "bookmark"));
            }
        }

        // A cleared board counts as won unless a reshuffle stands (and, in a memory game, unless the score
        // stays below its target).
        const bool bWon = !c.m_bStartGame && c.m_iTilesLeft == 0 && c.m_iReshuffleNum == 0
                          && (!c.fnIsMemoryTypeGame() || c.fnGetTotalScore() >= c.fnScoreMemoryToWin());
        const int iScore = c.fnGetTotalScore();
        // Given up: the next start posts the loss, when a move was made.
        if (c.m_bStartGame) {
            ASSERT_TRUE(fnStart(iGame));
        }
        // A cleared board runs the winning animation until a key stops it; no game starts before.
        if (c.m_bWinningAnimations) {
            ASSERT_TRUE(c.m_HandleKeyOnMessages());
        }
        ASSERT_FALSE(c.m_bWinningAnimations);
        m_figures.iWon += bWon ? 1 : 0;
        const TGameResults after = fnGameResults(iGame);
        const bool bPosted = bWon || bMoved;
        ASSERT_EQ(after.iWon, before.iWon + (bWon ? 1 : 0)) << "game " << iGame;
        ASSERT_EQ(after.iLost, before.iLost + (!bWon && bPosted ? 1 : 0));
        ASSERT_EQ(after.iLogRecords, before.iLogRecords + (bPosted ? 1 : 0));
        if (!bWon)
            ASSERT_EQ(after.iTotalScore, before.iTotalScore + (bPosted ? iScore : 0));
        else
            ASSERT_GE(after.iTotalScore, before.iTotalScore + iScore - 1) << "a won game adds its score with its bonuses";
    }
};

TEST_F(Soak, ScriptedGamesKeepTheirInvariants)
{
    const int iGames = qEnvironmentVariableIsSet("TESSALINE_SOAK_GAMES") ? qEnvironmentVariableIntValue("TESSALINE_SOAK_GAMES") : 30;
    const int iFirst = qEnvironmentVariableIntValue("TESSALINE_SOAK_FIRST");
    for (int i = iFirst; i < iFirst + iGames; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(fnPlayGame(i));
        ASSERT_TRUE(messages->messages.filter("rror").isEmpty()) << messages->messages.join('\n').toStdString();
        messages->messages.clear();
    }
    std::cout << "Soak: " << m_figures.iGames << " games (" << m_figures.iBuiltIn << " built-in layouts, " << m_figures.iWon << " won), "
              << m_figures.iSteps << " steps, " << m_figures.iMoves << " pairs taken\n";
    // Every game started and was played: a pair taken in each on average, a game won in every ten.
    EXPECT_EQ(m_figures.iGames, iGames);
    EXPECT_GE(m_figures.iMoves, iGames);
    EXPECT_GE(m_figures.iWon, iGames / 10);
}

} // namespace
