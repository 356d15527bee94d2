/*
 * Deals the Standard layout into a drawing engine and shows it in a main window. The constructor
 * picks the tile set and deals first, then creates the board widget on that engine. Its resize
 * callback is the one place here that loads, fits and paints the tiles.
 */
#include "BoardViewer.h"

#include "C_App_Config.h"
#include "C_BoardWidget.h"

bool fnDealStandardBoard(TMahJong_graphic& engine, const QString& sShuffleNumber)
{
    constexpr int kStandardGame = 0;
    constexpr int kNewDeal = 1;
    if (!engine.fnLoadLayout(kNewDeal, QString(), kStandardGame))
        return false;
    engine.m_bStartGame = true;
    engine.m_sShuffleNumber = sShuffleNumber;
    return engine.fnShuffleTilesWinnable(nullptr, 1, kJongTileLevels);
}

C_BoardViewer::C_BoardViewer()
{
    setWindowTitle(QStringLiteral("Tessaline"));
    m_engine.m_iTileSet_Number = TMahJong_Base::fnDefaultTileNumber(QStringLiteral("01"));
    m_engine.m_sTileSet_Size = m_engine.fnTileSetSizeDefault();
    m_engine.m_bAutomaticTileSet_Size = true;
    fnDealStandardBoard(m_engine, QString::fromLatin1(kShuffleNumber));

    // This window is the main window: the board takes the sizes it offers from now on.
    fnAppConfig()->m_bFirstActivate = false;
    m_board = new C_BoardWidget(m_engine, this);
    m_board->m_fnBoardResized = [this] { fl_FitAndPaint(); };
    setCentralWidget(m_board);
    resize(1280, 800);
}

void C_BoardViewer::fl_FitAndPaint()
{
    // With no width or height yet there is no area to fit tiles into, so nothing is loaded.
    if (m_engine.m_iWindowClientWidth <= 0 || m_engine.m_iWindowBoardHeight <= 0)
        return;
    // Pictures are made for one pixel ratio.
    if (m_dLoadedPixelRatio != m_engine.m_dDevicePixelRatio) {
        // The remembered ratio starts at 0, so the first fit loads the pictures; later ones reload
        // only on a change, such as 1 to 2.
        m_engine.fnLoadTilesSet(-1, QString());
        m_dLoadedPixelRatio = m_engine.m_dDevicePixelRatio;
    }
    bool decreased = false;
    m_engine.fnAutomaticTileSetSize(decreased, true, true, true);
    m_engine.fnCreateBackground(true);
    m_engine.fnPaintAllTiles();
}
