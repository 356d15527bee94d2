#pragma once
// The board drawn the plain way, tile by tile without bands or tracked areas: the clean background,
// then level by level every shadow and then every tile. What any faster repaint must equal.
#include "TMahJong_graphic.h"

#include <QImage>

inline QImage fnPlainBoardDrawing(TMahJong_graphic& engine)
{
    QImage board = engine.m_bmpSaveBackground.copy();
    engine.fnPaintSequenceCreateList();
    for (int level = 1; level <= kJongTileLevels; ++level)
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 1; i <= engine.m_iTotPaintSequence; ++i) {
                const TJongPaintEntry& entry = engine.m_iPaintSequence[i];
                int left = 0, top = 0;
                if (entry.level != level || !engine.fnPaintEntryToXY(entry, left, top))
                    continue;
                if (pass == 0) {
                    engine.fnDrawTileShadow(board, level, 0, 0, left, top, false);
                } else {
                    const QImage kept = engine.m_oMainBackground;
                    engine.m_oMainBackground = board;
                    board = QImage();
                    engine.fnPaintTile3D(left, top, entry.value, true, true, true, engine.m_iRule_Show_Faces == 0, false);
                    board = engine.m_oMainBackground;
                    engine.m_oMainBackground = kept;
                }
            }
    return board;
}
