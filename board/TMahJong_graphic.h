#pragma once
// The rendering layer of the engine object: tile-set pictures, backgrounds, and the board drawn
// from the grid. Two pictures make the board: the clean background and the board picture
// (background, shadows, tile bodies, faces and overlays), both opaque; the board widget shows the
// board picture with what floats over it (C_BoardScreen.h). A full repaint rebuilds the board
// picture where it can have changed; a partial repaint rebuilds a small patch around one tile.
// Everything runs on the user-interface thread; nothing here needs a window.
#include "C_BoardDrawList.h"
#include "C_EditorGrid.h"
#include "C_BoardScreen.h"
#include "C_PictureLoader.h"
#include "C_TBitmap.h"
#include "TMahJong_Base.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// How fnDrawTile draws its target tile.
enum : int {
    kDrawSelected = 1,   // body and face (the face shows even in a memory game)
    kDrawRemoved = 2,    // not drawn: the hole is rebuilt from what lies around it
    kDrawDeselected = 3, // body and real face
    kDrawBlank = 4,      // body and blank front
    kDrawFaceDown = 5,   // body and blank front (memory tile turned down again)
    kDrawHighlight = 6,  // body and front, then the highlight overlay
    kDrawEditorSource = 8,
    kDrawHint = 9, // body and real face, then the hint overlay
};

// Front index of the blank front.
constexpr int kBlankFront = 43;

// Round half to even, the rounding of the overlay margins.
int fnRoundHalfEven(double value);

class TMahJong_graphic : public TMahJong_Base {
public:
    TMahJong_graphic();

    // ---- pictures (board pictures carry m_dDevicePixelRatio; sizes are logical pixels)
    qreal m_dDevicePixelRatio = 1.0;
    // The clean background and the board picture are opaque (fnNewOpaqueBoardPicture).
    QImage m_bmpSaveBackground;
    // Preview engines lay the game-preview frame under the tiles; off for a tiles-only picture.
    bool m_bPreviewFrame = true;
    QImage m_oMainBackground;
    // Off-screen target of preview engines (fnSetOffscreenCanvas); 1 x 1 in the game.
    C_TBitmap m_oCanvas;
    // A picture of the board image that an animation draws on (the winning animation), shown in
    // place of the board picture; null while the board picture shows as it is.
    QImage m_bmpImgMain;
    // Over the shown picture: the removal animation's sprites and a tile peeking out.
    std::vector<TScreenSprite> m_oScreenSprites;
    std::vector<TScreenSprite> m_oPeekSprites;
    // While the deal falls: the clean background shows, with the tiles' picture this far down from
    // m_rDealTilesArea, where it lies on the landed board.
    bool m_bDealShown = false;
    QImage m_oDealTiles;
    QRect m_rDealTilesArea;
    int m_iDealTop = 0;
    C_TBitmap m_bmpTile[kBlankFront + 1];
    C_TBitmap m_bmpTile1_3D, m_bmpTile2_3D, m_bmpTile3_3D;
    C_TBitmap m_bmpTile1_3D_Right, m_bmpTile2_3D_Right, m_bmpTile3_3D_Right;
    C_TBitmap m_bmpTile1_3D_Bottom, m_bmpTile2_3D_Bottom, m_bmpTile3_3D_Bottom;
    C_TBitmap m_bmpTile3D;
    QImage m_bmpDrawTileT;
    C_TBitmap m_bmpTile3DShadow;
    C_TBitmap m_bmpTileSelected, m_bmpTileHighlight, m_bmpTileSuggestMove;
    // The editor's tile pointer (the picture of the pointer image) and where it shows.
    C_TBitmap m_bmpLayoutPointer;
    bool m_bLayoutPointerVisible = false;
    int m_iLayoutPointerLeft = 0;
    int m_iLayoutPointerTop = 0;
    // Saved background under the hover highlight, sized to the patch.
    QImage m_bmpMouseOverTileSaveBkg;

