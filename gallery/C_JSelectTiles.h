#pragma once
// The tile-set grid of the tile-set picker: each cell is the set's preview picture from the resource
// library over a soft shadow, with the set's name under it. A pack set whose graphics pack is not
// installed is shown in grey, with a grey caption.
#include "C_TSelectImages.h"
#include "TTilesList.h"

class C_JSelectTiles : public C_TSelectImages {
public:
    // Native size of a cell picture, and the frame drawn round the chosen set.
    static constexpr int kBmpWidth_SaveDisk = 221;
    static constexpr int kBmpHeight_SaveDisk = 119;

    C_JSelectTiles();

    void Preview_Draw(int iTileSet, QImage& oBmpDest, QString& sName, int iPreviewWidth, int iPreviewHeight, int iBkgLeft,
                      int iBkgTop) override;
    bool IsItemEnabled(int iTileSet) override;
    // Records the chosen set and frames it; a press also brings the hover effect back over it.
    void PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber) override;

    // The set's picture at the native size: its preview over the shadow of its tile shape. Null when
    // the catalogue does not know the set or the preview cannot be read.
    QImage Preview_Create(int iTileSet);

private:
    TTilesList m_oTilesList;
    QImage FBmpPreview2;
};
