/*
 * Puts the current player's picture on the board as a child window that asks a shared players
 * object for its settings, place and image. ReadCfg and SaveCfg carry the place in and out, while
 * UpdatePlayerImage decides on visibility and loads the picture through LoadPlayerImage. The
 * window made last is kept in a guarded pointer that Current reads.
 */
#include "TPlayerPictureWindow.h"

#include "C_AppHooks.h"
#include "C_TScreen.h"
#include "TApplicationPlayers.h"

#include <QPointer>

namespace {

// The QPointer turns null by itself when the board deletes the window, so Current gives no
// dangling pointer.
QPointer<TPlayerPictureWindow>& current()
{
    static QPointer<TPlayerPictureWindow> window;
    return window;
}

} // namespace

TPlayerPictureWindow::TPlayerPictureWindow(std::shared_ptr<TApplicationPlayers> players, QWidget* board)
    : C_TMovableImage(board), m_players(std::move(players))
{
    setObjectName(QStringLiteral("ShowImage"));
    setToolTip(QStringLiteral("Double-click to change the player or the picture"));
    hide();
    connect(this, &C_TMovableControl::DoubleClicked, this, &TPlayerPictureWindow::DblClick);
    current() = this;
}

TPlayerPictureWindow* TPlayerPictureWindow::Current()
{
    return current().data();
}

void TPlayerPictureWindow::DblClick()
{
    // Ended before the dialog opens, so that no drag is still on while the dialog has the mouse.
    SetDragging(false);
    fnAppPlayers_ShowForm();
}

void TPlayerPictureWindow::ReadCfg()
{
    if (!m_players || !parentWidget())
        return;
    const QPoint place = m_players->ReadCfg(parentWidget()->width());
    resize(TApplicationPlayers::FPlayerImageWidth, TApplicationPlayers::FPlayerImageHeight);
    SetPosition(place);
}

void TPlayerPictureWindow::SaveCfg()
{
    if (m_players)
        m_players->SaveCfg(pos(), Shown());
}

void TPlayerPictureWindow::UpdatePlayerImage()
{
    if (!m_players)
        return;
    // Asked anew at each update, so a changed setting takes effect at the next call.
    const bool shown = m_players->fnShowPlayerImage(fnGetScreenWidth());
    if (shown) {
        QString image;
        if (!m_players->PlayerName2Image(image) || image.isEmpty()) {
            hide();
            LoadPlayerImage(QString());
        } else {
            show();
            raise();
            LoadPlayerImage(image);
        }
    }
    setVisible(shown);
    raise();
}

void TPlayerPictureWindow::LoadPlayerImage(const QString& sImage)
{
    QImage bitmap;
    QRect closeArea;
    if (!m_players || !m_players->LoadPlayerImage(sImage, bitmap, closeArea))
        return;
    SetBitmap(bitmap);
    fCloseButtonRect = closeArea;
}
