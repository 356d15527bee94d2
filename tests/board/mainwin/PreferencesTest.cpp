// Preferences read from the settings file at start-up: defaults, stored values and values the game
// could not use.
#include "TMahJong_interface.h"
#include "C_LibraryPicturesAhead.h"
#include "Jong_Preferences.h"
#include "MainWindowFixture.h"

class Preferences : public MainWindowFixture {
protected:
    // The engine's fields after reading a settings file with these values.
    void read(const std::vector<std::pair<QString, QString>>& values)
    {
        // The file has to be complete before the program's data folder is opened and the
        // preferences are read from it.
        writeSettings(values);
        start();
        m_engine = std::make_unique<TMahJong_interface>();
        // The screen size is set before reading, because a stored automatic tile size is kept or
        // dropped by comparing the saved screen with these two fields.
        m_engine->m_iScreenWidth = 1920;
        m_engine->m_iScreenHeight = 1080;
        fnReadPreferences(*m_engine);
    }
    // Owned by the test. Each call of read() replaces it with a fresh engine, so no field carries
    // over from an earlier read.
    std::unique_ptr<TMahJong_interface> m_engine;
};

TEST_F(Preferences, MissingKeysTakeTheirDefaults)
{
    // The settings file holds no keys at all, so each value below is the reader's own default.
    read({});
    const TMahJong_interface& e = *m_engine;
    EXPECT_TRUE(e.m_bSounds_Enabled);
    for (bool sound : {e.m_bSounds_About, e.m_bSounds_New_HiScores, e.m_bSounds_Game_Won, e.m_bSound_New_Game, e.m_bSounds_Pairing,
                       e.m_bSounds_Redo, e.m_bSounds_Restart, e.m_bSounds_Undo})
        EXPECT_TRUE(sound);
    EXPECT_TRUE(e.m_bAutomaticTileSet_Size);
    EXPECT_EQ(e.m_sTileSet_Size, "X");
    EXPECT_EQ(e.m_iTileSet_Number, 4);
    EXPECT_EQ(e.m_iUndoEnabled, 0);
    EXPECT_EQ(e.m_iDisableStatistics, 0);
    EXPECT_TRUE(e.m_bShowPartialHiddenTile);
    EXPECT_TRUE(e.m_bRemoveTilesAnimation);
    EXPECT_FALSE(e.m_bRandomBackground);
    EXPECT_EQ(e.m_iBackgroundBmp, 413);
    EXPECT_EQ(e.m_iBackgroundCol, -16777201.0);
    EXPECT_EQ(e.m_sScoreType, "01");
    EXPECT_EQ(e.m_iGameNum, 0);
    EXPECT_EQ(e.m_iDealAnimationType, 1);
    EXPECT_EQ(e.m_iRandomGameType, 2);
    EXPECT_TRUE(e.m_bFadeBackground);
    EXPECT_FALSE(e.m_bConfirmQuitGame);
    EXPECT_TRUE(e.m_bConfirmEnterHiScores);
    EXPECT_TRUE(e.m_bMainPopupMenu);
    EXPECT_FALSE(e.m_bShowInfoGame);
    EXPECT_FALSE(e.m_bShowInfoLegend);
    EXPECT_EQ(fnAppConfig()->m_iCursorSelected, 10001);
}

TEST_F(Preferences, StoredValuesReachTheEngine)
{
    // Most values differ from their defaults, so a key that was not read shows up. The lower-case
    // pair shows that section and key names match in any case, while its value n is not a capital
    // Y and turns the sounds off.
    read({{"Preference/Score_Type", "02"},        {"Preference/Tile_Set", "505"},        {"Preference/Tile_Set_Size", "B"},
          {"Preference/Automatic_Tile_Size", "N"}, {"Preference/Undo_Enabled", "2"},     {"Preference/Disable_Statistics", "Y"},
          {"Preference/Sounds_Pairing", "N"},      {"preference/sounds_enabled", "n"},   {"Preference/Random_Background", "Y"},
          {"Preference/Background_bmp", "410"},    {"Preference/Background_Col2", "-16744448"}, {"Preference/Game", "12"},
          {"Preference/Game_name", "Wings"},       {"Forms/info_game_Visible", "Y"},     {"Settings/Random_Game_Type", "1"},
          {"Preference/Deal_Animation_Type", "0"}, {"Preference/Show_Partial_Hidden_Tile", "N"}});
    const TMahJong_interface& e = *m_engine;
    EXPECT_EQ(e.m_sScoreType, "02");
    EXPECT_EQ(e.m_iTileSet_Number, 505);
    EXPECT_EQ(e.m_sTileSet_Size, "B");
    EXPECT_FALSE(e.m_bAutomaticTileSet_Size);
    EXPECT_EQ(e.m_iUndoEnabled, 2);
    EXPECT_EQ(e.m_iDisableStatistics, 1);
    EXPECT_FALSE(e.m_bSounds_Pairing);
    EXPECT_FALSE(e.m_bSounds_Enabled);
    EXPECT_TRUE(e.m_bRandomBackground);
    // Switching the random background on also raises this flag, although no key of its own is
    // stored.
    EXPECT_TRUE(e.m_bFirstRandomBackground);
    // The fixed picture's number is still read while the random background is on.
    EXPECT_EQ(e.m_iBackgroundBmp, 410);
    EXPECT_EQ(e.m_iBackgroundCol, -16744448.0);
    EXPECT_EQ(e.m_iGameNum, 12);
    EXPECT_EQ(e.m_sLayoutFileName, "Wings");
    EXPECT_TRUE(e.m_bShowInfoGame);
    EXPECT_EQ(e.m_iRandomGameType, 1);
    // A stored 0 is a value in its own right and does not fall back to the default 1.
    EXPECT_EQ(e.m_iDealAnimationType, 0);
    EXPECT_FALSE(e.m_bShowPartialHiddenTile);
}

