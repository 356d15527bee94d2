/*
 * Builds the hi-score window once and then refills it for whichever game is selected. The
 * constructor creates the game box, a table with a fixed number of rows, and the popup menu.
 * CreateVars fills the box and selects ml_iStartGame, and m_ShowHiScores reads that game's list
 * and writes it into the existing labels. An opener that wants another first game, a caption of
 * its own or a highlighted row must set those fields between construction and CreateVars. Choosing
 * a game or clearing values runs m_ShowHiScores again.
 */
#include "TfrmJHiScore.h"

#include "C_GameListFill.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "TStatPictureFrame.h"
#include "StatWin_ShowForms.h"
#include "StatWin_Text.h"
#include "Stat_HiScoreRow.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Column widths of the table: #, Player (the rest), Score, Time, W/L, Date.
constexpr int kNumWidth = 30;
constexpr int kScoreWidth = 74;
constexpr int kTimeWidth = 68;
constexpr int kWLWidth = 46;
constexpr int kDateWidth = 92;

// Makes one table label. A width of 0 leaves the label without a fixed width, which the Player
// column needs to take up the remaining space; the other columns pass a constant so that header
// and rows line up.
QLabel* cell(QWidget* parent, const QString& name, int width, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// Builds the object name from the zero-based row, counted from one and padded to two digits: row 0
// with "lblNum" gives "lblNum01", row 9 gives "lblNum10".
QString rowName(const char* prefix, int row)
{
    return QLatin1String(prefix) + QString::number(row + 1).rightJustified(2, QLatin1Char('0'));
}
}

