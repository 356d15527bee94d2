/*
 * Drives the players dialog through its list, buttons and close, and compares the result with the
 * stored player slots. The fixture stores three players and replaces the program's hooks with
 * recorders, so renaming, deleting and ending a game leave only a trace in its lists. Name prompts
 * are answered from a queue and message boxes by the recording service, so most tests run without
 * a modal loop. Changes to the players gather in the dialog's own list and reach the settings when
 * it closes, which is why many tests check the list first, then close, then read the slots. The
 * last test covers the name prompt itself.
 */
#include "DialogFixture.h"
#include "ModalDriver.h"
#include "TfrmPlayers.h"
#include "TfrmPlayers2.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <deque>
#include <optional>

namespace {

// Holds the queue of prompt answers and the records of what the dialog asked for. The recorders
// capture this fixture, so they are valid only while the test runs.
class PlayersDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp() returns only from that function; the macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(DialogFixture::SetUp());
        // Stored out of alphabetical order, so a rewrite of the slots shows.
        writePlayers({"Cid", "Ann", "Bob"});
        // The current player is stored in the second slot, so Ann is neither first in the file nor
        // tied to the first picture.
        players().fUsername = QStringLiteral("Ann");
        fnAppHooks().RenamePlayerOnFiles = [this](const QString& o, const QString& n, const std::function<void(int)>& progress) {
            m_renames << o + ">" + n;
            if (m_onRename)
                m_onRename(progress);
        };
        fnAppHooks().DeleteStatsPlayerAllGames = [this](const QString& p) { m_deletes << p; };
        // Notes who is the current player at the moment of the call, which shows whether the game
        // was ended before or after the switch.
        fnAppHooks().EndGame = [this] { m_ends << players().fUsername; };
        fnAppHooks().ClearStatisSession = [this] { ++m_clears; };
    }
    // Fills all 20 slots, so names from an earlier call cannot remain: value() gives an empty
    // string past the end of the list. The picture follows the slot, so the default players are
    // Cid with stnd_00001, Ann with stnd_00002 and Bob with stnd_00003.
    static void writePlayers(const QStringList& names)
    {
        C_TIniFile ini(iniFile());
        for (int slot = 1; slot <= 20; ++slot) {
            ini.WriteString("Users", TApplicationPlayers::fnUserKey(slot), names.value(slot - 1));
            ini.WriteString("Users", TApplicationPlayers::fnImageKey(slot), slot <= names.size() ? "stnd_0000" + QString::number(slot) : "");
        }
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Only empty slots at the end are cut off; a gap between two players stays in the result and
    // would fail the comparison.
    static QStringList storedPlayers()
    {
        QStringList names;
        for (int slot = 1; slot <= 20; ++slot)
            names << setting("Users", TApplicationPlayers::fnUserKey(slot), "");
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        return names;
    }
    static QStringList listed(const TfrmPlayers& form)
    {
        QStringList names;
        for (int i = 0; i < form.lboPlayers->count(); ++i)
            names << form.lboPlayers->item(i)->text();
        return names;
    }
    // The dialog with its name prompt answered from a queue (nullopt = Cancel).
    std::unique_ptr<TfrmPlayers> dialog(TPlayersDialogActions actions = {})
    {
        auto form = std::make_unique<TfrmPlayers>(players(), std::move(actions));
        form->m_fnAskName = [this](const QString& caption, QString& name) {
            m_prompts << caption + ":" + name;
            if (m_answers.empty())
                return false;
            const std::optional<QString> answer = m_answers.front();
            m_answers.pop_front();
            if (!answer)
                return false;
            name = *answer;
            return true;
        };
        return form;
    }

    // One entry is used up per prompt; an entry left over means that the dialog asked less often
    // than the test allowed for.
    std::deque<std::optional<QString>> m_answers;
    QStringList m_prompts;
    QStringList m_renames;
    QStringList m_deletes;
    QStringList m_ends;
    int m_clears = 0;
    // Optional extra step run inside the rename hook, for looking at the dialog while the renaming
    // is in progress.
    std::function<void(const std::function<void(int)>&)> m_onRename;
};

