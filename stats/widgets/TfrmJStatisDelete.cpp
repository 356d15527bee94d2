/*
 * Asks for a player and a game, then deletes the matching results or hi-scores after a
 * confirmation. m_iWhichStatistics selects between the two kinds and must be set before the window
 * is shown, because the texts are built from it at that moment and btnOKClick reads it again to
 * choose the deletion. The class does not fill the two combo boxes itself; it relies on their
 * first entry standing for all players or all games.
 */
#include "TfrmJStatisDelete.h"

#include "C_TMessages.h"
#include "C_TScreen.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "Util1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmJStatisDelete::TfrmJStatisDelete(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatisDelete"));
    grbClear = new QGroupBox(QStringLiteral(" Clear "), this);
    grbClear->setObjectName(QStringLiteral("grbClear"));
    cboPlayers = new QComboBox(grbClear);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(grbClear);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(20);
    lblClear = new QLabel(grbClear);
    lblClear->setObjectName(QStringLiteral("lblClear"));
    lblClear->setWordWrap(true);
    lblClear->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(StatWinColours::kNote)));
    auto* grid = new QGridLayout(grbClear);
    grid->addWidget(new QLabel(QStringLiteral("For player:"), grbClear), 0, 0);
    grid->addWidget(cboPlayers, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("For game:"), grbClear), 1, 0);
    grid->addWidget(cboGames, 1, 1);
    grid->addWidget(lblClear, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnnulla = fnButton(QStringLiteral("Cancel"), QStringLiteral("btnAnnulla"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmJStatisDelete::btnOKClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnulla);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 10, 12, 12);
    main->addWidget(grbClear, 1);
    main->addLayout(buttons);
    fnFixSize(444, 178);
}

void TfrmJStatisDelete::showEvent(QShowEvent* event)
{
    // Runs before the base handler so that title and note already match the chosen kind when the
    // window appears.
    FormShow();
    TStatDialog::showEvent(event);
}

void TfrmJStatisDelete::FormShow()
{
    const QString kind = m_iWhichStatistics == 1 ? QStringLiteral(" Hi-Scores") : QStringLiteral(" statistics");
    setWindowTitle(m_iWhichStatistics == 1 ? QStringLiteral("Clear Hi-Scores") : QStringLiteral("Clear statistics"));
    // kind begins with its own space, so the trailing space of the caption is trimmed first to
    // leave just one between the words.
    grbClear->setTitle(fnRTrim(QStringLiteral(" Clear ")) + kind);
    lblClear->setText(QStringLiteral("Note: select (All players) and (All games) to delete all") + kind + QLatin1Char('.'));
}

void TfrmJStatisDelete::btnOKClick()
{
    const bool hiScores = m_iWhichStatistics == 1;
    const QString question =
        hiScores ? QStringLiteral("Are you sure you want to clear the Hi-Scores?") : QStringLiteral("Are you sure you want to clear the statistics");
    const QString text = question + QLatin1Char(' ') + QStringLiteral("for player:") + QLatin1Char(' ') + cboPlayers->currentText() +
                         QLatin1Char('\n') + QStringLiteral("for game:") + QLatin1Char(' ') + fnRTrim(cboGames->currentText()) + QLatin1Char('?');
    // Any answer but Yes returns with the window still open, so the selection can be changed and
    // tried again.
    if (fnMessageService().Question(text, false) != C_TMessageService::Answer::Yes)
        return;
    // Index 0 is the entry for all games, and Qt reports -1 for a combo box without a current
    // item, so an empty box counts as all games too. The player box below follows the same rule.
    const bool allGames = cboGames->currentIndex() <= 0;
    // With all games selected, -1 stands in for the number and the allGames flag carries the
    // meaning; likewise the player name stays empty when allPlayers is set.
    const int game = allGames ? -1 : m_oEngine.fnGameNameToNum(cboGames->currentText());
    const bool allPlayers = cboPlayers->currentIndex() <= 0;
    const QString player = allPlayers ? QString() : cboPlayers->currentText();
    TMahJong_Statistics stats(m_oEngine);
    if (hiScores) {
        // Lives only in this branch, so the busy state has ended before the closing message
        // appears.
        const C_TScreenBusy busy;
        stats.fnDeleteHiScores(game, player, kMahJongScoring, allGames, allPlayers);
    } else {
        stats.fnDeleteStatis(game, player, allGames, allPlayers);
    }
    // The session's figures are dropped when the deletion may touch them. Clearing game 5 for one
    // player while game 7 is current leaves them alone; clearing game 7, all games or all players
    // resets them.
    if (game == m_oEngine.m_iGameNum || allGames || allPlayers)
        m_oEngine.fnClearStatisSession();
    kvo_fm::fnMsg(hiScores ? QStringLiteral("Hi-Scores have been cleared.") : QStringLiteral("Statistics have been cleared."));
    accept();
}
