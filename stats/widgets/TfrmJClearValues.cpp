/*
 * Offers two ways to clear stored values: everything at once, or one kind through a further
 * window. fl_OpenPage keeps the combo and the description in line with the radio buttons, and
 * btnOKClick acts on the same two controls. Clearing everything needs two confirmations and is
 * done here by fnClearAll. A single kind is handed to the openers of the deletion windows, with
 * this dialog out of sight meanwhile.
 */
#include "TfrmJClearValues.h"

#include "C_AppHooks.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "StatWin_ShowForms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmJClearValues::TfrmJClearValues(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJClearValues"));
    setWindowTitle(QStringLiteral("Clear values"));

    auto* choice = new QGroupBox(QStringLiteral("Clear values "), this);
    choice->setObjectName(QStringLiteral("GroupBox2"));
    rbAll = new QRadioButton(QStringLiteral("All values (Statistics, Hi-Scores, Log)"), choice);
    rbAll->setObjectName(QStringLiteral("rbAll"));
    rbAll->setChecked(true);
    rbSelect = new QRadioButton(QStringLiteral("Select values"), choice);
    rbSelect->setObjectName(QStringLiteral("rbSelect"));
    cboSelect = new QComboBox(choice);
    cboSelect->setObjectName(QStringLiteral("cboSelect"));
    // The item order must match selStatistics, selHiScores and selLog, which are compared with the
    // current index.
    cboSelect->addItems({QStringLiteral("Statistics values only"), QStringLiteral("Hi-Scores values only"), QStringLiteral("Log values only")});
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setSpacing(4);
    choiceLayout->setContentsMargins(8, 6, 8, 6);
    choiceLayout->addWidget(rbAll);
    choiceLayout->addWidget(rbSelect);
    auto* selectRow = new QHBoxLayout;
    selectRow->addSpacing(22);
    selectRow->addWidget(cboSelect, 1);
    choiceLayout->addLayout(selectRow);

    auto* description = new QGroupBox(QStringLiteral("Description "), this);
    description->setObjectName(QStringLiteral("gpStatisticsOnly"));
    lblDescription = new QLabel(description);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->setContentsMargins(8, 4, 8, 4);
    descriptionLayout->addWidget(lblDescription, 1);

    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    // fnButton turns auto-default off, so OK is made the default explicitly for the Enter key.
    btnOK->setDefault(true);
    btncancel = fnButton(QStringLiteral("Cancel"), QStringLiteral("btncancel"));
    connect(rbAll, &QRadioButton::clicked, this, &TfrmJClearValues::fl_OpenPage);
    connect(rbSelect, &QRadioButton::clicked, this, &TfrmJClearValues::fl_OpenPage);
    // Connected after the items are added, so filling the combo does not call fl_OpenPage; the
    // call at the end of the constructor sets the first state.
    connect(cboSelect, &QComboBox::currentIndexChanged, this, &TfrmJClearValues::fl_OpenPage);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJClearValues::btnOKClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 6, 12, 10);
    main->setSpacing(6);
    main->addWidget(choice);
    main->addWidget(description, 1);
    main->addLayout(buttons);
    resize(329, 307);
    fl_OpenPage();
}

void TfrmJClearValues::fl_OpenPage()
{
    // The combo counts just for the second choice, so it is greyed out otherwise.
    cboSelect->setEnabled(rbSelect->isChecked());
    if (rbAll->isChecked()) {
        lblDescription->setText(QString());
        return;
    }
    // Shared by the first two kinds; the log has its own closing sentence because its window asks
    // for other parameters.
    const QString pick = QStringLiteral("By pressing OK you can select the Player(s) and the game(s) to delete.");
    switch (cboSelect->currentIndex()) {
    case selStatistics: lblDescription->setText(QStringLiteral("This clear Statistics values only.") + QStringLiteral("\n\n") + pick); break;
    case selHiScores: lblDescription->setText(QStringLiteral("This clear Hi-Scores values only.") + QStringLiteral("\n\n") + pick); break;
    case selLog:
        lblDescription->setText(QStringLiteral("This clear Log records only.") + QLatin1Char('\n') +
                                QStringLiteral("All the other Statistics values will be saved.") + QStringLiteral("\n\n") +
                                QStringLiteral("By pressing OK you can select the parameters for the delete."));
        break;
    default: break;
    }
}

void TfrmJClearValues::btnOKClick()
{
    if (rbAll->isChecked()) {
        // Any answer but Yes, to this question or the next, returns with nothing deleted and the
        // dialog still open.
        if (fnMessageService().Question(
                QStringLiteral("Are you sure you want to clear the Statistics, the Hi-Scores and the Log for all players and all games?"),
                false) != C_TMessageService::Answer::Yes)
            return;
        if (fnMessageService().Question(QStringLiteral("Please confirm to delete ALL your values ") + QLatin1Char('\n') +
                                            QStringLiteral("(Statistics, Hi-Scores, Log) ") + QLatin1Char('\n') +
                                            QStringLiteral("for all players and all games."),
                                        false) != C_TMessageService::Answer::Yes)
            return;
        fnClearAll();
        Util1::fnMsg(QStringLiteral("Statistics, Hi-Scores, and Log have been cleared."));
        fnAppUpdateAllForms();
        accept();
        return;
    }
    // The deletion window gets this dialog as its owner, so the dialog must stay alive and in its
    // modal run; stepping aside merely takes it off the screen.
    fnStepAside();
    switch (cboSelect->currentIndex()) {
    case selStatistics: StatisticsDelete_ShowForm(m_oEngine, 0, this); break;
    case selHiScores: StatisticsDelete_ShowForm(m_oEngine, 1, this); break;
    case selLog: LogStatisticsDelete_ShowForm(m_oEngine, this); break;
    default: break;
    }
    // The openers return once their window has closed. Stepping back clears the stepped-aside
    // state first, so accept() closes a visible dialog in the ordinary way.
    fnStepBack();
    fnAppUpdateAllForms();
    // The chooser closes whatever was done in the deletion window, even when the user cancelled
    // there.
    accept();
}

// Asks nothing itself, so a caller must have the user's consent beforehand.
void TfrmJClearValues::fnClearAll()
{
    TMahJong_Statistics stats(m_oEngine);
    stats.fnDeleteStatis(0, QString(), true, true);
    // Goes through the engine, not the statistics object, because the session figures are cleared
    // there.
    m_oEngine.fnClearStatisSession();
    stats.fnDeleteHiScores(0, QString(), kMahJongScoring, true, true);
    stats.fnDeleteAllStatPrg();
}
