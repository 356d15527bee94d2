/*
 * Runs the modal dialog in which players are added, renamed, deleted, given a picture and
 * selected. The edits go through m_oList, after which the list widget, the buttons and the preview
 * are brought up to date. Both ways out, btnOKClick for Select and done() for closing, check the
 * names first and then store through ml_SaveArray; ml_bRunFormClose keeps the storing from running
 * twice. fnPlayers_ShowForm opens the dialog and, when the player changed, goes on to the
 * background and the solitaire choice once the dialog is gone.
 */
#include "TfrmPlayers.h"

#include "C_AppHooks.h"
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "Dlg_Icons.h"
#include "TfrmPlayers2.h"
#include "TApplicationPlayers.h"
#include "TPlayerPictureWindow.h"
#include "Util1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPlayers::TfrmPlayers(TApplicationPlayers& players, TPlayersDialogActions actions, QWidget* parent)
    : TDlgForm(parent, 433, 386), m_oPlayers(players), m_oActions(std::move(actions)), m_oList(players)
{
    setWindowTitle(QStringLiteral("Players"));
    // The name goes in as the proposed text and comes back as typed, even after Cancel, so
    // m_InsMod has to go by the returned bool. Being a function object, the prompt can be replaced
    // by another one.
    m_fnAskName = [this](const QString& sCaption, QString& name) {
        TfrmPlayers2 prompt(sCaption, name, this);
        const bool ok = prompt.exec() == QDialog::Accepted;
        name = prompt.edtOperatore->text();
        return ok;
    };

    tbNew = fnToolButton(QStringLiteral("New"), fnDlgIcon(TDlgIcon::AddPlayer), this);
    tbRename = fnToolButton(QStringLiteral("Rename"), fnDlgIcon(TDlgIcon::Rename), this);
    tbDelete = fnToolButton(QStringLiteral("Delete"), fnDlgIcon(TDlgIcon::Delete), this);
    tbPicture = fnToolButton(QStringLiteral("Picture"), fnDlgIcon(TDlgIcon::Picture), this);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QToolButton* button : {tbNew, tbRename, tbDelete, tbPicture})
        toolbar->addWidget(button);
    toolbar->addStretch();

    auto* listCaption = new QLabel(QStringLiteral("Select a player:"), this);
    lboPlayers = new QListWidget(this);
    lboPlayers->setAlternatingRowColors(true);
    lboPlayers->installEventFilter(this);
    listCaption->setBuddy(lboPlayers);
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(4);
    listColumn->addWidget(listCaption);
    listColumn->addWidget(lboPlayers, 1);

    auto* pictureCaption = new QLabel(QStringLiteral("Picture:"), this);
    imgPlayer = new QLabel(this);
    // Four pixels more than a player picture in each direction leave room for the frame;
    // fnShowPreview scales to the area inside it.
    imgPlayer->setFixedSize(TApplicationPlayers::FPlayerImageWidth + 4, TApplicationPlayers::FPlayerImageHeight + 4);
    imgPlayer->setAlignment(Qt::AlignCenter);
    imgPlayer->setFrameShape(QFrame::StyledPanel);
    imgPlayer->setAutoFillBackground(true);
    QPalette well = imgPlayer->palette();
    well.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf8));
    imgPlayer->setPalette(well);
    imgPlayer->installEventFilter(this);
    chkShowPlayerImage = new QCheckBox(QStringLiteral("Show Picture during gameplay"), this);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(4);
    pictureColumn->addWidget(pictureCaption);
    pictureColumn->addWidget(imgPlayer, 0, Qt::AlignLeft);
    pictureColumn->addStretch();

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    body->addLayout(listColumn, 1);
    body->addLayout(pictureColumn);

    btnOK = new QPushButton(QStringLiteral("Select"), this);
    btnOK->setDefault(true);
    btnOK->setMinimumWidth(90);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setMinimumWidth(90);
    // Without this, Enter would press Close while it has the focus, instead of the default button
    // Select.
    btnClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowPlayerImage);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 14);
    layout->setSpacing(8);
    layout->addLayout(toolbar);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Shown over the dialog while a rename rewrites the statistics files.
    RectangleRenaming = new QFrame(this);
    RectangleRenaming->setFrameShape(QFrame::StyledPanel);
    RectangleRenaming->setAutoFillBackground(true);
    auto* renamingTitle = fnHeaderLabel(QStringLiteral("Renaming Player"), RectangleRenaming);
    auto* working = new QLabel(QStringLiteral("Working:"), RectangleRenaming);
    lblRename2 = new QLabel(RectangleRenaming);
    auto* progress = new QHBoxLayout;
    progress->addWidget(working);
    progress->addWidget(lblRename2, 1);
    auto* panel = new QVBoxLayout(RectangleRenaming);
    panel->setContentsMargins(20, 14, 20, 14);
    panel->addWidget(renamingTitle);
    panel->addLayout(progress);
    // The panel belongs to no layout: it keeps this size, and fnShowRenaming centres it each time
    // it is shown.
    RectangleRenaming->resize(240, 80);
    RectangleRenaming->hide();

    connect(tbNew, &QToolButton::clicked, this, [this] { m_InsMod(true); });
    connect(tbRename, &QToolButton::clicked, this, [this] { m_InsMod(false); });
    connect(tbDelete, &QToolButton::clicked, this, &TfrmPlayers::m_CancellaOperatore);
    connect(tbPicture, &QToolButton::clicked, this, &TfrmPlayers::fnEditImage);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPlayers::btnOKClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // A click makes the row current before it selects it: the buttons follow the selection too.
    connect(lboPlayers, &QListWidget::currentRowChanged, this, &TfrmPlayers::m_abilitaBtn);
    connect(lboPlayers, &QListWidget::itemSelectionChanged, this, &TfrmPlayers::m_abilitaBtn);
    connect(lboPlayers, &QListWidget::itemDoubleClicked, this, &TfrmPlayers::btnOKClick);

    // fnFillList blocks the list's signals, so the connections above do not fire here and
    // m_abilitaBtn is called at the end of the constructor.
    fnFillList(players.fUsername);
    // The picture window as the player sees it; without one, the setting.
    const TPlayerPictureWindow* picture = TPlayerPictureWindow::Current();
    chkShowPlayerImage->setChecked(picture ? picture->Shown() : players.fnShowPlayerImage(fnGetScreenWidth()));
    m_abilitaBtn();
}

