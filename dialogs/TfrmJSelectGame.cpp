/*
 * Lets the player pick a game from a paged grid of previews, narrowed by a group filter, with an
 * information panel that appears after the pointer has rested on a cell. CreateVar builds a fresh
 * grid object for an opening and FormClose destroys it, so handlers that can run outside that span
 * test the pointer first. Hovering and pressing meet in the grid's FMouseOverName, the text from
 * which btnOKClick takes the game number. Choosing, cancelling and switching to the flow view all
 * leave through done(), which saves the settings before the grid goes.
 */
#include "TfrmJSelectGame.h"

#include "C_App_Config.h"
#include "C_AppHooks.h"
#include "C_TArrowComboBox.h"
#include "C_InternetCommand.h"
#include "C_JSelectImages.h"
#include "C_ResPicture.h"
#include "C_SelectGameItems.h"
#include "C_SelectGameResults.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TPictureWidget.h"
#include "C_TScreen.h"
#include "C_TStretchedBar.h"
#include "TMahJong_Base.h"
#include "TSelectGameInfoPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEasingCurve>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariantAnimation>
#include <cmath>

namespace {

const QString kPreference = QStringLiteral("Preference");

// Null when there is no application configuration, so callers bring their own defaults. The
// configuration keeps ownership of the settings object.
C_TIni* fl_Settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

// "#0.#": at most one decimal, none when it is 0.
QString fl_Percent(double dValue)
{
    // Rounding comes before the whole-number test, so 49.96 becomes 50.0 and prints as "50", while
    // 33.333 becomes 33.3 and keeps its decimal.
    const double dRounded = std::round(dValue * 10.0) / 10.0;
    if (dRounded == std::floor(dRounded))
        return QString::number(qint64(dRounded));
    return QLocale().toString(dRounded, 'f', 1);
}

} // namespace

TfrmJSelectGame::TfrmJSelectGame(TMahJong_Base& engine, QWidget* parent)
    : TfrmJPagedPicker(QStringLiteral("Select a Game"), parent), m_oEngine(engine)
{
    FormCreate();
}

TfrmJSelectGame::~TfrmJSelectGame() = default;

// The first matching row wins, so the order of the tests matters. The first and last tests use
// "or": a screen small in just one direction matches too. 1280 x 1024 fails the rows that limit
// both sides and gets 1010 x 670 through its width; 1920 x 1080 matches none and gets 1060 x 840.
QSize TfrmJSelectGame::fnDefaultClientSize(int W, int H)
{
    if (W <= 800 || H <= 600)
        return QSize(745, 500);
    if (W <= 1024 && H <= 768)
        return QSize(790, 660);
    if (W <= 1280 && H <= 720)
        return QSize(1010, 500);
    if (W <= 1360 && H <= 768)
        return QSize(1010, 500);
    if (W <= 1440 || H <= 900)
        return QSize(1010, 670);
    return QSize(1060, 840);
}

// ---------------------------------------------------------------- creating and opening

