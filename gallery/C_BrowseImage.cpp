/*
 * Draws one caption line at a time on a painter it borrows, which must stay alive for as long as
 * captions are drawn.
 */
#include "C_BrowseImage.h"

#include "C_InternetCommand.h"
#include "C_TSelectImages.h"

#include <QPainter>

C_BrowseImage::C_BrowseImage(QPainter* Canvas) : FCanvas(Canvas), FFont(fnGetHeaderFontName())
{
    FFont.setPixelSize(GetLabelFontSize());
    FFont.setBold(true);
}

void C_BrowseImage::Draw3DText(const QString& sText, const QRect& oRect, bool bEnabled)
{
    if (!FCanvas || sText.isEmpty())
        return;
    // The caller's font, pen and hints come back afterwards, so a caption does not change later
    // drawing.
    FCanvas->save();
    FCanvas->setRenderHint(QPainter::TextAntialiasing, FFontAntiAlias);
    FCanvas->setFont(FFont);
    FCanvas->setPen(bEnabled ? FFontColor1 : FFontColor1_Disabled);
    FCanvas->drawText(oRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, fnShortenCaption(FFont, sText, oRect.width()));
    FCanvas->restore();
}