TEST_F(Preferences, ValuesTheGameCannotUseTakeTheirDefaults)
{
    // Each value is refused on its own and does not affect the others. Automatic size is off
    // because a usable stored size would then be kept; the X below therefore comes from refusing
    // Q.
    read({{"Preference/Score_Type", "03"},       {"Preference/Tile_Set", "999"},       {"Preference/Tile_Set_Size", "Q"},
          {"Preference/Undo_Enabled", "7"},      {"Preference/Background_bmp", "-5"},  {"Preference/Background_Col2", "zero"},
          {"Preference/Background_Fixed_Col2", "1e"}, {"Preference/Game", "5000"},   {"Settings/Random_Game_Type", "9"},
          {"Preference/Automatic_Tile_Size", "N"}});
    const TMahJong_interface& e = *m_engine;
    EXPECT_EQ(e.m_sScoreType, "01");
    EXPECT_EQ(e.m_iTileSet_Number, 4);
    EXPECT_EQ(e.m_sTileSet_Size, "X");
    EXPECT_EQ(e.m_iUndoEnabled, 0);
    EXPECT_EQ(e.m_iBackgroundBmp, 413);
    EXPECT_EQ(e.m_iBackgroundCol, -16777201.0);
    // The text 1e is not a complete number, and this colour falls back to 0, unlike
    // Background_Col2, which falls back to its own default colour.
    EXPECT_EQ(e.m_iBackgroundFixed, 0.0);
    EXPECT_EQ(e.m_iGameNum, 0);
    EXPECT_EQ(e.m_iRandomGameType, 2);
}

TEST_F(Preferences, ASwitchIsOnExactlyWhenItReadsCapitalY)
{
    // The text as stored in the file and the state the switch should then have.
    struct TCase {
        const char* sValue;
        bool bOn;
    };
    // Blanks around a value are not part of it.
    for (const TCase& c : {TCase{"Y", true}, TCase{" Y ", true}, TCase{"y", false}, TCase{"yes", false}, TCase{"Yes", false},
                           TCase{"1", false}, TCase{"N", false}, TCase{"", false}}) {
        SCOPED_TRACE(c.sValue);
        // One switch on by default, two off by default.
        read({{"Preference/Sounds_Enabled", c.sValue}, {"Preference/Disable_Statistics", c.sValue}, {"Forms/info_game_Visible", c.sValue}});
        // This switch is on by default, yet an empty or misspelt value turns it off: the default
        // holds only for a key that is absent.
        EXPECT_EQ(m_engine->m_bSounds_Enabled, c.bOn);
        // The engine keeps this switch as a number, so on is 1 and off is 0.
        EXPECT_EQ(m_engine->m_iDisableStatistics, c.bOn ? 1 : 0);
        EXPECT_EQ(m_engine->m_bShowInfoGame, c.bOn);
        // The engine goes before the application objects, and both go before the next pass calls
        // start() again.
        m_engine.reset();
        fnAppDestroy();
    }
}

TEST_F(Preferences, StoredColourZeroReadsAsTheDefaultColour)
{
    // Zero is a valid number but counts here as no colour stored, so it cannot be chosen through
    // this key.
    read({{"Preference/Background_Col2", "0"}});
    EXPECT_EQ(m_engine->m_iBackgroundCol, -16777201.0);
}

TEST_F(Preferences, BackgroundDefaultResetsOnceAndTheKeyGoes)
{
    // The reset wins over the picture number and the custom picture stored beside it.
    read({{"Preference/Background_def", "Y"}, {"Preference/Background_bmp", "410"}, {"Preference/Customized_Background", "/x.png"}});
    EXPECT_EQ(m_engine->m_iBackgroundBmp, 413);
    EXPECT_FALSE(m_engine->m_bBackgroundCustomized);
    EXPECT_EQ(setting("Preference", "Background_def"), "<none>");
    EXPECT_EQ(setting("Preference", "Background_bmp"), "413");
    EXPECT_EQ(setting("Preference", "Customized_Background"), "");
}

