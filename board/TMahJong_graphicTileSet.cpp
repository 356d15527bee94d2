// Loading a tile set into the tile pictures at one of the sizes, and fitting the size to the window.
#include "C_App_Config.h"
#include "C_BoardPicture.h"
#include "C_GraphicsPackAccess.h"
#include "C_ResPicture.h"
#include "C_TIni.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_graphic.h"
#include "TTilesList.h"
#include "Util1.h"

#include <functional>

namespace {

constexpr int kPackTileSet = -103;
constexpr int kOverlayFamilyField = 7;
// Cells of the face sheet: 9 columns by 5 rows framed by 1-pixel lines; three cells stay empty.
constexpr int kSheetColumns = 9;
constexpr int kSheetRows = 5;
constexpr int kEmptyCells[] = {34, 35, 44};
// Sizes the overlay pictures are drawn for: the "X" front, and the "X" body for the shadow.
constexpr int kOverlayReferenceWidth = 88;
constexpr int kOverlayReferenceHeight = 120;
constexpr int kShadowReferenceWidth = 110;
constexpr int kShadowReferenceHeight = 142;
// The overlay pictures of a set's family, in the order a load reads them.
constexpr const char* kOverlays[] = {"highlight", "select", "suggestmove", "shadow"};

TLibHandle resourceLibrary()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? TLibHandle(config->m_hDllHandle) : 0;
}

QImage readLibraryPicture(const QString& name)
{
    QImage picture;
    if (!fnAppResCaricaBmp(resourceLibrary(), picture, name))
        return QImage();
    return picture;
}

QImage readSetPicture(const QString& name, bool bFromPack)
{
    if (!bFromPack)
        return readLibraryPicture(name);
    QImage picture;
    if (!fnGraphicsPackLoadImage(kGraphicsPackTileSets, name, picture))
        return QImage();
    return picture;
}

bool isEmptyCell(int cell)
{
    for (int empty : kEmptyCells)
        if (cell == empty)
            return true;
    return false;
}

C_TIni* settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

} // namespace

// A preview engine switches between its two tile sizes for every large layout: it keeps what it
// read from the library instead of decoding the same pictures again.
QImage TMahJong_graphic::fl_ReadSetPicture(const QString& sName, bool bFromPack)
{
    if (!m_bStartPreview || bFromPack)
        return readSetPicture(sName, bFromPack);
    auto it = m_oPreviewPictures.find(sName);
    if (it == m_oPreviewPictures.end())
        it = m_oPreviewPictures.insert(sName, readLibraryPicture(sName));
    return it.value();
}

bool TMahJong_graphic::fnLoadTilesSet(int iTileSetNum, const QString& sSize)
{
    return fl_LoadTilesSet(iTileSetNum, sSize, true);
}

QString TMahJong_graphic::fl_OverlayFamily(const QString& sPackCode) const
{
    if (sPackCode.isEmpty())
        return fl_OverlayFamilyOfSet(m_iTileSet_Number);
    QString family;
    TTilesList().Cod2Desc(sPackCode, kOverlayFamilyField, family);
    return family.isEmpty() ? QStringLiteral("0001") : family;
}

QString TMahJong_graphic::fl_OverlayFamilyOfSet(int iTileSetNum)
{
    QString family;
    TTilesList().Num2Desc(iTileSetNum, kOverlayFamilyField, family);
    return family.isEmpty() ? QStringLiteral("0001") : family;
}

QString TMahJong_graphic::fl_SheetName(int iTileSetNum, int& iNaturalBorder)
{
    switch (iTileSetNum) {
    case 1:
        iNaturalBorder = 23;
        return QStringLiteral("tiles_X_001");
    case 2:
        iNaturalBorder = 22;
        return QStringLiteral("tiles_S_002");
    case 3:
        iNaturalBorder = 20;
        return QStringLiteral("tiles_X_003");
    default:
        iNaturalBorder = 22;
        return QStringLiteral("tiles_X_") + fnIntToStrZero(iTileSetNum, 3);
    }
}

