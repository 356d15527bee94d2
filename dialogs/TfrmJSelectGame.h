#pragma once
// The game picker "Select a Game": a combo of eleven groups, a paged grid of game previews, an
// information panel after a 1.5-second hover, and a click that chooses the game. The window only hands
// back its choice; the caller starts the game or opens the flow view.
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <memory>

class C_JSelectImages;
class C_TPictureWidget;
class C_TStretchedBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QVariantAnimation;
class TMahJong_Base;
class TSelectGameInfoPanel;

class TfrmJSelectGame : public QDialog {
public:
    static constexpr int kTopBarHeight = 42;
    static constexpr int kBottomBarHeight = 46;
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 460;
    static constexpr int kPanelDelayMs = 1500;
    static constexpr int kSlideMs = 300;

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
    void btnPageNumPrevClick();
    void btnPageNumNextClick();
    void imgMainMouseMove(int x, int y);
    void imgMainMouseDown(int x, int y);
    void imgMainDblClick();
    void rectPanelInfoMouseDown();
    void btnOKClick();
    void btnFlowViewClick();
    void TimerPanelInfoTimer();
    void FloatAnimationXFinish();

    // ---- parts, for the menu command and tests
    C_JSelectImages* PreviewImages() const { return m_oPreviewImages.get(); }
    QComboBox* cboFilter = nullptr;
    QPushButton* btnPageNumPrev = nullptr;
    QPushButton* btnPageNumNext = nullptr;
    QLabel* lblPageNumber = nullptr;
    QCheckBox* chkAnimated = nullptr;
    QPushButton* btnFlowView = nullptr;
    C_TPictureWidget* imgMain = nullptr;
    C_TPictureWidget* ImageAnimate = nullptr;
    TSelectGameInfoPanel* rectPanelInfo = nullptr;
    QTimer* TimerPanelInfo = nullptr;
    QVariantAnimation* FloatAnimationX = nullptr;
    int FPanelInfoItemNumber = -1;

    // The client size the window takes when no size was saved, by the screen's size.
    static QSize fnDefaultClientSize(int iScreenWidth, int iScreenHeight);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int iResult) override;

private:
    void FormCreate();
    void FormClose();
    void CreateItemsList();
    void m_FormResize(bool bForce);
    void ResizeControls();
    void UpdatePageButtons();
    void ShowPage(int iDirection);
    void ShowBuffer();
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
    C_TStretchedBar* imgTop = nullptr;
    C_TStretchedBar* imgBottom = nullptr;
    QLabel* lblSelect = nullptr;
    int FItemWidth = 320;
    int FItemHeight = 208;
    bool FFirstDisplay = true;
    int FPanelInfoLeft = -1;
    int FPanelInfoTop = -1;
    bool m_bClosed = false;
};
