#pragma once
// The tile-set grid of the tile-set picker: each cell is the set's preview picture from the resource
// library over a soft shadow, with the set's name under it. A pack set whose graphics pack is not
// installed is shown in grey, with a grey caption.
#include "C_TSelectImages.h"
#include "C_ResLibrary.h"
#include "TTilesList.h"

#include <QHash>
#include <QObject>

// The set pictures are read from the library on workers, never on the UI thread: a cell shows an
// empty tray until its picture comes; the pictures stay with the grid once read.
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
    // the catalogue does not know the set or the preview cannot be read. Reads the library here and now.
    QImage Preview_Create(int iTileSet);
    // The library pictures the cells of these catalogue records are made of.
    static QStringList LibraryPictures(const QStringList& records);

private:
    // What making a set's picture needs, looked up in the catalogue; false for an unknown set.
    struct TSetPicture {
        // The library it is read from: another library, other pictures.
        TLibHandle hLibrary = 0;
        QString sPreview;
        bool bGrey = false;
        bool bSquare = false;
        QString Key() const;
    };
    bool fl_SetPicture(int iTileSet, TSetPicture& oSet);
    // Whether the set's tiles are square: its cell has the square shadow.
    static bool fl_IsSquare(const QString& sPack, const QString& sCode);
    static QImage fl_MakePicture(const TSetPicture& oSet);
    QImage fl_Fit(const QImage& oPicture, int iPreviewWidth, int iPreviewHeight) const;
    const QImage& fl_Placeholder(int iWidth, int iHeight);
    void fl_PictureArrived(int iTileSet, const QImage& oPicture);

    TTilesList m_oTilesList;
    // Set pictures already read, by set number (null: it cannot be read).
    QHash<int, QImage> m_oPictures;
    QImage m_oPlaceholder;
    // Ends the loader's answers with the grid.
    QObject m_oReceiver;
};
