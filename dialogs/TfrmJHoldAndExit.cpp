/*
 * Asks what to do with an unfinished game at exit and reports whether the program may close. The
 * answer travels in m_bCancelClick, not in the dialog's result: it starts as true, and a button
 * handler clears it when closing may go on. fnHoldAndExitShowForm returns its opposite, so closing
 * the dialog with Esc counts as staying.
 */
#include "TfrmJHoldAndExit.h"

#include "C_AppHooks.h"
#include "Dlg_Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmJHoldAndExit::TfrmJHoldAndExit(std::function<bool()> fnHoldAndExitSave, QWidget* owner)
    : TDlgForm(owner, 464, 172), m_fnHoldAndExitSave(std::move(fnHoldAndExitSave))
{
    setWindowTitle(fnAppTransProgram(QStringLiteral("[Program]")));

    auto* picture = new QLabel(this);
    picture->setPixmap(fnDlgPixmap(TDlgIcon::Question, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* unfinished = fnHeaderLabel(QStringLiteral("The current game is unfinished."), this);
    auto* question = new QLabel(QStringLiteral("Do you want to exit or \"hold\" this game to play it later?"), this);
    question->setWordWrap(true);
    auto* note = new QLabel(QStringLiteral("Note: if you \"hold\" the current game, you can exit without affecting statistics."), this);
    note->setWordWrap(true);
    QPalette muted = note->palette();
    muted.setColor(QPalette::WindowText, QColor(0x55, 0x5d, 0x66));
    note->setPalette(muted);

    btnSave = new QPushButton(QStringLiteral("Hold the game and exit"), this);
    btnSave->setDefault(true);
    btnSave->setAutoDefault(true);
    btnOK = new QPushButton(QStringLiteral("Exit and post a loss"), this);
    // Keeps focus from making this the default button: Enter then still holds the game and does
    // not post a loss by accident.
    btnOK->setAutoDefault(false);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(unfinished);
    texts->addWidget(question);
    texts->addWidget(note);
    texts->addStretch();

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(picture);
    body->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &TfrmJHoldAndExit::btnSaveClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJHoldAndExit::btnOKClick);
}

void TfrmJHoldAndExit::btnSaveClick()
{
    // The window disappears and the other forms are refreshed before the save runs.
    hide();
    fnAppUpdateAllForms();
    // A game that could not be held keeps the program open rather than being lost without trace.
    m_bCancelClick = !(m_fnHoldAndExitSave && m_fnHoldAndExitSave());
    // The dialog closes even when the save failed or no save function was given; in both cases
    // m_bCancelClick is true and the caller keeps the program open.
    accept();
}

void TfrmJHoldAndExit::btnOKClick()
{
    // Just clears the way for closing; the loss itself is not posted here.
    m_bCancelClick = false;
    accept();
}

bool fnHoldAndExitShowForm(QWidget* owner, const std::function<bool()>& fnHoldAndExitSave)
{
    TfrmJHoldAndExit form(fnHoldAndExitSave, owner);
    form.exec();
    // The result of exec() would not do, since a failed hold ends with accept() as well.
    return !form.m_bCancelClick;
}
