/*
 * Draws a small picture of a game by loading its layout, dealing the tiles and painting them on an
 * offscreen canvas. The constructor sets up the canvas and the preview tiles, after which
 * fnDrawGamePreview can be called again and again. A layout too large for the normal tiles is done
 * a second time with another tile size, and the engine then goes back to the normal one.
 */
#include "C_JGamePreviewEngine.h"

#include "C_TMessages.h"

namespace {

// Preview engines stay silent: a layout that cannot be read simply has no preview.
class TSilentMessages final : public C_TMessageService {
public:
    void Information(const QString&) override {}
    void Plain(const QString&) override {}
    // The answer is the most cautious one on offer, so no question is ever agreed to during a
    // preview.
    Answer Question(const QString&, bool withCancel) override { return withCancel ? Answer::Cancel : Answer::No; }
    bool Confirm(const QString&) override { return false; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
};

// Swaps in the silent message service and puts the former one back in its destructor, which covers
// every return of fnDrawGamePreview. Copying is forbidden because a copy would restore the service
// twice.
class TScopedSilence {
public:
    TScopedSilence() : m_previous(fnSetMessageService(std::make_shared<TSilentMessages>())) {}
    ~TScopedSilence() { fnSetMessageService(m_previous); }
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

// Clears the tile selection and loads the tiles for the current m_iTilePreviewSize, so it has to
// be called again after each change of that size.
bool C_JGamePreviewEngine::fnStartPreview()
{
    m_bStartPreview = true;
    m_iTileSelected01 = m_iTileSelected02 = m_iTileSelected03 = m_iTileSelected04 = -1;
    // Any set number above 0 makes a preview engine load the preview tiles of m_iTilePreviewSize.
    fnLoadTilesSet(1, QString());
    return true;
}

// Shuffling needs a loaded layout and is skipped when loading fails. Nothing is painted unless
// both succeed.
bool C_JGamePreviewEngine::fl_LoadDealAndDraw(int iGame)
{
    if (!fnLoadLayout(6, QString(), iGame) || !fnShuffleTiles())
        return false;
    fnPaintAllTiles();
    return true;
}

// Compares the extent of the layout last loaded, so it means something only after
// fl_LoadDealAndDraw has succeeded.
bool C_JGamePreviewEngine::fl_LayoutFits() const
{
    return m_iLayoutMaxRight - m_iLayoutMinLeft <= kMaxLayoutWidth && m_iLayoutMaxBottom - m_iLayoutMinTop <= kMaxLayoutHeight;
}

bool C_JGamePreviewEngine::fnDrawGamePreview(int iGame, QImage& oPicture)
{
    const TScopedSilence silence;
    if (!fl_LoadDealAndDraw(iGame))
        return false;
    if (!fl_LayoutFits()) {
        m_iTilePreviewSize = 2;
        fnStartPreview();
        const bool bDrawn = fl_LoadDealAndDraw(iGame);
        // The next preview starts again with the normal preview tiles.
        m_iTilePreviewSize = 1;
        // The normal tiles are loaded again before the result is looked at, so a failed second
        // attempt also leaves the engine ready.
        fnStartPreview();
        if (!bDrawn)
            return false;
    }
    // The copy has its own pixels, so the next preview can reuse the canvas. oPicture is written
    // only on success.
    QImage picture = m_oCanvas.copy(0, 0, kPreviewWidth, kPreviewHeight).convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1.0);
    oPicture = picture;
    return true;
}
