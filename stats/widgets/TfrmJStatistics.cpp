/*
 * Shows how many games one player has won and lost, on one page for a single game and on another
 * summed over the games in the chooser's list. The chooser dialog is created once and its two
 * combo boxes hold the current choice, so the update methods read game and player from there. Each
 * update reads stat.dat afresh and hands its counts to one shared drawing routine. SelectTab then
 * sets titles, buttons and page to match, which is why it runs after the single-game update. The
 * totals are worked out only when first needed, tracked by m_bGraph_All_calculated.
 */
#include "TfrmJStatistics.h"

#include "C_GameListFill.h"
#include "C_PlayersCombo.h"
#include "C_TScreen.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "TMahJong_Statistics.h"
#include "StatWin_Chart.h"
#include "StatWin_Hooks.h"
#include "StatWin_ShowForms.h"
#include "StatWin_Text.h"
#include "TStatIniText.h"
#include "TfrmJStatChangePlayerGame.h"
#include "TfrmJStatMoreSingle.h"
#include "TfrmJStatMoreTotal.h"
#include "Util1.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <climits>

TfrmJStatistics::TfrmJStatistics(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatistics"));
    setWindowTitle(QStringLiteral("Statistics"));

    btnSingleGame = new QPushButton(QStringLiteral("Single Game"), this);
    btnSingleGame->setObjectName(QStringLiteral("btnSingleGame"));
    btnAllGames = new QPushButton(QStringLiteral("All Games"), this);
    btnAllGames->setObjectName(QStringLiteral("btnAllGames"));
    // With auto-default off, Enter on a focused tab does not press it as a dialog's auto-default
    // button, and OK stays the default.
    for (QPushButton* tab : {btnSingleGame, btnAllGames}) {
        tab->setProperty("statRole", QStringLiteral("tab"));
        tab->setCheckable(true);
        tab->setAutoDefault(false);
        tab->setCursor(Qt::PointingHandCursor);
    }
    // Only the outer corners are rounded and the second button drops its left border, so with the
    // zero spacing set below the two look like one switch.
    btnSingleGame->setStyleSheet(QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;"));
    btnAllGames->setStyleSheet(QStringLiteral("border-top-right-radius: 6px; border-bottom-right-radius: 6px; border-left: none;"));
    connect(btnSingleGame, &QPushButton::clicked, this, [this] { SelectTab(tabSingleGame); });
    connect(btnAllGames, &QPushButton::clicked, this, [this] { SelectTab(tabAllGames); });

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(15);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblPlayer = new QLabel(this);
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    lblPlayer->setAlignment(Qt::AlignCenter);
    lblPlayer->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(StatWinColours::kNote)));

    ChartSingle = new TStatChart(QStringLiteral("ChartSingle"), this);
    ChartTotal = new TStatChart(QStringLiteral("ChartTotal"), this);
    m_oPages = new QStackedWidget(this);
    auto* rectStatGame = new QWidget(m_oPages);
    rectStatGame->setObjectName(QStringLiteral("RectStatGame"));
    (new QVBoxLayout(rectStatGame))->addWidget(ChartSingle);
    rectStatGame->layout()->setContentsMargins(0, 0, 0, 0);
    auto* rectStatTotal = new QWidget(m_oPages);
    rectStatTotal->setObjectName(QStringLiteral("RectStatTotal"));
    (new QVBoxLayout(rectStatTotal))->addWidget(ChartTotal);
    rectStatTotal->layout()->setContentsMargins(0, 0, 0, 0);
    // The order of adding gives the page indexes, which must match TTab (0 single, 1 all) because
    // SelectTab passes its value straight to setCurrentIndex.
    m_oPages->addWidget(rectStatGame);
    m_oPages->addWidget(rectStatTotal);

    lblBtnChangePlayerGame = fnLabelButton(QStringLiteral("Change Player and Game"), QStringLiteral("lblBtnChangePlayerGame"), false);
    lblBtnClearValues = fnLabelButton(QStringLiteral("Clear Values"), QStringLiteral("lblBtnClearValues"), false);
    btnAdvanced = fnButton(QString(), QStringLiteral("btnAdvanced"));
    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(lblBtnChangePlayerGame, &QPushButton::clicked, this, &TfrmJStatistics::lblBtnChangePlayerGameClick);
    connect(lblBtnClearValues, &QPushButton::clicked, this, &TfrmJStatistics::mnuClearstatisticsClick);
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmJStatistics::btnAdvancedClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->addStretch(1);
    tabs->addWidget(btnSingleGame);
    tabs->addWidget(btnAllGames);
    tabs->addStretch(1);
    auto* links = new QHBoxLayout;
    links->addWidget(lblBtnChangePlayerGame);
    links->addWidget(lblBtnClearValues);
    links->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAdvanced);
    buttons->addWidget(btnOK);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 12, 14, 12);
    main->setSpacing(6);
    main->addLayout(tabs);
    main->addSpacing(4);
    main->addWidget(lblTitle);
    main->addWidget(lblPlayer);
    main->addWidget(m_oPages, 1);
    main->addLayout(links);
    main->addLayout(buttons);
    fnFixSize(576, 496);

    // The chooser must exist and be filled before the first update, since both updates and
    // SelectedPlayer read its combo boxes even while it is hidden.
    frmJStatChangePlayerGame = new TfrmJStatChangePlayerGame(this);
    FillComboBoxItems();
    TMahJong_Statistics(m_oEngine).fnStatScrCreate();
    m_bGraph_All_calculated = false;
    ml_iSelectedGame = -1;
    // Sets ml_iSelectedGame from the chooser, which SelectTab needs next for the title.
    fnUpdateGraph_Single();
    SelectTab(tabSingleGame);
}

