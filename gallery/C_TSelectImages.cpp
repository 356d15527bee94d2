/*
 * Composes a page of the game picker in the off-screen picture FimgBufferList: background, cell
 * shadows, previews, captions and the hover picture on top. FormResizeEvent works out the cell
 * size and grid, makes the buffer and calls LoadVar, which fills the cell slots; PaintImage then
 * draws them. Background and shadows come from C_PictureLoader, and what arrives later is stored
 * with a flag until PaintArrived redraws the part of the page it touches. The hover keeps a copy
 * of the pixels it covers, and that copy is valid only for the page it was taken from.
 */
#include "C_TSelectImages.h"

#include "C_App_Config.h"
#include "C_InternetCommand.h"
#include "C_LargePicture.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The parchment's colour, shown until the parchment itself is read.
const QColor kPagePlaceholder(0xF3, 0xEC, 0xDC);

// A page of a few megabytes lies in 2 MB pages: touching it first (at the first opening) then costs a
// few page faults rather than hundreds.
constexpr qsizetype kLargePageBytes = qsizetype(2) << 20;

// A page picture: opaque, so showing it is a plain copy rather than a blend (a fifth of the time, and
// far less on a screen at 200 %).
QImage fl_NewPagePicture(int iWidth, int iHeight)
{
    // Sides below 1 are raised to 1, because a picture of size zero is null and cannot be painted
    // on.
    QImage picture = fnNewLargePicture(QSize(std::max(1, iWidth), std::max(1, iHeight)), QImage::Format_RGB32, kLargePageBytes);
    picture.fill(kPagePlaceholder);
    return picture;
}

