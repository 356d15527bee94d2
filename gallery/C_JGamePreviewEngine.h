#pragma once
// The private engine object that draws game previews: a layout dealt and drawn small on the preview
// frame, 320 x 208. The preview builder and the game grid each keep one.
#include "TMahJong_graphic.h"

#include <QImage>

class C_JGamePreviewEngine : public TMahJong_graphic {
public:
    static constexpr int kPreviewWidth = 320;
    static constexpr int kPreviewHeight = 208;
    // A drawn layout larger than this (the preview less a 35-pixel margin) is redrawn with the small tiles.
    static constexpr int kMaxLayoutWidth = kPreviewWidth - 35;
    static constexpr int kMaxLayoutHeight = kPreviewHeight - 35;

    C_JGamePreviewEngine();

    // Preview mode: no selection, the preview tiles loaded.
    bool fnStartPreview();
    // Loads, deals and draws game iGame (built-in below 10000, custom layout from 10000) into a new
    // 320 x 208 picture. False, with the picture untouched, when the layout cannot be read or dealt;
    // nothing is shown to the player.
    bool fnDrawGamePreview(int iGame, QImage& oPicture);

private:
    bool fl_LoadDealAndDraw(int iGame);
    bool fl_LayoutFits() const;
    bool fl_LayoutOnCanvas() const;
};
