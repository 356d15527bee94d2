#include "C_JSelectImages.h"

#include "C_Files.h"
#include "C_JGamePreviewEngine.h"
#include "C_JGamePreviewLoader.h"

#include <QPainter>

C_JSelectImages::C_JSelectImages()
{
    FbmpPreview_Width = C_JCreateGamesPreview::kBmpWidth_SaveDisk;
    FbmpPreview_Height = C_JCreateGamesPreview::kBmpHeight_SaveDisk;
    FbmpPreview_TextHeight = 28;
    FbmpPreview_MinWidth = 208;
    FbmpPreview_MinHeight = 135;
    FbmpPreview_MaxWidth = 320;
    FbmpPreview_MaxHeight = 208;
    FMargBottom = 0;
    FWidthSelectMolt = 0.7;
    FPreview_TopTextHeight = 2;
    F3DFontColor1 = QColor(0xD3, 0xB1, 0xAB);
    F3DFontColor2 = QColor(0x40, 0x00, 0x00);
    F3DFontColor1_Disabled = Qt::transparent;
    F3DFontColor2_Disabled = Qt::transparent;
    FSelGameBkg_png = QStringLiteral("sel_game_preview_shadow");
    FItemWidth = FbmpPreview_Width;
    FItemHeight = FbmpPreview_Height;
    m_oPreviews.Create_Vars();
    QObject::connect(&fnGamePreviewLoader(), &C_JGamePreviewLoader::PreviewReady, &m_oReceiver,
                     [this](int iGame, const QImage& oPicture) { fl_PreviewArrived(iGame, oPicture); });
}

void C_JSelectImages::Preview_Draw(int iGame, QImage& oBmpDest, QString& sGameName, int iPreviewWidth, int iPreviewHeight,
                                   int /*iBkgLeft*/, int /*iBkgTop*/)
{
    QImage oPicture;
    if (!C_JCreateGamesPreview::fnLoadGamePreview(m_oPreviews.GetFileNameAndPathPreview(iGame), oPicture)) {
        // Missing or damaged: drawn in the background, the placeholder until it comes.
        fnGamePreviewLoader().fnRequest(iGame);
        if (m_oPlaceholder.isNull())
            m_oPlaceholder = C_JGamePreviewLoader::fnPlaceholder();
        oPicture = m_oPlaceholder;
    }
    oBmpDest = fl_FitPreview(oPicture, iPreviewWidth, iPreviewHeight);
    sGameName = m_oPreviews.Engine()->fnGameNumToName(iGame);
}

QImage C_JSelectImages::fl_FitPreview(QImage oPicture, int iPreviewWidth, int iPreviewHeight) const
{
    const int iWidth = iPreviewWidth < 0 ? FItemWidth : iPreviewWidth;
    const int iHeight = iPreviewHeight < 0 ? FItemHeightNoText : iPreviewHeight;
    if (oPicture.width() != iWidth || oPicture.height() != iHeight)
        oPicture = oPicture.scaled(std::max(1, iWidth), std::max(1, iHeight), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage oBmpDest(std::max(1, iWidth), std::max(1, iHeight), QImage::Format_ARGB32_Premultiplied);
    oBmpDest.fill(Qt::transparent);
    QPainter painter(&oBmpDest);
    painter.drawImage((oBmpDest.width() - oPicture.width()) / 2, (oBmpDest.height() - oPicture.height()) / 2, oPicture);
    painter.end();
    return oBmpDest;
}

void C_JSelectImages::fl_PreviewArrived(int iGame, const QImage& oPicture)
{
    bool bChanged = false;
    for (int i = 0; i < FItemsPage.size(); ++i)
        if (FPreview_Num[i] == iGame) {
            SetCellPicture(i, oPicture.isNull() ? QImage() : fl_FitPreview(oPicture, FItemWidth, FItemHeightNoText));
            bChanged = true;
        }
    if (bChanged && OnPictureArrived)
        OnPictureArrived();
}

void C_JSelectImages::PaintSelectedCell(bool bFormMouseDown, int iSelectNumber, int iSelectPageNumber)
{
    CanPaintSelectedCell(bFormMouseDown, iSelectNumber, iSelectPageNumber);
}

void C_JSelectImages::PaintMouseOverShadow(QImage& oFrame)
{
    if (FBmpSelectGameBkgMouseOver.width() <= 1)
        return;
    QPainter painter(&oFrame);
    painter.drawImage((oFrame.width() - FBmpSelectGameBkgMouseOver.width()) / 2, (oFrame.height() - FBmpSelectGameBkgMouseOver.height()) / 2,
                      FBmpSelectGameBkgMouseOver);
}