    // The main window's frame height (outer height minus client height), for the background built
    // before the window first shows.
    int m_iWindowFrameHeight = 0;

    // Told about every change of the screen picture (the rectangle to repaint), and of the pointer.
    std::function<void(const QRect&)> m_fnScreenChanged;
    // Told when the tiles took new places on the board: a layout fitted (loaded, another tile size,
    // another board size) or moved.
    std::function<void()> m_fnTilePlacesChanged;
    // Told when a background picture (the player's own; a built-in one once a background is on show),
    // decoded off the user-interface thread, has gone into the clean background: the board is to be
    // shown again over it. Without it the background is built as
    // by fnCreateBackground(true).
    std::function<void()> m_fnBackgroundArrived;

    // ======== tile sets and sizes (TMahJong_graphicTileSet.cpp)
    bool fnLoadTilesSet(int iTileSetNum, const QString& sSize);
    // The library pictures a load of that built-in set reads, and the one of a built-in background.
    static QStringList fnTileSetPictureNames(int iTileSetNum);
    static QString fnBackgroundPictureName(int iIndex);
    void fnSetTilesSizePreview(QString& sTileSetFileName);
    void fnLoadMouseOverTileImages();
    // The fit of the tile size to the window; the controller's, kept here until it exists.
    bool fnAutomaticTileSetSize(bool& bDecreasedTileSet, bool bCenterLayout, bool bStartFromExtraLarge, bool bDecrease);
    // Whether the automatic size can show a layout of these cells on this board at all (the load
    // would refuse it otherwise). fnBoardCanGrowTo answers whether the window can grow to a board
    // of a given size for it, as it does before a load.
    bool fnLayoutFitsBoard(const std::vector<TJongSnapshotCell>& cells,
                           const std::function<bool(const QSize& board)>& fnBoardCanGrowTo = {}) const;
    // Preview engines: the canvas they draw into.
    void fnSetOffscreenCanvas(int iWidth, int iHeight);

    // ======== backgrounds (TMahJong_graphicBackground.cpp)
    void fnCreateBackground(bool bForceCreateBackground);
    // Paints one background into oBitmap. bEsempio: a picker's preview, which shows no message and
    // leaves the background settings alone; false when its picture could not be painted.
    bool fnApplicaSfondo(QImage& oBitmap, int iWidth, int iHeight, int iIndex, double iColor, double iFixedColor,
                         bool bEsempio, const QString& sCustomizedImage);
    void fnBackgroundResetToDefault();
    void fnRandomBackGround();
    // The inside of the frame the background in use draws round the board, empty when it has none.
    QRect fnBackgroundFrameRect() const;
    // Why the player's picture file cannot be a background: not found, not a picture, or too large (with
    // its size and the largest accepted).
    static QString fnOwnPictureRefusedText(const QString& sFile, const TPictureFileCheck& check);
    // "photo.jpg (/pictures/)" -> "/pictures/photo.jpg".
    static QString fnTreeCustomBackgroundToFileName(const QString& sTreeText);

