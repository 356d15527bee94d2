// The players dialog's list: name rules, the 20-slot limit, renames and deletions reaching the
// statistics through the game hooks, and the slots written back.

#include "C_AppHooks.h"
#include "C_TIniFile.h"
#include "MediaTestSupport.h"
#include "TApplicationPlayers.h"
#include "TPlayersList.h"

using namespace mediatest;

namespace {

// The characters are listed with no-break spaces, so a message box never breaks the list.
const QString kNineCharacters =
    "A Player name cannot contain any of the following characters: " + QString("\\ / : * ? \" < > |").replace(' ', QChar(QChar::Nbsp));

// Runs the list against real settings in a private data folder, while the game hooks are replaced
// by recorders. The hooks write into m_calls in the order they are called, so a test can check
// both that the statistics were reached and that a refused action left them alone.
class PlayersListTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it stands in, so without this check the
        // set-up would go on after the base class had failed.
        ASSERT_NO_FATAL_FAILURE(ConfigFixture::SetUp());
        fnAppHooks().RenamePlayerOnFiles = [this](const QString& from, const QString& to, const std::function<void(int)>&) {
            m_calls << "rename " + from + " -> " + to;
        };
        fnAppHooks().DeleteStatsPlayerAllGames = [this](const QString& player) { m_calls << "delete " + player; };
        fnAppHooks().UpdateStatusBar = [this] { m_calls << "status bar"; };
    }
    void TearDown() override
    {
        // The hooks outlive the test and hold a pointer to this fixture, so they must be cleared
        // before it is destroyed.
        fnAppHooks() = TAppHooks();
        ConfigFixture::TearDown();
    }
    // Fills the slots from 1 in the order given, without sorting. Slots beyond the last entry keep
    // what they had, so a later call must pass at least as many entries to replace them all.
    void writePlayers(const QList<std::pair<QString, QString>>& entries)
    {
        C_TIniFile ini(settingsFile());
        int slot = 1;
        for (const auto& [name, image] : entries) {
            ini.WriteString("Users", TApplicationPlayers::fnUserKey(slot), name);
            ini.WriteString("Users", TApplicationPlayers::fnImageKey(slot), image);
            ++slot;
        }
        ASSERT_TRUE(ini.UpdateFile());
    }
    QString setting(const QString& section, const QString& key)
    {
        return C_TIniFile(settingsFile()).ReadString(section, key, "<none>");
    }

    TApplicationPlayers m_players;
    QStringList m_calls;
};

} // namespace