TfrmJHiScore::TfrmJHiScore(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJHiScore"));
    setWindowTitle(QStringLiteral("Hi-Scores"));
    // Default for the first game; CreateVars reads the field later, so an opener can still replace
    // it after construction.
    ml_iStartGame = m_oEngine.m_iGameNum;

    auto* top = new TStatPictureFrame(QStringLiteral("sel_game_top"), QColor(0x8a, 0x2d, 0x27), this);
    top->setFixedHeight(46);
    auto* gameLabel = new QLabel(QStringLiteral("Game:"), top);
    gameLabel->setStyleSheet(QStringLiteral("color: #ffffff; font-weight: bold;"));
    cboGames = new QComboBox(top);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(20);
    cboGames->setMinimumWidth(260);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(14, 6, 14, 6);
    topLayout->addWidget(gameLabel);
    topLayout->addWidget(cboGames);
    topLayout->addStretch(1);
    // Choosing any game, the one shown included, shows its table again.
    connect(cboGames, &QComboBox::activated, this, [this] { m_ShowHiScores(); });

    auto* back = new TStatPictureFrame(QStringLiteral("sel_game_bck"), QColor(0xf3, 0xec, 0xdc), this);
    auto* table = new QFrame(back);
    table->setObjectName(QStringLiteral("HiScoreTable"));
    // Row colours hang on the dynamic property hiRow. Only "odd" and "new" have a rule here, so a
    // row marked "even" keeps the plain table background.
    table->setStyleSheet(QStringLiteral("#HiScoreTable { background: rgba(255,255,255,150); border: 1px solid rgba(120,100,70,90); "
                                        "border-radius: 8px; }"
                                        "QFrame[hiRow=\"odd\"] { background: rgba(120,100,70,22); border-radius: 4px; }"
                                        "QFrame[hiRow=\"new\"] { background: rgba(138,44,32,40); border: 1px solid #8a2c20; border-radius: 4px; }"
                                        "#HiScoreTable QLabel { color: #2b1d14; background: transparent; }"));
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(10, 8, 10, 10);
    tableLayout->setSpacing(2);
    // Header and score rows go through the same lambda so that margins, spacing and column order
    // stay identical; a difference between them would shift the headings away from their values.
    // Only the player label gets stretch 1, so a wider window widens that column alone.
    const auto addRow = [&](QFrame* frame, QLabel* num, QLabel* player, QLabel* score, QLabel* time, QLabel* wl, QLabel* date) {
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(6, 3, 6, 3);
        layout->setSpacing(8);
        for (QLabel* label : {num, player, score, time, wl, date})
            layout->addWidget(label, label == player ? 1 : 0);
        tableLayout->addWidget(frame);
    };
    auto* header = new QFrame(table);
    QFont headerFont = font();
    headerFont.setBold(true);
    // The order of this array must match headerTexts and the parameters of addRow, since the three
    // are paired by position only.
    QLabel* headers[6] = {cell(header, QStringLiteral("lblHeadNum"), kNumWidth, Qt::AlignRight),
                          cell(header, QStringLiteral("lblHeadPlayer"), 0, Qt::AlignLeft),
                          cell(header, QStringLiteral("lblHeadScore"), kScoreWidth, Qt::AlignRight),
                          cell(header, QStringLiteral("lblHeadTime"), kTimeWidth, Qt::AlignRight),
                          cell(header, QStringLiteral("lblHeadWL"), kWLWidth, Qt::AlignCenter),
                          cell(header, QStringLiteral("lblHeadDate"), kDateWidth, Qt::AlignRight)};
    const QString headerTexts[6] = {QStringLiteral("#"),    QStringLiteral("Player"), QStringLiteral("Score"),
                                    QStringLiteral("Time"), QStringLiteral("W/L"),    QStringLiteral("Date")};
    for (int i = 0; i < 6; ++i) {
        headers[i]->setText(headerTexts[i]);
        headers[i]->setFont(headerFont);
    }
    addRow(header, headers[0], headers[1], headers[2], headers[3], headers[4], headers[5]);
    auto* rule = new QFrame(table);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: rgba(120,100,70,120);"));
    tableLayout->addWidget(rule);
    // The row widgets are made once and kept in arrays. m_ShowHiScores changes only their texts
    // and hiRow, so the number column written here stays valid for every game.
    for (int r = 0; r < kRows; ++r) {
        rowFrame[r] = new QFrame(table);
        rowFrame[r]->setProperty("hiRow", r % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        lblNum[r] = cell(rowFrame[r], rowName("lblNum", r), kNumWidth, Qt::AlignRight);
        lblNum[r]->setText(QString::number(r + 1));
        lblNum[r]->setFont(headerFont);
        lblPlayer[r] = cell(rowFrame[r], rowName("lblPlayer", r), 0, Qt::AlignLeft);
        lblScore[r] = cell(rowFrame[r], rowName("lblScore", r), kScoreWidth, Qt::AlignRight);
        lblTime[r] = cell(rowFrame[r], rowName("lblTime", r), kTimeWidth, Qt::AlignRight);
        lblWL[r] = cell(rowFrame[r], rowName("lblWL", r), kWLWidth, Qt::AlignCenter);
        lblDate[r] = cell(rowFrame[r], rowName("lblDate", r), kDateWidth, Qt::AlignRight);
        addRow(rowFrame[r], lblNum[r], lblPlayer[r], lblScore[r], lblTime[r], lblWL[r], lblDate[r]);
    }
    tableLayout->addStretch(1);
    auto* backLayout = new QVBoxLayout(back);
    backLayout->setContentsMargins(16, 14, 16, 14);
    backLayout->addWidget(table);

    mnuPopup = new QMenu(this);
    mnuClearScores = mnuPopup->addAction(QStringLiteral("Clear values..."));
    mnuClearScores->setObjectName(QStringLiteral("mnuClearScores"));
    mnuSepDontShow = mnuPopup->addSeparator();
    mnuSepDontShow->setObjectName(QStringLiteral("mnuSepDontShow"));
    mnuDontShow = mnuPopup->addAction(QStringLiteral("&Don't show Hi-Scores dialog box again..."));
    mnuDontShow->setObjectName(QStringLiteral("mnuDontShow"));
    // The separator and the entry below it start hidden together, which leaves "Clear values..."
    // as the only visible entry until both are made visible.
    mnuSepDontShow->setVisible(false);
    mnuDontShow->setVisible(false);
    connect(mnuClearScores, &QAction::triggered, this, &TfrmJHiScore::mnuClearScoresClick);
    connect(mnuDontShow, &QAction::triggered, this, &TfrmJHiScore::mnuDontShowClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal reports the position in this window's coordinates, while popup expects screen
    // coordinates, hence the mapping. The same menu also opens from the Options button.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { mnuPopup->popup(mapToGlobal(at)); });

    auto* bottom = new TStatPictureFrame(QStringLiteral("sel_game_bottom"), QColor(0x8a, 0x2d, 0x27), this);
    bottom->setFixedHeight(50);
    btnOptions = fnButton(QStringLiteral("Options"), QStringLiteral("btnOptions"));
    btnOptions->setMenu(mnuPopup);
    btnClose = fnButton(QStringLiteral("Close"), QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(14, 8, 14, 8);
    bottomLayout->addWidget(btnOptions);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(btnClose);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(top);
    main->addWidget(back, 1);
    main->addWidget(bottom);
    resize(560, 440);
}

// Fills the box under a signal blocker, so nothing connected to it reacts to the half-filled list
// or to the selection being set. The blocker ends with its scope, and the table is then shown once
// by the explicit call.
void TfrmJHiScore::CreateVars()
{
    QStringList names;
    m_oEngine.fnFillStringsGames(names);
    {
        const QSignalBlocker blocker(cboGames);
        fnFillCBOGames(cboGames, names, m_oEngine.fnGameNumToName(ml_iStartGame));
    }
    m_ShowHiScores();
}

// Reads the selected game's list as fixed-column text and spreads each row over the labels. Every
// label is written on every pass, also with an empty text, so nothing of the previously shown game
// remains.
void TfrmJHiScore::m_ShowHiScores()
{
    // With no game selected there is nothing to look up; caption and table stay as they are.
    if (cboGames->currentIndex() < 0)
        return;
    // The box is disabled while the list is read and enabled again at the end. A return added in
    // between would have to enable it too.
    cboGames->setEnabled(false);
    const QString name = cboGames->currentText();
    // A caption set by the opener is kept for every game chosen afterwards. Without one the
    // caption follows the selected game, with the trailing blanks of its name removed; the lookup
    // below uses the untrimmed text.
    setWindowTitle(m_sStartCaption.isEmpty() ? QStringLiteral("Hi-Scores for ") + fnRTrim(name) : m_sStartCaption);
    const int game = m_oEngine.fnGameNameToNum(name);
    QStringList rows;
    TMahJong_Statistics(m_oEngine).fnReadHiScoresToSl(true, game, kMahJongScoring, rows);
    for (int r = 0; r < kRows; ++r) {
        // value() returns an empty string past the end of the list, so a game with fewer than
        // kRows entries needs no separate range check.
        const QString row = rows.value(r);
        QString score, time, date, player, wl;
        if (!fnHiScoreRowIsEmpty(row)) {
            qint64 scoreValue = 0;
            int elapsed = 0;
            // Fields are cut by position: score from 0 (12 characters), elapsed time from 13 (6),
            // date from 20 (8), player from 38 (30), W/L from 85 (4). A change to the row layout
            // must be repeated here.
            const bool scoreRead = fnStatParseInt(row.mid(0, 12).trimmed(), scoreValue);
            const bool timeRead = fnStatParseInt(row.mid(13, 6), elapsed) && elapsed >= 0;
            date = fnStatShortDate(row.mid(20, 8));
            // A score that does not parse as a number is shown as the text found in the row rather
            // than as 0.
            score = scoreRead ? QString::number(scoreValue) : row.mid(0, 12).trimmed();
            // The time appears only if score, time and date could all be read. An elapsed value of
            // -5, for instance, makes timeRead false and gives "---" even when the score is good.
            time = scoreRead && timeRead && !date.isEmpty() ? fnFormatTime(elapsed, 1) : QStringLiteral("---");
            player = fnRTrim(row.mid(38, 30));
            wl = row.mid(85, 4);
        }
        lblScore[r]->setText(score);
        lblTime[r]->setText(time);
        lblDate[r]->setText(date);
        lblPlayer[r]->setText(player);
        lblWL[r]->setText(wl.trimmed());
        // m_iSelectRow refers to the first game's list only, so the game must match as well. With
        // row 2 and start game 5, the third row is highlighted while game 5 is shown and no row
        // for game 6. The player check stops an emptied row from being highlighted after scores
        // were cleared.
        const bool isNew = m_bNewEntry && r == m_iSelectRow && game == ml_iStartGame && !player.isEmpty();
        rowFrame[r]->setProperty("hiRow", isNew ? QStringLiteral("new") : r % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        // Qt does not re-evaluate property selectors when a dynamic property changes. Without
        // unpolish and polish the row would keep the colour of its former hiRow value.
        rowFrame[r]->style()->unpolish(rowFrame[r]);
        rowFrame[r]->style()->polish(rowFrame[r]);
    }
    cboGames->setEnabled(true);
}

// The table is read again whatever was chosen in the clearing form, since the scores on display
// may no longer exist.
void TfrmJHiScore::mnuClearScoresClick()
{
    ClearStatistics_ShowForm(m_oEngine, this);
    m_ShowHiScores();
}

void TfrmJHiScore::mnuDontShowClick()
{
    TMahJong_Statistics(m_oEngine).fnDontShowHiScoresDialogBox();
}