TEST_F(Preferences, AnotherScreenSizeStartsAutomaticSizeFromTheDefault)
{
    // Saved on this screen: the size stays.
    read({{"Preference/Tile_Set_Size", "M"}, {"Preference/ScreenWidth", "1920"}, {"Preference/ScreenHeight", "1080"}});
    EXPECT_EQ(m_engine->m_sTileSet_Size, "M");
    // The application objects of the first read have to go before start() can run again.
    fnAppDestroy();
    // Saved on another screen: the default size for this one.
    read({{"Preference/Tile_Set_Size", "M"}, {"Preference/ScreenWidth", "1280"}, {"Preference/ScreenHeight", "1080"}});
    // One differing dimension is enough: the height 1080 matches, but the width 1280 is not 1920,
    // so M gives way to X.
    EXPECT_EQ(m_engine->m_sTileSet_Size, "X");
    fnAppDestroy();
    // Without automatic size the player's size stays whatever the screen.
    read({{"Preference/Tile_Set_Size", "M"}, {"Preference/ScreenWidth", "1280"}, {"Preference/Automatic_Tile_Size", "N"}});
    EXPECT_EQ(m_engine->m_sTileSet_Size, "M");
}

// Start-up decodes the tile set's and the background's pictures ahead, before the preferences are
// read: what it decodes is what loading the set and building the background then read, none left over.
TEST_F(Preferences, PicturesDecodedAheadAreTheOnesStartUpReads)
{
    // Each case makes start-up predict what the preferences will decide. Set 999 does not exist
    // and has to lead to the default set 4, and the reset in the last case has to lead to picture
    // 413 in spite of the custom path.
    const std::vector<std::vector<std::pair<QString, QString>>> cases = {
        {},
        {{"Preference/Score_Type", "02"}, {"Preference/Tile_Set", "505"}, {"Preference/Background_bmp", "410"}},
        {{"Preference/Tile_Set", "1"}},
        {{"Preference/Tile_Set", "2"}},
        {{"Preference/Tile_Set", "3"}, {"Preference/Tile_Set_Size", "S"}},
        {{"Preference/Tile_Set", "999"}},
        {{"Preference/Background_def", "Y"}, {"Preference/Customized_Background", "/x.png"}},
    };
    for (const auto& values : cases) {
        // New values are added to an existing file, so without removing it the keys of the
        // previous case would still apply.
        QFile::remove(defaultFolder() + "cnfg.dat");
        writeSettings(values);
        start();
        ASSERT_TRUE(fnMahJongInitialize(binFolder(), false));
        // Something must have been decoded, or the zero expected at the end would hold without
        // proving anything.
        EXPECT_GT(C_LibraryPicturesAhead::Unread(), 0);
        TMahJong_interface engine;
        engine.m_iScreenWidth = 1920;
        engine.m_iScreenHeight = 1080;
        fnReadPreferences(engine);
        // No window exists in this test, so the sizes it would report are set by hand before the
        // tile set and the background are made.
        engine.m_iWindowClientWidth = 1000;
        engine.m_iWindowBoardHeight = 700;
        engine.fnLoadTilesSet(-1, QString());
        engine.fnCreateBackground(true);
        // A picture left over would have been decoded for nothing, a sign that the prediction and
        // the real loading disagree.
        EXPECT_EQ(C_LibraryPicturesAhead::Unread(), 0) << values.size();
        // This frees the resource library that initialising loaded, which needs the application
        // settings, so it comes before they are destroyed.
        closeProgram();
        fnAppDestroy();
    }
}

TEST_F(Preferences, NothingIsDecodedAheadForPicturesFromOutsideTheLibrary)
{
    // Returns the names start-up would decode for these settings, without an engine or a window.
    // It begins from an empty file and cleans up after itself, so it can be called repeatedly.
    const auto names = [this](const std::vector<std::pair<QString, QString>>& values) {
        QFile::remove(defaultFolder() + "cnfg.dat");
        writeSettings(values);
        start();
        const QStringList startup = fnStartupLibraryPictures();
        fnAppDestroy();
        return startup;
    };
    // The plain settings serve as a baseline: both names are present here, so a name missing below
    // is due to the one setting added. The tile name joins the default size X and set 4.
    const QStringList standard = names({});
    EXPECT_TRUE(standard.contains("B413"));
    EXPECT_TRUE(standard.contains("tiles_X_004"));
    // A random, own, pack or plain-colour background: the set's pictures only.
    for (const auto& other : std::vector<std::pair<QString, QString>>{{"Preference/Random_Background", "Y"},
                                                                       {"Preference/Customized_Background", "/x.png"},
                                                                       {"Preference/Additional_Background", "mjbk01"},
                                                                       {"Preference/Background_Fixed_Col2", "-16777216"},
                                                                       {"Preference/Background_bmp", "1"}}) {
        // One setting at a time, so each has to rule out the background by itself.
        const QStringList startup = names({other});
        EXPECT_FALSE(startup.contains("B413")) << other.first.toStdString();
        EXPECT_TRUE(startup.contains("tiles_X_004")) << other.first.toStdString();
    }
    // A pack's tile set: the background only.
    EXPECT_EQ(names({{"Preference/Additional_Tile_Set", "mjts01"}}), QStringList{"B413"});
}
