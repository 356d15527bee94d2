#pragma once
// The game grid of the game picker: each cell is the cached preview of a game's layout with the
// game's name under it. Previews are read (or drawn, when missing or damaged) by the program's preview
// loader on its workers, never on the UI thread: a cell shows a placeholder until its picture comes.
// The pictures of the page shown and of the pages either side of it are kept, so turning a page or
// hovering a cell needs no reading.
#include "C_JCreateGamesPreview.h"
#include "C_TSelectImages.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

class TMahJong_Base;

class C_JSelectImages : public C_TSelectImages {
public:
    C_JSelectImages();
    ~C_JSelectImages() override;

    void Preview_Draw(int iGame, QImage& oBmpDest, QString& sGameName, int iPreviewWidth, int iPreviewHeight, int iBkgLeft,
                      int iBkgTop) override;
    // Only records the selection: the game grid draws no selection frame.
    void PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber) override;

    C_JCreateGamesPreview& Previews() { return m_oPreviews; }

protected:
    void PaintMouseOverShadow(QImage& oFrame) override;
    // Keeps the pictures of this page and its neighbours and asks for the neighbours' ones.
    void PageLoaded() override;

private:
    QImage fl_FitPreview(const QImage& oPicture, int iPreviewWidth, int iPreviewHeight) const;
    // The picture loader's key of a game's preview fitted to that size.
    QString fl_FittedKey(int iGame, const QSize& size) const;
    // Has a worker fit a game's preview to the cells; its cells show it when it comes.
    void fl_RequestFitted(int iGame, const QImage& oPicture);
    const QImage& fl_Placeholder(int iWidth, int iHeight);
    void fl_PreviewArrived(int iGame, const QImage& oPicture);
    // Asks the loader for the previews of those games not kept or asked for yet.
    void fl_Ask(const QList<int>& games);
    // Asks for the pages either side once the page shown has its previews.
    void fl_ReadAhead();
    // The games of the pages from iFirstPage to iLastPage.
    QList<int> fl_GamesOfPages(int iFirstPage, int iLastPage) const;

    C_JCreateGamesPreview m_oPreviews;
    // Game names, custom layouts included.
    std::unique_ptr<TMahJong_Base> m_oCatalogue;
    // Previews as read, by game, of the pages kept (null: the game has none); and the games asked for
    // and not yet answered.
    QHash<int, QImage> m_oPictures;
    QSet<int> m_oAsked;
    // Ends the connection to the loader with the grid.
    QObject m_oReceiver;
};

// A preview scaled to that size, as a premultiplied picture.
QImage fnFitPreview(const QImage& oPicture, const QSize& size);
