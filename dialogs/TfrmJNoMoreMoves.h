#pragma once
// Shown when tiles are left but no match is possible: a new deal, another game, a restart, an undo,
// a reshuffle (after its advice), or the end of the game.
#include "TDlgForm.h"

#include <functional>

class QPushButton;
class QToolButton;

// What the window's choices do; the game controller fills them in. An empty one does nothing.
struct TNoMoreMovesActions {
    std::function<void()> NewGame;      // a new deal of the same game (start kind 1, no file)
    std::function<void()> SelectGame;   // the game picker
    std::function<void()> RestartGame;  // restart type 0
    std::function<void()> Undo;         // the main window's undo command
    std::function<void()> Reshuffle;    // reshuffles the board
    std::function<void()> EndGame;      // ends the game
    std::function<void()> AfterEndGame; // the steps after the end of a game
};

class TfrmJNoMoreMoves : public TDlgForm {
    Q_OBJECT
public:
    // sIniFile: the settings file, where the reshuffle advice may be switched off.
    TfrmJNoMoreMoves(TNoMoreMovesActions actions, const QString& sIniFile, QWidget* parent = nullptr);


    QToolButton* dxNew;
    QToolButton* dxOpen;
    QToolButton* dxRestart;
    QToolButton* dxUndo;
    QToolButton* tbReshuffle;
    QPushButton* btnEnd;

    static QString fnReshuffleAdvice();

    // Shows the window modally until a choice is done; a declined reshuffle advice brings it back.
    void ShowModal();

private:
    // Hides the window, repaints the others (unless told not to), runs the action and closes.
    void fnRunAndClose(const std::function<void()>& action, bool bUpdateAllForms = true);
    void tbReshuffleClick();
    void btnEndClick();

    TNoMoreMovesActions m_oActions;
    QString m_sIniFile;
    // "Shuffle" was pressed: the advice is asked once the window is down.
    bool m_bShuffleClick = false;
};

void fnNoMoreMoves_ShowForm(const TNoMoreMovesActions& actions, const QString& sIniFile, QWidget* owner);