TEST_F(PlayersListTest, NameRules)
{
    writePlayers({{"Ann", ""}});
    const TPlayersList list(m_players);
    const QString other = "A Player name cannot contain any of the following characters: " + QString("; = + [ ]").replace(' ', QChar(QChar::Nbsp));
    struct Case {
        QString name;
        QString error;
    };
    // Thirty characters are allowed and 31 are not. The bytes C2 81 are U+0081, which has an 8-bit
    // form but is refused as a control character, ahead of the Windows-1252 rule that stops the
    // Japanese name. A name that differs from Ann only in case counts as the same player.
    const Case cases[] = {
        {"Zoë Ørsted-Müller", ""},
        {QString(30, u'x'), ""},
        {"", "Please enter at least 1 character."},
        {" Bob", "A Player name cannot begin with a blank."},
        {"a/b", kNineCharacters},
        {"what?", kNineCharacters},
        {"pipe|", kNineCharacters},
        {"[Users]", other},
        {"a=b", other},
        {"a;b", other},
        {"a+b", other},
        {QString(31, u'x'), "A Player name cannot be longer than 30 characters."},
        {"tab\there", "A Player name cannot contain control characters."},
        {QString::fromUtf8("\xC2\x81"), "A Player name cannot contain control characters."},
        {QString::fromUtf8("名前"), "A Player name can only contain Western European (Windows-1252) characters."},
        {"Ann", "This player name already exists."},
        {"aNN", "This player name already exists."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(list.fnNameError(c.name, ""), c.error);
    }
}

TEST_F(PlayersListTest, AddTrimsAndRefusesWithAMessage)
{
    TPlayersList list(m_players);
    EXPECT_TRUE(list.AddPlayer("Bob   "));
    // Trailing blanks go before the rules are checked, so three blanks are reported as an empty
    // name and not as one that begins with a blank.
    EXPECT_FALSE(list.AddPlayer("   "));
    EXPECT_FALSE(list.AddPlayer("bob"));
    EXPECT_FALSE(list.AddPlayer("x:y"));
    EXPECT_TRUE(list.AddPlayer("al"));
    // Sorting ignores case: by character code alone, "Bob" would come before "al".
    EXPECT_EQ(list.Names(), QStringList({"al", "Bob"}));
    // A player added without a picture gets this default one.
    EXPECT_EQ(list.fnPlayerDataGet("Bob"), "stnd_00009");
    EXPECT_EQ(m_messages->messages,
              QStringList({"Please enter at least 1 character.", "This player name already exists.", kNineCharacters}));
    EXPECT_TRUE(list.Changed());
}

TEST_F(PlayersListTest, TwentyPlayersAtMost)
{
    QList<std::pair<QString, QString>> twenty;
    // The number is padded to two digits, P01 to P20, so sorting by name keeps the slot order.
    for (int i = 1; i <= 20; ++i)
        twenty.append({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), ""});
    writePlayers(twenty);
    TPlayersList list(m_players);
    ASSERT_EQ(list.Names().size(), 20);
    EXPECT_FALSE(list.AddPlayer("P21"));
    EXPECT_EQ(m_messages->messages,
              QStringList({"There is room for 20 players only. Delete a player before adding another."}));
    // Renaming takes no new slot, so it still works when the list is full.
    EXPECT_TRUE(list.RenamePlayer("P20", "Twenty"));

    // Deleting asks first, so the answer must be waiting before the call.
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    ASSERT_TRUE(list.DeletePlayer("P01"));
    EXPECT_TRUE(list.AddPlayer("P21"));
    ASSERT_TRUE(list.SaveArray("", false));
    // P02 to P19 fill slots 1 to 18 and P21 takes slot 19, which leaves the last slot for Twenty.
    EXPECT_EQ(setting("Users", "User020"), "Twenty");
}

TEST_F(PlayersListTest, RenameReachesTheStatisticsAndFollowsTheCurrentPlayer)
{
    writePlayers({{"Ann", "cust_01001"}, {"Bob", ""}});
    m_players.fUsername = "Ann";
    TPlayersList list(m_players);

    EXPECT_FALSE(list.RenamePlayer("Ann", "ann"));        // only the case differs
    EXPECT_TRUE(list.RenamePlayer("Ann", "Ann"));         // nothing to do
    EXPECT_FALSE(list.RenamePlayer("Ann", "bob"));
    EXPECT_FALSE(list.RenamePlayer("Ann", "[Ann]"));
    // Neither the refusals nor the rename to the same name may touch the statistics or mark the
    // list as changed.
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_FALSE(list.Changed());

    EXPECT_TRUE(list.RenamePlayer("Ann", "Zelda "));
    // The hook gets the trimmed name, the same one the list keeps; otherwise the statistics would
    // be filed under a name with a blank at its end.
    EXPECT_EQ(m_calls, QStringList({"rename Ann -> Zelda"}));
    EXPECT_EQ(list.Names(), QStringList({"Bob", "Zelda"}));
    EXPECT_EQ(list.CurrentPlayer(), "Zelda");
    // The picture moves with the name, and the old name keeps none.
    EXPECT_EQ(list.fnPlayerDataGet("Zelda"), "cust_01001");
    EXPECT_EQ(list.fnPlayerDataGet("Ann"), "");
    EXPECT_FALSE(list.CanDelete("Zelda"));
    EXPECT_TRUE(list.CanDelete("Bob"));
}

