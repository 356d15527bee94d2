// The program as it starts with every window it has: the start-up news notice, the players' picture
// settings read at start-up and saved at shut-down, the Help menu's web pages, and the one gate every
// sound goes through.
#include "C_Files.h"
#include "C_TApplication.h"
#include "TPlayerPictureWindow.h"
#include "J_MenuWindows.h"
#include "TfrmNews.h"
#include "MainWindowFixture.h"
#include "StatWin_ShowForms.h"
#include "TApplicationPlayers.h"
#include "dialogs/ModalDriver.h"
#include "engine/QtTestPrinters.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Starts the program with its windows installed and puts recorders at two of its outlets: sounds
// land in m_sounds, launched programs in m_launched. A test writes its settings first, since the
// start reads them, then queues an answer for each modal window before the call that opens it.
// Tests that start the program several times close and destroy it at the end of each round, so the
// next one reads fresh settings.
class ProgramWiring : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // The recording launcher captures this fixture, so the earlier one is put back before the
        // fixture goes away.
        C_TApplication::SetLauncher(m_previousLauncher);
        MainWindowFixture::TearDown();
    }

    // The program's entry with its windows installed, up to the end of its first activation.
    void startWithWindows()
    {
        // The recorder takes the place of m_oPlaySound before fnPlaySoundSplash runs, so a sound
        // asked for there is recorded too.
        startProgram(true, [this] {
            fnInstallMenuWindows(*fnMenu(), jong());
            jong().m_oPlaySound = [this](const QString& sSound) { m_sounds << sSound; };
            fnPlaySoundSplash();
        });
    }
    // The same, closing the game picker that opens when no game runs.
    void startClosingThePicker()
    {
        // The driver must be in place before the start: the picker opens modally during
        // activation, and the start returns only once it is closed.
        ModalDriver driver;
        driver.then(closeWindow());
        startWithWindows();
    }

    // A command, and the deal it may start landed.
    void run(const char* sCommand)
    {
        runCommand(sCommand);
        landDeal();
    }

    // Returns an action that closes whatever window it gets. With bNews it also notes whether that
    // window was the news notice; the flag is written when the window opens, so it must outlive
    // the driver.
    static ModalDriver::Action closeWindow(bool* bNews = nullptr)
    {
        return [bNews](QWidget* modal) {
            if (bNews)
                *bNews = qobject_cast<TfrmNews*>(modal) != nullptr;
            modal->close();
        };
    }

    QStringList m_sounds;
    QStringList m_launched;
    // Installed while the fixture is constructed, before any program start. Each launch is kept as
    // one line, the program and its arguments joined by spaces, and reported as successful without
    // starting anything. m_launched is declared above because the launcher appends to it.
    C_TApplication::Launcher m_previousLauncher = C_TApplication::SetLauncher([this](const QString& program, const QStringList& arguments) {
        m_launched << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    });
};

TEST_F(ProgramWiring, TheNewsNoticeOpensAtStartUpFromTheFifthRunOn)
{
    struct TCase {
        QString sRunsBefore;
        QString sQuestion;
        bool bShown;
    };
    // The count is of runs already made: "3" makes this the fourth run and shows nothing, "4"
    // makes it the fifth and shows the notice. A lower-case "y" counts as yes, and "N" suppresses
    // the notice even after 50 runs.
    const TCase cases[] = {{"3", "Y", false}, {"4", "Y", true}, {"50", "y", true}, {"50", "N", false}};
    for (const TCase& c : cases) {
        writeSettings({{"Parameters/Run_Exe", c.sRunsBefore}, {"Preference/News_Question", c.sQuestion},
                       {"Preference/News_First_Display", "Y"}, {"Preference/Select_Tile_Set_Startup", "N"}});
        // Starts as true so that the check below also fails if the closing action never ran.
        bool bLastWasNews = true;
        {
            ModalDriver driver;
            // Actions are used in the order the windows open, so the notice's action is queued
            // ahead of the picker's, and only when the notice is due.
            if (c.bShown)
                driver.then([](QWidget* modal) {
                    auto* news = qobject_cast<TfrmNews*>(modal);
                    ASSERT_NE(news, nullptr) << modal->metaObject()->className();
                    EXPECT_TRUE(news->chkNotDisplay->isHidden()) << "a first showing cannot switch the notice off";
                    news->btnSend->click();
                });
            driver.then(closeWindow(&bLastWasNews)); // the game picker, as no game runs
            startWithWindows();
            EXPECT_EQ(driver.unexpected(), 0);
        }
        EXPECT_FALSE(bLastWasNews) << c.sRunsBefore.toStdString();
        // The first-display mark turns to "N" only in a run that showed the notice; the answer
        // itself stays as written, lower case included.
        EXPECT_EQ(setting("Preference", "News_First_Display"), c.bShown ? "N" : "Y") << c.sRunsBefore.toStdString();
        EXPECT_EQ(setting("Preference", "News_Question"), c.sQuestion);
        closeProgram();
        fnAppDestroy();
    }
}

