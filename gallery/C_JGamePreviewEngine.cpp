#include "C_JGamePreviewEngine.h"

#include "C_BoardPicture.h"
#include "C_TSilentMessages.h"
#include "Jong_Constants.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Preview engines stay silent: a layout that cannot be read simply has no preview. Only the drawing
// thread is silenced, so previews drawn on a worker leave the program's messages alone.
class TScopedSilence {
public:
    TScopedSilence() : m_previous(fnSetThreadMessageService(std::make_shared<C_TSilentMessages>())) {}
    ~TScopedSilence() { fnSetThreadMessageService(m_previous); }
    TScopedSilence(const TScopedSilence&) = delete;
    TScopedSilence& operator=(const TScopedSilence&) = delete;

private:
    std::shared_ptr<C_TMessageService> m_previous;
};

} // namespace

C_JGamePreviewEngine::C_JGamePreviewEngine()
{
    fnSetOffscreenCanvas(kPreviewWidth, kPreviewHeight);
    // The layout reader centres each layout on the preview canvas.
    m_oLayoutFileHooks.AutomaticTileSetSize = [this](bool bCenterLayout, bool bStartFromExtraLarge) {
        bool bDecreased = false;
        return fnAutomaticTileSetSize(bDecreased, bCenterLayout, bStartFromExtraLarge, false);
    };
    fnStartPreview();
}

bool C_JGamePreviewEngine::fnStartPreview()
{
    m_bStartPreview = true;
    m_iTileSelected01 = m_iTileSelected02 = m_iTileSelected03 = m_iTileSelected04 = -1;
    // Any set number above 0 makes a preview engine load the preview tiles of m_iTilePreviewSize.
    fnLoadTilesSet(1, QString());
    return true;
}

bool C_JGamePreviewEngine::fl_LoadDealAndDraw(int iGame)
{
    if (!fnLoadLayout(kLoadEditor, QString(), iGame) || !fnShuffleTiles())
        return false;
    fnPaintAllTiles();
    return true;
}

bool C_JGamePreviewEngine::fl_LayoutOnCanvas() const
{
    return m_iLayoutMinLeft >= 0 && m_iLayoutMinTop >= 0 && m_iLayoutMaxRight < fnPictureWidth(m_oCanvas)
           && m_iLayoutMaxBottom < fnPictureHeight(m_oCanvas);
}

bool C_JGamePreviewEngine::fl_LayoutFits() const
{
    // Small enough, and wholly on the canvas (a layout larger than the grid cannot be centred).
    return m_iLayoutMaxRight - m_iLayoutMinLeft <= kMaxLayoutWidth && m_iLayoutMaxBottom - m_iLayoutMinTop <= kMaxLayoutHeight
           && fl_LayoutOnCanvas();
}

bool C_JGamePreviewEngine::fnDrawGamePreview(int iGame, QImage& oPicture)
{
    const TScopedSilence silence;
    if (!fl_LoadDealAndDraw(iGame))
        return false;
    QImage picture;
    if (fl_LayoutFits()) {
        picture = m_oCanvas.copy(0, 0, kPreviewWidth, kPreviewHeight);
    } else {
        m_iTilePreviewSize = 2;
        fnStartPreview();
        bool bDrawn = fl_LoadDealAndDraw(iGame);
        if (bDrawn && fl_LayoutFits()) {
            picture = m_oCanvas.copy(0, 0, kPreviewWidth, kPreviewHeight);
        } else if (bDrawn) {
            // Too big even with the small tiles: draw the tiles alone on a larger canvas and lay
            // them, shrunk, over the frame, so the preview shows all of the layout.
            const QImage frame = m_bmpSaveBackground.copy();
            double scale = 1.1 * std::max({1.0, double(m_iLayoutMaxRight - m_iLayoutMinLeft) / kMaxLayoutWidth,
                                           double(m_iLayoutMaxBottom - m_iLayoutMinTop) / kMaxLayoutHeight});
            m_bPreviewFrame = false;
            // The grid of a larger canvas can still be too small to centre the layout: grow it.
            for (int attempt = 0; attempt < 4; ++attempt, scale *= 1.5) {
                fnSetOffscreenCanvas(int(std::ceil(kPreviewWidth * scale)), int(std::ceil(kPreviewHeight * scale)));
                fnStartPreview();
                bDrawn = fl_LoadDealAndDraw(iGame);
                if (!bDrawn || fl_LayoutOnCanvas())
                    break;
            }
            if (bDrawn) {
                picture = frame.copy(0, 0, kPreviewWidth, kPreviewHeight);
                picture.setDevicePixelRatio(1.0);
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRect(0, 0, kPreviewWidth, kPreviewHeight), m_oCanvas);
            }
            m_bPreviewFrame = true;
            fnSetOffscreenCanvas(kPreviewWidth, kPreviewHeight);
        }
        // The next preview starts again with the normal preview tiles.
        m_iTilePreviewSize = 1;
        fnStartPreview();
        if (!bDrawn)
            return false;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1.0);
    oPicture = picture;
    return true;
}
