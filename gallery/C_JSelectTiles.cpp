#include "C_JSelectTiles.h"

#include "C_App_Config.h"
#include "C_ResPicture.h"
#include "TMahJong_Base.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fields of a catalogue record.
constexpr int kFieldPreview = 2;
constexpr int kFieldPack = 3;
constexpr int kFieldCode = 4;
constexpr int kFieldName = 5;

const QColor kSelectInk(0xE8, 0xB9, 0x4F);

bool fl_LoadLibraryPicture(const QString& sName, QImage& oPicture)
{
    const TApplication_Config* config = fnAppConfig();
    return fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, oPicture, sName) && !oPicture.isNull();
}

// Grey with the picture's own transparency.
QImage fl_Grey(const QImage& oPicture)
{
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
    if (!m_oTilesList.Num2Desc(iTileSet, kFieldPack, sPack) || sPack.isEmpty())
        return true;
    return m_oTilesList.IsTileSetGPOK(iTileSet);
}

QImage C_JSelectTiles::Preview_Create(int iTileSet)
{
    QString sPreview, sPack, sCode;
    if (!m_oTilesList.Num2Desc(iTileSet, kFieldPreview, kFieldPack, kFieldCode, sPreview, sPack, sCode))
        return QImage();
    FBmpPreview2 = QImage();
    if (!fl_LoadLibraryPicture(sPreview, FBmpPreview2))
        return QImage();
    if (!IsItemEnabled(iTileSet))
        FBmpPreview2 = fl_Grey(FBmpPreview2);

    QImage oWork(kBmpWidth_SaveDisk, kBmpHeight_SaveDisk, QImage::Format_ARGB32_Premultiplied);
    oWork.fill(Qt::transparent);
    const int iSetNumber = sPack.isEmpty() ? sCode.toInt() : -103;
    const bool bSquare = TMahJong_Base::fnIsTileSetFormatSquare(iSetNumber, sPack.isEmpty() ? QString() : sCode);
    QImage oShadow;
    QPainter painter(&oWork);
    if (fl_LoadLibraryPicture(bSquare ? QStringLiteral("tiles_preview_shadow_square") : QStringLiteral("tiles_preview_shadow"), oShadow))
        painter.drawImage(0, 0, oShadow);
    painter.drawImage(0, 0, FBmpPreview2);
    return oWork;
}

void C_JSelectTiles::Preview_Draw(int iTileSet, QImage& oBmpDest, QString& sName, int iPreviewWidth, int iPreviewHeight,
                                  int /*iBkgLeft*/, int /*iBkgTop*/)
{
    QImage oPicture = Preview_Create(iTileSet);
    if (oPicture.isNull())
        return;
    const int iWidth = std::max(1, iPreviewWidth < 0 ? FItemWidth : iPreviewWidth);
    const int iHeight = std::max(1, iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight);
    if (oPicture.size() != QSize(iWidth, iHeight))
        oPicture = oPicture.scaled(iWidth, iHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    oBmpDest = oPicture;
    m_oTilesList.Num2Desc(iTileSet, kFieldName, sName);
}

void C_JSelectTiles::PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber)
{
    // After a page was painted afresh the area saved under the old frame is out of date.
    if (iSelectNumber < 0)
        FRectSaveSelectBackground = QRect();
    if (!CanPaintSelectedCell(bFormMouseDown, iSelectNumber, iSelectPageNumber))
        return;
    FSelectTop += int(FbmpPreview_TextHeight / 3.0) - 2;
    RestoreMouseOverCell();
    const QRect oArea = QRect(FSelectLeft, FSelectTop, FSelectWidth, FSelectHeight).intersected(FimgBufferList.rect());
    if (oArea.isEmpty())
        return;
    FBmpSaveSelectBackground = FimgBufferList.copy(oArea);
    FRectSaveSelectBackground = oArea;

    // A warm frame round picture and caption.
    QPainter painter(&FimgBufferList);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF oFrame = QRectF(oArea).adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath path;
    path.addRoundedRect(oFrame, 10, 10);
    painter.fillPath(path, QColor(255, 236, 190, 46));
    painter.setPen(QPen(QColor(0x5E, 0x16, 0x10, 90), 5));
    painter.drawPath(path);
    painter.setPen(QPen(kSelectInk, 2.5));
    painter.drawPath(path);
    painter.end();

    if (bFormMouseDown) {
        int iNumber = -1, iPage = -1;
        SelectName2Number(FMouseOverName, iNumber, iPage);
        if (iPage == FPageNumber && iNumber >= 0)
            PaintMouseOverCell(false, iNumber, iPage);
    }
}
