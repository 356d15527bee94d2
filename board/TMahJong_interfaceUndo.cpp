// Undo and redo. Every move and every reshuffle is one text record, because saved games, bookmarks
// and the held game store both lists as they stand: "01" (a move) or "02" (a reshuffle),
// "00000000", the body (the four selection records of 12 characters, or the grid snapshot before
// the reshuffle), then the score before and the score after, 12 digits each.
#include "C_AppHooks.h"
#include "C_TMessages.h"
#include "TMahJong_interface.h"
#include "Jong_LayoutFileFormat.h"
#include "Util1.h"

#include <algorithm>
#include <cstdlib>

namespace {
// fnSaveUndo turns the selected tiles or the whole grid into a record at the end of m_slUndo.
// fnRestUndo and fnRedo pass the last record from one list to the other as text and play its body
// backwards or forwards: a move creates or deletes its tiles, a reshuffle loads the grid snapshot
// and, on redo, deals again. The record must be saved while the selection texts are still filled
// and before a reshuffle changes the grid. After each undo or redo the matches are counted afresh.
constexpr int kHeadLength = 10;
constexpr int kScoresLength = 24;
constexpr int kPieceLength = 12;
const QString kHeadMove = QStringLiteral("01");
const QString kHeadReshuffle = QStringLiteral("02");

struct TUndoRecord {
    QString sHead;
    QString sBody;
    QString sScores;
};

TUndoRecord splitRecord(const QString& sRecord)
{
    TUndoRecord r;
    r.sHead = sRecord.left(kHeadLength);
    // The body is what remains between head and scores, so a snapshot may have any length; a move
    // record has 10 + 48 + 24 = 82 characters. A text under 34 characters leaves body and scores
    // empty, and readScore then refuses it.
    if (sRecord.size() >= kHeadLength + kScoresLength) {
        r.sScores = sRecord.right(kScoresLength);
        r.sBody = sRecord.mid(kHeadLength, sRecord.size() - kHeadLength - kScoresLength);
    }
    return r;
}

// Index 0 is the score before, index 1 the score after. iScore is overwritten even when the text
// is bad, so callers must test the result first.
bool readScore(const QString& sScores, int iIndex, int& iScore)
{
    bool ok = false;
    iScore = sScores.mid(iIndex * 12, 12).toInt(&ok);
    return ok && sScores.size() == kScoresLength;
}

// One 12-character piece of a move record: level 2, x 3, y 3, cell value 4.
struct TPiece {
    int level = 0;
    int x = 0;
    int y = 0;
    int value = 0;
};

// "010050071012" reads as level 1, x 5, y 7 and value 1012. The length test refuses a cut-off last
// piece whose digits would still convert.
bool readPiece(const QString& sPiece, TPiece& piece)
{
    bool ok[4] = {};
    piece.level = sPiece.mid(0, 2).toInt(&ok[0]);
    piece.x = sPiece.mid(2, 3).toInt(&ok[1]);
    piece.y = sPiece.mid(5, 3).toInt(&ok[2]);
    piece.value = sPiece.mid(8, 4).toInt(&ok[3]);
    return ok[0] && ok[1] && ok[2] && ok[3] && sPiece.size() == kPieceLength;
}

// The pieces of a move record's body; blank pieces are empty slots.
template <typename Fn>
void forEachPiece(const QString& sBody, Fn&& fn)
{
    for (int pos = 0; pos < sBody.size(); pos += kPieceLength) {
        const QString sPiece = sBody.mid(pos, kPieceLength);
        // A match of two tiles leaves the third and fourth slots as 12 blanks each; the blank
        // level is enough to tell them.
        if (sPiece.left(2).trimmed().isEmpty())
            continue;
        fn(sPiece);
    }
}
} // namespace

