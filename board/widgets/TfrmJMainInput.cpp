// The player's pointer and keys: the click and key filter comes first (it ends a pause or stops the
// winning animation), then the board's own handling in the controller.
#include "C_App_Config.h"
#include "C_BoardWidget.h"
#include "TfrmJMain.h"
#include "TMahJong_interface.h"

#include <QKeyEvent>
#include <QMouseEvent>

void TfrmJMain::fl_BoardMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)
{
    if (m_oJong.m_HandleKeyOnMessages()) {
        fnSyncCommandStates();
        return;
    }
    if (m_iCommandDepth > 0)
        return;
    m_oJong.fnFormMouseDown(button, shift, iX, iY);
    fnSyncCommandStates();
}

void TfrmJMain::fl_BoardMouseMove(Qt::KeyboardModifiers shift, int iX, int iY)
{
    if (m_iCommandDepth > 0)
        return;
    m_oJong.fnFormMouseMove(shift, iX, iY);
}

void TfrmJMain::fl_BoardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int iX, int iY)
{
    m_oJong.fnFormMouseUp(button, shift, iX, iY);
}

void TfrmJMain::mousePressEvent(QMouseEvent* event)
{
    if (!m_oJong.m_HandleKeyOnMessages())
        QMainWindow::mousePressEvent(event);
    fnSyncCommandStates();
}

void TfrmJMain::keyPressEvent(QKeyEvent* event)
{
    TApplication_Config* config = fnAppConfig();
    if (config && !config->m_bMainFormKeyDownEventEnabled)
        return;
    if (config)
        config->m_bMainFormKeyDownEventEnabled = false;
    const bool consumed = m_oJong.m_HandleKeyOnMessages();
    if (config)
        config->m_bMainFormKeyDownEventEnabled = true;
    if (!consumed)
        QMainWindow::keyPressEvent(event);
    fnSyncCommandStates();
}

bool TfrmJMain::event(QEvent* event)
{
    // While paused or during the winning animation every key, shortcuts included, only goes to the
    // filter.
    if (event->type() == QEvent::ShortcutOverride && (m_oJong.m_bStartPause || m_oJong.m_bWinningAnimations)) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmJMain::fl_BoardResized()
{
    if (!m_bResizeHandlerAttached)
        return;
    // Pictures are drawn for one pixel ratio: another screen needs the tile set drawn again.
    if (m_oJong.m_dDevicePixelRatio != m_dBoardPixelRatio) {
        m_dBoardPixelRatio = m_oJong.m_dDevicePixelRatio;
        m_oJong.fnLoadTilesSet(-1, QString());
        fnFormResize(true);
        return;
    }
    fnFormResize(false);
}
