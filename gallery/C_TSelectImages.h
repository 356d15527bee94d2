#pragma once
// An owner-drawn, paged grid of picture cells with a caption under each picture, drawn into one
// off-screen picture that the host window shows. The host owns the grid, fills its item list, tells it
// the space available and the pointer, and does its own paging buttons and page slide. A derived grid
// supplies each cell's picture and caption.
//
// Items are a display name padded to 50 characters followed by a 5-digit key (55 characters); only
// the key is used here.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QPainter;

class C_TSelectImages {
public:
    static constexpr int kCellSlots = 100;
    // A page never holds more items than this, however large the window.
    static constexpr int kMaxPageItems = 99;
    static constexpr int kKeyLength = 5;
    static constexpr int kNameLength = 50;

    C_TSelectImages();
    virtual ~C_TSelectImages() = default;
    C_TSelectImages(const C_TSelectImages&) = delete;
    C_TSelectImages& operator=(const C_TSelectImages&) = delete;

    // Draws item iItem's picture into oBmpDest at the given size (below 0: the cell's size) and gives
    // its caption. Leaves both as they were when the picture cannot be produced.
    virtual void Preview_Draw(int iItem, QImage& oBmpDest, QString& sName, int iPreviewWidth, int iPreviewHeight, int iBkgLeft,
                              int iBkgTop) = 0;
    virtual bool IsItemEnabled(int /*iItem*/) { return true; }

    // Lays out cells and pages for an area of iNewWidth x iNewHeight, which it may enlarge to hold
    // one cell; then chooses the page and loads it.
    void FormResizeEvent(int& iNewWidth, int& iNewHeight);
    // Loads the current page's keys, pictures and captions.
    void LoadVar();
    // Draws the whole page into the buffer.
    virtual void PaintImage();
    // A cell's picture (or the page's own picture) came after its page was loaded and is in place:
    // the host has PaintArrived paint it.
    std::function<void()> OnPictureArrived;
    // Paints into the buffer what came since the page was painted: only the cells whose pictures
    // came, or the whole page when its background or the cells' shadow came. The part that changed.
    QRegion PaintArrived();
    // Whether pictures came that PaintArrived has not painted yet.
    bool ArrivalsPending() const;
    // Hit test on the cells' pictures (captions excluded): the cell index on the page, its key as a
    // number and the cell's left and top; false (-1, -1) off every cell.
    bool XY2CellNumberCoord(int x, int y, int& iNumber, int& iItemNumber, int& iCellLeft, int& iCellTop) const;
    bool XY2CellNumber(int x, int y, int& iNumber) const;
    // The hover effect: the cell's picture drawn larger over the page; restored when the pointer moves on.
    virtual void PaintMouseOverCell(bool bFormMouseMove, int iSelectNumber, int iSelectPageNumber);
    void RestoreMouseOverCell();
    // Records the selected item (n < 0 re-applies the recorded one).
    virtual void PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber);
    // Goes to the page that holds the item with that key; unknown keys change nothing.
    void SetPageForGame(int iGameNum, bool bSelectGame);

    int CurrentPageFirstNumDisplayed() const;
    int CurrentPageLastNumDisplayed() const;
    // Key of cell iSelectNumber (0-based) of a page; empty outside the list.
    QString SelectNumber2Name(int iSelectNumber, int iSelectPageNumber) const;
    // Page and cell of the first item with that key; -1, -1 when none.
    void SelectName2Number(const QString& sSelectName, int& iSelectNumber, int& iSelectPageNumber) const;
    void SelectNumber2XY(int iSelectNumber, int& x, int& y) const;
    void Draw3DText(const QString& sText, const QRect& oRect, bool bEnabled);
    // The caption as drawn in a rectangle of that width: whole, or shortened and ending in "...".
    QString FitCaption(const QString& sText, int iWidth) const;
    void SetFontProperties();
    int GetLabelFontSize() const;
    void DrawTextNoItems();
    int ItemsPerPage() const { return FNumCols * FNumRows; }

    // ---- item list and page
    QStringList FItemsList;
    QStringList FItemsPage;
    int FPageNumber = 1;
    int FNumberOfPages = 0;
    QString FSelectName;
    QString FMouseOverName;
    int RunningGameNum = -1;
    int FSortType = 0;

    // ---- layout
    int FMargBorders = 22;
    int FAddMargBordersHoriz = 33;
    int FAddMargBordersVert = 16;
    double FAddMargBordersHorizDivider = 8.0;
    double FAddMargBordersVertDivider = 2.0;
    int FNumCols = 0;
    int FNumRows = 0;
    int WidthImage = 0;
    int HeightImage = 0;
    int FAddWidth = 0;
    int FAddHeight = 0;
    int FStatusBarTop = 0;
    int FToolbarBottom = 0;
    int FMinLeft = 33;
    int FMinTop = 16;
    int FItemWidth = 0;
    int FItemHeight = 0;
    int FItemHeightNoText = 0;
    int FMargBottom = 0;

    // ---- cell pictures
    int FbmpPreview_Width = 0;
    int FbmpPreview_Height = 0;
    int FbmpPreview_TextHeight = 28;
    int FbmpPreview_MinWidth = 0;
    int FbmpPreview_MinHeight = 0;
    int FbmpPreview_MaxWidth = 0;
    int FbmpPreview_MaxHeight = 0;
    std::array<QImage, kCellSlots> FbmpPreview_Cards;
    std::array<QString, kCellSlots> FPreview_Name;
    std::array<int, kCellSlots> FPreview_Num{};
    // Whether the cell's picture could be produced; an empty cell gets no shadow either.
    std::array<bool, kCellSlots> FPreview_Drawn{};
    QImage FbmpLoadPreview;

    // ---- hover and selection frames
    double FWidthSelectMolt = 0.7;
    int FSelectLeft = 0;
    int FSelectTop = 0;
    int FSelectWidth = 0;
    int FSelectHeight = 0;
    int FMouseOverLeft = 0;
    int FMouseOverTop = 0;
    // Made at the first hover: a page that is only looked at needs none of them.
    QImage FBmpPreviewMouseOver;
    QImage FBmpSaveSelectBackground;
    QImage Fbmp32MouseOver_Background, FBmpSaveMouseOverBackground;
    QRect FRectSaveSelectBackground;
    QRect FRectSaveMouseOverBackground;

    // ---- page pictures
    QImage FimgBufferList;
    QString FSelGameBkg_png;
    QImage FBmpSelectGameBkg;
    QImage FBmpSelectGameBkgMouseOver;

    // ---- captions
    int FIncreaseFontSize = 0;
    int FPreview_TopTextHeight = 2;
    QColor F3DFontColor1;
    QColor F3DFontColor2;
    QColor F3DFontColor1_Disabled;
    QColor F3DFontColor2_Disabled;
    QFont FCaptionFont;

