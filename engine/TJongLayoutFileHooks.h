#pragma once
// What the layout file reader and writer need from outside the engine: the player, the game clock,
// the tile set, the board geometry and the game previews. The game's
// controller fills these in for its own engine object; a preview engine or a build tool leaves them
// empty, and an empty hook does nothing (or answers as said).
#include <QString>
#include <functional>

struct TJongLayoutFileHooks {
    // Rebuilds the game picker's preview of a layout just saved.
    std::function<void(int iGame)> CreateGamePreview;
    // The current player's name (empty without it) and the change of player a saved game asks for.
    std::function<QString()> CurrentPlayerName;
    std::function<void(const QString& sPlayer)> SetCurrentPlayerName;
    // Seconds on the game clock (0 without it), and setting the clock to seconds already elapsed.
    std::function<int()> GameSeconds;
    std::function<void(int iSeconds)> SetGameSeconds;
    // The score type changed: load the tile set of that type from the settings and refresh the legend.
    std::function<void()> LoadTileSetOfScoreType;
    std::function<void()> RefreshTileLegend;
    // Fits the tile size to the window for the grid just loaded (centring it when asked, starting from the
    // largest size when asked); false when the layout cannot be shown. Without it the layout is accepted.
    std::function<bool(bool bCenterLayout, bool bStartFromExtraLarge)> AutomaticTileSetSize;
    // Centres the layout on the canvas while the editor runs.
    std::function<void()> LayoutGridCenter;
};