QString TMahJong_graphic::fl_BodyName(const QString& sBase, int iBody)
{
    return sBase + QStringLiteral("_%1_3D_Border").arg(iBody);
}

QString TMahJong_graphic::fl_OverlayName(const QString& sFamily, const QString& sOverlay)
{
    return QStringLiteral("layer_") + sFamily + QLatin1Char('_') + sOverlay;
}

QStringList TMahJong_graphic::fnTileSetPictureNames(int iTileSetNum)
{
    int border = 0;
    QStringList names{fl_SheetName(iTileSetNum, border)};
    const QString base = QStringLiteral("tiles_x_") + fnIntToStrZero(iTileSetNum, 3);
    for (int s = 1; s <= 3; ++s)
        names << fl_BodyName(base, s);
    names << QStringLiteral("tile_pointer");
    const QString family = fl_OverlayFamilyOfSet(iTileSetNum);
    for (const char* overlay : kOverlays)
        names << fl_OverlayName(family, QLatin1String(overlay));
    return names;
}

// bFallBackAllowed: a sheet that cannot be read falls back to the default set once; when that
// cannot be read either, the load gives up instead of trying again and again.
bool TMahJong_graphic::fl_LoadTilesSet(int iTileSetNum, QString sSize, bool bFallBackAllowed)
{
    QString packCode;
    if (iTileSetNum < 1) {
        iTileSetNum = m_iTileSet_Number;
        sSize = m_sTileSet_Size;
        if (!fnIsValidScoreType()) {
            Util1::fnMsg(QStringLiteral("Score Type Error (fnLT):"));
            m_sScoreType = kMahJongScoring;
        }
        if (m_bAdditionalTileSet) {
            const C_TIni* ini = settings();
            packCode = ini ? ini->ReadString(QStringLiteral("Preference"), QStringLiteral("Additional_Tile_Set"), QString()) : QString();
            iTileSetNum = kPackTileSet;
        }
    } else if (!m_bStartPreview) {
        // The engine keeps the set it shows.
        m_iTileSet_Number = iTileSetNum;
        m_sTileSet_Size = sSize;
    }
    const bool fromPack = !packCode.isEmpty();

    QString sheetName;
    QString bodyNames[3];
    QString family = QStringLiteral("0001");
    int naturalBorder = 22;
    if (m_bStartPreview) {
        fnSetTilesSizePreview(sheetName);
        bodyNames[0] = m_sTileSet1_3D_Border;
        bodyNames[1] = m_sTileSet2_3D_Border;
        bodyNames[2] = m_sTileSet3_3D_Border;
        naturalBorder = 2;
        iTileSetNum = 1;
    } else {
        m_sScoreType = kMahJongScoring;
        m_iTileFormat = 1;
        const QString number = fnIntToStrZero(iTileSetNum, 3);
        if (fromPack) {
            sheetName = packCode;
            naturalBorder = 22;
            if (packCode.size() >= 3 && packCode.at(2).toUpper() == QLatin1Char('T'))
                m_sScoreType = kMatchingScoring;
        } else {
            sheetName = fl_SheetName(iTileSetNum, naturalBorder);
            if (iTileSetNum >= 501)
                m_sScoreType = kMatchingScoring;
        }
        const QString base = fromPack ? packCode : QStringLiteral("tiles_x_") + number;
        for (int s = 0; s < 3; ++s)
            bodyNames[s] = fl_BodyName(base, s + 1);
        const QString sized = QStringLiteral("tiles_") + sSize + QStringLiteral("_") + number;
        m_sTileSet1_3D_Border = sized + QStringLiteral("_1_3D_Border");
        m_sTileSet2_3D_Border = sized + QStringLiteral("_2_3D_Border");
        m_sTileSet3_3D_Border = sized + QStringLiteral("_3_3D_Border");
        m_sTileSet_Pointer = sized + QStringLiteral("_pointer");
        fnSetTileSetFormatSquare(iTileSetNum, packCode);
        family = fl_OverlayFamily(packCode);
    }

    // The face sheet gives the cell size.
    const QImage sheet = fl_ReadSetPicture(sheetName, fromPack);
    const int w0 = sheet.isNull() ? 0 : (sheet.width() - 10) / kSheetColumns;
    const int h0 = sheet.isNull() ? 0 : (sheet.height() - 6) / kSheetRows;
    if (w0 < 1 || h0 < 1) {
        if (!bFallBackAllowed || m_bStartPreview)
            return false;
        const int fallback = fnDefaultTileNumber(m_sScoreType);
        if (C_TIni* ini = settings()) {
            ini->WriteInteger(QStringLiteral("Preference"), QStringLiteral("Tile_Set"), fallback);
            ini->WriteString(QStringLiteral("Preference"), QStringLiteral("Tile_Set_Size"), QStringLiteral("S"));
            ini->WriteString(QStringLiteral("Preference"), QStringLiteral("Customized_Tile_Set"), QString());
            ini->WriteString(QStringLiteral("Preference"), QStringLiteral("Additional_Tile_Set"), QString());
        }
        m_bAdditionalTileSet = false;
        m_bCustomizedTileSet = false;
        return fl_LoadTilesSet(fallback, QStringLiteral("S"), false);
    }

    // Target size: the sheet's own cells, or the size letter's row (a letter outside the ladder
    // keeps the sheet's cells).
    int w = w0, h = h0, b = naturalBorder;
    if (!sSize.isEmpty())
        fnTileSetSizeOfLetter(sSize, true, w, h, b);
    if (m_iTileFormat == 2)
        h = w;
    const qreal dpr = m_dDevicePixelRatio;

    // Fronts 1..42 from the sheet, row by row.
    for (C_TBitmap& front : m_bmpTile)
        front = fnNewBoardPicture(w, h, dpr);
    int k = 0;
    for (int cell = 0; cell < kSheetColumns * kSheetRows; ++cell) {
        if (isEmptyCell(cell))
            continue;
        const int c = cell % kSheetColumns;
        const int r = cell / kSheetColumns;
        m_bmpTile[++k] = fnScaledBoardPicture(sheet.copy(c * w0 + c + 1, r * h0 + r + 1, w0, h0), w, h, dpr);
    }
    m_iBitmapsTotal = 42;

    // Bodies, their right and bottom edges, and the blank front (the top-left of body 1).
    C_TBitmap* bodies[3] = {&m_bmpTile1_3D, &m_bmpTile2_3D, &m_bmpTile3_3D};
    C_TBitmap* rights[3] = {&m_bmpTile1_3D_Right, &m_bmpTile2_3D_Right, &m_bmpTile3_3D_Right};
    C_TBitmap* bottoms[3] = {&m_bmpTile1_3D_Bottom, &m_bmpTile2_3D_Bottom, &m_bmpTile3_3D_Bottom};
    for (int s = 0; s < 3; ++s) {
        const QImage body = fl_ReadSetPicture(bodyNames[s], fromPack);
        *bodies[s] = body.isNull() ? fnNewBoardPicture(1, 1, dpr) : fnScaledBoardPicture(body, w + b, h + b, dpr);
        if (s == 0)
            m_bmpTile[kBlankFront] = fnBoardPictureArea(m_bmpTile1_3D, QRect(0, 0, w, h));
        *rights[s] = fnBoardPictureArea(*bodies[s], QRect(w, 0, b, h + b));
        *bottoms[s] = fnBoardPictureArea(*bodies[s], QRect(0, h, w, b));
    }
    m_bmpTile3D = fnBoardPictureArea(m_bmpTile1_3D, QRect(0, 0, w + b, h + b));

    if (!m_bStartPreview) {
        const QImage pointer = fl_ReadSetPicture(QStringLiteral("tile_pointer"), fromPack);
        m_bmpLayoutPointer = pointer.isNull() ? fnNewBoardPicture(1, 1, dpr) : fnScaledBoardPicture(pointer, w, h, dpr);
        m_iPointerWidth = fnPictureWidth(m_bmpLayoutPointer);
        m_iPointerHeight = fnPictureHeight(m_bmpLayoutPointer);
    }

    m_i3DTileWidth = w + b;
    m_i3DTileHeight = h + b;
    m_iTileWidth = w;
    m_iTileHeight = h;
    m_iTileSet_3D_Border_Width = b;
    m_iShadow_Height = b;

    // Overlays, drawn for the "X" size and scaled with the tile.
    const bool square = m_iTileFormat == 2;
    const int refW = kOverlayReferenceWidth;
    const int refH = square ? kOverlayReferenceWidth : kOverlayReferenceHeight;
    const int shadowRefW = kShadowReferenceWidth;
    const int shadowRefH = square ? kShadowReferenceWidth : kShadowReferenceHeight;
    auto overlay = [&](const QString& name, int iWidth, int iHeight, int refWidth, int refHeight, int shrink) {
        const QImage picture = fl_ReadSetPicture(fl_OverlayName(family, name), fromPack);
        if (picture.isNull())
            return C_TBitmap(fnNewBoardPicture(1, 1, dpr));
        return C_TBitmap(fnScaledBoardPicture(picture, picture.width() * iWidth / refWidth - shrink,
                                              picture.height() * iHeight / refHeight - shrink, dpr));
    };
    m_bmpTileHighlight = overlay(QStringLiteral("highlight"), w, h, refW, refH, 0);
    m_bmpTileSelected = overlay(QStringLiteral("select"), w, h, refW, refH, 0);
    m_bmpTileSuggestMove = overlay(QStringLiteral("suggestmove"), w, h, refW, refH, 0);
    const int shadowShrink = m_sTileSet_Size == QLatin1String("S") ? 1 : 0;
    m_bmpTile3DShadow = overlay(QStringLiteral("shadow"), w + b, h + b, shadowRefW, shadowRefH, shadowShrink);
    // The shadow is centred on the body; the fit counts what it spreads past it.
    m_dShadowOverhangX = std::max(0.0, (fnPictureWidth(m_bmpTile3DShadow) - (w + b)) / 2.0 / (w + b));
    m_dShadowOverhangY = std::max(0.0, (fnPictureHeight(m_bmpTile3DShadow) - (h + b)) / 2.0 / (h + b));

    // The patch of a partial repaint: the body, one edge more, and the highlight's margin. Without a
    // highlight picture the patch still covers the whole body.
    const int marginW = std::max(0, fnPictureWidth(m_bmpTileHighlight) - w);
    const int marginH = std::max(0, fnPictureHeight(m_bmpTileHighlight) - h);
    m_bmpDrawTileT = fnNewOpaqueBoardPicture((w + b) + b + marginW + 1, (h + b) + b + marginH + 1, dpr);

    fnSetCanvasCoord();
    fnLoadMouseOverTileImages();
    return true;
}

