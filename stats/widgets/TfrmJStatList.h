#pragma once
// One player's results game by game, filtered by result or by chance of winning; a listed game can be
// chosen to play.
#include "TStatDialog.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QButtonGroup;
class QLabel;
class QTableWidget;
QT_END_NAMESPACE

class TMahJong_Base;

class TfrmJStatList : public TStatDialog {
    Q_OBJECT
public:
    enum TShow { shAll, shWon, shLost, shOverChance, shUnderChance, shNotPlayed };

    TfrmJStatList(TMahJong_Base& engine, QWidget* parent = nullptr);

    // Reads the player's results of every game and lists them.
    void ShowGraphs(const QString& sPlayer);
    // The game chosen to play, -1 when none.
    int PlayGameNum() const { return FPlayGameNum; }

    void fnFillList();
    void btnPlayClick();

    QTableWidget* sgList = nullptr;
    QLabel* lblTotGames = nullptr;
    QButtonGroup* rgShow = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnOK = nullptr;

private:
    struct TGameRow {
        QString sName;
        int iWon = 0;
        int iLost = 0;
        bool bBuiltIn = false;
        double dPercWon = 0;
        double dChance = 0;
    };
    bool fnListed(const TGameRow& row, int show) const;

    TMahJong_Base& m_oEngine;
    QString FPlayer;
    int FPlayGameNum = -1;
    QList<TGameRow> m_aRows;
};
