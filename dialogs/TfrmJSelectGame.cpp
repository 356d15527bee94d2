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
#include "C_TMessages.h"
#include "C_TPictureWidget.h"
#include "C_TScreen.h"
#include "C_TStretchedBar.h"
#include "Jong_Base.h"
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

C_TIni* fl_Settings()
{
    TApplication_Config* config = fnAppConfig();
    return config ? config->Ini.get() : nullptr;
}

QImage fl_LibraryPicture(const QString& sName)
{
    QImage picture;
    const TApplication_Config* config = fnAppConfig();
    if (!fnAppResCaricaBmp(config ? config->m_hDllHandle : 0, picture, sName))
        return QImage();
    return picture;
}

// "#0.#": at most one decimal, none when it is 0.
QString fl_Percent(double dValue)
{
    const double dRounded = std::round(dValue * 10.0) / 10.0;
    if (dRounded == std::floor(dRounded))
        return QString::number(qint64(dRounded));
    return QLocale().toString(dRounded, 'f', 1);
}

const char* const kBarStyle = R"(
QLabel { color: #F6E7C8; }
QLabel#lblPageNumber { font-weight: bold; min-width: 64px; }
QPushButton {
    color: #FBEFD6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8A2C20, stop:1 #5E1610);
    border: 1px solid #C9A24E; border-radius: 5px; padding: 4px 14px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #A3392A, stop:1 #6E1C14); }
QPushButton:pressed { background: #4A100B; }
QPushButton:disabled { color: #A88778; border-color: #7D5A3A; background: #5A1E17; }
QComboBox {
    color: #3A0A06; background: #FBF3E2; border: 1px solid #C9A24E; border-radius: 5px; padding: 3px 10px;
    min-width: 210px;
}
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 22px; border: none;
    border-left: 1px solid #D9C08C; }
QComboBox QAbstractItemView { color: #3A0A06; background: #FFFAF0; selection-background-color: #8A2C20; selection-color: #FFF4DE; }
QCheckBox { color: #F6E7C8; spacing: 6px; }
)";

} // namespace

TfrmJSelectGame::TfrmJSelectGame(TMahJong_Base& engine, QWidget* parent) : QDialog(parent), m_oEngine(engine)
{
    FormCreate();
}

TfrmJSelectGame::~TfrmJSelectGame() = default;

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
    setWindowTitle(QStringLiteral("Select a Game"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(kMinWidth, kMinHeight);
    setStyleSheet(QString::fromLatin1(kBarStyle));

    QFont barFont(fnGetHeaderFontName());
    barFont.setPixelSize(13);

    imgMain = new C_TPictureWidget(this);
    imgMain->OnMouseMove = [this](int x, int y) { imgMainMouseMove(x, y); };
    imgMain->OnMouseDown = [this](int x, int y) { imgMainMouseDown(x, y); };
    imgMain->OnDblClick = [this] { imgMainDblClick(); };
    imgMain->OnLeave = [this] {
        // Leaving for the information panel keeps it; leaving elsewhere is moving off the cells.
        if (rectPanelInfo->isVisible() && rectPanelInfo->geometry().contains(mapFromGlobal(QCursor::pos())))
            return;
        imgMainMouseMove(-1, -1);
    };
    ImageAnimate = new C_TPictureWidget(imgMain);
    ImageAnimate->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImageAnimate->hide();

    imgTop = new C_TStretchedBar(this);
    imgTop->setFont(barFont);
    lblSelect = new QLabel(QStringLiteral("Select:"), imgTop);
    lblSelect->setFont(barFont);
    cboFilter = new C_TArrowComboBox(imgTop);
    cboFilter->setFont(barFont);
    cboFilter->setMaxVisibleItems(15);
    cboFilter->addItems(fnSelectGameGroups());
    connect(cboFilter, &QComboBox::currentIndexChanged, this, [this] { cboFilterPropertiesChange(); });
    btnFlowView = new QPushButton(QStringLiteral("Flow View"), imgTop);
    btnFlowView->setFont(barFont);
    connect(btnFlowView, &QPushButton::clicked, this, [this] { btnFlowViewClick(); });

    imgBottom = new C_TStretchedBar(this);
    btnPageNumPrev = new QPushButton(QStringLiteral("Previous page"), imgBottom);
    btnPageNumNext = new QPushButton(QStringLiteral("Next page"), imgBottom);
    lblPageNumber = new QLabel(imgBottom);
    lblPageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    chkAnimated = new QCheckBox(QStringLiteral("Animated"), imgBottom);
    for (QWidget* w : {static_cast<QWidget*>(btnPageNumPrev), static_cast<QWidget*>(btnPageNumNext),
                       static_cast<QWidget*>(lblPageNumber), static_cast<QWidget*>(chkAnimated)})
        w->setFont(barFont);
    connect(btnPageNumPrev, &QPushButton::clicked, this, [this] { btnPageNumPrevClick(); });
    connect(btnPageNumNext, &QPushButton::clicked, this, [this] { btnPageNumNextClick(); });
    // Enter never presses a bar button: the window reacts to no keys of its own.
    for (QPushButton* button : {btnFlowView, btnPageNumPrev, btnPageNumNext}) {
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }

    rectPanelInfo = new TSelectGameInfoPanel(this);
    rectPanelInfo->OnMouseDown = [this] { rectPanelInfoMouseDown(); };

    TimerPanelInfo = new QTimer(this);
    TimerPanelInfo->setInterval(kPanelDelayMs);
    connect(TimerPanelInfo, &QTimer::timeout, this, [this] { TimerPanelInfoTimer(); });

    FloatAnimationX = new QVariantAnimation(this);
    FloatAnimationX->setDuration(kSlideMs);
    FloatAnimationX->setEasingCurve(QEasingCurve::OutCubic);
    connect(FloatAnimationX, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        ImageAnimate->move(int(std::lround(value.toDouble())), 0);
    });
    connect(FloatAnimationX, &QVariantAnimation::finished, this, [this] { FloatAnimationXFinish(); });

    ml_GameTime = {QStringLiteral("Long"), QStringLiteral("Medium"), QStringLiteral("Quick")};
    ml_Win = {QStringLiteral("Very high"), QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low"), QStringLiteral("Very low")};
    FPanelInfoLeft = FPanelInfoTop = FPanelInfoItemNumber = -1;
    m_bOKClick = false;
    m_iGameNum = -1;
    FFirstDisplay = true;
    imgTop->SetPicture(fl_LibraryPicture(QStringLiteral("sel_game_top")));
    imgBottom->SetPicture(fl_LibraryPicture(QStringLiteral("sel_game_bottom")));
}

void TfrmJSelectGame::CreateVar()
{
    m_oPreviewImages = std::make_unique<C_JSelectImages>();
    C_JSelectImages& grid = *m_oPreviewImages;
    grid.FToolbarBottom = kTopBarHeight;
    grid.FStatusBarTop = std::max(kTopBarHeight, height() - kBottomBarHeight);
    grid.FSortType = 0;
    grid.RunningGameNum = m_oEngine.m_iGameNum;
    ReadSettings();
    {
        const QSignalBlocker blocker(cboFilter);
        const C_TIni* ini = fl_Settings();
        const int iFilter = ini ? ini->ReadInteger(kPreference, QStringLiteral("Select_Game_Filter"), 1) : 1;
        cboFilter->setCurrentIndex(cboFilter->findText(FilterNum2Name(iFilter)));
    }
    CreateItemsList();
}

void TfrmJSelectGame::ReadSettings()
{
    const C_TIni* ini = fl_Settings();
    const QSize defaultClient = fnDefaultClientSize(fnGetScreenWidth(), fnGetScreenHeight());
    auto readInt = [ini](const char* key, int iDefault) {
        return ini ? ini->ReadInteger(kPreference, QString::fromLatin1(key), iDefault) : iDefault;
    };
    auto readText = [ini](const char* key, const QString& sDefault) {
        return ini ? ini->ReadString(kPreference, QString::fromLatin1(key), sDefault) : sDefault;
    };
    FItemWidth = readInt("Select_Game_ItemWidth", C_JCreateGamesPreview::kBmpWidth_SaveDisk);
    FItemHeight = readInt("Select_Game_ItemHeight", C_JCreateGamesPreview::kBmpHeight_SaveDisk);
    m_oPreviewImages->FItemWidth = FItemWidth;
    m_oPreviewImages->FItemHeight = FItemHeight;
    chkAnimated->setChecked(readText("Select_Game_Animated", QStringLiteral("Y")) == QLatin1String("Y"));

    move(readInt("Select_Game_Left", 50), readInt("Select_Game_Top", 50));
    const int iClientWidth = readInt("Select_Game_ClientWidth", defaultClient.width());
    const int iClientHeight = readInt("Select_Game_ClientHeight", defaultClient.height());
    resize(std::max(kMinWidth, iClientWidth), std::max(kMinHeight, iClientHeight));
    if (readText("Select_Game_Maximized", QStringLiteral("N")) == QLatin1String("Y"))
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TfrmJSelectGame::CreateItemsList()
{
    if (!m_oPreviewImages || cboFilter->currentIndex() < 0)
        return;
    m_oPreviewImages->FItemsList = fnCreateSelectGameItems(cboFilter->currentText(), m_oEngine);
}

// ---------------------------------------------------------------- layout

void TfrmJSelectGame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FFirstDisplay) {
        FFirstDisplay = false;
        m_FormResize(true);
    }
}

void TfrmJSelectGame::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PanelInfoSetVisibleFalse();
    if (!FFirstDisplay)
        m_FormResize(false);
}

void TfrmJSelectGame::ResizeControls()
{
    const int W = width();
    const int iTopMiddle = kTopBarHeight / 2 - 1;
    lblSelect->adjustSize();
    lblSelect->move(10, iTopMiddle - lblSelect->height() / 2);
    cboFilter->adjustSize();
    cboFilter->move(lblSelect->geometry().right() + 8, iTopMiddle - cboFilter->height() / 2);
    btnFlowView->adjustSize();
    btnFlowView->move(W - 10 - btnFlowView->width(), iTopMiddle - btnFlowView->height() / 2);

    const int iBottomMiddle = kBottomBarHeight / 2 + 1;
    lblPageNumber->adjustSize();
    lblPageNumber->move((W - lblPageNumber->width()) / 2, iBottomMiddle - lblPageNumber->height() / 2);
    btnPageNumPrev->adjustSize();
    btnPageNumPrev->move(lblPageNumber->x() - 3 - btnPageNumPrev->width(), iBottomMiddle - btnPageNumPrev->height() / 2);
    btnPageNumNext->adjustSize();
    btnPageNumNext->move(lblPageNumber->geometry().right() + 1 + 3, iBottomMiddle - btnPageNumNext->height() / 2);
    chkAnimated->adjustSize();
    chkAnimated->move(W - 14 - chkAnimated->width(), iBottomMiddle - chkAnimated->height() / 2);
}

void TfrmJSelectGame::m_FormResize(bool bForce)
{
    if (!m_oPreviewImages || (!isVisible() && !bForce))
        return;
    C_JSelectImages& grid = *m_oPreviewImages;
    const int W = width();
    const int H = height();
    imgTop->setGeometry(0, 0, W, kTopBarHeight);
    imgBottom->setGeometry(0, H - kBottomBarHeight, W, kBottomBarHeight);
    grid.FToolbarBottom = kTopBarHeight;
    grid.FStatusBarTop = H - kBottomBarHeight;
    ResizeControls();

    int iWidth = W;
    int iHeight = grid.FStatusBarTop - grid.FToolbarBottom;
    imgMain->setGeometry(0, kTopBarHeight, W, iHeight);
    grid.FormResizeEvent(iWidth, iHeight);
    grid.WidthImage = iWidth;
    grid.HeightImage = iHeight;

    grid.PaintImage();
    ShowBuffer();
    imgTop->raise();
    imgBottom->raise();
    rectPanelInfo->raise();
    UpdatePageButtons();
    FItemWidth = grid.FItemWidth;
    FItemHeight = grid.FItemHeight;
    ImageAnimate->setGeometry(0, 0, iWidth, iHeight);
}

void TfrmJSelectGame::ShowBuffer()
{
    imgMain->SetPicture(m_oPreviewImages->FimgBufferList);
}

void TfrmJSelectGame::UpdatePageButtons()
{
    if (!m_oPreviewImages)
        return;
    const C_JSelectImages& grid = *m_oPreviewImages;
    btnPageNumPrev->setEnabled(grid.FPageNumber != 1);
    btnPageNumNext->setEnabled(grid.FPageNumber < grid.FNumberOfPages);
    lblPageNumber->setText(QString::number(grid.FPageNumber) + QLatin1Char('/')
                           + QString::number(std::max(grid.FNumberOfPages, grid.FPageNumber)));
    if (isVisible())
        ResizeControls();
}

// ---------------------------------------------------------------- groups and pages

void TfrmJSelectGame::cboFilterPropertiesChange()
{
    if (!m_oPreviewImages)
        return;
    PanelInfoSetVisibleFalse();
    m_oPreviewImages->FSortType = cboFilter->currentIndex();
    CreateItemsList();
    m_oPreviewImages->FPageNumber = 1;
    UpdatePageButtons();
    m_FormResize(false);
}

void TfrmJSelectGame::btnPageNumPrevClick()
{
    ShowPage(-1);
}

void TfrmJSelectGame::btnPageNumNextClick()
{
    ShowPage(+1);
}

void TfrmJSelectGame::ShowPage(int iDirection)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectImages& grid = *m_oPreviewImages;
    if (rectPanelInfo->isVisible() || TimerPanelInfo->isActive())
        PanelInfoSetVisibleFalse();
    grid.FPageNumber = std::max(1, grid.FPageNumber + iDirection);
    UpdatePageButtons();
    grid.LoadVar();
    grid.PaintImage();
    if (!chkAnimated->isChecked() || !isVisible()) {
        ShowBuffer();
        return;
    }
    // The new page slides in over the old one: from the right for the next page, from the left for the previous.
    FloatAnimationX->stop();
    const int iStart = iDirection > 0 ? imgMain->width() : -imgMain->width();
    ImageAnimate->setGeometry(iStart, 0, grid.FimgBufferList.width(), grid.FimgBufferList.height());
    ImageAnimate->SetPicture(grid.FimgBufferList);
    ImageAnimate->show();
    ImageAnimate->raise();
    FloatAnimationX->setStartValue(double(iStart));
    FloatAnimationX->setEndValue(0.0);
    FloatAnimationX->start();
}

void TfrmJSelectGame::FloatAnimationXFinish()
{
    if (m_oPreviewImages)
        ShowBuffer();
    ImageAnimate->hide();
}

// ---------------------------------------------------------------- hover and the information panel

void TfrmJSelectGame::imgMainMouseMove(int x, int y)
{
    if (!m_oPreviewImages)
        return;
    C_JSelectImages& grid = *m_oPreviewImages;
    int iNumber = -1, iGame = -1, iLeft = 0, iTop = 0;
    if (grid.XY2CellNumberCoord(x, y, iNumber, iGame, iLeft, iTop)) {
        if (iGame != FPanelInfoItemNumber) {
            PanelInfoSetVisibleFalse();
            PanelInfoSetVisibleTrue(iLeft, iTop, iGame);
        }
        grid.PaintMouseOverCell(true, iNumber, grid.FPageNumber);
    } else {
        PanelInfoSetVisibleFalse();
        grid.RestoreMouseOverCell();
    }
    ShowBuffer();
}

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
    FPanelInfoLeft = FPanelInfoTop = FPanelInfoItemNumber = -1;
}

void TfrmJSelectGame::TimerPanelInfoTimer()
{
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
    int x = FPanelInfoLeft + iPreviewWidth - iPanelWidth / 2;
    if (x + iPanelWidth > width())
        x = FPanelInfoLeft - iPanelWidth / 2;
    if (x < 0)
        x = 10;
    int y = FPanelInfoTop + iPreviewHeight - iPanelHeight / 2;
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
    btnOKClick();
}

void TfrmJSelectGame::imgMainDblClick()
{
    btnOKClick();
}

void TfrmJSelectGame::rectPanelInfoMouseDown()
{
    btnOKClick();
}

void TfrmJSelectGame::btnOKClick()
{
    bool ok = false;
    const int iGame = m_oPreviewImages ? m_oPreviewImages->FMouseOverName.toInt(&ok) : -1;
    if (!ok || iGame < 0) {
        Util1::fnMsg(QStringLiteral("Please select a Game."));
        return;
    }
    TimerPanelInfo->stop();
    m_bOKClick = true;
    m_iGameNum = iGame;
    accept();
}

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
    TimerPanelInfo->stop();
    FloatAnimationX->stop();
    WriteSettings();
    m_oPreviewImages.reset();
    fnAppUpdateAllForms();
}