    // ======== full repaint (TMahJong_graphicPaint.cpp)
    void fnPaintAllTiles();
    void fnRePaintTilesOnBackground(bool bForceCreateBackground);
    void fl_PaintAllTiles(bool bDraw, bool bForceCreateBackground, bool bCheckPause);
    void fnPaintTiles(bool bUnused1, bool bUnused2);
    void fnPaintTile3D(int iLeft, int iTop, int iTileNum, bool bPaintFace, bool bPaintRight, bool bPaintBottom,
                       bool bRulePaintFace, bool bBottomRightShadow);
    void fnPaintSingleTile(int iLeft, int iTop, int iTileNum);
    void fnDrawSingleTile(QImage& oBitmap, int iLeft, int iTop, int iDrawTileNum);
    void fnCreateTile3D(int iTileNum);
    void fnDrawTileShadow(QImage& oBitmap, int iGridLevel, int iGridX, int iGridY, int iLeft, int iTop, bool bCheckNoSelected);
    void fnDrawTileSelected(QImage& oBitmap, int iLeft, int iTop);
    void fnDrawTileHighlight(QImage& oBitmap, int iLeft, int iTop);
    void fnDrawTileSuggestMove(QImage& oBitmap, int iLeft, int iTop);
    void fnPaintTiles_Tiles(int iTile1, int iTile2, int iTile3, int iTile4);
    // The tiles of the last full repaint alone, with their shadows, transparent elsewhere: the maker
    // turns a picture into one of oArea, the logical area they lie in (the whole board at a pixel ratio
    // that is not whole, where an area's edge could fall between device pixels), reusing its pixels
    // when they have that size. It keeps what it draws from, so it may run on a worker while the
    // board changes.
    std::function<void(QImage&)> fnTilesPictureMaker(QRect& oArea) const;
    // Shows the board picture as it is: a picture an animation drew on goes.
    void fnDraw_m_oMainBackground_To_img32Main();
    // Copies into the picture an animation draws on, when there is one; either way the area is shown
    // anew (without one the screen shows the board picture, which the caller has written).
    void fnImg32Main_CopyRect(const QRect& oRectDest, const QImage& oBitmap, const QRect& oRectSource);
    // The picture an animation draws on, made from what the screen shows when there is none.
    QImage& fnScreenPictureForDrawing();
    // What the board widget shows, in one picture the size of the board image.
    QImage fnScreenPicture() const;
    // The board's own drawing wrote this logical area of the board picture, whose cache key was
    // iKeyBefore: the next full repaint puts back only what it has to.
    void fnBoardWritten(qint64 iKeyBefore, const QRect& oArea);
    // Border style 1, 2 or 3 of a cell value or tile number.
    static int fnBorderStyle(int iTileNum);
    // Front index of a cell value: its face, or the blank front when faces are hidden.
    int fnFrontIndex(int iCellValue, bool bFaceShown) const;

    // ======== partial repaint (TMahJong_graphicDrawTile.cpp)
    bool fnDrawTile(int iSelectedTileNum, int iDrawType, bool bFrmMainDraw, int iStartLeft, int iStartTop,
                    int iStartGridLevel, int iStartGridX, int iStartGridY, QRect& oRectDraw);
    int fnGetWidthShadowHighlight() const;
    int fnGetHeightShadowHighlight() const;

