/*
 * Lets the user pick a player and a game in two combo boxes, and undoes both picks unless OK was
 * pressed. BeforeShowModal must run after the boxes are filled and before each showing, because it
 * stores the indexes that done() restores and resets the OK flag.
 */
#include "TfrmJStatChangePlayerGame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmJStatChangePlayerGame::TfrmJStatChangePlayerGame(QWidget* parent) : TStatDialog(parent)
{
    setObjectName(QStringLiteral("frmJStatChangePlayerGame"));
    setWindowTitle(QStringLiteral("Change Player - Game"));
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(20);
    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // The flag has to be set before accept(), because accept() leads straight into done(), which
    // would otherwise put the old choices back.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        FbtnOKClick = true;
        accept();
    });

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Player:"), cboPlayers);
    form->addRow(QStringLiteral("Game:"), cboGames);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 14, 14, 12);
    main->addLayout(form);
    main->addStretch(1);
    main->addLayout(buttons);
    fnFixSize(294, 155);
}

void TfrmJStatChangePlayerGame::BeforeShowModal()
{
    FPlayersItemIndex = cboPlayers->currentIndex();
    FGamesItemIndex = cboGames->currentIndex();
    FbtnOKClick = false;
}

// Accepting and rejecting both end here, so Escape is covered too. If the window opened on player
// 2 and the user moved to 4, Escape sets the box back to 2. This happens before the base class
// finishes the dialog, so whoever waits for the result sees the restored choice.
void TfrmJStatChangePlayerGame::done(int result)
{
    if (!FbtnOKClick) {
        cboPlayers->setCurrentIndex(FPlayersItemIndex);
        cboGames->setCurrentIndex(FGamesItemIndex);
    }
    TStatDialog::done(result);
}