// Preselects the engine's current game. When that number is negative, it takes the first catalogue
// line instead, cutting the name out of its fixed-width column and trimming the padding. With an
// empty catalogue the number stays negative.
void TfrmJStatistics::FillComboBoxItems()
{
    int game = m_oEngine.m_iGameNum;
    if (game < 0 && !m_oEngine.m_slGames.isEmpty())
        game = m_oEngine.fnGameNameToNum(fnRTrim(m_oEngine.m_slGames.first().left(CatalogueColumns::kNameWidth)));
    QStringList names;
    m_oEngine.fnFillStringsGames(names);
    QComboBox* games = frmJStatChangePlayerGame->cboGames;
    // Keeps the games box from emitting signals while its list is being replaced.
    const QSignalBlocker blocker(games);
    fnFillCBOGames(games, names, m_oEngine.fnGameNumToName(game));
    FillCBOPlayers(frmJStatChangePlayerGame->cboPlayers, TMahJong_Statistics(m_oEngine).fnCurrentPlayer());
}

QString TfrmJStatistics::SelectedPlayer() const
{
    const QComboBox* players = frmJStatChangePlayerGame->cboPlayers;
    return players->currentIndex() >= 0 ? players->currentText() : TMahJong_Statistics(m_oEngine).fnCurrentPlayer();
}

void TfrmJStatistics::fnShowWonLost(TStatChart* chart, int iWon, int iLost)
{
    const double perc = fnStatPerc(iWon, iLost);
    // Widened before adding, because both counts can be as large as INT_MAX after the clamping in
    // fnUpdateGraph_All. For 30 won and 70 lost the foot reads "Games Played: 100".
    chart->SetFoot(QStringLiteral("Games Played: ") + QString::number(qint64(iWon) + iLost));
    chart->ShowBars({{QStringLiteral("Won: ") + QString::number(iWon) + QLatin1Char('\n') + QStringLiteral("Win Perc.: ") +
                          fnStatPercText(perc) + QLatin1Char('%'),
                      fnStatColourWon(), double(iWon)},
                     {QStringLiteral("Lost: ") + QString::number(iLost), fnStatColourLost(), double(iLost)}},
                    false, true);
}

// Redraws the single-game chart and remembers the game's number, or -1 when the chooser has no
// game selected. The title is left alone, so a caller that may have changed the game follows with
// SelectTab.
void TfrmJStatistics::fnUpdateGraph_Single()
{
    const C_TScreenBusy busy;
    const QComboBox* games = frmJStatChangePlayerGame->cboGames;
    ml_iSelectedGame = games->currentIndex() >= 0 ? m_oEngine.fnGameNameToNum(games->currentText()) : -1;
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    int sesWon = 0, sesLost = 0, won = 0, lost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
    qint64 score = 0;
    // The read fills ten values; this window uses only won and lost.
    stats.fnReadStatisSingle(&file, ml_iSelectedGame, SelectedPlayer(), sesWon, sesLost, won, lost, runWon, runLost, curWon, curLost, score);
    fnShowWonLost(ChartSingle, won, lost);
}