void TMahJong_graphic::fnSetTilesSizePreview(QString& sTileSetFileName)
{
    if (m_iTilePreviewSize != 1 && m_iTilePreviewSize != 2)
        return;
    const QString base = QStringLiteral("preview_00%1").arg(m_iTilePreviewSize);
    sTileSetFileName = base;
    m_sTileSet1_3D_Border = base + QStringLiteral("_1_3D_Border");
    m_sTileSet2_3D_Border = base + QStringLiteral("_2_3D_Border");
    m_sTileSet3_3D_Border = base + QStringLiteral("_3_3D_Border");
    m_sTileSet_Pointer = base + QStringLiteral("_tile");
}

void TMahJong_graphic::fnLoadMouseOverTileImages()
{
    m_bmpMouseOverTileSaveBkg = fnNewOpaqueBoardPicture(fnPictureWidth(m_bmpDrawTileT), fnPictureHeight(m_bmpDrawTileT), m_dDevicePixelRatio);
}

void TMahJong_graphic::fnSetOffscreenCanvas(int iWidth, int iHeight)
{
    m_oCanvas = fnNewBoardPicture(iWidth, iHeight, m_dDevicePixelRatio);
    m_bCanvasOffscreen = iWidth > 1;
    m_iWidthMaxCanvas = iWidth;
    m_iHeightMaxCanvas = iHeight;
}

