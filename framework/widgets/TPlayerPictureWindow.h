#pragma once
// The player's picture window: the current player's picture on the board, which the player drags
// about, closes with its close icon and double-clicks to open the players dialog. The board owns it
// (it is the board's child); the players object keeps its place and whether it shows in the settings.
#include "C_TMovableImage.h"

#include <QString>

#include <memory>

class TApplicationPlayers;

class TPlayerPictureWindow : public C_TMovableImage {
    Q_OBJECT
public:
    // Created hidden on the board, showing these players' pictures; from then on the board's picture
    // window (Current).
    TPlayerPictureWindow(std::shared_ptr<TApplicationPlayers> players, QWidget* board);

    // The picture window made last, while it lives; nullptr before the main window made one.
    static TPlayerPictureWindow* Current();

    // The players object's saved place (ReadCfg), kept inside the board.
    void ReadCfg();
    // Saves the place and whether the window shows (the players object's SaveCfg).
    void SaveCfg();
    // Shows or hides the window as [Preference] "Show_Player_Image" says, with the current player's
    // picture.
    void UpdatePlayerImage();
    // The picture with that id (empty: the current player's) with its close area; nothing when
    // pictures are off or the current player has no slot.
    void LoadPlayerImage(const QString& sImage);
    // A double click: the drag ends and the players dialog opens.
    void DblClick();

private:
    std::shared_ptr<TApplicationPlayers> m_players;
};
