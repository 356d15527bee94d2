#pragma once
// The tile-set picker "Select Tiles": a combo of four groups, a paged grid of tile-set previews, and
// a click that chooses the set. A set of the other family during a game asks first, since the scoring
// changes with it; a set of a missing graphics pack shows the graphics-pack notice. The choice goes
// into the engine and the settings; the caller loads it onto the board.
#include "TfrmJPagedPicker.h"

#include <memory>

class C_JSelectTiles;
class TMahJong_Base;

class TfrmJSelectTiles : public TfrmJPagedPicker {
public:
    explicit TfrmJSelectTiles(TMahJong_Base& engine, QWidget* parent = nullptr);
    ~TfrmJSelectTiles() override;

    // Finds the set in use, reads the settings and fills the grid; before the window shows.
    void CreateVar();

    // ---- the result, read by the caller after the window closed
    bool m_bOKClick = false;
    bool m_bStartNewGame = false;

    // ---- handlers
    void cboFilterChange();
    void imgMainMouseMove(int x, int y);
    void imgMainMouseDown(int x, int y);
    void imgMainDblClick();
    bool imgMainKeyPress(int iKey);
    void btnOKClick();

    // ---- parts, for the menu command and tests
    C_JSelectTiles* PreviewImages() const { return m_oPreviewImages.get(); }
    QCheckBox* chkShowStartUp = nullptr;
    int FPreviousTileNum = -1;
    QString FPreviousTileType;
    QString FSelectNameStart;

    // The groups in combo order; their numbers are their places from 1. Other numbers read as
    // "All Tiles"; other texts are stored as 5.
    static const QStringList& FilterNames();
    static QString FilterNum2Name(int iFilter);
    static int FilterName2Num(const QString& sFilter);
    // The client size the window takes when no size was saved, by the screen's size.
    static QSize fnDefaultClientSize(int iScreenWidth, int iScreenHeight);
    // When the window opens at start-up, the library pictures of its first cells in the group saved,
    // for start-up to decode ahead; else none.
    static QStringList fnStartupPictures();

protected:
    void done(int iResult) override;
    C_TSelectImages* Grid() const override;
    void PlaceBarControls(int iWidth, int iTopMiddle, int iBottomMiddle) override;

private:
    // The catalogue records of the group at that place in the combo.
    static QStringList fl_Records(int iFilterIndex);
    void CreateItemsList();
    void TileToImage();
    void ImageToTile();
    // Whether the set's pictures are at hand; shows the graphics-pack notice when they are not.
    bool m_IsTileSetGPOK(int iTileSet);
    void FormClose();

    TMahJong_Base& m_oEngine;
    std::unique_ptr<C_JSelectTiles> m_oPreviewImages;
    bool m_bClosed = false;
};

// The picker as the menu command opens it: create, prepare, show modally, free. Whether a set was
// accepted; bStartNewGame when the player asked for a new game with it.
bool fnSelectTiles_ShowModal(TMahJong_Base& engine, bool& bStartNewGame, QWidget* parent);
