/*
 * Builds a three-tab dialog that replays a given deal and carries out the replay itself through
 * the callbacks it was handed. Each tab yields the same two texts, a shuffle number and a game
 * name: entered in combos on the first tab, taken from a selected table row on the others. The
 * combos are filled at construction, while the tables wait for their tab to be opened before the
 * log is read. btnOkClick joins the three paths: it checks both texts, asks whether the game can
 * start, ends the running one and only then starts the new one.
 */
#include "TfrmJSelectGameNumber.h"

#include "C_GameListFill.h"
#include "C_AppHooks.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "Util1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Highest slot read from the Game_Numbers section; slots count from 1.
constexpr int kGameNumbers = 20;

QFont dialogFont()
{
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPixelSize(13);
    return font;
}

// The number of widths sets the number of columns, so the rows given to fnFillGrid need one text
// per width. The last column stretches to the right edge whatever width is listed for it.
QTableWidget* makeGrid(const QList<int>& widths, int rowHeight, QWidget* parent)
{
    auto* grid = new QTableWidget(0, int(widths.size()), parent);
    // With editing off, a double-click on a cell is free to mean "play this row".
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time: btnOkClick takes the row of the first selected item and relies on
    // the others sharing it.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setAlternatingRowColors(true);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnWidth(i, widths.at(i));
    // No focus frame around the current cell.
    grid->setStyleSheet(QStringLiteral("outline: 0;"));
    return grid;
}

// A white strip with a caption (and an optional control) over a grid.
QWidget* stripOver(QWidget* page, const QString& caption, QWidget* control)
{
    auto* strip = new QWidget(page);
    // A child widget shows its parent's background unless told to fill its own, so without this
    // flag the white set below would not appear.
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    strip->setFixedHeight(40);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(new QLabel(caption, strip));
    if (control)
        row->addWidget(control, 1);
    else
        row->addStretch();
    return strip;
}
}

// The engine is kept by reference and must outlive the dialog; the callbacks and both paths are
// held by the dialog itself.
TfrmJSelectGameNumber::TfrmJSelectGameNumber(TMahJong_Base& engine, TSelectGameNumberActions actions, const QString& sIniFile,
                                             const QString& sLogFile, QWidget* parent)
    : TDlgForm(parent, 537, 427), m_oEngine(engine), m_oActions(std::move(actions)), m_sIniFile(sIniFile), m_sLogFile(sLogFile)
{
    setWindowTitle(QStringLiteral("Select a game number"));
    setFont(dialogFont());

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setDocumentMode(false);

    // First tab: a number typed or chosen among the recent ones, and a game.
    auto* page1 = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Select a game and a game number to play: "), page1);
    cboNumbers = new QComboBox(group);
    cboNumbers->setEditable(true);
    cboNumbers->setInsertPolicy(QComboBox::NoInsert);
    cboNumbers->setMaxVisibleItems(12);
    cboNumbers->setMinimumWidth(200);
    cboGames = new QComboBox(group);
    cboGames->setMaxVisibleItems(10);
    cboGames->setMinimumWidth(300);
    auto* form = new QFormLayout(group);
    form->setContentsMargins(18, 20, 18, 18);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(14);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("Game number:"), cboNumbers);
    form->addRow(QStringLiteral("Game:"), cboGames);
    auto* page1Layout = new QVBoxLayout(page1);
    page1Layout->setContentsMargins(16, 18, 16, 16);
    page1Layout->addWidget(group);
    page1Layout->addStretch();

    // Second tab: every game of the log.
    auto* page2 = new QWidget;
    cxGridPrevious = makeGrid({120, 140, 40, 90, 100}, 23, page2);
    auto* page2Layout = new QVBoxLayout(page2);
    page2Layout->setContentsMargins(0, 0, 0, 0);
    page2Layout->setSpacing(0);
    page2Layout->addWidget(stripOver(page2, QStringLiteral("Select a previously played game:"), nullptr));
    page2Layout->addWidget(cxGridPrevious, 1);

    // Third tab: the lost deals of one game.
    auto* page3 = new QWidget;
    cboGamesLost = new QComboBox(page3);
    cboGamesLost->setMaxVisibleItems(15);
    cxGridLost = makeGrid({180, 60, 100, 120}, 21, page3);
    auto* page3Layout = new QVBoxLayout(page3);
    page3Layout->setContentsMargins(0, 0, 0, 0);
    page3Layout->setSpacing(0);
    page3Layout->addWidget(stripOver(page3, QStringLiteral("Select a previously lost game:"), cboGamesLost));
    page3Layout->addWidget(cxGridLost, 1);

    // The order of the tabs matters: PageControl1Change and btnOkClick go by index, with 0 for the
    // typed entry, 1 for the whole log and 2 for the lost games. The pages were created without a
    // parent; addTab takes ownership of them.
    cxPageControl1->addTab(page1, QStringLiteral("Select a game  "));
    cxPageControl1->addTab(page2, QStringLiteral("Previous games  "));
    cxPageControl1->addTab(page3, QStringLiteral("Lost games  "));

    btnOk = new QPushButton(QStringLiteral("Play this game"), this);
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(120);
    btnAnnulla = new QPushButton(QStringLiteral("Cancel"), this);
    // Cancel does not become the default button by getting the focus, so btnOk keeps that role.
    btnAnnulla->setAutoDefault(false);
    btnAnnulla->setMinimumWidth(90);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    auto* strip = new QWidget(this);
    strip->setFixedHeight(40);
    strip->setLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    layout->addWidget(cxPageControl1, 1);
    layout->addWidget(strip);

    // Filled before the handlers are connected, so opening the dialog sets none of them off.
    m_fnFillcboNumbers();
    m_fnFillcboGames();
    cxPageControl1->setCurrentIndex(0);

    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TfrmJSelectGameNumber::PageControl1Change);
    connect(cboGamesLost, &QComboBox::currentIndexChanged, this, &TfrmJSelectGameNumber::cboGamesLostChange);
    connect(btnOk, &QPushButton::clicked, this, &TfrmJSelectGameNumber::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The row and column of the signal are dropped: btnOkClick reads the selection, which the
    // first click of the double-click has already set.
    connect(cxGridPrevious, &QTableWidget::cellDoubleClicked, this, &TfrmJSelectGameNumber::btnOkClick);
    connect(cxGridLost, &QTableWidget::cellDoubleClicked, this, &TfrmJSelectGameNumber::btnOkClick);
}

