/*
 * Paints the requested region from bottom to top: one base picture and the falling deal tiles,
 * rectangle by rectangle, then sprites, and last the layout pointer. It only reads the engine's
 * pictures and flags. A main picture takes the place of the deal, the sprites and the peeking
 * tile.
 */
#include "C_BoardScreen.h"

#include "C_BoardPicture.h"
#include "TMahJong_graphic.h"

#include <QPainter>
#include <algorithm>

namespace {

// The area of a board picture, copied: an opaque picture needs no blending, so the copy is a copy of
// pixel rows. Beyond the picture, and under a picture with alpha, the board is black.
void showArea(QPainter& painter, const QRect& area, const QImage& picture)
{
    // For a picture 100 wide, an area over columns 90 to 119 gets 10 columns of picture and 20 of
    // black.
    const QRect inside = area & QRect(0, 0, fnPictureWidth(picture), fnPictureHeight(picture));
    if (!fnOpaqueBoardPicture(picture))
        painter.fillRect(area, Qt::black);
    else if (inside != area)
        for (const QRect& rest : QRegion(area).subtracted(inside))
            painter.fillRect(rest, Qt::black);
    if (!inside.isEmpty())
        fnDrawBoardPictureArea(painter, inside, picture, inside);
}

void drawSprites(QPainter& painter, const std::vector<TScreenSprite>& sprites)
{
    for (const TScreenSprite& sprite : sprites) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(std::clamp(sprite.dOpacity, 0.0, 1.0));
        // Moving the origin to the centre makes the turn go about it: a 40 x 60 place at (100, 50)
        // is drawn from (-20, -30) around (120, 80).
        painter.translate(sprite.oPlace.center());
        painter.rotate(sprite.dRotation);
        painter.drawImage(QRectF(-sprite.oPlace.width() / 2.0, -sprite.oPlace.height() / 2.0, sprite.oPlace.width(),
                                 sprite.oPlace.height()),
                          sprite.oPicture);
        painter.restore();
    }
}

} // namespace

void fnPaintBoardScreen(QPainter& painter, const TMahJong_graphic& engine, const QRegion& region)
{
    const bool bDrawn = !engine.m_bmpImgMain.isNull();
    const bool bDeal = !bDrawn && engine.m_bDealShown;
    const QImage& base = bDrawn ? engine.m_bmpImgMain : bDeal ? engine.m_bmpSaveBackground : engine.m_oMainBackground;
    for (const QRect& area : region) {
        showArea(painter, area, base);
        if (bDeal && !engine.m_oDealTiles.isNull()) {
            const QRect place = engine.m_rDealTilesArea.translated(0, engine.m_iDealTop);
            const QRect tiles = area & place;
            // Board coordinates become picture coordinates: with place at (10, -50), an area
            // starting at (10, 0) reads from (0, 50).
            fnDrawBoardPictureArea(painter, tiles, engine.m_oDealTiles, tiles.translated(-place.topLeft()));
        }
    }
    // Outside the loop, because a translucent sprite drawn once per rectangle would blend over
    // itself.
    if (!bDrawn) {
        drawSprites(painter, engine.m_oScreenSprites);
        drawSprites(painter, engine.m_oPeekSprites);
    }
    if (engine.m_bLayoutPointerVisible) {
        const QImage& pointer = engine.m_bmpLayoutPointer;
        fnDrawBoardPicture(painter, engine.m_iLayoutPointerLeft, engine.m_iLayoutPointerTop, pointer);
    }
}
