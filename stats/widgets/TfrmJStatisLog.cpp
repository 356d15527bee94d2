/*
 * Lists the game log in a grid, with the last record of the file in the first row, and can replay
 * the deal of a selected row. Every change of a filter or of the browse choice runs cboTipoChange,
 * which reads stat_log.dat from the start, keeps the matching lines in a queue and hands them
 * reversed to the model. The opener fills the game and player boxes and then calls CreateVars for
 * the first load. Playing a row hides this window and its callers, and brings them back if the
 * running game is not given up.
 */
#include "TfrmJStatisLog.h"

#include "C_AppHooks.h"
#include "C_Files.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "CodePage1252.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "StatWin_Hooks.h"
#include "StatWin_LogGrid.h"
#include "Stat_LogLine.h"
#include "Util1.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <deque>

namespace {
// Starting widths of the grid's columns.
constexpr int kColumnWidths[kLogGridColumns] = {78, 48, 60, 170, 42, 56, 64, 62, 76, 46, 46, 96, 112, 78, 78, 110, 110, 74};
}

TfrmJStatisLog::TfrmJStatisLog(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatisLog"));
    setWindowTitle(QStringLiteral("Log statistics"));

    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(20);
    cboGames->setMinimumWidth(190);
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboPlayers->setMinimumWidth(150);
    lblBrowse = new QLabel(QStringLiteral("&Browse:"), this);
    lblBrowse->setObjectName(QStringLiteral("lblBrowse"));
    cboBrowse = new QComboBox(this);
    cboBrowse->setObjectName(QStringLiteral("cboBrowse"));
    cboBrowse->addItems({QStringLiteral("Recent records"), QStringLiteral("All records")});
    cboBrowse->setCurrentIndex(0);
    lblBrowse->setBuddy(cboBrowse);
    // The browse choice and the record count start hidden; cboTipoChange shows one or the other
    // once it knows the size of the log.
    lblBrowse->hide();
    cboBrowse->hide();
    lblRecCount = new QLabel(this);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    lblRecCount->hide();

    m_oModel = new TStatLogModel(this);
    sgLog = new QTableView(this);
    sgLog->setObjectName(QStringLiteral("sgLog"));
    sgLog->setModel(m_oModel);
    sgLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgLog->setSelectionMode(QAbstractItemView::SingleSelection);
    sgLog->setAlternatingRowColors(true);
    sgLog->setWordWrap(false);
    sgLog->verticalHeader()->hide();
    sgLog->verticalHeader()->setDefaultSectionSize(22);
    sgLog->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < kLogGridColumns; ++c)
        sgLog->setColumnWidth(c, kColumnWidths[c]);
    // The program's list colours; only the grid lines are the table's own.
    sgLog->setStyleSheet(QStringLiteral("gridline-color: #eadcbd;"));

    btnPlay = fnButton(QStringLiteral("Play the selected game"), QStringLiteral("btnPlay"));
    btnOK = fnButton(QStringLiteral("Close"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnPlay->setEnabled(false);
    // Connected after setModel because the view gets a new selection model there; a later setModel
    // would leave this connection on the old one.
    connect(sgLog->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { btnPlay->setEnabled(sgLog->selectionModel()->hasSelection()); });
    connect(btnPlay, &QPushButton::clicked, this, &TfrmJStatisLog::btnPlayClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Connected only after the browse entries were added, so building the window loads nothing.
    // Filling the other two boxes later can trigger a load through these signals.
    connect(cboGames, &QComboBox::currentIndexChanged, this, &TfrmJStatisLog::cboTipoChange);
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, &TfrmJStatisLog::cboTipoChange);
    connect(cboBrowse, &QComboBox::currentIndexChanged, this, &TfrmJStatisLog::cboTipoChange);

    auto* filters = new QHBoxLayout;
    auto* gameLabel = new QLabel(QStringLiteral("Game:"), this);
    auto* playerLabel = new QLabel(QStringLiteral("Player:"), this);
    filters->addWidget(gameLabel);
    filters->addWidget(cboGames);
    filters->addSpacing(10);
    filters->addWidget(playerLabel);
    filters->addWidget(cboPlayers);
    filters->addStretch(1);
    filters->addWidget(lblBrowse);
    filters->addWidget(cboBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblRecCount);
    buttons->addStretch(1);
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnOK);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->addLayout(filters);
    main->addWidget(sgLog, 1);
    main->addLayout(buttons);
    resize(711, 506);
}

void TfrmJStatisLog::CreateVars()
{
    cboTipoChange();
}