// Empty slots are skipped, so the combo can hold fewer than 20 entries, and it holds none when no
// settings file is named.
void TfrmJSelectGameNumber::m_fnFillcboNumbers()
{
    cboNumbers->clear();
    if (!m_sIniFile.isEmpty()) {
        const C_TIniFile ini(m_sIniFile);
        for (int i = 1; i <= kGameNumbers; ++i) {
            const QString value = ini.ReadString(QStringLiteral("Game_Numbers"), QStringLiteral("Game0") + fnIntToStrZero(i, 2), QString());
            if (!value.isEmpty())
                cboNumbers->addItem(value);
        }
    }
    // Adding the first entry makes it current, so the choice is set anew: the engine's shuffle
    // number if it is listed, otherwise index -1 with an empty edit line.
    cboNumbers->setCurrentIndex(cboNumbers->findText(m_oEngine.m_sShuffleNumber, Qt::MatchExactly));
    if (cboNumbers->currentIndex() < 0)
        cboNumbers->setEditText(QString());
}

// Both game combos get the same names and start on the engine's current game, so the lost games
// tab opens on that game too.
void TfrmJSelectGameNumber::m_fnFillcboGames()
{
    QStringList games;
    m_oEngine.fnFillStringsGames(games);
    for (QComboBox* combo : {cboGamesLost, cboGames}) {
        // Once its handler is connected, an index change of cboGamesLost during the fill would
        // make it read the log.
        const QSignalBlocker blocker(combo);
        fnFillCBOGames(combo, games, m_oEngine.m_sLayoutFileName);
        // Nothing is selected when no game is current.
        if (combo->currentText() != m_oEngine.m_sLayoutFileName)
            combo->setCurrentIndex(-1);
    }
}

// Replaces the whole content: clearContents deletes the old items, the row count follows the data,
// and the table owns the new items. A row with fewer texts than columns leaves cells without an
// item, which btnOkClick reads as empty text.
void TfrmJSelectGameNumber::fnFillGrid(QTableWidget* grid, const QStringList& headers, const QList<QStringList>& cells)
{
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(int(cells.size()));
    for (int row = 0; row < cells.size(); ++row)
        for (int column = 0; column < cells.at(row).size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(cells.at(row).at(column)));
    grid->setUpdatesEnabled(true);
}

void TfrmJSelectGameNumber::m_fnFillstgPrevious()
{
    // Rows in the table show that the log was already read, so later visits keep them as they are.
    // A log that gave no rows is read again at each visit.
    if (cxGridPrevious->rowCount() > 0)
        return;
    const C_TScreenBusy busy;
    QList<QStringList> cells;
    // btnOkClick depends on this column order: 0 is the number, 1 is the game.
    for (const TGameNumberRow& row : fnPreviousGamesRows(fnReadGameLogLines(m_sLogFile)))
        cells.append({row.sGameNumber, row.sGame, row.sWonLost, row.sDate, row.sPlayer});
    fnFillGrid(cxGridPrevious, {QStringLiteral("Game number"), QStringLiteral("Game"), QStringLiteral("W/L"), QStringLiteral("Date"),
                                QStringLiteral("Player")},
               cells);
}

