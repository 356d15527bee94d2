/*
 * Draws the cells of the tile-set grid and the frame round the chosen one. Preview_Draw looks
 * first in the grid's own pictures, then among the loader's kept results, and only then sends a
 * request and shows an empty tray. The request carries a copied TSetPicture, so the work behind it
 * needs nothing from the grid. fl_PictureArrived later stores the answer and fills the matching
 * cells of the page. Pictures are stored at native size and fitted to the cell on use.
 */
#include "C_JSelectTiles.h"

#include "C_App_Config.h"
#include "C_PictureLoader.h"
#include "C_ResPicture.h"
#include "TMahJong_Base.h"
#include "Util1.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fields of a catalogue record.
constexpr int kFieldPreview = 2;
constexpr int kFieldPack = 3;
constexpr int kFieldCode = 4;
constexpr int kFieldName = 5;

const QColor kSelectInk(0xE8, 0xB9, 0x4F);

QString fl_ShadowName(bool bSquare)
{
    return bSquare ? QStringLiteral("tiles_preview_shadow_square") : QStringLiteral("tiles_preview_shadow");
}

// Grey with the picture's own transparency.
QImage fl_Grey(const QImage& oPicture)
{
    // The loop reads each line as QRgb, so the picture must first be in a 32-bit format, whatever
    // it was read in. With alpha not multiplied in, the grey value and the transparency stay
    // independent.
    QImage grey = oPicture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

C_JSelectTiles::C_JSelectTiles()
{
    FbmpPreview_Width = kBmpWidth_SaveDisk;
    FbmpPreview_Height = kBmpHeight_SaveDisk;
    FbmpPreview_TextHeight = 28;
    FbmpPreview_MinWidth = 133;
    FbmpPreview_MinHeight = 73;
    FbmpPreview_MaxWidth = int(kBmpWidth_SaveDisk * 0.9);
    // Keeps the native proportions in whole numbers: the width is int(198.9) = 198, so the height
    // is 198 * 119 / 221 = 106. Multiplying comes first, since 119 / 221 alone would give 0.
    FbmpPreview_MaxHeight = FbmpPreview_MaxWidth * kBmpHeight_SaveDisk / kBmpWidth_SaveDisk;
    FMargBottom = 20;
    FWidthSelectMolt = 1.2;
    // The caption overlaps the picture's transparent bottom edge.
    FPreview_TopTextHeight = -5;
    F3DFontColor1 = QColor(0xD3, 0xB1, 0xAB);
    F3DFontColor2 = QColor(0x40, 0x00, 0x00);
    F3DFontColor1_Disabled = QColor(0xC0, 0xC0, 0xC0);
    F3DFontColor2_Disabled = QColor(0x80, 0x80, 0x80);
    FItemWidth = FbmpPreview_Width;
    FItemHeight = FbmpPreview_Height;
}

bool C_JSelectTiles::IsItemEnabled(int iTileSet)
{
    QString sPack;
    // A set without a record or without a pack counts as enabled; only a set with a pack is
    // checked further.
    if (!m_oTilesList.Num2Desc(iTileSet, kFieldPack, sPack) || sPack.isEmpty())
        return true;
    return m_oTilesList.IsTileSetGPOK(iTileSet);
}

QString C_JSelectTiles::TSetPicture::Key() const
{
    // Equal keys share one loaded picture, so everything that changes the pixels has to be part of
    // the key. The grey and the coloured form of one preview differ in the third field.
    return QStringLiteral("tile set|%1|%2|%3|%4").arg(hLibrary).arg(sPreview).arg(int(bGrey)).arg(int(bSquare));
}

bool C_JSelectTiles::fl_SetPicture(int iTileSet, TSetPicture& oSet)
{
    QString sPack, sCode;
    if (!m_oTilesList.Num2Desc(iTileSet, kFieldPreview, kFieldPack, kFieldCode, oSet.sPreview, sPack, sCode))
        return false;
    oSet.bGrey = !IsItemEnabled(iTileSet);
    const TApplication_Config* config = fnAppConfig();
    oSet.hLibrary = config ? config->m_hDllHandle : 0;
    oSet.bSquare = fl_IsSquare(sPack, sCode);
    return true;
}

bool C_JSelectTiles::fl_IsSquare(const QString& sPack, const QString& sCode)
{
    // A pack set passes -103 and its code as text; a set without a pack passes its code as a
    // number and no text. A code of "12" gives 12, and one that is not a number gives 0.
    const int iSetNumber = sPack.isEmpty() ? sCode.toInt() : -103;
    return TMahJong_Base::fnIsTileSetFormatSquare(iSetNumber, sPack.isEmpty() ? QString() : sCode);
}

// Static and fed by oSet alone, so it can run on a worker. An unreadable preview gives a null
// picture, while a missing shadow only leaves the preview without one.
QImage C_JSelectTiles::fl_MakePicture(const TSetPicture& oSet)
{
    QImage oPreview;
    if (!fnAppResCaricaBmp(oSet.hLibrary, oPreview, oSet.sPreview) || oPreview.isNull())
        return QImage();
    if (oSet.bGrey)
        oPreview = fl_Grey(oPreview);
    QImage oWork(kBmpWidth_SaveDisk, kBmpHeight_SaveDisk, QImage::Format_ARGB32_Premultiplied);
    oWork.fill(Qt::transparent);
    QImage oShadow;
    QPainter painter(&oWork);
    if (fnAppResCaricaBmp(oSet.hLibrary, oShadow, fl_ShadowName(oSet.bSquare)) && !oShadow.isNull())
        painter.drawImage(0, 0, oShadow);
    painter.drawImage(0, 0, oPreview);
    return oWork;
}

QImage C_JSelectTiles::Preview_Create(int iTileSet)
{
    TSetPicture oSet;
    if (!fl_SetPicture(iTileSet, oSet))
        return QImage();
    return fl_MakePicture(oSet);
}

QStringList C_JSelectTiles::LibraryPictures(const QStringList& records)
{
    // The shadows first: every cell is drawn on one of them.
    QStringList names;
    for (const QString& record : records) {
        const QString shadow = fl_ShadowName(fl_IsSquare(fnReturnToken(record, kFieldPack), fnReturnToken(record, kFieldCode)));
        // Each shadow name enters once, at the front; the previews appended below are not checked
        // for repeats.
        if (!names.contains(shadow))
            names.prepend(shadow);
    }
    for (const QString& record : records)
        names << fnReturnToken(record, kFieldPreview);
    return names;
}

QImage C_JSelectTiles::fl_Fit(const QImage& oPicture, int iPreviewWidth, int iPreviewHeight) const
{
    // A negative size stands for the grid's own cell size, and at least one pixel is kept so that
    // scaling has a valid target.
    const int iWidth = std::max(1, iPreviewWidth < 0 ? FItemWidth : iPreviewWidth);
    const int iHeight = std::max(1, iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight);
    if (oPicture.size() == QSize(iWidth, iHeight))
        return oPicture;
    return oPicture.scaled(iWidth, iHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QImage& C_JSelectTiles::fl_Placeholder(int iWidth, int iHeight)
{
    // One tray is kept, for the last size asked for. The returned reference is to the member, so a
    // call with another size changes what it shows.
    const QSize size(std::max(1, iWidth), std::max(1, iHeight));
    if (m_oPlaceholder.size() == size)
        return m_oPlaceholder;
    // An empty tray where the set's tiles will stand.
    m_oPlaceholder = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_oPlaceholder.fill(Qt::transparent);
    QPainter painter(&m_oPlaceholder);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a cell of 200 by 100 the tray spans 12 to 188 across and 8 to 80 down.
    const QRectF tray = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(size.width() * 0.06, size.height() * 0.08, -size.width() * 0.06,
                                                                     -size.height() * 0.2);
    painter.setPen(QPen(QColor(0xC9, 0xB8, 0x98, 170), 1.5));
    painter.setBrush(QColor(0xF3, 0xEC, 0xDF, 150));
    painter.drawRoundedRect(tray, 6, 6);
    return m_oPlaceholder;
}

void C_JSelectTiles::Preview_Draw(int iTileSet, QImage& oBmpDest, QString& sName, int iPreviewWidth, int iPreviewHeight,
                                  int /*iBkgLeft*/, int /*iBkgTop*/)
{
    TSetPicture oSet;
    if (!fl_SetPicture(iTileSet, oSet))
        return;
    auto found = m_oPictures.constFind(iTileSet);
    if (found == m_oPictures.constEnd()) {
        // Read before (another grid, an earlier opening) and still kept by the loader.
        if (const std::optional<QImage> kept = C_PictureLoader::Instance().Result(oSet.Key()))
            found = m_oPictures.insert(iTileSet, *kept);
    }
    if (found != m_oPictures.constEnd()) {
        // A null entry means the read failed before: no new request is sent, and returning here
        // leaves the name unset too.
        if (found->isNull())
            return;
        oBmpDest = fl_Fit(*found, iPreviewWidth, iPreviewHeight);
    } else {
        // The first function captures only oSet by value; the second uses the grid, so it is tied
        // to m_oReceiver.
        C_PictureLoader::Instance().Request(
            oSet.Key(), [oSet] { return fl_MakePicture(oSet); }, &m_oReceiver,
            [this, iTileSet](const QImage& oPicture) { fl_PictureArrived(iTileSet, oPicture); });
        oBmpDest = fl_Placeholder(iPreviewWidth < 0 ? FItemWidth : iPreviewWidth, iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight);
    }
    m_oTilesList.Num2Desc(iTileSet, kFieldName, sName);
}

void C_JSelectTiles::fl_PictureArrived(int iTileSet, const QImage& oPicture)
{
    // Stored even when null, so a failed read is remembered, and even when the page was turned
    // meanwhile and no cell matches.
    m_oPictures.insert(iTileSet, oPicture);
    bool bChanged = false;
    for (int i = 0; i < FItemsPage.size(); ++i)
        if (FPreview_Num[i] == iTileSet) {
            CellPictureArrived(i, oPicture.isNull() ? QImage() : fl_Fit(oPicture, FItemWidth, FItemHeightNoText));
            if (oPicture.isNull())
                FPreview_Name[i].clear();
            bChanged = true;
        }
    if (bChanged && OnPictureArrived)
        OnPictureArrived();
}

void C_JSelectTiles::PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber)
{
    // After a page was painted afresh the area saved under the old frame is out of date.
    if (iSelectNumber < 0)
        FRectSaveSelectBackground = QRect();
    if (!CanPaintSelectedCell(bFormMouseDown, iSelectNumber, iSelectPageNumber))
        return;
    // With the text height of 28 set in the constructor this moves the frame down by 9 - 2 = 7
    // pixels.
    FSelectTop += int(FbmpPreview_TextHeight / 3.0) - 2;
    // The hover effect has to go before the copy below, or it would be saved as part of the
    // background.
    RestoreMouseOverCell();
    const QRect oArea = QRect(FSelectLeft, FSelectTop, FSelectWidth, FSelectHeight).intersected(FimgBufferList.rect());
    if (oArea.isEmpty())
        return;
    FBmpSaveSelectBackground = FimgBufferList.copy(oArea);
    FRectSaveSelectBackground = oArea;

    // A warm frame round picture and caption.
    QPainter painter(&FimgBufferList);
    painter.setRenderHint(QPainter::Antialiasing);
    // The widest pen is 5 and is centred on the path, so an inset of 2.5 keeps the frame inside
    // the saved area.
    const QRectF oFrame = QRectF(oArea).adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath path;
    path.addRoundedRect(oFrame, 10, 10);
    painter.fillPath(path, QColor(255, 236, 190, 46));
    painter.setPen(QPen(QColor(0x5E, 0x16, 0x10, 90), 5));
    painter.drawPath(path);
    painter.setPen(QPen(kSelectInk, 2.5));
    painter.drawPath(path);
    // A picture takes one painter at a time, so this one ends before the hover painting below.
    painter.end();

    if (bFormMouseDown) {
        int iNumber = -1, iPage = -1;
        SelectName2Number(FMouseOverName, iNumber, iPage);
        if (iPage == FPageNumber && iNumber >= 0)
            PaintMouseOverCell(false, iNumber, iPage);
    }
}