    // ======== layout editor (TMahJong_graphicEditor.cpp)
    void fnDesignGridLines();
    // The editor's grid as kept for repaints (empty out of the editor).
    const C_EditorGrid& fnEditorGrid() const { return m_oEditorGrid; }
    void fnShowLayoutPointer(const QRect& oRectSaveBackground);

private:
    // The size loop of the fit: the largest size (from X, or the current one) whose board holds the
    // layout, decreasing when allowed; geometry only, no pictures are loaded.
    bool fl_FitTileSetSize(bool& bDecreasedTileSet, bool bCenterLayout, bool bStartFromExtraLarge, bool bDecrease);
    struct TPatch;
    void fl_DrawTile(int iGridLevelCount, bool bDrawShadow, TPatch& patch);
    void fl_PaintTile3D(C_BoardDrawList& list, int iLeft, int iTop, int iTileNum, bool bPaintFace, bool bPaintRight,
                        bool bPaintBottom, bool bRulePaintFace);
    void fl_DrawTileShadow(C_BoardDrawList& list, int iLeft, int iTop);
    void fl_DrawTileBody(C_BoardDrawList& list, int iLeft, int iTop, int iCellValue, int iFront);
    void fl_DrawOverlay(C_BoardDrawList& list, const QImage& overlay, int iLeft, int iTop);
    const QImage& fl_Body(int iStyle) const;
    const QImage& fl_BodyRight(int iStyle) const;
    const QImage& fl_BodyBottom(int iStyle) const;
    void fl_ShowScreenArea(const QRect& area);
    // Shows the board picture over a device area it changed in.
    void fl_ShowBoardArea(QRect oDeviceArea);
    // fnCreateBackground; the board picture is left as it is unless bRestoreBoard.
    void fl_CreateBackground(bool bForceCreateBackground, bool bRestoreBoard);
    // The tiles drawn over the board picture, band by band; bRestore: the board picture is first
    // made the clean background. The device area of the board picture that may have changed.
    QRect fl_PaintTileBands(bool bRestore);
    // With no tile to draw: the board picture becomes the clean background, sharing its pixels.
    QRect fl_ShareCleanBackground();
    // What the board's own drawing has left since the last full repaint: outside device area rDrawn
    // the board picture is the clean background. Holds only while both pictures still have the cache
    // keys noted (any write to a picture changes its key).
    struct TPaintedState {
        qint64 board = 0, clean = 0;
        QRect rDrawn;
    };
    TPaintedState m_oPainted;
    // The pictures of a repaint, in drawing order (kept: it remembers what is opaque in them).
    C_BoardDrawList m_oDrawList;
    // Device area of the board picture changed by repaints that did not show it.
    QRect m_rBoardUnshown;
    int fl_BoardImageHeight() const;
    QString fl_OverlayFamily(const QString& sPackCode) const;
    static QString fl_OverlayFamilyOfSet(int iTileSetNum);
    // A built-in set's face sheet and the width of its bodies' edge.
    static QString fl_SheetName(int iTileSetNum, int& iNaturalBorder);
    static QString fl_BodyName(const QString& sBase, int iBody);
    static QString fl_OverlayName(const QString& sFamily, const QString& sOverlay);
    bool fl_LoadTilesSet(int iTileSetNum, QString sSize, bool bFallBackAllowed);
    bool m_bBackgroundBuilt = false;
    // What the clean background was last built from, and its cache key then.
    QString m_sBackgroundBuilt;
    qint64 m_iBackgroundBuiltKey = 0;
    // The layout editor's grid, the clean board under its tiles (the game's background stays as it
    // is meanwhile), and what it was drawn for.
    C_EditorGrid m_oEditorGrid;
    std::vector<int> m_oEditorGridDrawn;
    std::vector<int> fl_EditorGridKey() const;
    // Whether the clean board is the editor's grid.
    bool fl_EditorGridShown() const;
    // The board picture gets pixels of its own in the clean board's size and kind.
    void fl_OwnEditorBoard();
    // Device area of the board picture put back to the clean board, and whether the clean board's
    // rows fit the board picture for that; what the clean board is known by.
    void fl_RestoreCleanArea(const QRect& oDeviceArea);
    bool fl_CleanRowsFit() const;
    qint64 fl_CleanKey() const;
    // bKeepBefore: the clean background before stands in while the picture is decoded.
    void fl_BuildBackground(int iWidth, int iHeight, bool bKeepBefore);
    QString fl_BackgroundKey(int iWidth, int iHeight) const;
    // A picture as background, made by job off the user-interface thread (the loader's key names it):
    // painted when made, and until then the background before it (or a plain colour) in its place.
    // False when the job made nothing.
    bool fl_ApplyDecodedPicture(QImage& oBitmap, int iWidth, int iHeight, const QString& sKey, const std::function<QImage()>& job);
    void fl_PictureArrived();
    // The clean background before the build in progress, and the size it was painted at.
    QImage m_oBackgroundBefore;
    QSize m_oBackgroundPaintedSize;
    // The build in progress decodes its built-in picture off the user-interface thread: once a
    // background is on show and the board is told when the picture comes.
    bool m_bBuiltInPictureLater = false;
    // Whether a decode of the background's picture is under way; its answer goes to this object.
    bool m_bPictureRequested = false;
    std::unique_ptr<QObject> m_pPictureContext;
    // The preview frame as read from the library, once per preview engine (null: not read yet).
    QImage m_oPreviewFrame;
    // Tile-set pictures a preview engine has read from the library, by name.
    QHash<QString, QImage> m_oPreviewPictures;
    QImage fl_ReadSetPicture(const QString& sName, bool bFromPack);
};