// Has no guard of its own, because the rows depend on the chosen game and a change of game needs a
// new read. The game name gets no column; btnOkClick takes it from cboGamesLost.
void TfrmJSelectGameNumber::m_fnFillstgLostGames()
{
    const C_TScreenBusy busy;
    QList<QStringList> cells;
    for (const TGameNumberRow& row : fnLostGamesRows(fnReadGameLogLines(m_sLogFile), cboGamesLost->currentText()))
        cells.append({row.sGameNumber, row.sWonLost, row.sDate, row.sPlayer});
    fnFillGrid(cxGridLost, {QStringLiteral("Game number"), QStringLiteral("W/L"), QStringLiteral("Date"), QStringLiteral("Player")}, cells);
}

void TfrmJSelectGameNumber::PageControl1Change(int index)
{
    if (index == 1) {
        m_fnFillstgPrevious();
        cxGridPrevious->setFocus();
    } else if (index == 2) {
        // An empty table means either not filled yet or no lost deals for this game; both lead to
        // a read.
        if (cxGridLost->rowCount() == 0)
            m_fnFillstgLostGames();
        cxGridLost->setFocus();
    }
}

void TfrmJSelectGameNumber::cboGamesLostChange()
{
    m_fnFillstgLostGames();
    if (isVisible())
        cxGridLost->setFocus();
}

// A text that fails a check returns with the dialog still open, so the user can correct it. Once
// the checks are passed every path ends in accept(), even if the start is refused or the running
// game is kept.
void TfrmJSelectGameNumber::btnOkClick()
{
    QString number;
    QString game;
    const int page = cxPageControl1->currentIndex();
    if (page == 0) {
        number = cboNumbers->currentText();
        game = cboGames->currentText();
    } else {
        QTableWidget* grid = page == 1 ? cxGridPrevious : cxGridLost;
        const QList<QTableWidgetItem*> selected = grid->selectedItems();
        if (!selected.isEmpty()) {
            const int row = selected.first()->row();
            // A cell without an item counts as empty text, which the check below turns into a
            // message.
            const auto cell = [grid, row](int column) { return grid->item(row, column) ? grid->item(row, column)->text() : QString(); };
            number = cell(0);
            game = page == 1 ? cell(1) : cboGamesLost->currentText();
            if (number.trimmed().isEmpty() || game.trimmed().isEmpty()) {
                Util1::fnMsg(QStringLiteral("Select a correct game number."));
                return;
            }
        }
    }
    // Trailing blanks are cut before the name is looked up and stored.
    game = fnRTrim(game);

    QString error;
    const QString shuffleNumber = fnShuffleNumberFromText(number, error);
    if (!error.isEmpty()) {
        Util1::fnMsg(error);
        return;
    }
    // An empty result without an error text ends the click silently.
    if (shuffleNumber.isEmpty())
        return;
    // Checked before the running game is ended: a deal of no game would end it for nothing.
    const int gameNum = m_oEngine.fnGameNameToNum(game);
    if (gameNum < 0) {
        Util1::fnMsg(QStringLiteral("Select a game."));
        return;
    }

    m_sPlayedNumber = shuffleNumber;
    m_sPlayedGame = game;
    // Hidden first, so the refusal message, the quit question and the new game appear without this
    // dialog.
    hide();
    // A missing callback counts as a yes. A refusal leaves the running game and the engine's
    // shuffle number untouched.
    if (m_oActions.CanStartGame && !m_oActions.CanStartGame(kStartGivenShuffle, gameNum, QString())) {
        accept();
        return;
    }
    // Evaluated from left to right: a "no" to the question means EndGame is not called, and a
    // missing or refusing EndGame prevents the start.
    if (fnAppConfirmQuitGame(QString()) && m_oActions.EndGame && m_oActions.EndGame()) {
        // StartGame is not passed the number, so the engine must hold it beforehand. Setting it
        // only after EndGame has agreed keeps the old number for a game that goes on.
        m_oEngine.m_sShuffleNumber = shuffleNumber;
        if (m_oActions.StartGame)
            m_oActions.StartGame(kStartGivenShuffle, gameNum, TMahJong_Statistics(m_oEngine).fnCurrentPlayer(), QString());
    }
    accept();
}

// Returns after the dialog has closed. Nothing is read back, since btnOkClick has by then started
// any new game itself.
void fnSelectAGameNumber_ShowForm(TMahJong_Base& engine, const TSelectGameNumberActions& actions, QWidget* owner)
{
    TfrmJSelectGameNumber form(engine, actions, C_TIni().FileName(), TMahJong_Statistics(engine).fnStatPath(QStringLiteral("stat_log.dat")),
                               owner);
    form.exec();
}