void TfrmJSelectGame::FormCreate()
{
    imgMain->OnMouseMove = [this](int x, int y) { imgMainMouseMove(x, y); };
    imgMain->OnMouseDown = [this](int x, int y) { imgMainMouseDown(x, y); };
    imgMain->OnDblClick = [this] { imgMainDblClick(); };
    imgMain->OnLeave = [this] {
        // Leaving for the information panel keeps it; leaving elsewhere is moving off the cells.
        if (rectPanelInfo->isVisible() && rectPanelInfo->geometry().contains(mapFromGlobal(QCursor::pos())))
            return;
        imgMainMouseMove(-1, -1);
    };

    // Filled before the signal is connected, so the index change caused by the first item does not
    // reach the filter handler.
    cboFilter->addItems(fnSelectGameGroups());
    connect(cboFilter, &QComboBox::currentIndexChanged, this, [this] { cboFilterPropertiesChange(); });
    btnFlowView = BarButton(QStringLiteral("Flow View"), imgTop);
    connect(btnFlowView, &QPushButton::clicked, this, [this] { btnFlowViewClick(); });

    rectPanelInfo = new TSelectGameInfoPanel(this);
    rectPanelInfo->OnMouseDown = [this] { rectPanelInfoMouseDown(); };

    TimerPanelInfo = new QTimer(this);
    TimerPanelInfo->setInterval(kPanelDelayMs);
    connect(TimerPanelInfo, &QTimer::timeout, this, [this] { TimerPanelInfoTimer(); });

    // PanelInfoShow indexes both lists with the numbers from fnGetRule_Info, so the order of the
    // texts carries meaning: time 0 reads "Long", chance level 4 reads "Very low".
    ml_GameTime = {QStringLiteral("Long"), QStringLiteral("Medium"), QStringLiteral("Quick")};
    ml_Win = {QStringLiteral("Very high"), QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low"), QStringLiteral("Very low")};
    FPanelInfoLeft = FPanelInfoTop = FPanelInfoItemNumber = -1;
    m_bOKClick = false;
    m_iGameNum = -1;
}

// The steps depend on each other: ReadSettings writes the cell size into the grid, so the grid
// must exist by then, and CreateItemsList reads the filter box, so the stored group must be
// selected before it.
void TfrmJSelectGame::CreateVar()
{
    // A window opened again starts as a new one would.
    PrepareOpening();
    PanelInfoSetVisibleFalse();
    m_bOKClick = false;
    m_iGameNum = -1;
    m_bSwitchSelectGameForm = false;
    // Rearms FormClose, which does its work once per opening.
    m_bClosed = false;
    m_oPreviewImages = std::make_unique<C_JSelectImages>();
    C_JSelectImages& grid = *m_oPreviewImages;
    grid.FToolbarBottom = kTopBarHeight;
    // The lower bound keeps the cell area from turning negative in a window shorter than its two
    // bars.
    grid.FStatusBarTop = std::max(kTopBarHeight, height() - kBottomBarHeight);
    grid.FSortType = 0;
    grid.RunningGameNum = m_oEngine.m_iGameNum;
    ReadSettings();
    {
        // Without the blocker, selecting the stored group would run cboFilterPropertiesChange, and
        // with it FilterChanged, before the window is laid out.
        const QSignalBlocker blocker(cboFilter);
        const C_TIni* ini = fl_Settings();
        const int iFilter = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Game_Filter"), 1) : 1;
        // A name that is not in the box gives index -1; CreateItemsList then returns and the new
        // grid gets no list.
        cboFilter->setCurrentIndex(cboFilter->findText(FilterNum2Name(iFilter)));
    }
    CreateItemsList();
    LayOutBeforeShowing();
}

void TfrmJSelectGame::ReadSettings()
{
    const C_TIni* ini = fl_Settings();
    FItemWidth = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Game_ItemWidth"), C_JCreateGamesPreview::kBmpWidth_SaveDisk)
                     : C_JCreateGamesPreview::kBmpWidth_SaveDisk;
    FItemHeight = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Game_ItemHeight"), C_JCreateGamesPreview::kBmpHeight_SaveDisk)
                      : C_JCreateGamesPreview::kBmpHeight_SaveDisk;
    m_oPreviewImages->FItemWidth = FItemWidth;
    m_oPreviewImages->FItemHeight = FItemHeight;
    ReadWindowPlace(QStringLiteral("Select_Game"), fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight()));
}

void TfrmJSelectGame::CreateItemsList()
{
    if (!m_oPreviewImages || cboFilter->currentIndex() < 0)
        return;
    m_oPreviewImages->FItemsList = fnCreateSelectGameItems(cboFilter->currentText(), m_oEngine);
}

// ---------------------------------------------------------------- layout

C_TSelectImages* TfrmJSelectGame::Grid() const
{
    return m_oPreviewImages.get();
}

void TfrmJSelectGame::PlaceBarControls(int iWidth, int iTopMiddle, int /*iBottomMiddle*/)
{
    btnFlowView->adjustSize();
    btnFlowView->move(iWidth - 10 - btnFlowView->width(), iTopMiddle - btnFlowView->height() / 2);
}

void TfrmJSelectGame::HideTransient()
{
    PanelInfoSetVisibleFalse();
}

// Takes the cell size back from the grid after a layout, because WriteSettings saves the form's
// own fields.
void TfrmJSelectGame::AfterLayout()
{
    rectPanelInfo->raise();
    FItemWidth = m_oPreviewImages->FItemWidth;
    FItemHeight = m_oPreviewImages->FItemHeight;
}

// ---------------------------------------------------------------- groups

void TfrmJSelectGame::cboFilterPropertiesChange()
{
    if (!m_oPreviewImages)
        return;
    m_oPreviewImages->FSortType = cboFilter->currentIndex();
    CreateItemsList();
    FilterChanged();
}

// ---------------------------------------------------------------- hover and the information panel

