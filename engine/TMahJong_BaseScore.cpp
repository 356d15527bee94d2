// The points of every scoring event, for mahjong scoring ("01") and matching scoring ("02").
// Penalties are returned as positive numbers; the controller subtracts them.
#include "Jong_Constants.h"
#include "TMahJong_Base.h"

#include "C_TMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int roundHalfEven(double value)
{
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    double result = floorValue;
    // Negative values work too: -2.5 has floor -3 and fraction 0.5, fmod gives -1, which is not
    // zero, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floorValue, 2.0) != 0.0))
        result += 1.0;
    return static_cast<int>(result);
}
} // namespace

int TMahJong_Base::fnGetTotalScore() const
{
    // Summed wide: the parts are bounded where they are read, but the sum must never wrap.
    const qint64 total = qint64(m_iTotalScore) - m_iScoreSuggestAMove - m_iScoreUndo - m_iScoreRedo - m_iReshuffleScore;
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Expects a key from fnTile2Rank, not a tile number. A negative key, the answer for a tile without
// a rank, is worth 0 in mahjong scoring, while memory games and matching scoring pay a flat value
// whatever the key.
int TMahJong_Base::fnTile2ScoreValue(int iKey) const
{
    if (fnIsMemoryTypeGame())
        return 50;
    if (m_sScoreType == kMahJongScoring) {
        if (iKey < 0)
            return 0;
        // The first rank of each run of nine must be caught before the range tests below, which
        // would give it 1 point.
        if (iKey == 1 || iKey == 10 || iKey == 19)
            return 10;
        if (iKey <= 9)
            return iKey;
        if (iKey <= 18)
            return iKey - 9;
        if (iKey <= 27)
            return iKey - 18;
        if (iKey <= 31)
            return 11;
        if (iKey <= 34)
            return 12;
        // Flowers and seasons arrive here folded to 35 and 39. A raw face such as 36 would fall
        // through to the error message.
        if (iKey == 35 || iKey == 39)
            return 15;
        Util1::fnMsg(QStringLiteral("Error T2SV - OFR"));
        return 0;
    }
    if (m_sScoreType == kMatchingScoring)
        return 25;
    Util1::fnMsg(QStringLiteral("Error T2SV - STNF"));
    return 0;
}

int TMahJong_Base::fnScoreForMove(int iTile1, int iTile2, int iTile3, int iTile4) const
{
    Q_UNUSED(iTile3);
    Q_UNUSED(iTile4);
    const int m = m_iRule_Match_Num;
    // A match that only follows the hint just shown earns nothing.
    if (m == 2 && iTile1 > 0 && iTile2 > 0) {
        // Both numbers are padded to four digits and joined by "a", so tiles 7 and 12 are looked
        // up as "0007a0012". The reverse order is tried as well, since the player may pick the
        // pair either way round.
        const QString a = QStringLiteral("%1").arg(iTile1, 4, 10, QLatin1Char('0'));
        const QString b = QStringLiteral("%1").arg(iTile2, 4, 10, QLatin1Char('0'));
        if (m_sPreviousSuggestMoves.contains(a + QLatin1Char('a') + b)
            || m_sPreviousSuggestMoves.contains(b + QLatin1Char('a') + a))
            return 0;
    }

    if (fnIsMemoryTypeGame())
        return m == 2 ? fnTile2ScoreValue(fnTile2Rank(iTile1)) * 2 : 0;
    if (m_sScoreType == kMahJongScoring) {
        if (m != 2)
            return 0;
        const int v = fnTile2ScoreValue(fnTile2Rank(iTile1));
        // The multiplier starts at 10 and drops by one for each eighteenth of the total made as
        // matches. With 144 tiles t is 8; at 100 left, 22 pairs are made, 22 / 8 is 2 and the
        // multiplier is 8. At 0 left, 72 / 8 is 9, and the resulting 1 is raised to the minimum of
        // 2. Below 18 tiles t is 0, and the fixed 10 avoids dividing by it.
        const int t = static_cast<int>(m_iTilesTotal / 18.0);
        const int made = (m_iTilesTotal - m_iTilesLeft) / m;
        int multiplier = t == 0 ? 10 : 10 - made / t;
        if (multiplier < 2)
            multiplier = 2;
        return v * multiplier;
    }
    if (m_sScoreType == kMatchingScoring)
        return m == 2 ? fnTile2ScoreValue(fnTile2Rank(iTile1)) * 2 : 0;
    Util1::fnMsg(QStringLiteral("Error T2SV - STNF"));
    return 0;
}

int TMahJong_Base::fnScoreForUndo(int iScoreBeforeUndo, int iTilesLeft) const
{
    Q_UNUSED(iScoreBeforeUndo);
    // Costs twice a redo: with 100 tiles left and pairs to match, 2 x 50 = 100 points.
    if (m_sScoreType == kMahJongScoring)
        return 2 * roundHalfEven(static_cast<double>(iTilesLeft) / fnMatchNumSafe());
    if (m_sScoreType == kMatchingScoring)
        return 100;
    Util1::fnMsg(QStringLiteral("Error SFU - STNF"));
    return 0;
}

int TMahJong_Base::fnScoreForRedo(int iTilesLeft) const
{
    if (m_sScoreType == kMahJongScoring)
        return roundHalfEven(static_cast<double>(iTilesLeft) / fnMatchNumSafe());
    if (m_sScoreType == kMatchingScoring)
        return 50;
    Util1::fnMsg(QStringLiteral("Error SFR - STNF"));
    return 0;
}

// Takes the current m_iTilesLeft, whereas the undo and redo costs use the count passed in.
int TMahJong_Base::fnScoreForSuggestAMove() const
{
    if (m_sScoreType == kMahJongScoring)
        return roundHalfEven(static_cast<double>(m_iTilesLeft) / fnMatchNumSafe());
    if (m_sScoreType == kMatchingScoring)
        return 50;
    Util1::fnMsg(QStringLiteral("Error SFSM - STNF"));
    return 0;
}

int TMahJong_Base::fnScoreForReshuffle() const
{
    // Half the current total, kept positive by abs: a total of -50 also gives 25, and 5 gives 2
    // because 2.5 rounds to even.
    return std::abs(roundHalfEven(fnGetTotalScore() / 2.0));
}

int TMahJong_Base::fnScoreForGameWon() const
{
    return std::abs(roundHalfEven(fnGetTotalScore() * 0.25));
}

int TMahJong_Base::fnScoreForTime(int iTimeGame) const
{
    // Par time grows with the board: 900 up to 144 tiles, 1800 up to 288, 2700 above that.
    const int par = m_iTilesTotal <= 144 ? 900 : (m_iTilesTotal <= 288 ? 1800 : 2700);
    const int half = roundHalfEven(par / 2.0);
    double percentage = 0.0;
    // Full bonus up to half of par, then a straight fall to zero at par. With par 900, half is
    // 450, and a time of 675 gives 100 - 225 x 100 / 450 = 50 percent. Past par the percentage
    // stays 0.
    if (iTimeGame <= half)
        percentage = 100.0;
    else if (iTimeGame <= par)
        percentage = 100.0 - std::abs(iTimeGame - half) * 100.0 / half;
    // The full bonus is a quarter of the total, so a total of 1000 at 50 percent gives 125.
    return std::abs(roundHalfEven(fnGetTotalScore() * 0.25 * percentage / 100.0));
}

int TMahJong_Base::fnScoreMemoryErrorMove() const
{
    return fnIsMemoryTypeGame() && m_iRule_Match_Num == 2 ? -10 * 2 : 0;
}

int TMahJong_Base::fnScoreMemoryToWin() const
{
    const int w = fnTile2ScoreValue(1);
    // When the layout is playable level by level, the deduction counts only the tiles of level 1.
    const int n = fnShuffleMemoryTypeMultipleLevels() ? m_iLevelsNumTiles[1] : m_iTilesTotal;
    // In a memory game w is 50, so 72 tiles give 2700 - 360 = 2340; with 36 of them on level 1 the
    // deduction is 180 and the result 2520.
    return static_cast<int>(w * m_iTilesTotal / 4.0 * 3.0) - static_cast<int>(10 * n / 2.0);
}