protected:
    // Hover bookkeeping shared by both grids: records the hovered key and says whether to paint.
    bool CanPaintMouseOverCell(int iSelectNumber, int iSelectPageNumber);
    bool CanPaintSelectedCell(bool bFlag, int iSelectNumber, int iSelectPageNumber);
    // The whole page, or only what lies in oArea (a cell's part of the page is then painted exactly as
    // the whole page would paint it there).
    void PaintImage_Int(const QRegion& oArea = QRegion());
    // Draws the hover shadow onto the frame being composed (the game grid has one).
    virtual void PaintMouseOverShadow(QImage& /*oFrame*/) {}
    // Puts a picture (null: none) into cell iCell of the page, centred, as loading the page does.
    void SetCellPicture(int iCell, const QImage& oPicture);
    // The same for a picture that came after the page was loaded: PaintArrived paints that cell.
    void CellPictureArrived(int iCell, const QImage& oPicture);
    // After a page's cells were loaded (LoadVar).
    virtual void PageLoaded() {}

private:
    void fl_Draw3DText(QPainter& painter, const QString& sText, const QRect& oRect, bool bEnabled) const;
    void fl_LoadShadowPictures();
    // Puts the shadow of the cells (or of the hover frame) stretched by fnSize from the library's
    // size into place; null until a worker has read and stretched it.
    void fl_Shadow(const QString& sSize, const std::function<QSize(const QSize&)>& fnSize, bool bCells);
    void fl_SizeFrames();
    const QImage& fl_PageBackground();
    // Where cell iCell paints on the page: its shadow, picture and caption.
    QRect fl_CellArea(int iCell) const;
    QImage m_oStretchedBackground;
    // The loader's keys of the shadows shown or waited for.
    QString m_sCellShadowKey;
    QString m_sMouseOverShadowKey;
    // The size of the enlarged hover picture and of the frame it is drawn in.
    QSize m_oMouseOverPictureSize;
    QSize m_oMouseOverFrameSize;
    // What came since the page was last painted.
    std::array<bool, kCellSlots> m_bCellArrived{};
    bool m_bPageArrived = false;
    // Ends the background reader's answer with the grid.
    QObject m_oBackgroundContext;
    // The key whose enlarged picture FBmpPreviewMouseOver holds, so a pointer resting on one cell
    // does not reload it at every move.
    QString m_sMouseOverPictureKey;
    bool m_bMouseOverPictureDrawn = false;
};

// Shrinks one side of the box w x h so that it has the ratio a : b (integer division).
void fnFitToRatio(int& w, int& h, int a, int b);
// A caption as drawn in that width with that font: whole, or shortened and ending in "...".
QString fnShortenCaption(const QFont& oFont, const QString& sText, int iWidth);