TEST_F(PlayersDialogTest, OpensOnTheCurrentPlayer)
{
    auto form = dialog();
    // The list is sorted, although the slots hold Cid, Ann, Bob.
    EXPECT_EQ(listed(*form), (QStringList{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(form->lboPlayers->currentItem()->text(), "Ann");
    EXPECT_EQ(form->windowTitle(), "Players");
    // The current player cannot be deleted; the others can.
    EXPECT_FALSE(form->tbDelete->isEnabled());
    EXPECT_TRUE(form->tbRename->isEnabled());
    form->fnSelectPlayer("Bob");
    EXPECT_TRUE(form->tbDelete->isEnabled());
}

TEST_F(PlayersDialogTest, ButtonsAndPictureFollowASingleClickOnAnotherPlayer)
{
    auto form = dialog();
    form->show();
    // Lets the list lay itself out, so that the row's rectangle used for the click is the real
    // one.
    QCoreApplication::processEvents();
    // A click of the player's mouse on Bob's row, as the list receives it.
    QListWidget* list = form->lboPlayers;
    const QPoint point = list->visualItemRect(list->item(1)).center();
    // On release the button is no longer among those held down, hence NoButton for the second
    // event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, list->viewport()->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    ASSERT_EQ(list->currentItem()->text(), "Bob");
    ASSERT_TRUE(list->currentItem()->isSelected());
    for (QWidget* w : std::initializer_list<QWidget*>{form->btnOK, form->tbRename, form->tbPicture, form->tbDelete})
        EXPECT_TRUE(w->isEnabled()) << qobject_cast<QAbstractButton*>(w)->text().toStdString();
    // Bob's picture, not a blank.
    EXPECT_FALSE(form->imgPlayer->pixmap().isNull());
}

// A current player who is not in the list leaves no row selected.
TEST_F(PlayersDialogTest, WithNothingSelectedTheButtonsAreOff)
{
    players().fUsername = QStringLiteral("Nobody");
    auto form = dialog();
    EXPECT_EQ(form->lboPlayers->currentRow(), -1);
    for (QWidget* w : std::initializer_list<QWidget*>{form->btnOK, form->tbRename, form->tbPicture, form->tbDelete})
        EXPECT_FALSE(w->isEnabled());
    // The handlers are called directly, because click() does nothing on a disabled button. Each
    // must still notice by itself that there is no selection.
    form->m_InsMod(false);
    form->btnOKClick();
    EXPECT_EQ(m_messages->messages, (QStringList{"Select a player.", "Select a player."}));
}

// Each refused name brings a message and a new prompt that offers the refused text again. "ann"
// clashes with "Ann" because case is ignored, "" is too short, "Da:n" has a forbidden character,
// and "Dan   " is accepted without its trailing spaces.
TEST_F(PlayersDialogTest, AddingAPlayerAsksAgainUntilTheNameIsAccepted)
{
    auto form = dialog();
    m_answers = {QString("ann"), QString(""), QString("Da:n"), QString("Dan   ")};
    form->m_InsMod(true);
    EXPECT_EQ(m_prompts, (QStringList{"Add a player:", "Add a player:ann", "Add a player:", "Add a player:Da:n"}));
    ASSERT_EQ(m_messages->messages.size(), 3);
    EXPECT_EQ(m_messages->messages[0], "This player name already exists.");
    EXPECT_EQ(m_messages->messages[1], "Please enter at least 1 character.");
    EXPECT_TRUE(m_messages->messages[2].startsWith("A Player name cannot contain any of the following characters:"));
    EXPECT_EQ(listed(*form), (QStringList{"Ann", "Bob", "Cid", "Dan"}));
    EXPECT_EQ(form->lboPlayers->currentItem()->text(), "Dan");

    // Stored when the dialog closes, in list order.
    form->btnClose->click();
    // Adding a player changed the list, so the slots are written anew in sorted order; Dan lands
    // in slot 4 with the picture given to new players.
    EXPECT_EQ(storedPlayers(), (QStringList{"Ann", "Bob", "Cid", "Dan"}));
    EXPECT_EQ(setting("Users", "Image004"), "stnd_00009");
}

TEST_F(PlayersDialogTest, CancellingThePromptChangesNothing)
{
    auto form = dialog();
    m_answers = {std::nullopt};
    form->m_InsMod(true);
    EXPECT_EQ(listed(*form), (QStringList{"Ann", "Bob", "Cid"}));
    // A cancelled prompt must not mark the list as changed, since that mark decides whether
    // closing rewrites the slots.
    EXPECT_FALSE(form->List().Changed());
}

TEST_F(PlayersDialogTest, TheTwentyFirstPlayerIsRefused)
{
    QStringList twenty;
    // Two digits with a leading zero keep the alphabetical order equal to the numeric one.
    for (int i = 1; i <= 20; ++i)
        twenty << QString("P%1").arg(i, 2, 10, QChar('0'));
    writePlayers(twenty);
    players().fUsername = QStringLiteral("P01");
    auto form = dialog();
    // The name is asked for before the limit is reported, and that report ends the attempt: one
    // prompt, one message, and the second answer stays unused.
    m_answers = {QString("Extra"), QString("Extra")};
    form->m_InsMod(true);
    EXPECT_EQ(m_prompts.size(), 1);
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].startsWith("There is room for 20 players only."));
    EXPECT_EQ(form->lboPlayers->count(), 20);
}

TEST_F(PlayersDialogTest, RenamingRewritesTheStatisticsOnlyForARealChange)
{
    auto form = dialog();
    form->show();
    form->fnSelectPlayer("Ann");
    // A change of case only is refused; the same name changes nothing; a new name renames.
    m_answers = {QString("ann"), std::nullopt};
    form->m_InsMod(false);
    EXPECT_EQ(m_messages->messages, QStringList{"This player name already exists."});
    // The unchanged name is accepted without a message, but the statistics hook must not run for
    // it.
    m_answers = {QString("Ann")};
    form->m_InsMod(false);
    EXPECT_TRUE(m_renames.isEmpty());

    bool panelShown = false;
    // Runs while the hook is being called, the only time the progress panel is on screen. The
    // number passed to progress() has to appear in the label at once.
    m_onRename = [&](const std::function<void(int)>& progress) {
        panelShown = form->RectangleRenaming->isVisible();
        progress(42);
        EXPECT_EQ(form->lblRename2->text(), "42");
    };
    m_answers = {QString("Zoe")};
    form->m_InsMod(false);
    EXPECT_EQ(m_renames, QStringList{"Ann>Zoe"});
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(form->RectangleRenaming->isVisible());
    EXPECT_EQ(m_prompts.last(), "Rename player:Ann");
    // The current player follows the rename and still cannot be deleted.
    EXPECT_EQ(form->List().CurrentPlayer(), "Zoe");
    EXPECT_EQ(listed(*form), (QStringList{"Bob", "Cid", "Zoe"}));
    EXPECT_EQ(form->lboPlayers->currentItem()->text(), "Zoe");
    EXPECT_FALSE(form->tbDelete->isEnabled());

    form->btnClose->click();
    EXPECT_EQ(setting("Preference", "UserDefault"), "Zoe");
    EXPECT_EQ(players().fUsername, "Zoe");
    // The renamed player keeps their picture.
    EXPECT_EQ(setting("Users", "User003"), "Zoe");
    EXPECT_EQ(setting("Users", "Image003"), "stnd_00002");
}

// Cancel leaves the statistics and the list alone. Ok removes both, and the selection falls back
// to the current player.
TEST_F(PlayersDialogTest, DeletingAPlayerAsksFirst)
{
    auto form = dialog();
    form->fnSelectPlayer("Bob");
    m_messages->answers = {C_TMessageService::Answer::Cancel};
    form->m_CancellaOperatore();
    EXPECT_TRUE(m_deletes.isEmpty());
    EXPECT_EQ(listed(*form), (QStringList{"Ann", "Bob", "Cid"}));

    m_messages->answers = {C_TMessageService::Answer::Ok};
    form->m_CancellaOperatore();
    EXPECT_EQ(m_deletes, QStringList{"Bob"});
    EXPECT_EQ(listed(*form), (QStringList{"Ann", "Cid"}));
    EXPECT_EQ(form->lboPlayers->currentItem()->text(), "Ann");
    EXPECT_TRUE(m_messages->messages.last().startsWith("Are you sure you want to delete the selected player?"));

    // The remaining players fill the first slots in order; the third slot is emptied.
    form->btnClose->click();
    EXPECT_EQ(storedPlayers(), (QStringList{"Ann", "Cid"}));
    // Bob's old slot must be cleared in both keys, or the third slot would bring a player back at
    // the next reading.
    EXPECT_EQ(setting("Users", "User003"), "");
    EXPECT_EQ(setting("Users", "Image003"), "");
}

// Pictures are remembered by name while the dialog is open: Cid returns with stnd_00001 from the
// old slot, not with the stnd_00009 that a new name gets.
TEST_F(PlayersDialogTest, ADeletedNameAddedAgainGetsItsOldPicture)
{
    auto form = dialog();
    form->fnSelectPlayer("Cid");
    m_messages->answers = {C_TMessageService::Answer::Ok};
    form->m_CancellaOperatore();
    m_answers = {QString("Cid")};
    form->m_InsMod(true);
    form->btnClose->click();
    EXPECT_EQ(setting("Users", "User003"), "Cid");
    EXPECT_EQ(setting("Users", "Image003"), "stnd_00001");
}

TEST_F(PlayersDialogTest, PictureChoice)
{
    QStringList asked;
    QString answer;
    TPlayersDialogActions actions;
    actions.SelectPicture = [&](const QString& id, const std::function<QStringList(const QString&)>&) {
        asked << id;
        return answer;
    };
    auto form = dialog(actions);
    form->fnSelectPlayer("Bob");
    // An empty answer and one that begins with "ERROR" both count as no choice and leave the list
    // unchanged.
    for (const QString& refused : {QString(), QString("ERROR: no pictures")}) {
        answer = refused;
        form->fnEditImage();
        EXPECT_FALSE(form->List().Changed());
    }
    answer = "cust_00004";
    form->fnEditImage();
    // The chooser is given Bob's present picture each time; the same id in the second and third
    // call shows that the refused answers were not taken over.
    EXPECT_EQ(asked, (QStringList{"stnd_00003", "stnd_00003", "stnd_00003"}));
    EXPECT_TRUE(form->List().Changed());
    form->btnClose->click();
    EXPECT_EQ(setting("Users", "User002"), "Bob");
    // Bob was stored in slot 3; the sorted rewrite puts the name and the new picture into slot 2.
    EXPECT_EQ(setting("Users", "Image002"), "cust_00004");
}

// The tick and the default player are saved on any close, but with the list unchanged the slots
// keep their unsorted order.
TEST_F(PlayersDialogTest, ClosingAfterOnlyTheTickLeavesTheSlotsAlone)
{
    int pictureUpdates = 0;
    TPlayersDialogActions actions;
    actions.UpdatePlayerImage = [&] { ++pictureUpdates; };
    auto form = dialog(actions);
    form->show();
    form->chkShowPlayerImage->setChecked(!form->chkShowPlayerImage->isChecked());
    const bool shown = form->chkShowPlayerImage->isChecked();
    form->close();
    EXPECT_EQ(setting("Preference", "Show_Player_Image"), shown ? "Y" : "N");
    EXPECT_EQ(setting("Preference", "UserDefault"), "Ann");
    EXPECT_EQ(storedPlayers(), (QStringList{"Cid", "Ann", "Bob"}));
    EXPECT_EQ(pictureUpdates, 1);
    EXPECT_EQ(m_iPickers, 0);
}

// Runs the real modal entry point. The order matters: the old player's game ends before the user
// name changes, and only then is the new player stored.
TEST_F(PlayersDialogTest, SelectingAnotherPlayerEndsTheGameForTheOldOneThenOpensThePicker)
{
    ModalDriver driver;
    // The step is queued beforehand, because the call below does not return until the dialog has
    // closed.
    driver.then([](QWidget* w) {
        auto* form = qobject_cast<TfrmPlayers*>(w);
        ASSERT_NE(form, nullptr);
        form->fnSelectPlayer("Cid");
        form->btnOK->click();
    });
    fnPlayers_ShowForm(players(), {}, nullptr);
    // No game in progress: nothing is asked.
    EXPECT_TRUE(m_messages->messages.isEmpty());
    // The recorder read the name at the time of the call, so "Ann" proves that the switch came
    // later.
    EXPECT_EQ(m_ends, QStringList{"Ann"});
    EXPECT_EQ(m_clears, 1);
    EXPECT_EQ(players().fUsername, "Cid");
    EXPECT_EQ(setting("Preference", "UserDefault"), "Cid");
    EXPECT_EQ(m_iBackgrounds, 1);
    EXPECT_EQ(m_iPickers, 1);
}

TEST_F(PlayersDialogTest, DecliningToQuitTheRunningGameKeepsTheDialogOpen)
{
    // With a game running and the confirmation switched on, changing player has to ask first.
    fnAppHooks().bStartGame = [] { return true; };
    fnAppHooks().bConfirmQuitGame = [] { return true; };
    auto form = dialog();
    form->show();
    form->fnSelectPlayer("Bob");
    m_messages->answers = {C_TMessageService::Answer::Cancel};
    form->btnOKClick();
    EXPECT_EQ(m_messages->messages, QStringList{"Start a new game for player Bob?"});
    // After Cancel the dialog stays open, no game is ended and the user name is untouched.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(m_ends.isEmpty());
    EXPECT_EQ(players().fUsername, "Ann");

    // Selecting the current player asks nothing and changes nothing.
    form->fnSelectPlayer("Ann");
    form->btnOKClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->m_bPlayerChanged);
    // Still the one message from before, so choosing the current player closes the dialog without
    // a question even while a game runs.
    EXPECT_EQ(m_messages->messages.size(), 1);
}