bool TMahJong_graphic::fl_FitTileSetSize(bool& bDecreasedTileSet, bool bCenterLayout, bool bStartFromExtraLarge, bool bDecrease)
{
    bDecreasedTileSet = false;
    bool result = true;
    m_oBackgroundFrame = fnBackgroundFrameRect();
    m_bBackgroundFrameTaken = true;
    if (bStartFromExtraLarge)
        m_sTileSet_Size = QStringLiteral("X");
    const QString start = m_sTileSet_Size;
    auto refit = [this] {
        fnTileSetSizeVar();
        fnSetCanvasCoord();
        int fx = 0, lx = 0, fy = 0, ly = 0;
        fnFindFirstLastGrids(fx, lx, fy, ly);
    };
    if (bCenterLayout)
        refit();
    // One size smaller at a time until the layout fits; false when even the smallest does not.
    auto shrinkUntil = [&](const std::function<bool()>& fits) {
        while (!fits()) {
            if (m_sTileSet_Size == QLatin1String("N"))
                return false;
            if (!bStartFromExtraLarge && !m_bAutomaticTileSet_Size && m_sOldTileSet_Size.isEmpty())
                m_sOldTileSet_Size = m_sTileSet_Size;
            const QString before = m_sTileSet_Size;
            fnTileSetIncDecSize(QStringLiteral("-"));
            // A size outside the ladder cannot shrink.
            if (m_sTileSet_Size == before)
                break;
            refit();
            bDecreasedTileSet = true;
        }
        return true;
    };
    if (bDecrease) {
        // The automatic size on a background with a frame: the largest size whose tiles stay inside
        // the frame, when there is one; otherwise, as for any background, the largest that fits the
        // board. The player's own size is given up only for the board.
        const QRect frame = m_oBackgroundFrame;
        bool done = false;
        if (m_bAutomaticTileSet_Size && !frame.isEmpty()) {
            done = shrinkUntil([&] { return fnLayoutOKOnScreen() && fnLayoutFitsInside(frame); });
            if (!done) {
                m_sTileSet_Size = start;
                refit();
                bDecreasedTileSet = false;
            }
        }
        if (!done)
            result = shrinkUntil([this] { return fnLayoutOKOnScreen(); });
    }
    return result;
}