void TfrmJSelectGame::WriteSettings()
{
    C_TIni* ini = fl_Settings();
    if (!ini)
        return;
    const bool bMaximized = isMaximized();
    if (!bMaximized) {
        ini->WriteInteger(kPreference, QStringLiteral("Select_Game_Left"), x());
        ini->WriteInteger(kPreference, QStringLiteral("Select_Game_Top"), y());
        ini->WriteInteger(kPreference, QStringLiteral("Select_Game_Width"), frameGeometry().width());
        ini->WriteInteger(kPreference, QStringLiteral("Select_Game_Height"), frameGeometry().height());
    }
    ini->WriteInteger(kPreference, QStringLiteral("Select_Game_ClientWidth"), width());
    ini->WriteInteger(kPreference, QStringLiteral("Select_Game_ClientHeight"), height());
    ini->WriteInteger(kPreference, QStringLiteral("Select_Game_Filter"), FilterName2Num(cboFilter->currentText()));
    ini->WriteInteger(kPreference, QStringLiteral("Select_Game_ItemWidth"), FItemWidth);
    ini->WriteInteger(kPreference, QStringLiteral("Select_Game_ItemHeight"), FItemHeight);
    ini->WriteString(kPreference, QStringLiteral("Select_Game_Animated"), chkAnimated->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    ini->WriteString(kPreference, QStringLiteral("Select_Game_Maximized"), bMaximized ? QStringLiteral("Y") : QStringLiteral("N"));
    if (m_bOKClick) {
        ini->WriteInteger(kPreference, QStringLiteral("Game"), m_iGameNum);
        ini->WriteString(kPreference, QStringLiteral("Game_Name"), m_oEngine.fnGameNumToName(m_iGameNum));
    }
}
