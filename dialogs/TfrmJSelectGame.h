#pragma once
// The game picker "Select a Game": a combo of eleven groups, a paged grid of game previews, an
// information panel after a 1.5-second hover, and a click that chooses the game. The window only hands
// back its choice; the caller starts the game or opens the flow view.
#include "TfrmJPagedPicker.h"

#include <QImage>
#include <QStringList>
#include <memory>

class C_JSelectImages;
class QLabel;
class QPushButton;
class QTimer;
class TMahJong_Base;
class TSelectGameInfoPanel;

class TfrmJSelectGame : public TfrmJPagedPicker {
public:
    static constexpr int kPanelDelayMs = 1500;

    // The engine gives the catalogue, the custom layouts and the game being played.
    explicit TfrmJSelectGame(TMahJong_Base& engine, QWidget* parent = nullptr);
    ~TfrmJSelectGame() override;

    // Reads the settings, sizes the window and builds the saved group's list; before the window shows.
    void CreateVar();

    // ---- the result, read by the caller after the window closed
    bool m_bOKClick = false;
    int m_iGameNum = -1;
    bool m_bSwitchSelectGameForm = false;

    // ---- handlers
    void cboFilterPropertiesChange();
    void imgMainMouseMove(int x, int y);
    void imgMainMouseDown(int x, int y);
    void imgMainDblClick();
    void rectPanelInfoMouseDown();
    void btnOKClick();
    void btnFlowViewClick();
    void TimerPanelInfoTimer();

    // ---- parts, for the menu command and tests
    C_JSelectImages* PreviewImages() const { return m_oPreviewImages.get(); }
    QPushButton* btnFlowView = nullptr;
    TSelectGameInfoPanel* rectPanelInfo = nullptr;
    QTimer* TimerPanelInfo = nullptr;
    int FPanelInfoItemNumber = -1;

    // The client size the window takes when no size was saved, by the screen's size.
    static QSize fnDefaultClientSize(int iScreenWidth, int iScreenHeight);

protected:
    void done(int iResult) override;
    C_TSelectImages* Grid() const override;
    void PlaceBarControls(int iWidth, int iTopMiddle, int iBottomMiddle) override;
    void HideTransient() override;
    void AfterLayout() override;

private:
    void FormCreate();
    void FormClose();
    void CreateItemsList();
    void PanelInfoSetVisibleTrue(int iLeft, int iTop, int iGame);
    void PanelInfoSetVisibleFalse();
    void PanelInfoShow();
    void PlacePanelInfo();
    void ReadSettings();
    void WriteSettings();

    TMahJong_Base& m_oEngine;
    std::unique_ptr<C_JSelectImages> m_oPreviewImages;
    QStringList ml_GameTime;
    QStringList ml_Win;
    int FItemWidth = 320;
    int FItemHeight = 208;
    int FPanelInfoLeft = -1;
    int FPanelInfoTop = -1;
    bool m_bClosed = false;
};