bool TMahJong_graphic::fnAutomaticTileSetSize(bool& bDecreasedTileSet, bool bCenterLayout, bool bStartFromExtraLarge,
                                              bool bDecrease)
{
    bDecreasedTileSet = false;
    if (m_bStartPreview) {
        fnLayoutGridCenter(false, true, true);
        return true;
    }
    const QString remembered = m_sTileSet_Size;
    const bool result = fl_FitTileSetSize(bDecreasedTileSet, bCenterLayout, bStartFromExtraLarge, bDecrease);
    if (m_sTileSet_Size != remembered)
        fnLoadTilesSet(-1, QString());
    fnLayoutGridCenter(false, true, true);
    if (m_fnTilePlacesChanged)
        m_fnTilePlacesChanged();
    return result;
}

bool TMahJong_graphic::fnLayoutFitsBoard(const std::vector<TJongSnapshotCell>& cells,
                                         const std::function<bool(const QSize& board)>& fnBoardCanGrowTo) const
{
    if (m_bStartPreview)
        return true;
    // Tried on a scratch engine with this board's measures: the running game is not touched.
    TMahJong_graphic probe;
    probe.fnCopyBoardMeasures(*this);
    probe.fnPutLayoutCells(cells);
    const QSize least = probe.fnLayoutMinimumBoardSize();
    if (fnBoardCanGrowTo && !least.isEmpty() && fnBoardCanGrowTo(least)) {
        probe.m_iWindowClientWidth = std::max(probe.m_iWindowClientWidth, least.width());
        probe.m_iWindowBoardHeight = std::max(probe.m_iWindowBoardHeight, least.height());
    }
    bool bDecreased = false;
    return probe.fl_FitTileSetSize(bDecreased, true, true, true);
}
