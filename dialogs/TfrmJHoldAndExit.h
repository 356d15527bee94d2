#pragma once
// Asked when the program closes while a game is unfinished: hold the game to play it later (no loss
// is posted), or exit and post a loss.
#include "TDlgForm.h"

#include <functional>

class QPushButton;

class TfrmJHoldAndExit : public TDlgForm {
    Q_OBJECT
public:
    // fnHoldAndExitSave: saves the running game as the held game and ends it without a loss; false
    // when the held game could not be written.
    TfrmJHoldAndExit(std::function<bool()> fnHoldAndExitSave, QWidget* owner = nullptr);

    // True until one of the two buttons does its work.
    bool m_bCancelClick = true;

    QPushButton* btnSave;
    QPushButton* btnOK;

private:
    void btnSaveClick();
    void btnOKClick();

    std::function<bool()> m_fnHoldAndExitSave;
};

// Shows the dialog over `owner`. True when the program may go on closing (the game was held, or the
// player chose to post a loss); false when the dialog was closed otherwise or the game could not be
// held, so the program stays open with the game running.
bool fnHoldAndExitShowForm(QWidget* owner, const std::function<bool()>& fnHoldAndExitSave);
