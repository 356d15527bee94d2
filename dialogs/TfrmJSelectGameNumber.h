#pragma once
// The game-number dialog: plays a chosen deal of a chosen game again. The deal is typed or chosen
// among the recent shuffle numbers, picked from the game log, or picked among the deals of one game
// that were lost and never won.
#include "TDlgForm.h"
#include "J_GameNumberRows.h"

#include <functional>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TMahJong_Base;

// What the dialog asks of the game controller. An empty one does nothing (and answers false).
struct TSelectGameNumberActions {
    // Whether that game can start (its layout fits the board); otherwise it says why. Asked before
    // the running game is ended, which then goes on. Empty: it can.
    std::function<bool(int iStartType, int iGame, const QString& sFileName)> CanStartGame;
    // Ends the running game; false when it may not end.
    std::function<bool()> EndGame;
    // Starts a game: start kind, game number, player, file name.
    std::function<bool(int iStartType, int iGame, const QString& sPlayer, const QString& sFileName)> StartGame;
};

class TfrmJSelectGameNumber : public TDlgForm {
    Q_OBJECT
public:
    // sIniFile: the settings file (recent shuffle numbers); sLogFile: the game log.
    TfrmJSelectGameNumber(TMahJong_Base& engine, TSelectGameNumberActions actions, const QString& sIniFile, const QString& sLogFile,
                          QWidget* parent = nullptr);

    void m_fnFillcboNumbers();
    void m_fnFillcboGames();
    void m_fnFillstgPrevious();
    void m_fnFillstgLostGames();
    void btnOkClick();

    // The deal and game of the last accepted "Play this game" (empty until then).
    QString m_sPlayedNumber;
    QString m_sPlayedGame;

    QTabWidget* cxPageControl1;
    QComboBox* cboNumbers;
    QComboBox* cboGames;
    QTableWidget* cxGridPrevious;
    QComboBox* cboGamesLost;
    QTableWidget* cxGridLost;
    QPushButton* btnOk;
    QPushButton* btnAnnulla;

private:
    void PageControl1Change(int index);
    void cboGamesLostChange();
    static void fnFillGrid(QTableWidget* grid, const QStringList& headers, const QList<QStringList>& cells);

    TMahJong_Base& m_oEngine;
    TSelectGameNumberActions m_oActions;
    QString m_sIniFile;
    QString m_sLogFile;
};

// Opens the dialog on the configuration's settings file and game log.
void fnSelectAGameNumber_ShowForm(TMahJong_Base& engine, const TSelectGameNumberActions& actions, QWidget* owner);
