/*
 * Trims the game log to a chosen number of records or deletes it altogether. The records are
 * counted once, when the window is built, and that count is the upper limit for the number typed,
 * both while typing and again on OK. Whichever way the window closes, done() runs the step that
 * puts missing statistics files back.
 */
#include "TfrmJStatisDeleteLog.h"

#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TMahJong_Base.h"
#include "TMahJong_Statistics.h"
#include "Stat_Text.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmJStatisDeleteLog::TfrmJStatisDeleteLog(TMahJong_Base& engine, QWidget* parent) : TStatDialog(parent), m_oEngine(engine)
{
    setObjectName(QStringLiteral("frmJStatisDeleteLog"));
    setWindowTitle(QStringLiteral("Clear Log statistics"));
    lblRecCount = new QLabel(this);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    QFont bold = lblRecCount->font();
    bold.setBold(true);
    lblRecCount->setFont(bold);
    edtNum = new QLineEdit(QStringLiteral("5000"), this);
    edtNum->setObjectName(QStringLiteral("edtNum"));
    edtNum->setMaximumWidth(90);
    // Nine digits reach at most 999999999, which still fits in an int.
    edtNum->setMaxLength(9);
    lblClear = new QLabel(QStringLiteral("Note: only the Log records will be deleted (all other statistics values will be saved)."), this);
    lblClear->setObjectName(QStringLiteral("lblClear"));
    lblClear->setWordWrap(true);
    lblClear->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(StatWinColours::kNote)));

    btnOK = fnButton(QStringLiteral("OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnClearAll = fnButton(QStringLiteral("Clear all Log..."), QStringLiteral("btnClearAll"));
    btnCancel = fnButton(QStringLiteral("Cancel"), QStringLiteral("btnCancel"));
    connect(edtNum, &QLineEdit::textChanged, this, &TfrmJStatisDeleteLog::edtNumChange);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJStatisDeleteLog::btnOKClick);
    connect(btnClearAll, &QPushButton::clicked, this, &TfrmJStatisDeleteLog::btnClearAllClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("The Log contains:"), lblRecCount);
    form->addRow(QStringLiteral("Records to keep in Log:"), edtNum);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClearAll);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(14, 12, 14, 12);
    main->addLayout(form);
    main->addWidget(lblClear);
    main->addStretch(1);
    main->addLayout(buttons);
    fnFixSize(406, 172);

    // The count has to be known before the check below. That check is called by hand because the
    // initial 5000 was set before the signal was connected: with 12000 records OK starts enabled,
    // with 5000 or fewer it starts disabled.
    m_iLogRec = TMahJong_Statistics(m_oEngine).fnStatLogCountRecords();
    lblRecCount->setText(QString::number(m_iLogRec) + QLatin1Char(' ') + QStringLiteral("record(s)") + QLatin1Char('.'));
    edtNumChange();
}

void TfrmJStatisDeleteLog::edtNumChange()
{
    int n = 0;
    // The number must lie strictly between 0 and the record count. Keeping as many records as
    // there are would remove nothing, and keeping none is the job of the other button.
    btnOK->setEnabled(fnStatParseInt(edtNum->text(), n) && n > 0 && n < m_iLogRec);
}

void TfrmJStatisDeleteLog::btnOKClick()
{
    int n = 0;
    // The same test as for the button's state, so a direct call to this public method is held to
    // the same range.
    if (!fnStatParseInt(edtNum->text(), n) || n <= 0 || n >= m_iLogRec)
        return;
    {
        const C_TScreenBusy busy;
        // Works with the count taken at opening: 5000 typed for a log of 12000 asks for the last
        // 5000 to stay. The surrounding block ends the busy state before the window closes.
        TMahJong_Statistics(m_oEngine).fnStatLogKeepLastRecords(n, m_iLogRec);
    }
    accept();
}

void TfrmJStatisDeleteLog::btnClearAllClick()
{
    if (fnMessageService().Question(QStringLiteral("Are you sure you want to clear all the Log statistics?"), false) !=
        C_TMessageService::Answer::Yes)
        return;
    TMahJong_Statistics stats(m_oEngine);
    // Failure is reported with the full path of the log, and the window closes after either
    // result.
    if (stats.fnStatLogDelete())
        kvo_fm::fnMsg(QStringLiteral("Log Statistics have been cleared."));
    else
        kvo_fm::fnMsg(QStringLiteral("Error in deleting the file: ") + stats.fnStatPath(QStringLiteral("stat_log.dat")));
    accept();
}

void TfrmJStatisDeleteLog::done(int result)
{
    // QDialog sends both accept() and reject() through done(), so this also runs after Cancel. It
    // comes before the base call, so the files are back before the opener continues.
    TMahJong_Statistics(m_oEngine).fnStatScrCreate();
    TStatDialog::done(result);
}