void TfrmJSelectGame::imgMainMouseMove(int x, int y)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectImages& grid = *m_oPreviewImages;
    int iNumber = -1, iGame = -1, iLeft = 0, iTop = 0;
    if (grid.XY2CellNumberCoord(x, y, iNumber, iGame, iLeft, iTop)) {
        // Moves within one cell leave the running delay or the open panel alone; only a different
        // game starts the wait again.
        if (iGame != FPanelInfoItemNumber) {
            PanelInfoSetVisibleFalse();
            PanelInfoSetVisibleTrue(iLeft, iTop, iGame);
        }
        RepaintBuffer([&grid, iNumber] { grid.PaintMouseOverCell(true, iNumber, grid.FPageNumber); });
    } else {
        PanelInfoSetVisibleFalse();
        RepaintBuffer([&grid] { grid.RestoreMouseOverCell(); });
    }
}

// Shows nothing yet: it starts the delay and notes the cell, which PanelInfoShow and
// PlacePanelInfo read when the time is up.
void TfrmJSelectGame::PanelInfoSetVisibleTrue(int iLeft, int iTop, int iGame)
{
    TimerPanelInfo->start();
    FPanelInfoLeft = iLeft;
    FPanelInfoTop = iTop;
    FPanelInfoItemNumber = iGame;
}

void TfrmJSelectGame::PanelInfoSetVisibleFalse()
{
    TimerPanelInfo->stop();
    rectPanelInfo->hide();
    // With -1 as the game, the next move over any cell counts as a new one, even over the cell
    // just left.
    FPanelInfoLeft = FPanelInfoTop = FPanelInfoItemNumber = -1;
}

void TfrmJSelectGame::TimerPanelInfoTimer()
{
    // The timer repeats by default, so it is stopped here to fire once per hover.
    TimerPanelInfo->stop();
    PanelInfoShow();
}

void TfrmJSelectGame::PanelInfoShow()
{
    const int iGame = FPanelInfoItemNumber;
    if (iGame < 0)
        return;
    int iTime = -1, iChanceLevel = -1, iChance1 = 0, iChance2 = 0, iTiles = 0, iLevels = 0;
    const bool bRules = m_oEngine.fnGetRule_Info(iGame, iTime, iChanceLevel, iChance1, iChance2, iTiles, iLevels);
    const QString sNone = QStringLiteral("-");
    if (bRules) {
        rectPanelInfo->lblGameTime->setText(iTime >= 0 && iTime < ml_GameTime.size() ? ml_GameTime.at(iTime) : sNone);
        QString sChance = iChanceLevel >= 0 && iChanceLevel < ml_Win.size() ? ml_Win.at(iChanceLevel) : sNone;
        // The test avoids a division by zero when no odds are known. Odds of 1 in 3 add " (1 in 3
        // -  33.3%)".
        if (iChance2 != 0)
            sChance += QStringLiteral(" (%1 in %2  -  %3%)").arg(iChance1).arg(iChance2).arg(fl_Percent(100.0 * iChance1 / iChance2));
        rectPanelInfo->lblDiffWin->setText(sChance);
        rectPanelInfo->lblTilesNumber->setText(QString::number(iTiles));
        rectPanelInfo->lblLevels->setText(QString::number(iLevels));
    } else {
        for (QLabel* label : {rectPanelInfo->lblGameTime, rectPanelInfo->lblDiffWin, rectPanelInfo->lblTilesNumber, rectPanelInfo->lblLevels})
            label->setText(sNone);
    }
    int iWon = 0, iLost = 0;
    C_SelectGameResults(m_oEngine).Read(iGame, iWon, iLost);
    rectPanelInfo->lblWon->setText(QString::number(iWon));
    rectPanelInfo->lblLost->setText(QString::number(iLost));
    rectPanelInfo->lblGameName->setText(m_oEngine.fnGameNumToName(iGame));
    // The size must follow the new texts before PlacePanelInfo measures the panel.
    rectPanelInfo->adjustSize();
    if (isVisible())
        PlacePanelInfo();
}