// The selected name, or an empty string when no row is both current and selected. The other
// methods take the empty string as "no player".
QString TfrmPlayers::fnSelected() const
{
    const QListWidgetItem* item = lboPlayers->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Refills the widget from m_oList and selects the given name; a name not in the list gives row -1,
// which leaves no row current. Signals are blocked so that m_abilitaBtn does not run on a
// half-filled list, which is why callers must call it themselves afterwards.
void TfrmPlayers::fnFillList(const QString& sSelect)
{
    const QSignalBlocker blocker(lboPlayers);
    lboPlayers->clear();
    lboPlayers->addItems(m_oList.Names());
    lboPlayers->setCurrentRow(int(m_oList.Names().indexOf(sSelect)));
}

bool TfrmPlayers::fnSelectPlayer(const QString& sName)
{
    const int row = int(m_oList.Names().indexOf(sName));
    lboPlayers->setCurrentRow(row);
    // Called directly because setCurrentRow emits nothing when the row was already current.
    m_abilitaBtn();
    return row >= 0;
}

void TfrmPlayers::m_abilitaBtn()
{
    const QString selected = fnSelected();
    const bool any = !selected.isEmpty();
    btnOK->setEnabled(any);
    tbRename->setEnabled(any);
    tbPicture->setEnabled(any);
    // Delete needs more than a selection: the list can refuse to part with that player.
    tbDelete->setEnabled(any && m_oList.CanDelete(selected));
    fnShowPreview();
}

void TfrmPlayers::fnShowPreview()
{
    const QString selected = fnSelected();
    if (selected.isEmpty()) {
        imgPlayer->clear();
        return;
    }
    QImage picture(TApplicationPlayers::FPlayerImageWidth, TApplicationPlayers::FPlayerImageHeight, QImage::Format_ARGB32_Premultiplied);
    m_oPlayers.ImageLoad(picture, m_oList.fnPlayerDataGet(selected));
    // A picture at most one pixel wide or high counts as none, and the general player icon takes
    // its place.
    if (picture.width() <= 1 || picture.height() <= 1) {
        imgPlayer->setPixmap(fnDlgPixmap(TDlgIcon::Player, 64));
        return;
    }
    imgPlayer->setPixmap(QPixmap::fromImage(picture).scaled(imgPlayer->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Shows or hides the progress panel. The rename runs in this same thread, so pending events are
// processed here to get the panel painted before the work starts; user input is held back so that
// no click can start another command meanwhile.
void TfrmPlayers::fnShowRenaming(bool bShow)
{
    if (bShow) {
        RectangleRenaming->move((width() - RectangleRenaming->width()) / 2, (height() - RectangleRenaming->height()) / 2);
        lblRename2->clear();
        RectangleRenaming->raise();
    }
    RectangleRenaming->setVisible(bShow);
    if (bShow)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Adds a player or renames the selected one, asking again until the list accepts the name or the
// prompt is cancelled. The name is kept between rounds, so a refused text comes back for
// correction.
void TfrmPlayers::m_InsMod(bool bAdd)
{
    const QString oldName = bAdd ? QString() : fnSelected();
    if (!bAdd && oldName.isEmpty()) {
        Util1::fnMsg(QStringLiteral("Select a player."));
        return;
    }
    const QString caption = bAdd ? QStringLiteral("Add a player") : QStringLiteral("Rename player");
    QString name = oldName;
    for (;;) {
        if (!m_fnAskName || !m_fnAskName(caption, name))
            return;
        name = fnRTrim(name);
        if (bAdd) {
            if (m_oList.AddPlayer(name))
                break;
            // A full list stays full however often the prompt opens.
            if (m_oList.Names().size() >= TApplicationPlayers::kMaxPlayers)
                return;
            continue;
        }
        // The panel shows only while a real rename rewrites the statistics files.
        const bool rewrites = name != oldName && m_oList.fnNameError(name, oldName).isEmpty();
        fnShowRenaming(rewrites);
        // Called for an unchanged or refused name too, since its result decides whether the loop
        // ends. The callback shows the running count and lets the label repaint, again without
        // user input.
        const bool done = m_oList.RenamePlayer(oldName, name, [this](int lines) {
            lblRename2->setText(QString::number(lines));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Hidden before the result is looked at, so the panel does not stay up when the prompt
        // opens again.
        fnShowRenaming(false);
        if (done)
            break;
    }
    fnFillList(name);
    m_abilitaBtn();
}

void TfrmPlayers::m_CancellaOperatore()
{
    const QString selected = fnSelected();
    if (selected.isEmpty())
        return;
    if (!m_oList.DeletePlayer(selected))
        return;
    // The first remaining player becomes the selected one; value(0) gives an empty string for an
    // empty list, and then nothing is selected.
    fnFillList(m_oList.Names().value(0));
    m_abilitaBtn();
}

void TfrmPlayers::fnEditImage()
{
    const QString selected = fnSelected();
    if (selected.isEmpty() || !m_oActions.SelectPicture)
        return;
    // Taken before the chooser opens: fnForgetDeletedImages needs the earlier state to tell which
    // pictures have gone since.
    const QStringList slImported = m_oList.fnImportedImagesOnDisk();
    const QString sChosen =
        m_oActions.SelectPicture(m_oList.fnPlayerDataGet(selected), [this](const QString& sImageId) { return m_oList.fnPlayersWithImage(sImageId); });
    m_oList.SetPlayerImage(selected, sChosen);
    // A picture deleted in the chooser belongs to nobody any more.
    m_oList.fnForgetDeletedImages(slImported);
    m_abilitaBtn();
}

// Looks for the first listed name that breaks the rules and asks for a new one. It returns false
// even when that rename succeeds, so the player has to press Select or Close again. With two bad
// names, the first two attempts each deal with one and the third goes through.
bool TfrmPlayers::m_fnOKPlayersNames()
{
    const int bad = m_oList.fnFirstInvalidName();
    if (bad < 0)
        return true;
    const QString name = m_oList.Names().at(bad);
    Util1::fnMsg(m_oList.fnRenameRequest(name));
    // m_InsMod(false) renames whichever player is selected, so the bad name must be selected
    // first.
    fnSelectPlayer(name);
    m_InsMod(false);
    return false;
}

void TfrmPlayers::btnOKClick()
{
    const QString selected = fnSelected();
    if (selected.isEmpty()) {
        Util1::fnMsg(QStringLiteral("Select a player."));
        return;
    }
    // A rename in here could make the name read above out of date, but the check then returns
    // false and that name is not used any further.
    if (!m_fnOKPlayersNames())
        return;
    if (selected != m_oList.CurrentPlayer()) {
        // Declining leaves the dialog open with the game and the current player unchanged.
        // Selecting the player who is already current skips the question and keeps the game.
        if (!fnAppConfirmQuitGame(QStringLiteral("Start a new game for player") + QLatin1Char(' ') + fnRTrim(selected) + QLatin1Char('?')))
            return;
        // The game that ends is posted for the player who played it.
        m_oPlayers.fUsername = m_oList.CurrentPlayer();
        fnAppEndGame();
        fnAppClearStatisSession();
        // Read by fnPlayers_ShowForm after exec() to decide whether the follow-up steps run.
        m_bPlayerChanged = true;
    }
    ml_SaveArray(selected);
    // accept() leads to done(), which would otherwise check and store the list a second time,
    // under the player that m_oList reports as current.
    ml_bRunFormClose = false;
    accept();
}

// Stores the list with the given player as the one in use, together with the state of the tick
// box. The optional callback comes after the storing, so it works with the new values.
void TfrmPlayers::ml_SaveArray(const QString& sPlayer)
{
    m_oList.SaveArray(sPlayer, chkShowPlayerImage->isChecked());
    if (m_oActions.UpdatePlayerImage)
        m_oActions.UpdatePlayerImage();
}

// Close, Escape and the close box all arrive here through reject(). Edits made to the list are
// therefore stored on closing as well; only the choice of another player is left out. Returning
// without calling the base class keeps the dialog open.
void TfrmPlayers::done(int result)
{
    if (ml_bRunFormClose) {
        // A listed name that breaks the rules must be renamed before the list is stored.
        if (!m_fnOKPlayersNames())
            return;
        ml_SaveArray(m_oList.CurrentPlayer());
        ml_bRunFormClose = false;
    }
    TDlgForm::done(result);
}

bool TfrmPlayers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lboPlayers && event->type() == QEvent::FocusIn)
        m_abilitaBtn();
    // The button's state stands for "a player is selected", so a double-click on the empty preview
    // does nothing. Both events are still passed on to the base class.
    if (watched == imgPlayer && event->type() == QEvent::MouseButtonDblClick && tbPicture->isEnabled())
        fnEditImage();
    return TDlgForm::eventFilter(watched, event);
}

void fnPlayers_ShowForm(TApplicationPlayers& players, const TPlayersDialogActions& actions, QWidget* owner)
{
    bool changed = false;
    {
        TfrmPlayers form(players, actions, owner);
        form.exec();
        // Copied out because the form is destroyed at the end of this block, before the background
        // is rebuilt and the next window opens.
        changed = form.m_bPlayerChanged;
    }
    if (changed) {
        fnAppCreateBackground();
        fnAppSelectSolitaire_ShowForm();
    }
}
