// The players object's picture window: the current player's picture on the board, which the player
// drags about, closes with its close icon and double-clicks to open the players dialog.
#include "TApplicationPlayers.h"

#include "C_AppHooks.h"
#include "C_TMovableImage.h"
#include "C_TScreen.h"

void TApplicationPlayers::CreateShowImage(QWidget* aOwner)
{
    ShowImage = new C_TMovableImage(aOwner);
    ShowImage->setObjectName(QStringLiteral("ShowImage"));
    ShowImage->setToolTip(QStringLiteral("Double-click to change the player or the picture"));
    // Hidden explicitly, since Qt shows a child together with its parent unless the child was
    // hidden before.
    ShowImage->hide();
    // The connection ends with ShowImage, but the lambda uses this, so the players object has to
    // outlive the picture.
    QObject::connect(ShowImage, &C_TMovableControl::DoubleClicked, ShowImage, [this] { ShowImageDblClick(); });
}

void TApplicationPlayers::ShowImageDblClick()
{
    if (ShowImage)
        ShowImage->SetDragging(false);
    fnAppPlayers_ShowForm();
}

void TApplicationPlayers::ReadCfgShowImage()
{
    if (!ShowImage || !ShowImage->parentWidget())
        return;
    const QPoint place = ReadCfg(ShowImage->parentWidget()->width());
    // Sized first, so SetPosition acts on a window that already has its final size.
    ShowImage->resize(FPlayerImageWidth, FPlayerImageHeight);
    ShowImage->SetPosition(place);
}

void TApplicationPlayers::SaveCfgShowImage()
{
    if (ShowImage)
        SaveCfg(ShowImage->pos(), ShowImage->Shown());
}

void TApplicationPlayers::UpdatePlayerImage()
{
    if (!ShowImage)
        return;
    const bool shown = fnShowPlayerImage(fnGetScreenWidth());
    if (shown) {
        QString image;
        if (!PlayerName2Image(image) || image.isEmpty()) {
            ShowImage->hide();
            LoadPlayerImage(QString());
        } else {
            ShowImage->show();
            ShowImage->raise();
            LoadPlayerImage(image);
        }
    }
    // The final state follows the setting alone: with no picture name, the hide above lasts only
    // while LoadPlayerImage runs with an empty name, and the window shows again here.
    ShowImage->setVisible(shown);
    ShowImage->raise();
}

void TApplicationPlayers::LoadPlayerImage(const QString& sImage)
{
    QImage bitmap;
    QRect closeArea;
    // A failed load leaves the old bitmap and its close area in place, so the two still match.
    if (!ShowImage || !LoadPlayerImage(sImage, bitmap, closeArea))
        return;
    ShowImage->SetBitmap(bitmap);
    ShowImage->fCloseButtonRect = closeArea;
}