// Reads the whole file again on each call. Without a log file the queue stays empty and the grid
// is cleared.
void TfrmJStatisLog::cboTipoChange()
{
    const C_TScreenBusy busy;
    const bool recent = cboBrowse->currentIndex() == 0;
    TMahJong_Statistics stats(m_oEngine);
    const QString path = stats.fnStatPath(QStringLiteral("stat_log.dat"));
    std::deque<QString> kept;
    int keptCount = 0;
    if (!path.isEmpty() && fnFileExists(path)) {
        const int records = stats.fnStatLogCountRecords();
        const bool paged = records > kPageRecords;
        lblBrowse->setVisible(paged);
        cboBrowse->setVisible(paged);
        lblRecCount->setVisible(!paged);
        if (paged) {
            // Only the label changes here; the blocker makes sure that relabelling cannot start
            // this method again from within.
            const QSignalBlocker blocker(cboBrowse);
            cboBrowse->setItemText(1, QStringLiteral("All records (") + QString::number(records) + QLatin1Char(')'));
        }
        // Recent mode reads just the last kRecentLines records: of 25000 the first 15000 are
        // skipped. A log of 7000 is long enough to offer the browse choice, but nothing is
        // skipped.
        const int skip = paged && recent && records > kRecentLines ? records - kRecentLines : 0;
        const bool allGames = cboGames->currentIndex() <= 0;
        const bool allPlayers = cboPlayers->currentIndex() <= 0;
        const QString game = fnRTrim(cboGames->currentText());
        const QString player = fnRTrim(cboPlayers->currentText());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Util1::fnMsg(QStringLiteral("Error loading the file: ") + path);
        } else {
            for (int record = 0; !file.atEnd();) {
                QByteArray bytes = file.readLine();
                // The counter advances only for real records, since the left test ends the
                // condition for other lines. It therefore counts in the same unit as skip: with
                // skip at 15000, records 0 to 14999 are passed over.
                if (!fnStatLogIsRecord(bytes) || record++ < skip)
                    continue;
                // The file's last line may have no line break, hence the test.
                if (bytes.endsWith('\n'))
                    bytes.chop(1);
                const QString line = fn8BitToStr(bytes);
                // The log has fixed columns: counted from 0, the game name fills 50 characters
                // from 31 and the player 30 characters from 82. Both are padded, so they are
                // trimmed before comparing.
                if (!allGames && fnRTrim(line.mid(31, 50)) != game)
                    continue;
                if (!allPlayers && fnRTrim(line.mid(82, 30)) != player)
                    continue;
                kept.push_back(line);
                // In recent mode the queue never holds more than kPageRecords matches and drops
                // its oldest one. Because the filters come first, a rare game can still show
                // matches from anywhere in the 10000 records read. All records has no such limit.
                if (recent && int(kept.size()) > kPageRecords)
                    kept.pop_front();
            }
        }
        keptCount = int(kept.size());
    }
    QList<QStringList> rows;
    rows.reserve(qsizetype(kept.size()));
    // Walks the queue backwards, so the line read last becomes row 0.
    for (auto it = kept.crbegin(); it != kept.crend(); ++it)
        rows << fnStatLogGridCells(*it);
    m_oModel->SetRows(std::move(rows));
    // A model reset clears the selection without sending selectionChanged, so the button's state
    // is set here directly.
    btnPlay->setEnabled(sgLog->selectionModel()->hasSelection());
    lblRecCount->setText(QStringLiteral("Records: ") + QString::number(keptCount));
}

void TfrmJStatisLog::fnHideCallers(bool bHide)
{
    // The cast gives all three list entries the type QWidget*, which the braced list needs. Each
    // call with true must be followed by one with false if the windows are to return.
    for (QWidget* window : {m_oOwnerForm1, m_oOwnerForm2, static_cast<QWidget*>(this)})
        bHide ? fnStatStepAside(window) : fnStatStepBack(window);
}

// Order is important here: check the game, hide the windows, ask about the running game, end it,
// then start the new one. Until the question has been answered, everything done can still be
// undone.
void TfrmJStatisLog::btnPlayClick()
{
    const QModelIndexList selected = sgLog->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The deal and the game name are taken from the model now, before any window is hidden or any
    // game is ended.
    const QString deal = m_oModel->Cell(row, kLogColDeal);
    const int game = m_oEngine.fnGameNameToNum(m_oModel->Cell(row, kLogColGame));
    // A deal whose layout the board cannot show leaves the running game alone.
    if (!fnStatWinCanStartGame(kStartGivenShuffle, game, QString()))
        return;
    // The windows give way to the game that is to start behind them.
    m_bPlayGame = true;
    fnHideCallers(true);
    // A refusal restores both changes made above, the hidden windows and the flag, and leaves the
    // log open with its selection.
    if (!fnAppConfirmQuitGame(QString())) {
        fnHideCallers(false);
        m_bPlayGame = false;
        return;
    }
    fnStatWinEndGame();
    // The deal has to be in the engine before the start call, which is given only the game and the
    // player.
    m_oEngine.m_sShuffleNumber = deal;
    fnStatWinStartGame(kStartGivenShuffle, game, TMahJong_Statistics(m_oEngine).fnCurrentPlayer(), QString());
    accept();
}
