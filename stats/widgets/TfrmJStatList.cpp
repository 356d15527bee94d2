/*
 * Shows one player's results for all games in a table that can be filtered and from which a game
 * can be started. ShowGraphs reads the records once into m_aRows, and fnFillList rebuilds the
 * table from that copy each time a filter is clicked, without reading the file again. btnPlayClick
 * turns the selected row into a game number and closes the window; the opener then asks
 * PlayGameNum for it.
 */
#include "TfrmJStatList.h"

#include "C_AppHooks.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "StatWin_Text.h"
#include "TStatIniText.h"
#include "Util1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmJStatList::TfrmJStatList(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatList"));
    setWindowTitle(QStringLiteral("List statistics"));

    sgList = new QTableWidget(0, 5, this);
    sgList->setObjectName(QStringLiteral("sgList"));
    sgList->setHorizontalHeaderLabels({QStringLiteral("Game"), QStringLiteral("Won"), QStringLiteral("Lost"), QStringLiteral("%Won"),
                                       QStringLiteral("%Chance")});
    sgList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgList->setSelectionMode(QAbstractItemView::SingleSelection);
    sgList->setAlternatingRowColors(true);
    sgList->verticalHeader()->hide();
    sgList->verticalHeader()->setDefaultSectionSize(22);
    sgList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sgList->horizontalHeader()->setMinimumSectionSize(58);
    for (int c = 1; c < 5; ++c)
        sgList->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // The program's list colours; only the grid lines are the table's own.
    sgList->setStyleSheet(QStringLiteral("gridline-color: #eadcbd;"));

    lblTotGames = new QLabel(this);
    lblTotGames->setObjectName(QStringLiteral("lblTotGames"));
    auto* show = new QGroupBox(QStringLiteral("Show:"), this);
    auto* showLayout = new QVBoxLayout(show);
    rgShow = new QButtonGroup(this);
    const QString texts[] = {QStringLiteral("All Games"),        QStringLiteral("Games Won"),        QStringLiteral("Games Lost"),
                             QStringLiteral("Over Chance Win"),  QStringLiteral("Under Chance Win"), QStringLiteral("Games Not Played")};
    // The button ids are the positions in texts, and fnFillList passes the checked id to fnListed
    // as a TShow value. The order of the texts must therefore follow the enum.
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(texts[i], show);
        rgShow->addButton(radio, i);
        showLayout->addWidget(radio);
    }
    rgShow->button(shAll)->setChecked(true);
    // idClicked comes from user clicks only, so checking shAll above does not trigger a fill
    // before any rows have been read.
    connect(rgShow, &QButtonGroup::idClicked, this, [this] { fnFillList(); });

    btnPlay = fnButton(QStringLiteral("Play this game"), QStringLiteral("btnPlay"));
    btnPlay->setEnabled(false);
    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // The play button follows the selection, so it can only be pressed while a row is selected.
    connect(sgList, &QTableWidget::itemSelectionChanged, this, [this] { btnPlay->setEnabled(!sgList->selectedItems().isEmpty()); });
    connect(btnPlay, &QPushButton::clicked, this, &TfrmJStatList::btnPlayClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(show);
    side->addWidget(lblTotGames);
    side->addStretch(1);
    side->addWidget(btnPlay);
    side->addWidget(btnOK);
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->addWidget(sgList, 1);
    main->addLayout(side);
    resize(682, 405);
}

