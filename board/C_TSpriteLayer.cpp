/*
 * Gives the engine a fresh sprite list for each frame and reports the areas to repaint, with
 * m_drawn remembering where the previous frame's sprites lay.
 */
#include "C_TSpriteLayer.h"

#include "C_TAnimatedImage.h"
#include "TMahJong_graphic.h"

void C_TSpriteLayer::fnCompose(const std::vector<const C_TAnimatedImage*>& sprites)
{
    const QRect screenArea(0, 0, m_engine.m_iWindowClientWidth, m_engine.m_iWindowBoardHeight);
    // Where sprites lay and where they lie now is shown anew, each area on its own.
    std::vector<QRect> changed = std::move(m_drawn);
    m_drawn.clear();
    m_engine.m_oScreenSprites.clear();
    for (const C_TAnimatedImage* sprite : sprites) {
        // A sprite wholly off the board is skipped, but its old area is already in the changed
        // list, so it is still wiped.
        const QRect bounds = sprite->fnBounds() & screenArea;
        if (bounds.isEmpty())
            continue;
        m_engine.m_oScreenSprites.push_back({sprite->m_oPicture, QRectF(sprite->m_oPosition, QSizeF(sprite->Width(), sprite->Height())),
                                             sprite->m_dOpacity, sprite->m_dRotationAngle});
        m_drawn.push_back(bounds);
        changed.push_back(bounds);
    }
    // Called only once m_oScreenSprites is complete, so a repaint made inside the callback shows
    // the new frame.
    if (m_engine.m_fnScreenChanged)
        for (const QRect& area : changed)
            m_engine.m_fnScreenChanged(area);
}