bool TMahJong_interface::fnSaveUndo(int iSaveUndoType, int iScoreBeforeMove, int iScoreAfterMove)
{
    QString sRecord;
    if (iSaveUndoType == 1) {
        // With m_iUndoEnabled at 1 a new move makes one undo and one redo possible again.
        m_iUndoOneLevel = 0;
        m_iRedoOneLevel = 0;
        sRecord = kHeadMove + QStringLiteral("00000000");
        // fnMakeMove has already set the selected tile numbers to -1 by now, but these texts still
        // hold level, place and value. Padding keeps each slot at a fixed offset in the record.
        for (const QString* s : {&m_sTileSelected01, &m_sTileSelected02, &m_sTileSelected03, &m_sTileSelected04})
            sRecord += fnStrPadR(*s, kPieceLength);
    } else {
        QString sSnapshot;
        fl_SaveGrid(sSnapshot);
        sRecord = kHeadReshuffle + QStringLiteral("00000000") + sSnapshot;
    }
    sRecord += fnLayoutScoreText(iScoreBeforeMove) + fnLayoutScoreText(iScoreAfterMove);
    m_slUndo.append(sRecord);
    m_sTileSelected01.clear();
    m_sTileSelected02.clear();
    m_sTileSelected03.clear();
    m_sTileSelected04.clear();
    return true;
}

// An m_iUndoEnabled of 2 turns undo off, and 1 allows a single step until the next move.
bool TMahJong_interface::fnCanUndo() const
{
    return m_bStartGame && !m_slUndo.isEmpty() && m_iUndoEnabled != 2 && !(m_iUndoEnabled == 1 && m_iUndoOneLevel == 1);
}

bool TMahJong_interface::fnCanRedo() const
{
    return m_bStartGame && !m_slRedo.isEmpty() && m_iUndoEnabled != 2 && !(m_iUndoEnabled == 1 && m_iRedoOneLevel == 1);
}

bool TMahJong_interface::fnRestUndo()
{
    if (!fnCanUndo()) {
        fnBeep();
        return false;
    }
    TBusy busy(*this);
    fl_RemoveHover();
    m_iUndoOneLevel = 1;
    // Taken before the tiles come back, because fnScoreForUndo is given the count from before the
    // undo.
    const int iTilesLeft = m_iTilesLeft;

    const QString sRecord = m_slUndo.takeLast().trimmed();
    m_slRedo.append(sRecord);
    const TUndoRecord r = splitRecord(sRecord);
    fl_ClearSelection();
    fnPlaySound(QStringLiteral("sound_undo"), m_bSounds_Undo);

    if (r.sHead.startsWith(kHeadMove)) {
        forEachPiece(r.sBody, [this](const QString& sPiece) {
            TPiece piece;
            // The record holds the cell value, which includes kCellAnchorBase, while fnCreateTile
            // takes the bare tile number. A bad piece is reported and the others are still put
            // back.
            if (!readPiece(sPiece, piece) || !fnCreateTile(piece.level, piece.x, piece.y, piece.value - kCellAnchorBase))
                Util1::fnMsg(QStringLiteral("Undo read error 1."));
        });
    } else if (r.sHead.startsWith(kHeadReshuffle)) {
        int iBefore = 0, iAfter = 0;
        // The penalty is the gap between the two scores: 500 and 450 give 50, so a reshuffle total
        // of 120 falls to 70.
        if (readScore(r.sScores, 0, iBefore) && readScore(r.sScores, 1, iAfter))
            m_iReshuffleScore = std::abs(m_iReshuffleScore - std::abs(iBefore - iAfter));
        else
            Util1::fnMsg(QStringLiteral("Undo read error 3."));
        m_iReshuffleNum = std::max(m_iReshuffleNum - 1, 0);
        for (int level = 1; level <= kJongTileLevels; ++level)
            m_iLevelsNumTiles[level] = 0;
        fl_LoadLayout(r.sBody, false, false);
        fl_RepaintBoard();
    } else {
        Util1::fnMsg(QStringLiteral("Error RsUn - EP3"));
    }

    // Read before m_iTotalScore goes back to its earlier value, since the cost of the undo is
    // worked out from the total before it.
    const int iTotalBefore = fnGetTotalScore();
    int iScore = 0;
    if (readScore(r.sScores, 0, iScore))
        m_iTotalScore = iScore;
    else
        Util1::fnMsg(QStringLiteral("Undo read error 2."));

    // Type 2 only counts the matches; no hint is shown or charged.
    fnSuggestAMove(2, true);
    m_iScoreUndo += fnScoreForUndo(iTotalBefore, iTilesLeft);
    ++m_iTotalUndo;
    fnUpdateStatusBar();
    return true;
}