// Collects a row for every game name the engine lists, including games never played, which the
// shNotPlayed filter needs. One file object serves all the reads. Calling it again for another
// player replaces the rows and keeps the chosen filter.
void TfrmJStatList::ShowGraphs(const QString& sPlayer)
{
    FPlayer = sPlayer;
    m_aRows.clear();
    QStringList names;
    m_oEngine.fnFillStringsGames(names);
    TMahJong_Statistics stats(m_oEngine);
    TStatIniText file(stats.fnStatPath(QStringLiteral("stat.dat")));
    for (const QString& name : names) {
        TGameRow row;
        row.sName = name;
        const int game = m_oEngine.fnGameNameToNum(name);
        int sesWon = 0, sesLost = 0, runWon = 0, runLost = 0, curWon = 0, curLost = 0;
        qint64 score = 0;
        stats.fnReadStatisSingle(&file, game, FPlayer, sesWon, sesLost, row.iWon, row.iLost, runWon, runLost, curWon, curLost, score);
        row.dPercWon = fnStatPerc(row.iWon, row.iLost);
        // Only numbers from 0 to 9999 count as built in. Other games have no chance of winning
        // here, so they are left out of both chance filters and their %Chance cell stays empty.
        row.bBuiltIn = game >= 0 && game < 10000;
        if (row.bBuiltIn) {
            int level = 0, a = 0, b = 0;
            m_oEngine.fnGetRule_ChanceOfWinning(game, level, a, b);
            // fnStatPerc takes wins and losses, whereas the rule gives a wins out of b games,
            // hence b - a. With a = 30 and b = 100 it gets 30 and 70, the same form as the
            // player's own results, so the two percentages can be compared.
            row.dChance = fnStatPerc(a, b - a);
        }
        m_aRows << row;
    }
    fnFillList();
}

// Decides whether a row passes the filter. "Games Lost" means never won: 3 won and 5 lost is
// listed under shWon only, 0 won and 5 lost under shLost. A percentage exactly equal to the chance
// counts as over, so each built-in game falls into exactly one of the two chance filters.
bool TfrmJStatList::fnListed(const TGameRow& row, int show) const
{
    switch (show) {
    case shWon: return row.iWon > 0;
    case shLost: return row.iWon == 0 && row.iLost > 0;
    case shOverChance: return row.bBuiltIn && row.dPercWon >= row.dChance;
    case shUnderChance: return row.bBuiltIn && row.dPercWon < row.dChance;
    case shNotPlayed: return row.iWon == 0 && row.iLost == 0;
    default: return true;
    }
}

void TfrmJStatList::fnFillList()
{
    const QList<QTableWidgetItem*> selected = sgList->selectedItems();
    // The selected game is remembered by name, not by row, because its row number changes with the
    // filter. The name must be copied before setRowCount(0), which deletes the items that the
    // selected list points to.
    const QString previous = selected.isEmpty() ? QString() : sgList->item(selected.first()->row(), 0)->text();
    const int show = rgShow->checkedId();
    sgList->clearSelection();
    sgList->setRowCount(0);
    int selectRow = -1;
    for (const TGameRow& row : m_aRows) {
        if (!fnListed(row, show))
            continue;
        const int r = sgList->rowCount();
        sgList->insertRow(r);
        const QString cells[] = {row.sName, QString::number(row.iWon), QString::number(row.iLost), fnStatPercText(row.dPercWon),
                                 row.bBuiltIn ? fnStatPercText(row.dChance) : QString()};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sgList->setItem(r, c, item);
        }
        if (row.sName == previous)
            selectRow = r;
    }
    // Counts the rows listed under the current filter, not all the games read.
    lblTotGames->setText(QStringLiteral("Tot. Games: ") + QString::number(sgList->rowCount()));
    // The former game is selected again and scrolled into view if it passes the new filter;
    // otherwise no row is selected and the play button ends up disabled.
    if (selectRow >= 0) {
        sgList->selectRow(selectRow);
        sgList->scrollToItem(sgList->item(selectRow, 0));
    }
    btnPlay->setEnabled(!sgList->selectedItems().isEmpty());
}

// The name is taken first, then the window steps aside and the other forms are updated before the
// question about quitting the running game. If the user refuses, the window steps back and
// FPlayGameNum is left untouched. The number is set before accept(), so it is ready when the
// opener regains control.
void TfrmJStatList::btnPlayClick()
{
    const QList<QTableWidgetItem*> selected = sgList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = sgList->item(selected.first()->row(), 0)->text();
    fnStepAside();
    fnAppUpdateAllForms();
    if (!fnAppConfirmQuitGame(QString())) {
        fnStepBack();
        return;
    }
    FPlayGameNum = m_oEngine.fnGameNameToNum(name);
    accept();
}