// Closing checks the stored names as well. A bad one brings a message and a rename prompt, and the
// dialog stays open whether that prompt is cancelled or answered.
TEST_F(PlayersDialogTest, AStoredNameThatBreaksTheRulesMustBeRenamedBeforeClosing)
{
    writePlayers({"Ann", "Bad:Name"});
    auto form = dialog();
    form->show();
    m_answers = {std::nullopt};
    form->close();
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].endsWith("\nPlease rename the Player name:  Bad:Name"));
    EXPECT_EQ(m_prompts, QStringList{"Rename player:Bad:Name"});
    EXPECT_TRUE(form->isVisible());

    // The rename prompt's answer is taken; the close itself waits for the next request.
    m_answers = {QString("Good Name")};
    form->close();
    EXPECT_EQ(m_renames, QStringList{"Bad:Name>Good Name"});
    EXPECT_TRUE(form->isVisible());
    // With every name valid now, this third request closes the dialog and writes the slots.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(storedPlayers(), (QStringList{"Ann", "Good Name"}));
}

TEST_F(PlayersDialogTest, NamePrompt)
{
    TfrmPlayers2 prompt("Rename player", "Ann");
    EXPECT_EQ(prompt.windowTitle(), "Rename player");
    EXPECT_EQ(prompt.edtOperatore->text(), "Ann");
    prompt.show();
    // Focus can be judged only in an active window, and some platforms do not activate one shown
    // by a test, so an inactive window passes.
    EXPECT_TRUE(prompt.edtOperatore->hasFocus() || !prompt.isActiveWindow());
    prompt.btnOK->click();
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

} // namespace
