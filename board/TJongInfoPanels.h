#pragma once
// The floating information panels of the main window as the game controller sees them: the game
// information, the two tile legends (mahjong and matching tiles) and the layout editor's counts.
// The windows that draw them implement this and hand themselves to the controller
// (TMahJong_interface::m_oInfoPanels); without them the controller's panel routines do nothing.
#include "TMahJong_Base.h"

#include <QString>

enum class EJongInfoPanel { Game, Legend, LegendMatching, LayoutEditor };

// The numbers of the game-information panel; bGame false leaves every value empty.
struct TJongGameInfo {
    bool bGame = false;
    int iTilesTotal = 0;
    int iTilesMatched = 0;
    int iTilesLeft = 0;
    int iLevels = 0;
    int iMatches = 0;
    int iPossibleMatches = 0;
};

// What the layout editor's panel shows: the counts of the layout being drawn.
struct TLayoutEditorInfo {
    int iLevels = 0;
    int iTilesTotal = kJongMaxTiles;
    int iTilesPlaced = 0;
    int iTilesAvailables = kJongMaxTiles;
    // Tiles to add, or to remove, before the count can be saved.
    int iMustAdd = 0;
    int iOrRemove = 0;
    // "MahJong", or "Rudedo-Vo" for a memory layout.
    QString sGameType;
};

class TJongInfoPanels {
public:
    virtual ~TJongInfoPanels() = default;
    // Whether the panel shows on the board.
    virtual bool fnPanelVisible(EJongInfoPanel ePanel) const = 0;
    // The panel draws its content again.
    virtual void fnPaintPanel(EJongInfoPanel ePanel) = 0;
    // Shows the panel on the board (put at its first place the first time in a run) or hides it.
    virtual void fnShowPanel(EJongInfoPanel ePanel, bool bShow) = 0;
    // The player closed the panel: it is hidden and no longer wanted.
    virtual void fnClosePanel(EJongInfoPanel ePanel) = 0;
    virtual void fnSetGameInfo(const TJongGameInfo& info) = 0;
    virtual void fnSetLayoutEditorInfo(const TLayoutEditorInfo& info) = 0;
    // Shut-down: every panel's place and visibility go to the settings.
    virtual void fnSaveCfg() = 0;
};
