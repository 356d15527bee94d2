#pragma once
// The engine as a game of `game` leaves it when it has just finished with the given score, after a
// move: what the statistics writers read when they post the game.
#include "TMahJong_Base.h"

inline void fnSetFinishedGame(TMahJong_Base& e, int game, int score, bool won)
{
    e.m_iGameNum = game;
    e.m_sLayoutFileName = e.fnGameNumToName(game);
    e.m_sShuffleNumber = QStringLiteral("1234567890123");
    e.m_iUserMoves = 1;
    e.m_iTotalScore = score;
    e.m_iScoreSuggestAMove = e.m_iScoreUndo = e.m_iScoreRedo = e.m_iReshuffleScore = 0;
    e.m_bGameWon = won;
    e.m_iTilesTotal = 144;
    e.m_iTilesLeft = won ? 0 : 40;
}