TEST_F(ProgramWiring, HelpMenuOpensTheProgramsWebPages)
{
    writeSettings({{"Preference/Select_Tile_Set_Startup", "N"}});
    startClosingThePicker();
    const std::pair<const char*, QString> pages[] = {
        {"mnuNewsletter", "xdg-open http://www.tessaline.org/newsletter"},
        {"mnuTwitter", "xdg-open http://twitter.com/TessalineGame"},
        {"mnuFacebook", "xdg-open http://www.facebook.com/TessalineGame"},
        {"mnuHomePage", "xdg-open http://www.tessaline.org"},
    };
    for (const auto& [command, launched] : pages) {
        m_launched.clear();
        run(command);
        // Comparing with a one-element list also catches a command that launches twice or not at
        // all.
        EXPECT_EQ(m_launched, QStringList{launched}) << command;
    }
}

TEST_F(ProgramWiring, PlayerPictureSettingsAreReadAtStartUpAndSavedAtShutDown)
{
    // A picture left by an older version is converted once.
    const QString pictures = defaultFolder() + "Player Images/";
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage old(24, 28, QImage::Format_RGB32);
    old.fill(Qt::darkCyan);
    ASSERT_TRUE(old.save(pictures + "01001.bmp", "BMP"));
    writeSettings({{"Preference/Show_Player_Image", "Y"}, {"Preference/Select_Tile_Set_Startup", "N"}});
    startClosingThePicker();
    EXPECT_TRUE(fnFileExists(pictures + "01001.png"));
    EXPECT_FALSE(fnFileExists(pictures + "01001.bmp"));
    EXPECT_EQ(setting("Preference", "PlayerImageVersion"), "1");

    // With no place saved yet the picture stands near the window's lower right corner.
    const QPoint place = TPlayerPictureWindow::Current()->pos();
    // For example, an imgMain 700 wide puts the picture at x = 550.
    EXPECT_EQ(place.x(), window().imgMain->width() - 120 - 30);
    // The position is read while the picture window still stands; closing the program writes it to
    // the settings.
    closeProgram();
    EXPECT_EQ(setting("Preference", "PlayerImageForm_Left"), QString::number(place.x()));
    EXPECT_EQ(setting("Preference", "PlayerImageForm_Top"), QString::number(place.y()));
    EXPECT_EQ(setting("Preference", "Show_Player_Image"), "Y");
}

TEST_F(ProgramWiring, NoSoundReachesThePlayerWithTheMasterSwitchOff)
{
    const QStringList every = {"sound_about", "sound_new", "sound_restart", "sound_pairing", "sound_undo", "sound_redo", "sound_hiscore"};
    for (const bool bMaster : {false, true}) {
        // Nothing is held at the close, so each round starts with the game picker.
        std::vector<std::pair<QString, QString>> settings = {{"Preference/Sounds_Enabled", bMaster ? "Y" : "N"},
                                                             {"Preference/Select_Tile_Set_Startup", "N"},
                                                             {"Preference/ConfirmSaveAndExitType", "0"}};
        // Each sound's own switch is on in both rounds, so only the master switch can account for
        // the difference. Sounds_GameWon has no entry in the expected list because no game is won
        // here.
        for (const char* key : {"Sounds_About", "Sounds_NewHiScores", "Sounds_GameWon", "Sounds_NewGame", "Sounds_Pairing", "Sounds_Redo",
                                "Sounds_Restart", "Sounds_Undo"})
            settings.emplace_back(QStringLiteral("Preference/") + key, "Y");
        writeSettings(settings);
        startClosingThePicker();
        run("mnuNewGame");
        // Queued before the restart, which asks for confirmation.
        m_messages->answers = {C_TMessageService::Answer::Ok};
        run("mnuRestartGame");
        int a = 0, b = 0;
        ASSERT_TRUE(freePair(a, b));
        // Clicking both tiles of a free pair removes them, which gives the undo a move to take
        // back and the redo one to repeat.
        clickTile(a);
        clickTile(b);
        run("mnuUndo");
        run("mnuRedo");
        {
            ModalDriver driver;
            // One action for the About box and one for the hi-scores, which open one after the
            // other.
            driver.then(closeWindow()).then(closeWindow());
            run("mnuAboutMacOS");
            HiScores_ShowForm(jong(), 0, 0, QString(), -1, &window());
        }
        QStringList heard = m_sounds;
        // Duplicates are dropped and both lists sorted, so the check is about which sounds were
        // heard, not how often or in what order.
        heard.removeDuplicates();
        heard.sort();
        QStringList expected = bMaster ? every : QStringList();
        expected.sort();
        EXPECT_EQ(heard, expected) << (bMaster ? "master on" : "master off");
        m_sounds.clear();
        closeProgram();
        fnAppDestroy();
    }
}

} // namespace
