/*
 * Shows the counts of the running game in a small panel of labelled rows. The constructor creates
 * the rows, fnSetGameInfo fills them from a TJongGameInfo, and the player's wish to see the panel
 * is kept in the engine's m_bShowInfoGame, which FormClose clears and fl_SavedVisible reports.
 */
#include "TfrmJInfoGame.h"

#include "TfrmJMain.h"
#include "TMahJong_interface.h"

#include <QGridLayout>
#include <QLabel>

TfrmJInfoGame::TfrmJInfoGame(TfrmJMain& frmMain, TMahJong_interface& oJong)
    : TfrmJInfoPanel(frmMain, oJong, EJongInfoPanel::Game, QStringLiteral("info_game"), QSize(274, 250))
{
    setObjectName(QStringLiteral("frmJInfoGame"));
    setWindowTitle(QStringLiteral(" Game info"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(13);
    lblTilesTotal = fl_AddValueRow(grid, 0, QStringLiteral("Total tiles:"), "lblTilesTotal");
    lblTilesMatched = fl_AddValueRow(grid, 1, QStringLiteral("Tiles matched:"), "lblTilesMatched");
    lblTilesLeft = fl_AddValueRow(grid, 2, QStringLiteral("Tiles left:"), "lblTilesLeft");
    fl_AddRule(grid, 3);
    lblLevels = fl_AddValueRow(grid, 4, QStringLiteral("Levels:"), "lblLevels");
    lblMatchesNum = fl_AddValueRow(grid, 5, QStringLiteral("Matches:"), "lblMatchesNum");
    lblPossibleMatches = fl_AddValueRow(grid, 6, QStringLiteral("Possible matches:"), "lblPossibleMatches");
    // The empty row below the last one takes up spare height, so the rows stay together at the
    // top.
    grid->setRowStretch(7, 1);
}

void TfrmJInfoGame::fnSetGameInfo(const TJongGameInfo& info)
{
    // Without a game the result is an empty text and not "0", which would look like a real count.
    auto text = [&info](int value) { return info.bGame ? QString::number(value) : QString(); };
    lblTilesTotal->setText(text(info.iTilesTotal));
    lblTilesMatched->setText(text(info.iTilesMatched));
    lblTilesLeft->setText(text(info.iTilesLeft));
    lblLevels->setText(text(info.iLevels));
    lblMatchesNum->setText(text(info.iMatches));
    lblPossibleMatches->setText(text(info.iPossibleMatches));
}

void TfrmJInfoGame::FormClose()
{
    // Cleared before the refreshes below, so that they already find the panel unwanted.
    m_oJong.m_bShowInfoGame = false;
    fnShowFrame(false);
    m_oJong.fnUpdateAllForms();
    m_oJong.fnUpdateStatusBar();
}

QPoint TfrmJInfoGame::fnFirstPlace() const
{
    // Just under the tool bar, near the board's left edge.
    return {10, m_frmMain.fnGetToolBarBottom() + 10};
}

bool TfrmJInfoGame::fl_SavedVisible() const
{
    return m_oJong.m_bShowInfoGame;
}