void TfrmJSelectGame::PlacePanelInfo()
{
    const C_JSelectImages& grid = *m_oPreviewImages;
    const int iPreviewWidth = grid.FItemWidth;
    const int iPreviewHeight = grid.FItemHeightNoText;
    const int iPanelWidth = rectPanelInfo->width();
    const int iPanelHeight = rectPanelInfo->height();
    // Centres the panel on the preview's right edge, or on its left edge if it would leave the
    // window. With a window 1010 wide, a cell at 700, a preview of 200 and a panel of 300, x is
    // 750 and would end at 1050, so it becomes 550.
    int x = FPanelInfoLeft + iPreviewWidth - iPanelWidth / 2;
    if (x + iPanelWidth > width())
        x = FPanelInfoLeft - iPanelWidth / 2;
    if (x < 0)
        x = 10;
    int y = FPanelInfoTop + iPreviewHeight - iPanelHeight / 2;
    // y is relative to imgMain, while FStatusBarTop is compared in window coordinates, hence the
    // added offset. A panel reaching too low is moved up to end 10 pixels above the bottom bar.
    if (iPanelHeight + imgMain->y() + y > grid.FStatusBarTop)
        y = grid.FStatusBarTop - iPanelHeight - 10 - imgMain->y();
    rectPanelInfo->move(x, imgMain->y() + y);
    rectPanelInfo->show();
    rectPanelInfo->raise();
}

// ---------------------------------------------------------------- choosing

void TfrmJSelectGame::imgMainMouseDown(int x, int y)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectImages& grid = *m_oPreviewImages;
    int iNumber = -1, iGame = -1, iLeft = 0, iTop = 0;
    if (!grid.XY2CellNumberCoord(x, y, iNumber, iGame, iLeft, iTop))
        return;
    if (iGame != FPanelInfoItemNumber) {
        PanelInfoSetVisibleFalse();
        PanelInfoSetVisibleTrue(iLeft, iTop, iGame);
    }
    // A press without a move before it (a touch screen) still chooses the cell under it.
    grid.FMouseOverName = grid.SelectNumber2Name(iNumber, grid.FPageNumber);
    grid.PaintSelectedCell(true, iNumber, grid.FPageNumber);
    // Accepting destroys the grid through FormClose, so the grid reference must not be used after
    // this call.
    btnOKClick();
}

void TfrmJSelectGame::imgMainDblClick()
{
    btnOKClick();
}

// Chooses the cell hovered last; the OnLeave handler keeps that hover while the pointer crosses
// onto the panel.
void TfrmJSelectGame::rectPanelInfoMouseDown()
{
    btnOKClick();
}

void TfrmJSelectGame::btnOKClick()
{
    bool ok = false;
    const int iGame = m_oPreviewImages ? m_oPreviewImages->FMouseOverName.toInt(&ok) : -1;
    // A missing grid leaves ok false, and text that is not a number does the same, so both end in
    // the message and the window stays open.
    if (!ok || iGame < 0) {
        Util1::fnMsg(QStringLiteral("Please select a Game."));
        return;
    }
    TimerPanelInfo->stop();
    // Both values must be set before accept(), which reaches WriteSettings through done() and
    // FormClose.
    m_bOKClick = true;
    m_iGameNum = iGame;
    accept();
}

// Ends as a rejection, so no game is saved; the flag stays set until the next CreateVar.
void TfrmJSelectGame::btnFlowViewClick()
{
    m_bSwitchSelectGameForm = true;
    reject();
}

// ---------------------------------------------------------------- closing

void TfrmJSelectGame::done(int iResult)
{
    FormClose();
    QDialog::done(iResult);
}

void TfrmJSelectGame::FormClose()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    // Both are stopped before the grid goes, since PlacePanelInfo, for one, uses it without a null
    // test.
    TimerPanelInfo->stop();
    FloatAnimationX->stop();
    WriteSettings();
    m_oPreviewImages.reset();
    // The hidden window keeps no page.
    imgMain->SetPicture(QImage());
    fnAppUpdateAllForms();
}

void TfrmJSelectGame::WriteSettings()
{
    WriteSettingsOnce([this](C_TIniFile& ini) {
        WriteWindowPlace(ini, QStringLiteral("Select_Game"));
        // The group is stored as a number, which CreateVar turns back into a name with
        // FilterNum2Name.
        ini.WriteInteger(kPreference, QStringLiteral("Select_Game_Filter"), FilterName2Num(cboFilter->currentText()));
        ini.WriteInteger(kPreference, QStringLiteral("Select_Game_ItemWidth"), FItemWidth);
        ini.WriteInteger(kPreference, QStringLiteral("Select_Game_ItemHeight"), FItemHeight);
        // Leaving without a choice keeps the game stored earlier.
        if (m_bOKClick) {
            ini.WriteInteger(kPreference, QStringLiteral("Game"), m_iGameNum);
            ini.WriteString(kPreference, QStringLiteral("Game_Name"), m_oEngine.fnGameNumToName(m_iGameNum));
        }
    });
}
