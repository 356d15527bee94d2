/*
 * Builds the window offered when the board has no match left and turns its buttons into calls to
 * the actions given by the caller. New, Select, Restart, Undo and End run their action through
 * fnRunAndClose while exec() is still on the stack. Shuffle goes another way: its click only sets
 * m_bShuffleClick and rejects, and ShowModal then asks for confirmation and reshuffles, or shows
 * the window again. The window must therefore be opened with ShowModal, since a bare exec() would
 * drop a Shuffle click.
 */
#include "TfrmJNoMoreMoves.h"

#include "C_AppHooks.h"
#include "Dlg_Icons.h"
#include "TfrmMsgAdviceOKCancel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmJNoMoreMoves::TfrmJNoMoreMoves(TNoMoreMovesActions actions, const QString& sIniFile, QWidget* parent)
    : TDlgForm(parent, 324, 176), m_oActions(std::move(actions)), m_sIniFile(sIniFile)
{
    setWindowTitle(QStringLiteral("No more matches"));

    auto* picture = new QLabel(this);
    picture->setPixmap(fnDlgPixmap(TDlgIcon::Information, 32));
    auto* text = new QLabel(QStringLiteral("There are no more matches available."), this);
    text->setWordWrap(true);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(picture);
    header->addWidget(text, 1);

    dxNew = fnToolButton(QStringLiteral("New"), fnDlgIcon(TDlgIcon::NewGame), this);
    dxOpen = fnToolButton(QStringLiteral("Select"), fnDlgIcon(TDlgIcon::SelectGame), this);
    dxRestart = fnToolButton(QStringLiteral("Restart"), fnDlgIcon(TDlgIcon::Restart), this);
    dxUndo = fnToolButton(QStringLiteral("Undo"), fnDlgIcon(TDlgIcon::Undo), this);
    tbReshuffle = fnToolButton(QStringLiteral("Shuffle"), fnDlgIcon(TDlgIcon::Shuffle), this);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QToolButton* button : {dxNew, dxOpen, dxRestart, dxUndo, tbReshuffle})
        toolbar->addWidget(button);

    btnEnd = new QPushButton(QStringLiteral("End this game"), this);
    btnEnd->setMinimumWidth(120);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEnd);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addLayout(toolbar);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(dxNew, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.NewGame); });
    connect(dxOpen, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.SelectGame); });
    connect(dxRestart, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.RestartGame); });
    // Undo passes false, so fnRunAndClose skips the update of the other forms before the action.
    connect(dxUndo, &QToolButton::clicked, this, [this] { fnRunAndClose(m_oActions.Undo, false); });
    connect(tbReshuffle, &QToolButton::clicked, this, &TfrmJNoMoreMoves::tbReshuffleClick);
    connect(btnEnd, &QPushButton::clicked, this, &TfrmJNoMoreMoves::btnEndClick);
}

QString TfrmJNoMoreMoves::fnReshuffleAdvice()
{
    return QStringLiteral("If one or more \"Shuffles\" are done, the game can be finished and the Score will be updated, "
                          "but the game will be considered as \"Lost\" for Statistics.");
}

void TfrmJNoMoreMoves::fnRunAndClose(const std::function<void()>& action, bool bUpdateAllForms)
{
    // The window goes down first so that the action works with the board in view; exec() returns
    // only after this call has unwound, so the members stay alive while the action runs.
    hide();
    if (bUpdateAllForms)
        fnAppUpdateAllForms();
    if (action)
        action();
    accept();
}

void TfrmJNoMoreMoves::tbReshuffleClick()
{
    // Hiding a dialog ends its modal loop, so the advice is asked after the loop (ShowModal).
    m_bShuffleClick = true;
    reject();
}

void TfrmJNoMoreMoves::ShowModal()
{
    for (;;) {
        // Cleared on each round, or a Shuffle click from an earlier round would make a later Esc
        // ask for the advice again.
        m_bShuffleClick = false;
        exec();
        if (!m_bShuffleClick)
            return;
        // OK reshuffles and leaves; a refusal falls through to the next round, which shows the
        // window again.
        if (fnMsgAdviceOKCancel(fnReshuffleAdvice(), QLatin1String(kMsgInfoShuffleKey), m_sIniFile, true)) {
            if (m_oActions.Reshuffle)
                m_oActions.Reshuffle();
            return;
        }
    }
}

void TfrmJNoMoreMoves::btnEndClick()
{
    // The other forms are updated twice: by fnRunAndClose before the game ends, and here between
    // EndGame and AfterEndGame, so the later steps start with the ended game on screen.
    fnRunAndClose([this] {
        if (m_oActions.EndGame)
            m_oActions.EndGame();
        fnAppUpdateAllForms();
        if (m_oActions.AfterEndGame)
            m_oActions.AfterEndGame();
    });
}

void fnNoMoreMoves_ShowForm(const TNoMoreMovesActions& actions, const QString& sIniFile, QWidget* owner)
{
    TfrmJNoMoreMoves form(actions, sIniFile, owner);
    form.ShowModal();
}