// The format is the one SetCellPicture looks for when it takes a picture over as the cell itself.
// The fill is needed because a new QImage holds undefined pixels.
QImage fl_NewPicture(int iWidth, int iHeight)
{
    QImage picture(std::max(1, iWidth), std::max(1, iHeight), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Draws the source over the destination with its top-left corner at (x, y), blending by alpha.
void fl_Draw(QImage& oDest, int x, int y, const QImage& oSource)
{
    QPainter painter(&oDest);
    painter.drawImage(x, y, oSource);
}

// Puts the source over the destination area, replacing what lay there.
void fl_Copy(QImage& oDest, const QPoint& at, const QImage& oSource)
{
    QPainter painter(&oDest);
    // Transparent source pixels overwrite too, so putting back a saved patch leaves nothing of
    // what was drawn over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, oSource);
}

QImage fl_Stretched(const QImage& oSource, int iWidth, int iHeight)
{
    // A picture that already fits is returned as it is, sharing its pixels instead of being
    // scaled.
    if (oSource.width() == iWidth && oSource.height() == iHeight)
        return oSource;
    return oSource.scaled(std::max(1, iWidth), std::max(1, iHeight), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Shrinks one side until w to h is as a to b; neither side grows. For 300 x 200 and 4:3, 200*4 is
// less than 300*3, so w becomes 800/3 = 266. For 200 x 300 the height becomes 200*3/4 = 150. A
// ratio with a zero or negative part changes nothing.
void fnFitToRatio(int& w, int& h, int a, int b)
{
    if (a <= 0 || b <= 0)
        return;
    if (qint64(h) * a < qint64(w) * b)
        w = int(qint64(h) * a / b);
    else
        h = int(qint64(w) * b / a);
}

C_TSelectImages::C_TSelectImages()
{
    // A tiny buffer, so that there is a picture to paint on before the first FormResizeEvent.
    FimgBufferList = fl_NewPagePicture(2, 2);
    // -1 marks a slot without a game.
    FPreview_Num.fill(-1);
}

// ---------------------------------------------------------------- layout

void C_TSelectImages::FormResizeEvent(int& iNewWidth, int& iNewHeight)
{
    const int T = FbmpPreview_TextHeight;
    const int PW = FbmpPreview_Width;
    const int PH = FbmpPreview_Height;
    int W = iNewWidth;
    int H = iNewHeight - FMargBottom;
    // The saved rectangles refer to the old buffer, which is replaced below. Restoring from them
    // would paste old pixels into the new page.
    FRectSaveSelectBackground = QRect();
    FRectSaveMouseOverBackground = QRect();

    // The estimate aims at three columns and three rows. The gaps are taken as a share of it
    // before it is limited to the preview's size.
    int iWidth = (W - 2 * FAddMargBordersHoriz - 2 * FMargBorders) / 3;
    int iHeight = (H - 2 * FAddMargBordersVert - 3 * T - 2 * FMargBorders) / 3;
    FAddMargBordersHoriz = int(iWidth / FAddMargBordersHorizDivider);
    FAddMargBordersVert = int(FAddMargBordersHoriz / FAddMargBordersVertDivider);

    // The limits are applied in this order so that the minimum can lift a cell above the native
    // size and the maximum has the last word. fnFitToRatio comes after them and only shrinks, so
    // one side may end below its minimum.
    iWidth = std::min(iWidth, PW);
    iHeight = std::min(iHeight, PH);
    iWidth = std::max(iWidth, FbmpPreview_MinWidth);
    iHeight = std::max(iHeight, FbmpPreview_MinHeight);
    iWidth = std::min(iWidth, FbmpPreview_MaxWidth);
    iHeight = std::min(iHeight, FbmpPreview_MaxHeight);
    fnFitToRatio(iWidth, iHeight, PW, PH);

    FItemWidth = iWidth;
    FItemHeightNoText = iHeight;
    FItemHeight = iHeight + T;
    FAddWidth = FItemWidth + FAddMargBordersHoriz;
    FAddHeight = FItemHeight + FAddMargBordersVert;

    // A window too small for one cell gets a page that holds one. The caller receives the enlarged
    // size through iNewWidth and iNewHeight.
    W = std::max(W, FMinLeft + FAddWidth);
    FNumCols = std::max(1, W / FAddWidth);
    H = std::max(H, FAddHeight + FMinTop);
    FNumRows = std::max(1, H / FAddHeight);
    // The cell slots limit a page: on very large windows the rows are capped.
    while (FNumRows > 1 && FNumCols * FNumRows > kMaxPageItems)
        --FNumRows;
    // With a single row left the columns alone could still exceed the slots.
    FNumCols = std::min(FNumCols, kMaxPageItems);
    H += FMargBottom;

    FimgBufferList = fl_NewPagePicture(W, H);
    iNewWidth = W;
    iNewHeight = H;

    const int iPerPage = ItemsPerPage();
    // Rounded up, so a partly filled page counts: 25 items at 9 a page give (25 + 8) / 9 = 3
    // pages.
    FNumberOfPages = FItemsList.isEmpty() ? 0 : int((FItemsList.size() + iPerPage - 1) / iPerPage);

    // A page number means other games once the page size has changed. With a selection, the page
    // is therefore looked up by the first game shown so far; FItemsPage still holds the old page
    // here, as LoadVar runs last.
    if (FSelectName.isEmpty())
        SetPageForGame(RunningGameNum, true);
    else if (!FItemsPage.isEmpty())
        SetPageForGame(FItemsPage.first().toInt(), false);
    LoadVar();
}

// The number is padded to kKeyLength so that it can be compared as text with the key inside the
// items. A game that is not in the list leaves page and selection as they were.
void C_TSelectImages::SetPageForGame(int iGameNum, bool bSelectGame)
{
    if (iGameNum < 0 || ItemsPerPage() <= 0)
        return;
    const QString sKey = QStringLiteral("%1").arg(iGameNum, kKeyLength, 10, QLatin1Char('0'));
    for (qsizetype i = 0; i < FItemsList.size(); ++i) {
        if (FItemsList.at(i).mid(kNameLength, kKeyLength) != sKey)
            continue;
        // Position 20 with 9 items a page gives 20 / 9 + 1 = page 3.
        FPageNumber = int(i / ItemsPerPage()) + 1;
        if (bSelectGame)
            FSelectName = sKey;
        return;
    }
}

// ---------------------------------------------------------------- loading a page

void C_TSelectImages::LoadVar()
{
    const int iPerPage = ItemsPerPage();
    // List positions from 0: page 3 with 9 a page covers 18 to 26, cut short at the end of the
    // list.
    const int iFirst = (FPageNumber - 1) * iPerPage;
    const int iLast = std::min(iFirst + iPerPage - 1, int(FItemsList.size()) - 1);
    // The slots are emptied before the early return below, so a page past the end of the list
    // shows none of the earlier pictures.
    FItemsPage.clear();
    for (int i = 0; i < kCellSlots; ++i) {
        FbmpPreview_Cards[i] = QImage();
        FPreview_Name[i].clear();
        FPreview_Num[i] = -1;
        FPreview_Drawn[i] = false;
        m_bCellArrived[i] = false;
    }
    if (iPerPage <= 0 || iFirst > int(FItemsList.size()) - 1)
        return;
    for (int i = iFirst; i <= iLast; ++i)
        FItemsPage << FItemsList.at(i).mid(kNameLength, kKeyLength);
    // The items index the fixed slot arrays, so there must not be more of them than slots.
    while (FItemsPage.size() > kMaxPageItems)
        FItemsPage.removeLast();

    SetFontProperties();
    // The hover shadow takes its size from the frame measured here, so this has to come before the
    // shadows are asked for.
    fl_SizeFrames();
    fl_LoadShadowPictures();

    for (int i = 0; i < FItemsPage.size(); ++i) {
        int x = 0, y = 0;
        SelectNumber2XY(i, x, y);
        FbmpLoadPreview = QImage();
        QString sCaption;
        bool ok = false;
        // An item without a numeric key still takes up its cell, empty and numbered -1, so slot
        // and position on the page stay the same index.
        const int iKey = FItemsPage.at(i).toInt(&ok);
        if (ok)
            Preview_Draw(iKey, FbmpLoadPreview, sCaption, FItemWidth, FItemHeightNoText, x, y);
        SetCellPicture(i, FbmpLoadPreview);
        FPreview_Name[i] = sCaption;
        FPreview_Num[i] = ok ? iKey : -1;
    }
    PageLoaded();
}

void C_TSelectImages::SetCellPicture(int iCell, const QImage& oPicture)
{
    const int iCellHeight = FItemHeight - FbmpPreview_TextHeight;
    // A null picture leaves the cell transparent, and this flag then keeps PaintImage_Int from
    // drawing a shadow under it.
    FPreview_Drawn[iCell] = !oPicture.isNull();
    // The hover picture of that cell is made again from what the cell shows now.
    m_sMouseOverPictureKey.clear();
    // A picture of the cell's size is the cell itself: cells waiting for theirs share one placeholder
    // rather than each filling a picture of its own.
    if (oPicture.size() == QSize(FItemWidth, iCellHeight) && oPicture.format() == QImage::Format_ARGB32_Premultiplied) {
        FbmpPreview_Cards[iCell] = oPicture;
        return;
    }
    // Any other picture is centred without scaling: one 100 wide in a cell of 120 starts at 10. A
    // larger one gets a negative offset and is cut off evenly at both sides.
    FbmpPreview_Cards[iCell] = fl_NewPicture(FItemWidth, iCellHeight);
    if (FPreview_Drawn[iCell])
        fl_Copy(FbmpPreview_Cards[iCell],
                QPoint(int(std::lround((FItemWidth - oPicture.width()) / 2.0)), int(std::lround((iCellHeight - oPicture.height()) / 2.0))),
                oPicture);
}

// Stores the picture and marks the cell, but paints nothing; PaintArrived does that later. iCell
// must be a slot of the page now loaded, as it is not checked here.
void C_TSelectImages::CellPictureArrived(int iCell, const QImage& oPicture)
{
    SetCellPicture(iCell, oPicture);
    m_bCellArrived[iCell] = true;
}

// Measures the selection frame, the hover picture inside that size in the preview's own ratio, and
// the larger hover frame that leaves room for the shadow.
void C_TSelectImages::fl_SizeFrames()
{
    const int T = FbmpPreview_TextHeight;
    FSelectWidth = FItemWidth + int(FAddMargBordersHoriz * FWidthSelectMolt);
    FSelectHeight = FItemHeight + int(FAddMargBordersVert * FWidthSelectMolt);
    fnFitToRatio(FSelectWidth, FSelectHeight, FItemWidth, FItemHeight);

    int iPictureWidth = FSelectWidth, iPictureHeight = FSelectHeight;
    fnFitToRatio(iPictureWidth, iPictureHeight, FItemWidth, FItemHeightNoText);

    const int iCellHeight = std::max(1, FItemHeight - T);
    // The frame exceeds the selection width by the same factor as that exceeds the cell: a cell of
    // 200 and a selection of 220 give 220*220/200 + 1 = 243.
    int iFrameWidth = FSelectWidth * FSelectWidth / std::max(1, FItemWidth) + 1;
    int iFrameHeight = FSelectHeight * FSelectHeight / iCellHeight + 1;
    fnFitToRatio(iFrameWidth, iFrameHeight, FSelectWidth, FSelectHeight);

    // The hover picture was made for the old size, so the next hover has to make it again.
    m_sMouseOverPictureKey.clear();
    m_oMouseOverPictureSize = QSize(std::max(1, iPictureWidth), std::max(1, iPictureHeight));
    m_oMouseOverFrameSize = QSize(std::max(1, iFrameWidth), std::max(1, iFrameHeight));
}

void C_TSelectImages::fl_LoadShadowPictures()
{
    // The native size is a divisor in the scaling below, so it must not be zero.
    if (FSelGameBkg_png.isEmpty() || FbmpPreview_Width <= 0 || FbmpPreview_Height <= 0)
        return;
    // Copied into locals so that the function handed to the worker holds plain values and does not
    // reach into this object.
    const int iItemWidth = FItemWidth;
    const int iCellHeight = FItemHeight - FbmpPreview_TextHeight;
    const int iNativeWidth = FbmpPreview_Width;
    const int iNativeHeight = FbmpPreview_Height;
    // A cell's shadow is the library's one scaled as the cell is from the native size.
    fl_Shadow(QStringLiteral("cell %1x%2 of %3x%4").arg(iItemWidth).arg(iCellHeight).arg(iNativeWidth).arg(iNativeHeight),
              [=](const QSize& oSource) {
                  // With a preview 200 wide and a shadow 220 wide, a cell of 100 gets a shadow of
                  // 220*100/200 + 1 = 111.
                  return QSize(oSource.width() * iItemWidth / iNativeWidth + 1, oSource.height() * iCellHeight / iNativeHeight + 1);
              },
              true);
    // The hover shadow fills the hover frame, so its soft edge is never cut off by the frame.
    const QSize oFrame = m_oMouseOverFrameSize;
    fl_Shadow(QStringLiteral("frame %1x%2").arg(oFrame.width()).arg(oFrame.height()), [oFrame](const QSize&) { return oFrame; }, false);
}

// Asks for one of the two shadows in the size fnSize computes from the stored picture. Until it
// arrives the member is a null picture, which PaintImage_Int skips by its width test. fnSize runs
// on the worker, so it must not touch this object.
void C_TSelectImages::fl_Shadow(const QString& sSize, const std::function<QSize(const QSize&)>& fnSize, bool bCells)
{
    const TApplication_Config* config = fnAppConfig();
    const TLibHandle hLibrary = config ? config->m_hDllHandle : 0;
    const QString sName = FSelGameBkg_png;
    const QString sKey = QStringLiteral("picker shadow|%1|%2|%3").arg(hLibrary).arg(sName, sSize);
    QString& sWanted = bCells ? m_sCellShadowKey : m_sMouseOverShadowKey;
    // The key holds library, picture name and size, so turning pages at an unchanged size asks for
    // nothing new.
    if (sWanted == sKey)
        return;
    // Set before the request, because the callback compares its own key with it.
    sWanted = sKey;
    // Read and stretched on a worker, and kept by the loader for the next page and the next opening.
    const std::optional<QImage> kept = C_PictureLoader::Instance().ResultOrRequest(
        sKey,
        [hLibrary, sName, fnSize] {
            QImage oPicture;
            if (!fnAppResCaricaBmp(hLibrary, oPicture, sName) || oPicture.isNull())
                return QImage();
            const QSize oSize = fnSize(oPicture.size());
            return fl_Stretched(oPicture, oSize.width(), oSize.height());
        },
        &m_oBackgroundContext,
        [this, sKey, bCells](const QImage& oPicture) {
            // The size or the picture may have changed while the worker was busy; a result for an
            // older key is dropped.
            if ((bCells ? m_sCellShadowKey : m_sMouseOverShadowKey) != sKey)
                return;
            (bCells ? FBmpSelectGameBkg : FBmpSelectGameBkgMouseOver) = oPicture;
            // The cells are shadowed from now on; the hover shadow waits for the next hover.
            if (bCells && !oPicture.isNull()) {
                // A shadow lies under many cells, so the whole page is marked rather than single
                // cells.
                m_bPageArrived = true;
                if (OnPictureArrived)
                    OnPictureArrived();
            }
        });
    (bCells ? FBmpSelectGameBkg : FBmpSelectGameBkgMouseOver) = kept ? *kept : QImage();
}

// ---------------------------------------------------------------- painting a page

void C_TSelectImages::PaintImage()
{
    PaintImage_Int();
    // This has to follow PaintImage_Int, which sets the FMinLeft and FMinTop that the selection's
    // position is computed from. The cell number -1 leaves the chosen game as it is.
    PaintSelectedCell(false, -1, FPageNumber);
}

// Redraws what has arrived since the last painting and returns the part of the buffer that
// changed, or an empty region when nothing did.
QRegion C_TSelectImages::PaintArrived()
{
    QRegion oArea;
    if (!m_bPageArrived)
        for (int i = 0; i < FItemsPage.size(); ++i)
            if (m_bCellArrived[i])
                oArea += fl_CellArea(i);
    // Shadows may reach over the edge of the buffer, so the region is cut to it.
    oArea &= FimgBufferList.rect();
    // The page's own pictures came, or a frame round the chosen cell would have to be drawn again.
    if (m_bPageArrived || (FRectSaveSelectBackground.isValid() && oArea.intersects(FRectSaveSelectBackground))) {
        PaintImage();
        return QRegion(FimgBufferList.rect());
    }
    // An empty region must not go on to PaintImage_Int, which would take it as the whole page.
    if (oArea.isEmpty())
        return oArea;
    // The hover lies over the page: taken away where the page changes under it, as a new page does.
    if (FRectSaveMouseOverBackground.isValid() && oArea.intersects(FRectSaveMouseOverBackground)) {
        // The hover's whole rectangle joins the region, because the pixels put back outside the
        // arrived cells have to be shown as well.
        oArea += FRectSaveMouseOverBackground;
        RestoreMouseOverCell();
    }
    PaintImage_Int(oArea);
    return oArea;
}

bool C_TSelectImages::ArrivalsPending() const
{
    return m_bPageArrived || std::find(m_bCellArrived.cbegin(), m_bCellArrived.cend(), true) != m_bCellArrived.cend();
}

// Has to enclose all that PaintImage_Int draws for a cell, with the same offsets. If one is
// changed without the other, a partial repaint leaves strips of the old picture.
QRect C_TSelectImages::fl_CellArea(int iCell) const
{
    int x = 0, y = 0;
    SelectNumber2XY(iCell, x, y);
    const int T = FbmpPreview_TextHeight;
    const QSize oCell(FItemWidth, FItemHeight - T);
    QRect oArea(QPoint(x, y), oCell);
    if (FBmpSelectGameBkg.width() > 1)
        oArea |= QRect(QPoint(x - (FBmpSelectGameBkg.width() - oCell.width()) / 2, y - (FBmpSelectGameBkg.height() - oCell.height()) / 2),
                       FBmpSelectGameBkg.size());
    // The caption with its offset layer.
    oArea |= QRect(x, y + FItemHeight - T + FPreview_TopTextHeight, FItemWidth + 1, T + 1);
    return oArea;
}

// Returns the background stretched to the page if it is there. Otherwise the result has another
// size or is null, so the caller compares sizes before using it.
const QImage& C_TSelectImages::fl_PageBackground()
{
    const QSize size = FimgBufferList.size();
    if (m_oStretchedBackground.size() == size)
        return m_oStretchedBackground;
    // The parchment is read and stretched to the page on a worker; the page is plain until it comes.
    const TApplication_Config* config = fnAppConfig();
    const TLibHandle hLibrary = config ? config->m_hDllHandle : 0;
    const QString sKey = QStringLiteral("picker page|%1|%2x%3").arg(hLibrary).arg(size.width()).arg(size.height());
    const std::optional<QImage> kept = C_PictureLoader::Instance().ResultOrRequest(
        sKey,
        [hLibrary, size] {
            QImage oPicture;
            if (!fnAppResCaricaBmp(hLibrary, oPicture, QStringLiteral("sel_game_bck")) || oPicture.isNull())
                return QImage();
            return fl_Stretched(oPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied), size.width(), size.height());
        },
        &m_oBackgroundContext,
        [this, size](const QImage& oPicture) {
            // The page may have been resized in the meantime; a background for another size is
            // dropped.
            if (oPicture.size() != size || FimgBufferList.size() != size)
                return;
            m_oStretchedBackground = oPicture;
            m_bPageArrived = true;
            if (OnPictureArrived)
                OnPictureArrived();
        });
    // Read before; a library without the parchment leaves the page plain.
    if (kept && kept->size() == size)
        m_oStretchedBackground = *kept;
    return m_oStretchedBackground;
}

void C_TSelectImages::PaintImage_Int(const QRegion& oArea)
{
    // An empty region stands for the whole page.
    const bool bWhole = oArea.isEmpty();
    if (bWhole) {
        // The hover disappears under the new page, so its saved patch must not be put back later.
        FRectSaveMouseOverBackground = QRect();
        // The flags are lowered before drawing starts, so one raised from here on survives until
        // the next PaintArrived.
        m_bPageArrived = false;
        m_bCellArrived.fill(false);
    }
    const QImage& oBackground = fl_PageBackground();
    const bool bBackground = oBackground.size() == FimgBufferList.size();
    if (bWhole && bBackground) {
        fl_Copy(FimgBufferList, QPoint(0, 0), oBackground);
    } else if (bWhole) {
        FimgBufferList.fill(kPagePlaceholder);
    } else {
        QPainter painter(&FimgBufferList);
        // The background replaces the old pixels, so no trace of the earlier shadow or caption
        // remains under the new one.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& oPart : oArea) {
            if (bBackground)
                painter.drawImage(oPart.topLeft(), oBackground, oPart);
            else
                painter.fillRect(oPart, kPagePlaceholder);
        }
    }

    // Centres the grid but keeps the border: four cells of 200 with gaps of 20 in a width of 1000
    // leave 140, so the first starts at 70.
    FMinLeft = std::max(FMargBorders, (WidthImage - FNumCols * FItemWidth - (FNumCols - 1) * FAddMargBordersHoriz) / 2);
    FMinTop = std::max(FMargBorders, (HeightImage - FNumRows * FItemHeight - (FNumRows - 1) * FAddMargBordersVert) / 2);
    if (FItemsPage.isEmpty()) {
        DrawTextNoItems();
        return;
    }
    const int T = FbmpPreview_TextHeight;
    QPainter painter(&FimgBufferList);
    if (!bWhole)
        painter.setClipRegion(oArea);
    for (int i = 0; i < FItemsPage.size(); ++i) {
        // Cells drawn in the same order as on the whole page, so that overlapping parts come out the same.
        if (!bWhole) {
            // Neighbours that reach into the region are drawn again too, as their part of it has
            // just been wiped; the clip protects the rest of them.
            if (!oArea.intersects(fl_CellArea(i)))
                continue;
            m_bCellArrived[i] = false;
        }
        int x = 0, y = 0;
        SelectNumber2XY(i, x, y);
        const QImage& oCell = FbmpPreview_Cards[i];
        // The shadow goes first so that it lies under the picture, and it is centred on it.
        if (FBmpSelectGameBkg.width() > 1 && FPreview_Drawn[i])
            painter.drawImage(x - (FBmpSelectGameBkg.width() - oCell.width()) / 2, y - (FBmpSelectGameBkg.height() - oCell.height()) / 2,
                              FBmpSelectGameBkg);
        painter.drawImage(x, y, oCell);
        const int iTextTop = y + FItemHeight - T + FPreview_TopTextHeight;
        fl_Draw3DText(painter, FPreview_Name[i], QRect(x, iTextTop, FItemWidth, T), IsItemEnabled(FPreview_Num[i]));
    }
}

// ---------------------------------------------------------------- captions

int C_TSelectImages::GetLabelFontSize() const
{
    // For a preview 200 wide, cells from 200 up get 18, from 160 up 16 and smaller ones 14, before
    // the user's increase is added.
    int iSize = 14;
    if (FItemWidth >= FbmpPreview_Width)
        iSize = 18;
    else if (FItemWidth >= int(FbmpPreview_Width * 0.8))
        iSize = 16;
    return iSize + FIncreaseFontSize;
}

void C_TSelectImages::SetFontProperties()
{
    FCaptionFont = QFont(fnGetHeaderFontName());
    // Qt accepts only pixel sizes above zero, and the added increase could bring the sum below
    // that.
    FCaptionFont.setPixelSize(std::max(1, GetLabelFontSize()));
    FCaptionFont.setBold(true);
}

// Drops characters from the end until the text fits together with the dots. When not even the dots
// fit, the dots alone are returned.
QString fnShortenCaption(const QFont& oFont, const QString& sText, int iWidth)
{
    const QFontMetrics metrics(oFont);
    if (metrics.horizontalAdvance(sText) <= iWidth)
        return sText;
    QString sShort = sText;
    while (!sShort.isEmpty() && metrics.horizontalAdvance(sShort + QStringLiteral("...")) > iWidth)
        sShort.chop(1);
    return sShort + QStringLiteral("...");
}

// Measures with FCaptionFont, so SetFontProperties must have run for the current cell size.
QString C_TSelectImages::FitCaption(const QString& sText, int iWidth) const
{
    return fnShortenCaption(FCaptionFont, sText, iWidth);
}

void C_TSelectImages::Draw3DText(const QString& sText, const QRect& oRect, bool bEnabled)
{
    QPainter painter(&FimgBufferList);
    fl_Draw3DText(painter, sText, oRect, bEnabled);
}

void C_TSelectImages::fl_Draw3DText(QPainter& painter, const QString& sText, const QRect& oRect, bool bEnabled) const
{
    if (sText.isEmpty())
        return;
    const QString sShown = FitCaption(sText, oRect.width());
    // The painter is shared by all cells of a page, so clip, font and pen are put back afterwards.
    // Otherwise the next cell would be cut off at this caption.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(FCaptionFont);
    // The offset layer may reach one pixel past the rectangle, never further.
    painter.setClipRect(oRect.adjusted(0, 0, 1, 1), Qt::IntersectClip);
    const int iFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    // The layer shifted by one pixel is drawn first and the real text over it, which gives the
    // raised look.
    painter.setPen(bEnabled ? F3DFontColor1 : F3DFontColor1_Disabled);
    painter.drawText(oRect.translated(1, 1), iFlags, sShown);
    painter.setPen(bEnabled ? F3DFontColor2 : F3DFontColor2_Disabled);
    painter.drawText(oRect, iFlags, sShown);
    painter.restore();
}

void C_TSelectImages::DrawTextNoItems()
{
    SetFontProperties();
}

// ---------------------------------------------------------------- cells and keys

int C_TSelectImages::CurrentPageFirstNumDisplayed() const
{
    return (FPageNumber - 1) * ItemsPerPage();
}

int C_TSelectImages::CurrentPageLastNumDisplayed() const
{
    // Not limited to the list: page 3 with 9 a page gives 26 even if there are only 20 items.
    return CurrentPageFirstNumDisplayed() + ItemsPerPage() - 1;
}

// Returns the game's number as padded text, not its title, and an empty text for a cell or page
// outside the list.
QString C_TSelectImages::SelectNumber2Name(int iSelectNumber, int iSelectPageNumber) const
{
    if (iSelectNumber < 0 || iSelectPageNumber < 1)
        return QString();
    const qint64 i = qint64(iSelectPageNumber - 1) * ItemsPerPage() + iSelectNumber;
    if (i >= FItemsList.size())
        return QString();
    return FItemsList.at(i).mid(kNameLength, kKeyLength);
}

// The reverse of SelectNumber2Name. Position 14 with 6 items a page is page 3, cell 14 - 12 = 2.
// Both results stay -1 when the key is empty or not in the list.
void C_TSelectImages::SelectName2Number(const QString& sSelectName, int& iSelectNumber, int& iSelectPageNumber) const
{
    iSelectNumber = iSelectPageNumber = -1;
    const int iPerPage = ItemsPerPage();
    if (sSelectName.isEmpty() || iPerPage <= 0)
        return;
    for (qsizetype i = 0; i < FItemsList.size(); ++i) {
        if (FItemsList.at(i).mid(kNameLength, kKeyLength) != sSelectName)
            continue;
        iSelectPageNumber = int(i / iPerPage) + 1;
        iSelectNumber = int(i) - (iSelectPageNumber - 1) * iPerPage;
        return;
    }
}

// Cells run row by row: with four columns, cell 5 lies in column 1 of row 1, both counted from 0.
void C_TSelectImages::SelectNumber2XY(int iSelectNumber, int& x, int& y) const
{
    const int iCols = std::max(1, FNumCols);
    x = (iSelectNumber % iCols) * FAddWidth + FMinLeft;
    y = (iSelectNumber / iCols) * FAddHeight + FMinTop;
}

// Only the picture area counts, not the caption below it. Right and bottom edges are included, and
// a miss leaves both numbers at -1.
bool C_TSelectImages::XY2CellNumberCoord(int x, int y, int& iNumber, int& iItemNumber, int& iCellLeft, int& iCellTop) const
{
    iNumber = iItemNumber = -1;
    iCellLeft = iCellTop = 0;
    const int iCellHeight = FItemHeight - FbmpPreview_TextHeight;
    for (int n = 0; n < FItemsPage.size(); ++n) {
        int iLeft = 0, iTop = 0;
        SelectNumber2XY(n, iLeft, iTop);
        // The cells run from top to bottom, so the first one below the image ends the search.
        if (iTop > HeightImage)
            break;
        if (x < iLeft || x > iLeft + FItemWidth || y < iTop || y > iTop + iCellHeight)
            continue;
        iNumber = n;
        iItemNumber = FPreview_Num[n];
        iCellLeft = iLeft;
        iCellTop = iTop;
        return true;
    }
    return false;
}

bool C_TSelectImages::XY2CellNumber(int x, int y, int& iNumber) const
{
    int iItem = 0, iLeft = 0, iTop = 0;
    return XY2CellNumberCoord(x, y, iNumber, iItem, iLeft, iTop);
}

// ---------------------------------------------------------------- hover and selection

bool C_TSelectImages::CanPaintMouseOverCell(int iSelectNumber, int iSelectPageNumber)
{
    int iPreviousNumber = -1, iPreviousPage = -1;
    // Looked up before FMouseOverName is overwritten, because the page of the previous hover
    // decides below whether to paint.
    SelectName2Number(FMouseOverName, iPreviousNumber, iPreviousPage);
    const QString sKey = SelectNumber2Name(iSelectNumber, iSelectPageNumber);
    if (!sKey.isEmpty())
        FMouseOverName = sKey;
    // The first event after entering from nowhere, or after a page change, only records the key.
    if (iPreviousPage != FPageNumber || iSelectNumber < 0 || sKey.isEmpty())
        return false;
    // The old hover has to go before the new one is prepared, or its pixels would be saved as part
    // of the page.
    RestoreMouseOverCell();
    int x = 0, y = 0;
    SelectNumber2XY(iSelectNumber, x, y);
    // Centres the frame on the cell's picture area, leaving out the caption.
    FMouseOverLeft = x - int(std::lround((m_oMouseOverFrameSize.width() - FItemWidth) / 2.0));
    FMouseOverTop = y - int(std::lround((m_oMouseOverFrameSize.height() - (FItemHeight - FbmpPreview_TextHeight)) / 2.0));
    return true;
}

bool C_TSelectImages::CanPaintSelectedCell(bool bFlag, int iSelectNumber, int iSelectPageNumber)
{
    const QString sKey = SelectNumber2Name(iSelectNumber, iSelectPageNumber);
    // With the flag set, choosing the game that is already selected changes nothing.
    if (bFlag && sKey == FSelectName)
        return false;
    int iPreviousNumber = -1, iPreviousPage = -1;
    SelectName2Number(FSelectName, iPreviousNumber, iPreviousPage);
    // An empty key keeps the earlier choice, which PaintImage relies on when it passes -1.
    if (!sKey.isEmpty())
        FSelectName = sKey;
    if (iPreviousPage == FPageNumber && FRectSaveSelectBackground.isValid()) {
        fl_Copy(FimgBufferList, FRectSaveSelectBackground.topLeft(), FBmpSaveSelectBackground);
        FRectSaveSelectBackground = QRect();
    }
    int iNumber = -1, iPage = -1;
    SelectName2Number(FSelectName, iNumber, iPage);
    // The chosen game may lie on another page, where there is no position to compute.
    if (iPage != FPageNumber || iNumber < 0)
        return false;
    int x = 0, y = 0;
    SelectNumber2XY(iNumber, x, y);
    FSelectLeft = x - (FSelectWidth - FItemWidth) / 2;
    FSelectTop = y - (FSelectHeight - (FItemHeight - FbmpPreview_TextHeight)) / 2;
    return true;
}

void C_TSelectImages::PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber)
{
    CanPaintSelectedCell(bFormMouseDown, iSelectNumber, iSelectPageNumber);
}

void C_TSelectImages::PaintMouseOverCell(bool /*bFormMouseMove*/, int iSelectNumber, int iSelectPageNumber)
{
    if (!CanPaintMouseOverCell(iSelectNumber, iSelectPageNumber))
        return;

    // The picture is kept while the same game is hovered. SetCellPicture and fl_SizeFrames clear
    // the key when the content or the size has changed.
    if (m_sMouseOverPictureKey != FMouseOverName) {
        QString sCaption;
        QImage oPicture;
        Preview_Draw(FMouseOverName.toInt(), oPicture, sCaption, m_oMouseOverPictureSize.width(), m_oMouseOverPictureSize.height(), -1, -1);
        if (FBmpPreviewMouseOver.size() != m_oMouseOverPictureSize)
            FBmpPreviewMouseOver = fl_NewPicture(m_oMouseOverPictureSize.width(), m_oMouseOverPictureSize.height());
        else
            FBmpPreviewMouseOver.fill(Qt::transparent);
        m_bMouseOverPictureDrawn = !oPicture.isNull();
        if (m_bMouseOverPictureDrawn)
            fl_Copy(FBmpPreviewMouseOver, QPoint((FBmpPreviewMouseOver.width() - oPicture.width()) / 2,
                                                 (FBmpPreviewMouseOver.height() - oPicture.height()) / 2),
                    oPicture);
        m_sMouseOverPictureKey = FMouseOverName;
    }

    QImage& oFrame = Fbmp32MouseOver_Background;
    const int iFrameWidth = m_oMouseOverFrameSize.width();
    const int iFrameHeight = m_oMouseOverFrameSize.height();
    // Pushes the frame back inside the page: at 800 with a width of 243 in a buffer of 1000 it
    // moves to 757. The limit to 0 comes last, so a frame larger than the page starts at its
    // corner.
    if (FMouseOverLeft + iFrameWidth > FimgBufferList.width())
        FMouseOverLeft = FimgBufferList.width() - iFrameWidth;
    if (FMouseOverTop + iFrameHeight > FimgBufferList.height())
        FMouseOverTop = FimgBufferList.height() - iFrameHeight;
    FMouseOverLeft = std::max(0, FMouseOverLeft);
    FMouseOverTop = std::max(0, FMouseOverTop);
    const QRect oArea(FMouseOverLeft, FMouseOverTop, iFrameWidth, iFrameHeight);

    // The frame is built on a copy of the page beneath it, so the soft edges blend with what is
    // there and the buffer changes in one step.
    oFrame = FimgBufferList.copy(oArea);
    if (m_bMouseOverPictureDrawn)
        PaintMouseOverShadow(oFrame);
    fl_Draw(oFrame, (iFrameWidth - FBmpPreviewMouseOver.width()) / 2, (iFrameHeight - FBmpPreviewMouseOver.height()) / 2,
            FBmpPreviewMouseOver);

    // Must be copied before the frame is written to the buffer, since RestoreMouseOverCell puts
    // exactly these pixels back.
    FBmpSaveMouseOverBackground = FimgBufferList.copy(oArea);
    FRectSaveMouseOverBackground = oArea;
    fl_Copy(FimgBufferList, oArea.topLeft(), oFrame);
}

void C_TSelectImages::RestoreMouseOverCell()
{
    if (!FRectSaveMouseOverBackground.isValid())
        return;
    fl_Copy(FimgBufferList, FRectSaveMouseOverBackground.topLeft(), FBmpSaveMouseOverBackground);
    // Emptied so that a second call does nothing instead of pasting the same patch again.
    FRectSaveMouseOverBackground = QRect();
}