TEST_F(PlayersListTest, DeleteAsksAndSparesTheCurrentPlayer)
{
    writePlayers({{"Ann", ""}, {"Bob", "stnd_00012"}, {"Cid", ""}});
    m_players.fUsername = "Ann";
    TPlayersList list(m_players);

    // The current player is refused outright, with no question, so no answer is queued for this
    // call.
    EXPECT_FALSE(list.DeletePlayer("Ann"));
    // Taking the message out leaves the recorder empty for the next check.
    EXPECT_EQ(m_messages->messages.takeLast(), "It is impossible to delete the selected player.");

    m_messages->answers.push_back(C_TMessageService::Answer::Cancel);
    EXPECT_FALSE(list.DeletePlayer("Bob"));
    EXPECT_EQ(m_messages->messages.takeLast(),
              "Are you sure you want to delete the selected player? Note: the statistics for this player will also be deleted.");
    EXPECT_TRUE(m_calls.isEmpty());

    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    EXPECT_TRUE(list.DeletePlayer("Bob"));
    EXPECT_EQ(m_calls, QStringList({"delete Bob"}));
    EXPECT_EQ(list.Names(), QStringList({"Ann", "Cid"}));

    // Added again, Bob finds his old picture.
    EXPECT_TRUE(list.AddPlayer("Bob"));
    EXPECT_EQ(list.fnPlayerDataGet("Bob"), "stnd_00012");
}

TEST_F(PlayersListTest, SaveWritesTheSlotsOnlyWhenChanged)
{
    writePlayers({{"Cid", "stnd_00007"}, {"Ann", ""}, {"Bob", "cust_01001"}});
    m_players.fUsername = "Ann";
    {
        TPlayersList list(m_players);
        // The players are unchanged, so only the preferences are written and the status bar is
        // refreshed. Cid stays in slot 1 although the list shows Ann first.
        ASSERT_TRUE(list.SaveArray("Ann", true));
        EXPECT_EQ(setting("Users", "User001"), "Cid"); // slots untouched
        EXPECT_EQ(setting("Preference", "Show_Player_Image"), "Y");
        EXPECT_EQ(setting("Preference", "UserDefault"), "Ann");
        EXPECT_EQ(m_calls, QStringList({"status bar"}));
    }
    TPlayersList list(m_players);
    m_messages->answers.push_back(C_TMessageService::Answer::Ok);
    ASSERT_TRUE(list.DeletePlayer("Bob"));
    list.SetPlayerImage("Ann", "gpst_00003");
    // Neither an error text nor an empty one replaces a picture, so Cid still has stnd_00007 when
    // the slots are saved.
    list.SetPlayerImage("Cid", "ERROR: the chooser failed");
    list.SetPlayerImage("Cid", "");
    ASSERT_TRUE(list.SaveArray("Cid", false));
    // A changed list is written back sorted and without gaps, so Ann moves from slot 2 to slot 1.
    EXPECT_EQ(setting("Users", "User001"), "Ann");
    EXPECT_EQ(setting("Users", "Image001"), "gpst_00003");
    EXPECT_EQ(setting("Users", "User002"), "Cid");
    EXPECT_EQ(setting("Users", "Image002"), "stnd_00007");
    // Slots past the last player are emptied up to the twentieth; if slot 3 were left alone, the
    // deleted Bob would be back at the next start.
    EXPECT_EQ(setting("Users", "User003"), "");
    EXPECT_EQ(setting("Users", "Image003"), "");
    EXPECT_EQ(setting("Users", "User020"), "");
    EXPECT_EQ(setting("Preference", "UserDefault"), "Cid");
    EXPECT_EQ(setting("Preference", "Show_Player_Image"), "N");
    EXPECT_EQ(m_players.fUsername, "Cid");
}

TEST_F(PlayersListTest, StoredNamesBreakingTheRulesMustBeRenamed)
{
    writePlayers({{"Ann", ""}, {"B/ob", ""}, {"Cid;", ""}});
    const TPlayersList list(m_players);
    // The index counts from 0 in the sorted list. "Cid;" breaks a rule too, but only the first
    // such name is returned.
    ASSERT_EQ(list.fnFirstInvalidName(), 1);
    EXPECT_EQ(list.fnRenameRequest(list.Names().at(1)), kNineCharacters + "\nPlease rename the Player name:  B/ob");

    writePlayers({{"Ann", ""}, {"Bob", ""}, {"Cid", ""}});
    // A new list is built because the one above was filled from the earlier names; -1 means that
    // no name needs changing.
    EXPECT_EQ(TPlayersList(m_players).fnFirstInvalidName(), -1);
}
