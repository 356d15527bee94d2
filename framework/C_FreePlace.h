#pragma once
// Where a window floating over the board goes so that it leaves the tiles to the player: where it
// is when it covers no tile; otherwise the nearest place where it covers none; where there is no such
// place, one where it covers no tile whole, so that every tile can still be clicked, and as few tiles
// as it can.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

struct TFreePlaceObstacles {
    // What the tiles cover when drawn: best left uncovered.
    std::vector<QRect> tiles;
    // Where each tile takes clicks: never covered whole.
    std::vector<QRect> targets;
    // The other floating windows: best not covered either.
    std::vector<QRect> others;
    // How far what the window shows reaches past it (its shadow, a reflection below it): kept off
    // the tiles and the other windows too. Only the window itself takes clicks, so the targets are
    // met by the window alone.
    QMargins reach = {};
};

// The top-left for a window of `rect` inside (0, 0, area). Where it must move, the places are ranked
// by the targets it covers whole, then the tiles it covers, then the other windows it covers, then
// the distance from where it was.
QPoint fnPlaceOffTiles(const QRect& rect, const QSize& area, const TFreePlaceObstacles& obstacles);
