#pragma once
// The game grid of the game picker: each cell is the cached preview of a game's layout with the
// game's name under it. Missing or damaged previews are drawn in the background by the program's
// preview loader; their cells show a placeholder until the picture comes.
#include "C_JCreateGamesPreview.h"
#include "C_TSelectImages.h"

#include <QObject>

class C_JSelectImages : public C_TSelectImages {
public:
    C_JSelectImages();

    void Preview_Draw(int iGame, QImage& oBmpDest, QString& sGameName, int iPreviewWidth, int iPreviewHeight, int iBkgLeft,
                      int iBkgTop) override;
    // Only records the selection: the game grid draws no selection frame.
    void PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber) override;

    C_JCreateGamesPreview& Previews() { return m_oPreviews; }

protected:
    void PaintMouseOverShadow(QImage& oFrame) override;

private:
    QImage fl_FitPreview(QImage oPicture, int iPreviewWidth, int iPreviewHeight) const;
    void fl_PreviewArrived(int iGame, const QImage& oPicture);

    C_JCreateGamesPreview m_oPreviews;
    QImage m_oPlaceholder;
    // Ends the connection to the loader with the grid.
    QObject m_oReceiver;
};