// Adds up the player's results over each entry in the chooser's games list, so a game absent from
// that list is not counted. One file object serves all the reads.
void TfrmJStatistics::fnUpdateGraph_All()
{
    const C_TScreenBusy busy;
    const QComboBox* games = frmJStatChangePlayerGame->cboGames;
    const QString player = SelectedPlayer();
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    qint64 totalWon = 0;
    qint64 totalLost = 0;
    for (int i = 0; i < games->count(); ++i) {
        int sesWon = 0, sesLost = 0, won = 0, lost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
        qint64 score = 0;
        stats.fnReadStatisSingle(&file, m_oEngine.fnGameNameToNum(games->itemText(i)), player, sesWon, sesLost, won, lost, runWon, runLost,
                                 curWon, curLost, score);
        totalWon += won;
        totalLost += lost;
    }
    // The sums are 64-bit but the chart routine takes int, so they are capped: two games with
    // 2,000,000,000 wins each add up to 4,000,000,000 and are drawn as 2,147,483,647.
    fnShowWonLost(ChartTotal, int(qMin<qint64>(totalWon, INT_MAX)), int(qMin<qint64>(totalLost, INT_MAX)));
    m_bGraph_All_calculated = true;
}

// Expects a TTab value: anything but tabAllGames gets the single-game texts, yet the raw number
// still picks the page.
void TfrmJStatistics::SelectTab(int tab)
{
    FSelectedTab = tab;
    // Set explicitly because a click toggles a checkable button: clicking the tab already shown
    // would otherwise leave it unchecked.
    btnSingleGame->setChecked(tab == tabSingleGame);
    btnAllGames->setChecked(tab == tabAllGames);
    if (tab == tabAllGames) {
        if (!m_bGraph_All_calculated)
            fnUpdateGraph_All();
        lblTitle->setText(QStringLiteral("All Games (") + QString::number(frmJStatChangePlayerGame->cboGames->count()) +
                          QStringLiteral(" in all)"));
        btnAdvanced->setText(QStringLiteral("All Games - Advanced"));
    } else {
        lblTitle->setText(m_oEngine.fnGameNumToName(ml_iSelectedGame));
        btnAdvanced->setText(QStringLiteral("Single Game - Advanced"));
    }
    lblPlayer->setText(QStringLiteral("Player: ") + SelectedPlayer());
    lblBtnChangePlayerGame->setVisible(tab == tabSingleGame);
    m_oPages->setCurrentIndex(tab);
}

// The chart is re-read however the chooser was closed, as its combo boxes are the only record of
// the choice. The totals belong to the previous player now, so the flag is cleared and they are
// summed again on the next visit to All Games.
void TfrmJStatistics::lblBtnChangePlayerGameClick()
{
    frmJStatChangePlayerGame->BeforeShowModal();
    fnStatShowModal(*frmJStatChangePlayerGame);
    fnUpdateGraph_Single();
    SelectTab(tabSingleGame);
    m_bGraph_All_calculated = false;
}

// Both charts are re-read at once, since cleared values can change either. That leaves the totals
// marked as calculated, so SelectTab only refreshes the texts of the tab that was open.
void TfrmJStatistics::mnuClearstatisticsClick()
{
    fnStepAside();
    ClearStatistics_ShowForm(m_oEngine, this);
    fnStepBack();
    fnUpdateGraph_Single();
    fnUpdateGraph_All();
    SelectTab(FSelectedTab);
}

// One button serves both tabs; SelectTab keeps its caption in step with the branch taken here.
void TfrmJStatistics::btnAdvancedClick()
{
    if (FSelectedTab == tabAllGames)
        lblBtnTotalAdvancedClick();
    else
        lblBtnSingleGameAdvancedClick();
}

void TfrmJStatistics::lblBtnSingleGameAdvancedClick()
{
    TfrmJStatMoreSingle window(m_oEngine, this);
    window.ShowGraphs(ml_iSelectedGame, SelectedPlayer());
    fnStatShowModal(window);
}

// Unlike SelectedPlayer, this passes an empty name when no player is chosen instead of falling
// back to the current one.
void TfrmJStatistics::lblBtnTotalAdvancedClick()
{
    TfrmJStatMoreTotal window(m_oEngine, this);
    window.m_oOwnerForm1 = this;
    {
        const C_TScreenBusy busy;
        const QComboBox* players = frmJStatChangePlayerGame->cboPlayers;
        window.ShowGraphs(players->currentIndex() >= 0 ? players->currentText() : QString());
    }
    fnStatShowModal(window);
    // When PlayGame reports true, this window closes too, with the same accepted result as OK.
    if (window.PlayGame())
        accept();
}