bool TMahJong_interface::fnRedo()
{
    if (!fnCanRedo()) {
        fnBeep();
        return false;
    }
    {
        // The block ends the busy state before the end-of-game test below.
        TBusy busy(*this);
        fl_RemoveHover();
        m_iRedoOneLevel = 1;
        const int iTilesLeft = m_iTilesLeft;

        const QString sRecord = m_slRedo.takeLast().trimmed();
        // The text goes back as it stands. Calling fnSaveUndo instead would reset the one-level
        // counters and build a move record from empty selection texts.
        m_slUndo.append(sRecord);
        const TUndoRecord r = splitRecord(sRecord);
        fl_ClearSelection();
        fnPlaySound(QStringLiteral("sound_redo"), m_bSounds_Redo);

        bool bScoreRead = false;
        int iScore = 0;
        if (r.sHead.startsWith(kHeadMove)) {
            forEachPiece(r.sBody, [this](const QString& sPiece) {
                TPiece piece;
                if (!readPiece(sPiece, piece)) {
                    Util1::fnMsg(QStringLiteral("Redo read error 1."));
                    return;
                }
                // Only a cell that still holds the recorded value is emptied, so a record that
                // does not fit the board cannot remove a different tile.
                if (fnCell(piece.level, piece.x, piece.y) == piece.value)
                    fnDeleteTile(piece.level, piece.x, piece.y, true);
                else
                    Util1::fnMsg(QStringLiteral("Redo Error NR01"));
            });
        } else if (r.sHead.startsWith(kHeadReshuffle)) {
            // The reshuffle is made again: the same tiles on the same places with the same shuffle
            // number deal the same position, and it costs its penalty once more. The score itself
            // is the score at the reshuffle, which a reshuffle leaves as it is.
            int iBefore = 0, iAfter = 0;
            if (readScore(r.sScores, 0, iBefore) && readScore(r.sScores, 1, iAfter)) {
                m_iReshuffleScore = std::abs(m_iReshuffleScore + std::abs(iBefore - iAfter));
                iScore = iBefore;
                bScoreRead = true;
            } else {
                Util1::fnMsg(QStringLiteral("Redo read error 3."));
            }
            ++m_iReshuffleNum;
            for (int level = 1; level <= kJongTileLevels; ++level)
                m_iLevelsNumTiles[level] = 0;
            // The snapshot is the board before the reshuffle, so loading it is only half the step;
            // nothing is dealt if the load fails.
            if (fl_LoadLayout(r.sBody, false, false))
                fl_DealRemainingTiles();
            fl_RepaintBoard();
        } else {
            Util1::fnMsg(QStringLiteral("Error Rd - EP3"));
        }
        if (!r.sHead.startsWith(kHeadReshuffle)) {
            // A move ends on its second score: with 340 before and 350 after, redo sets 350 where
            // undo set 340.
            bScoreRead = readScore(r.sScores, 1, iScore);
            if (!bScoreRead)
                Util1::fnMsg(QStringLiteral("Redo read error 2."));
        }
        // An unreadable score leaves the current total alone instead of setting it to 0.
        if (bScoreRead)
            m_iTotalScore = iScore;

        fnSuggestAMove(2, true);
        m_iScoreRedo += fnScoreForRedo(iTilesLeft);
        ++m_iTotalRedo;
        fnUpdateStatusBar();
    }
    // A redo that takes the last pair ends the game as the move did.
    if (m_iTilesLeft <= 0)
        fnCheckGameWon();
    return true;
}
