#pragma once
// The statistics window's chooser of the player and the game shown. Closing it without OK puts both
// choices back as they were.
#include "TStatDialog.h"

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

class TfrmJStatChangePlayerGame : public TStatDialog {
    Q_OBJECT
public:
    explicit TfrmJStatChangePlayerGame(QWidget* parent = nullptr);

    // Remembers the choices before the window is shown.
    void BeforeShowModal();
    void done(int result) override;
    bool ClosedWithOK() const { return FbtnOKClick; }

    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QPushButton* btnOK = nullptr;

private:
    int FPlayersItemIndex = -1;
    int FGamesItemIndex = -1;
    bool FbtnOKClick = false;
};
