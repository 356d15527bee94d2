#pragma once
// The pictures of the dialogs' tool bars, links and headers: a white sign on a rounded, shaded
// square, drawn at any size so they stay sharp on every screen.
#include <QIcon>
#include <QPixmap>

enum class TDlgIcon {
    NewGame,
    SelectGame,
    Restart,
    Undo,
    Shuffle,
    RandomGame,
    Statistics,
    Trophy,
    GameLost,
    Player,
    AddPlayer,
    Rename,
    Delete,
    Picture,
    DateTime,
    GameNumber,
    Clear,
    HomePage,
    Newsletter,
    Facebook,
    Twitter,
    Information,
    Question,
    EditLayout,
    Duplicate,
    Export,
    Import,
    Favorite,
};

// A picture of size x size logical pixels at the given device pixel ratio.
QPixmap fnDlgPixmap(TDlgIcon icon, int size, qreal devicePixelRatio = 2.0);
// The same picture as an icon (sizes 16 to 64).
QIcon fnDlgIcon(TDlgIcon icon);
