// The players object: slots in the settings file, picture ids, picture loading and fitting, the
// picture window's placement, and the import and conversion of picture files.

#include "C_AppHooks.h"
#include "C_TIniFile.h"
#include "C_TScreen.h"
#include "MediaTestSupport.h"
#include "TApplicationPlayers.h"
#include "TGraphicsPack.h"

#include <QDir>
#include <QFile>

using namespace mediatest;

namespace {

// Tests that need stored settings and the data folder derive from this fixture. Its helpers go to
// the settings file directly, so a test sees what the players object really stored and can plant
// values before the object reads them.
class PlayersTest : public ConfigFixture {
protected:
    // UpdateFile has to succeed here, because every reader opens the settings file anew. A failed
    // ASSERT leaves only this helper, not the calling test, so later expectations still run.
    void writeSetting(const QString& section, const QString& key, const QString& value)
    {
        C_TIniFile ini(settingsFile());
        ini.WriteString(section, key, value);
        ASSERT_TRUE(ini.UpdateFile());
    }
    QString readSetting(const QString& section, const QString& key)
    {
        return C_TIniFile(settingsFile()).ReadString(section, key, "<none>");
    }
    QString imagesFolder() { return dataFolder() + "Player Images/"; }
    // The format sets the encoding and the name sets the extension independently, so a test can
    // write PNG bytes under a .gif name. The function returns a value, so it can only use
    // EXPECT_TRUE, and the path comes back even if writing failed.
    QString writePicture(const QString& name, const QImage& picture, const char* format = "PNG")
    {
        const QString file = m_pictures.path() + u'/' + name;
        EXPECT_TRUE(writeFile(file, pictureBytes(picture, format)));
        return file;
    }
    // A resource library with a standard player picture and the close icon.
    void installResourceLibrary()
    {
        // Only player00005 and the close icon are in the block. Any other picture name asked of
        // this library is a miss, which the tests use to reach the empty 1 x 1 picture.
        config().m_hDllHandle = fnOpenResourceBlock(pictureBlock({
            {"player00005", solidPicture(120, 140, Qt::green), "BMP"},
            {"movableimage_icon_close", solidPicture(12, 13, Qt::black)},
        }));
    }

    TApplicationPlayers m_players;
    // Holds the source pictures apart from the images folder that imports write to. QTemporaryDir
    // removes it with its contents when the fixture is destroyed.
    QTemporaryDir m_pictures;
};

} // namespace

TEST_F(PlayersTest, FirstStartSeedsThreePlayers)
{
    // ReadUsername comes first: the stored default and the seeded names are checked as its
    // results.
    m_players.ReadUsername();
    EXPECT_EQ(m_players.fUsername, "Player 1");
    EXPECT_EQ(readSetting("Preference", "UserDefault"), "Player 1");
    QStringList names;
    m_players.FillStringListPlayers(names);
    EXPECT_EQ(names, QStringList({"Player 1", "Player 2", "Player 3"}));

    writeSetting("Preference", "UserDefault", "Zoe");
    // A second object has no name of its own yet, so "Zoe" can only come from the settings file.
    TApplicationPlayers again;
    again.ReadUsername();
    EXPECT_EQ(again.fUsername, "Zoe");
}

TEST_F(PlayersTest, SlotsListsAndLookups)
{
    // Slot numbers are padded to three digits, and slot 20 is the last one in use.
    EXPECT_EQ(TApplicationPlayers::fnUserKey(1), "User001");
    EXPECT_EQ(TApplicationPlayers::fnImageKey(20), "Image020");
    // The slots are filled with gaps and out of alphabetical order. Slot 9 holds an empty name and
    // slot 21 lies past the end, so neither may show up in the list.
    writeSetting("Users", "User002", "bob");
    writeSetting("Users", "Image002", "cust_01001");
    writeSetting("Users", "User007", "Ann");
    writeSetting("Users", "User009", "");
    writeSetting("Users", "User020", "Carl");
    writeSetting("Users", "Image020", "");
    writeSetting("Users", "User021", "Beyond");

    // The list starts with an entry to prove that filling replaces the contents. Slot order would
    // be bob, Ann, Carl; the expected order is alphabetical without regard to case, as a
    // case-sensitive sort would put bob last.
    QStringList names{"stale"};
    m_players.FillStringListPlayers(names);
    EXPECT_EQ(names, QStringList({"Ann", "bob", "Carl"}));
    // PlayerExists compares names exactly, case included, and does not look at slot 21 even though
    // the file has it.
    EXPECT_TRUE(m_players.PlayerExists("bob"));
    EXPECT_FALSE(m_players.PlayerExists("Bob"));
    EXPECT_FALSE(m_players.PlayerExists("Beyond"));

    // When the user name has no slot, the result is false and the caller's string must keep its
    // old value.
    QString image = "unchanged";
    m_players.fUsername = "Bob";
    EXPECT_FALSE(m_players.PlayerName2Image(image));
    EXPECT_EQ(image, "unchanged");
    m_players.fUsername = "bob";
    EXPECT_TRUE(m_players.PlayerName2Image(image));
    EXPECT_EQ(image, "cust_01001");
    // Carl has a slot with an empty picture id. That counts as found: the result is true and the
    // string is overwritten with the empty id, unlike the case of a missing slot.
    m_players.fUsername = "Carl";
    EXPECT_TRUE(m_players.PlayerName2Image(image));
    EXPECT_EQ(image, "");

    // fnFindPlayer is more lenient than PlayerExists: it ignores case and trailing spaces. It
    // returns the index in the given list, here 2 for Carl, or -1 if there is no match.
    EXPECT_EQ(TApplicationPlayers::fnFindPlayer(names, "CARL  "), 2);
    EXPECT_EQ(TApplicationPlayers::fnFindPlayer(names, "Dan"), -1);
}

TEST(PlayerPictureIds, ChooserItemCodes)
{
    // Standard and graphics pack ids give the same kind of resource name, so the prefix must be
    // kept to know which library to search. An imported picture's id gives just its number, which
    // is its file name without the extension.
    EXPECT_EQ(TApplicationPlayers::PlayerImage2ResName("stnd_00009"), "player00009");
    EXPECT_EQ(TApplicationPlayers::PlayerImage2ResName("gpst_00012"), "player00012");
    EXPECT_EQ(TApplicationPlayers::PlayerImage2ResName("cust_01003"), "01003");
    // Prefixes are matched with their case, and an id without a known prefix gives an empty name.
    EXPECT_EQ(TApplicationPlayers::PlayerImage2ResName("STND_00009"), "");
    EXPECT_EQ(TApplicationPlayers::PlayerImage2ResName(""), "");
}

TEST(PlayerPictureFit, ShrinksIntoTheBoxKeepingProportions)
{
    struct Case {
        QSize picture;
        QSize box;
        QSize expected;
    };
    // The smaller of the two scale factors wins. For 1000 x 500 in 240 x 280 they are 0.24 and
    // 0.56, which gives 240 x 120. Fractions are cut off: 241 x 280 scales to a height of 278.8
    // and becomes 278. A side that would drop to 0 is held at 1.
    const Case cases[] = {
        {{1000, 500}, {240, 280}, {240, 120}},
        {{500, 1000}, {240, 280}, {140, 280}},
        {{100, 100}, {240, 280}, {100, 100}}, // never enlarged
        {{240, 280}, {240, 280}, {240, 280}},
        {{241, 280}, {240, 280}, {240, 278}},
        {{240, 120}, {120, 140}, {120, 60}},
        {{10000, 1}, {240, 280}, {240, 1}}, // a thin picture keeps one row
        {{1, 10000}, {240, 280}, {1, 280}},
        {{300, 300}, {0, 0}, {300, 300}}, // no box, nothing to fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 in %3x%4").arg(c.picture.width()).arg(c.picture.height()).arg(c.box.width()).arg(c.box.height()).toStdString());
        QImage picture = solidPicture(c.picture.width(), c.picture.height(), Qt::red);
        // The picture is resized in place, so the same variable is the input and the result.
        TApplicationPlayers::PlayerImageResizeCustomized(picture, c.box.width(), c.box.height());
        EXPECT_EQ(picture.size(), c.expected);
    }
}

TEST_F(PlayersTest, PicturesLoadByTheirPrefix)
{
    installResourceLibrary();
    // Each source has its own size and colour: green in the resource library, blue in the pack,
    // yellow in the images folder. A picture taken from the wrong source would therefore fail the
    // checks.
    const QString packFolder = m_pictures.path() + "/gp/";
    ASSERT_TRUE(writeFile(packFolder + "libs01.so", elfLibrary(pictureBlock({{"player00012", solidPicture(100, 110, Qt::blue)}}))));
    config().GraphicsPack = std::make_shared<TGraphicsPack>();
    config().GraphicsPack->SetInstallationFolder(packFolder);
    ASSERT_TRUE(writeFile(imagesFolder() + "01001.png", pictureBytes(solidPicture(1000, 500, Qt::yellow))));
    // This is a real picture outside the images folder. The cust_ id that spells out a path to it
    // must still give the empty picture.
    ASSERT_TRUE(writeFile(m_pictures.path() + "/outside.png", pictureBytes(solidPicture(10, 10, Qt::red))));

    struct Case {
        QString id;
        QSize size;
        QColor colour;
    };
    const Case cases[] = {
        {"stnd_00005", {120, 140}, Qt::green},
        {"gpst_00012", {100, 110}, Qt::blue},
        {"cust_01001", {120, 60}, Qt::yellow}, // fitted to the bitmap's size on entry
        {"stnd_00077", {1, 1}, {}},
        {"gpst_00077", {1, 1}, {}},
        {"cust_01002", {1, 1}, {}},
        {"cust_../../../" + m_pictures.path() + "/outside", {1, 1}, {}},
        {"xxxx_00005", {1, 1}, {}},
        {"", {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        // The bitmap is both the box and the result, so it is built anew for each case. With 120 x
        // 140 on entry, the 1000 x 500 picture is scaled by 0.12 to 120 x 60; without the reset, a
        // 1 x 1 result would become the next box.
        QImage bitmap = solidPicture(120, 140, Qt::white);
        m_players.ImageLoad(bitmap, c.id);
        EXPECT_EQ(bitmap.size(), c.size);
        // An invalid colour marks the cases where nothing can be loaded. Those must give a fully
        // transparent pixel, not leftover white from the bitmap passed in.
        if (c.colour.isValid()) {
            EXPECT_EQ(bitmap.pixelColor(0, bitmap.height() - 1), c.colour);
        } else {
            EXPECT_EQ(bitmap.pixelColor(0, 0).alpha(), 0);
        }
    }
    // A picture that cannot be loaded is not reported to the user; the empty picture is the only
    // sign.
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(PlayersTest, PictureWindowPicture)
{
    installResourceLibrary();
    writeSetting("Users", "User001", "Ann");
    writeSetting("Users", "Image001", "");
    writeSetting("Users", "User002", "Bob");
    writeSetting("Users", "Image002", "stnd_00005");

    QImage bitmap;
    QRect close;
    // An empty id makes LoadPlayerImage look up the picture of fUsername. Without a slot for that
    // name it returns false and leaves the bitmap null.
    m_players.fUsername = "ann"; // no slot: case counts
    EXPECT_FALSE(m_players.LoadPlayerImage("", bitmap, close));
    EXPECT_TRUE(bitmap.isNull());

    m_players.fUsername = "Bob";
    ASSERT_TRUE(m_players.LoadPlayerImage("", bitmap, close));
    EXPECT_EQ(bitmap.size(), QSize(120, 140));
    // The close icon is drawn into the bitmap at (2, 2), and its rectangle has the icon's own
    // size, 12 x 13. Pixel (3, 3) is therefore icon, while (60, 70) still shows the player
    // picture.
    EXPECT_EQ(close, QRect(2, 2, 12, 13));
    EXPECT_EQ(bitmap.pixelColor(3, 3), QColor(Qt::black));
    EXPECT_EQ(bitmap.pixelColor(60, 70), QColor(Qt::green));

    // A player without a picture gets the stand-in, which this library lacks: an empty picture.
    m_players.fUsername = "Ann";
    ASSERT_TRUE(m_players.LoadPlayerImage("", bitmap, close));
    EXPECT_EQ(bitmap.size(), QSize(1, 1));

    // "N" wins even over an explicit id that can be loaded.
    writeSetting("Preference", "Show_Player_Image", "N");
    EXPECT_FALSE(m_players.LoadPlayerImage("stnd_00005", bitmap, close));
}

TEST_F(PlayersTest, PictureWindowShownByScreenWidthUnlessSet)
{
    // With no setting stored, the screen width decides: 1024 hides the window and 1280 shows it. A
    // stored "Y" or "N" then overrides the width in both directions.
    EXPECT_FALSE(m_players.fnShowPlayerImage(1024));
    EXPECT_TRUE(m_players.fnShowPlayerImage(1280));
    writeSetting("Preference", "Show_Player_Image", "Y");
    EXPECT_TRUE(m_players.fnShowPlayerImage(1024));
    writeSetting("Preference", "Show_Player_Image", "N");
    EXPECT_FALSE(m_players.fnShowPlayerImage(1280));
}

TEST(PlayerPicturePlace, AutomaticAndKeptOnTheScreen)
{
    struct Case {
        int left, top;
        QPoint expected;
    };
    // Main window 1200 wide, status bar at 900 and 20 high, screen 1920 x 1080.
    const Case cases[] = {
        {-1000, -1000, {1050, 900 - 140 - 20 - 30}},
        {-20, -20, {-20, 0}},
        {1900, 1070, {1880, 1034}},
        {300, 200, {300, 200}},
    };
    // -1000 in both coordinates asks for automatic placement: 150 left of the main window's right
    // edge, and 710 down, which is 900 - 140 - 20 - 30. Other places are only limited: a left of
    // -20 is allowed but the top is raised to 0, and at the far side the window stops at 1920 - 40
    // = 1880 and 1080 - 46 = 1034.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(TApplicationPlayers::fnPlayerImagePlace(c.left, c.top, 1200, 900, 20, 1920, 1080), c.expected);
    }
}

TEST_F(PlayersTest, ReadCfgConvertsOldPicturesOnceAndSaveCfgStoresThePlace)
{
    // ReadCfg works out the window's place as well as converting pictures, and the hooks supply
    // the status bar position it needs. They are global, so they are put back to their defaults
    // after the call to keep them out of other tests.
    fnAppHooks().GetStatusBarTop = [] { return 500; };
    fnAppHooks().GetStatusBarHeight = [] { return 20; };
    // The extension is matched in either case. The damaged file cannot be decoded, so it must stay
    // under its old name instead of being lost.
    ASSERT_TRUE(writeFile(imagesFolder() + "01001.bmp", pictureBytes(solidPicture(30, 40, Qt::red), "BMP")));
    ASSERT_TRUE(writeFile(imagesFolder() + "01002.BMP", pictureBytes(solidPicture(30, 40, Qt::blue), "BMP")));
    ASSERT_TRUE(writeFile(imagesFolder() + "01003.bmp", "damaged"));

    writeSetting("Preference", "PlayerImageForm_Left", "-20");
    writeSetting("Preference", "PlayerImageForm_Top", "-20");
    EXPECT_EQ(m_players.ReadCfg(1200), QPoint(-20, 0));
    fnAppHooks() = TAppHooks();

    QStringList files = QDir(imagesFolder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({"01001.png", "01002.png", "01003.bmp"}));
    QImage converted;
    ASSERT_TRUE(converted.load(imagesFolder() + "01002.png", "PNG"));
    EXPECT_EQ(converted.pixelColor(0, 0), QColor(Qt::blue));
    // The stored version marks the conversion as done. It is set even though one file could not be
    // converted.
    EXPECT_EQ(readSetting("Preference", "PlayerImageVersion"), "1");

    // A valid BMP that arrives after the marker was stored must be left alone by the second
    // ReadCfg.
    ASSERT_TRUE(writeFile(imagesFolder() + "01004.bmp", pictureBytes(solidPicture(3, 4, Qt::red), "BMP")));
    m_players.ReadCfg(1200);
    EXPECT_TRUE(fnFileExists(imagesFolder() + "01004.bmp"));

    // The point is split into the Left and Top keys, and false is stored as "N".
    m_players.SaveCfg({15, 25}, false);
    EXPECT_EQ(readSetting("Preference", "PlayerImageForm_Left"), "15");
    EXPECT_EQ(readSetting("Preference", "PlayerImageForm_Top"), "25");
    EXPECT_EQ(readSetting("Preference", "Show_Player_Image"), "N");
}

TEST_F(PlayersTest, ImportAcceptsPictureFilesByExtension)
{
    struct Case {
        QString name;
        const char* format;
        bool accepted;
    };
    // The extension is checked as well as the content: photo.gif holds a valid PNG and photo.jpeg
    // a valid JPG, yet both are refused. Case does not matter, as photo.JPG shows.
    const Case cases[] = {
        {"photo.JPG", "JPG", true},
        {"photo.png", "PNG", true},
        {"noextension", "PNG", true}, // the lone dot is in the filter
        {"photo.bmp", "BMP", true},
        {"photo.gif", "PNG", false},
        {"photo.jpeg", "JPG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Messages pile up in the recorder, so they are cleared to let each case check its own.
        m_messages->messages.clear();
        const QString file = writePicture(c.name, solidPicture(20, 10, Qt::red), c.format);
        const QString code = m_players.fnAddCustomPlayerImage(file);
        EXPECT_EQ(!code.isEmpty(), c.accepted);
        EXPECT_EQ(m_messages->messages, c.accepted ? QStringList() : QStringList({"File is not valid."}));
        if (c.accepted) {
            // Whatever the source format, the stored copy is a PNG named after the returned code.
            EXPECT_TRUE(fnFileExists(imagesFolder() + code + ".png"));
        }
    }
    EXPECT_EQ(readSetting("Preference", "Dir_Player_Image"), m_pictures.path());
}

TEST_F(PlayersTest, ImportNumbersAndShrinksThePicture)
{
    const QString file = writePicture("big.png", solidPicture(1000, 500, Qt::red));
    // The files only need to exist to block their numbers, so their content is not a picture.
    // Numbering begins at 1001, finds 01001 and 01002 taken and settles on 01003; the setting
    // keeps the number without padding.
    ASSERT_TRUE(writeFile(imagesFolder() + "01001.png", "taken"));
    ASSERT_TRUE(writeFile(imagesFolder() + "01002.png", "taken"));
    EXPECT_EQ(m_players.fnAddCustomPlayerImage(file), "01003");
    EXPECT_EQ(readSetting("Parameters", "Player_Image_Last_Num"), "1003");
    QImage stored;
    ASSERT_TRUE(stored.load(imagesFolder() + "01003.png", "PNG"));
    EXPECT_EQ(stored.size(), QSize(240, 120));

    struct Case {
        const char* lastNumber;
        QString expected;
    };
    // The rows depend on their order, since each import leaves a file that blocks its number. A
    // last number of 99998 or more, or a negative one, starts again at 1 and takes the first free
    // number. Below that the search goes up from the next number: the second 99997 finds 99998
    // taken and gets 99999. The last row finds 00001 to 00003 taken and gets 00004.
    const Case cases[] = {{"99998", "00001"}, {"99999", "00002"}, {"-40", "00003"}, {"99996", "99997"}, {"99997", "99998"}, {"99997", "99999"}, {"99998", "00004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastNumber);
        writeSetting("Parameters", "Player_Image_Last_Num", c.lastNumber);
        EXPECT_EQ(m_players.fnAddCustomPlayerImage(file), c.expected);
    }

    // A picture smaller than the 240 x 280 box is stored at its own size.
    const QString small = writePicture("small.png", solidPicture(100, 100, Qt::red));
    const QString code = m_players.fnAddCustomPlayerImage(small);
    ASSERT_TRUE(stored.load(imagesFolder() + code + ".png", "PNG"));
    EXPECT_EQ(stored.size(), QSize(100, 100));
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(PlayersTest, ImportRefusesWhatCannotBeRead)
{
    // The extension is an accepted one, so this file is refused for its content, and the next one
    // because it does not exist. Both give the same message and an empty code.
    const QString file = m_pictures.path() + "/broken.png";
    ASSERT_TRUE(writeFile(file, "not a picture"));
    EXPECT_EQ(m_players.fnAddCustomPlayerImage(file), "");
    EXPECT_EQ(m_players.fnAddCustomPlayerImage(m_pictures.path() + "/missing.jpg"), "");
    EXPECT_EQ(m_messages->messages, QStringList({"File is not valid.", "File is not valid."}));
    // The images folder must not be created for a refused file, so reading the picture has to come
    // before any storing.
    EXPECT_FALSE(fnDirExists(imagesFolder()));
    EXPECT_EQ(readSetting("Preference", "Dir_Player_Image"), "<none>") << "nothing is stored for a refused file";
}

TEST_F(PlayersTest, ImportThroughTheFileDialog)
{
    // The recorder's fileName is the answer of the file dialog. An empty one means nothing was
    // chosen, and the import returns an empty code.
    m_messages->fileName = "";
    EXPECT_EQ(m_players.fnImportPlayerImage(), "");
    m_messages->fileName = writePicture("face.png", solidPicture(30, 30, Qt::red));
    EXPECT_EQ(m_players.fnImportPlayerImage(), "01001");
}

TEST_F(PlayersTest, DeletingAnImportedPictureTouchesOnlyItsFile)
{
    ASSERT_TRUE(writeFile(imagesFolder() + "01001.png", "x"));
    ASSERT_TRUE(writeFile(dataFolder() + "keep.png", "x"));
    // "../keep" leads to an existing file outside the images folder, and "1001" lacks a digit.
    // Neither is a five-digit code, so neither call may remove anything.
    TApplicationPlayers::DeleteCustomImage("../keep");
    TApplicationPlayers::DeleteCustomImage("1001");
    EXPECT_TRUE(fnFileExists(dataFolder() + "keep.png"));
    EXPECT_TRUE(fnFileExists(imagesFolder() + "01001.png"));
    TApplicationPlayers::DeleteCustomImage("01001");
    EXPECT_FALSE(fnFileExists(imagesFolder() + "01001.png"));
}

// A run-length BMP whose stream stops early, with an index past its one-colour table. Qt's decoder leaves the
// pixels it never reaches as whatever the memory held; imported many times in one process, that memory is
// reused and the picture changes from import to import (or the drawing reads past the colour table).
TEST_F(PlayersTest, DamagedRunLengthPictureImportsTheSameSafePictureEveryTime)
{
    const QString file = m_pictures.path() + "/short.bmp";
    ASSERT_TRUE(writeFile(file, testpictures::shortRle8Bmp(400, 300, 1, 200)));
    QImage first;
    // One import could come out right by chance, so the first result is the reference for 199 more
    // in the same process.
    for (int i = 0; i < 200; ++i) {
        const QString code = m_players.fnAddCustomPlayerImage(file);
        ASSERT_FALSE(code.isEmpty());
        QImage stored;
        ASSERT_TRUE(stored.load(imagesFolder() + code + ".png", "PNG"));
        // Each stored file is removed after loading, so the images folder does not fill up during
        // the loop.
        m_players.DeleteCustomImage(code);
        // A common pixel format makes the comparison one of pixel values.
        stored = stored.convertToFormat(QImage::Format_ARGB32);
        if (i == 0) {
            first = stored;
            // 400 x 300 is fitted to the 240 x 280 box by the factor 0.6, giving 240 x 180, so the
            // last row is 179.
            ASSERT_EQ(first.size(), QSize(240, 180));
            // The bottom row starts with the run (an index past the table: black, smoothed into the row
            // above); the rest is colour 0.
            EXPECT_LT(first.pixelColor(10, 179).green(), 128);
            EXPECT_EQ(first.pixelColor(120, 90), QColor(0, 255, 0));
        }
        ASSERT_TRUE(stored == first) << "import " << i;
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// Numbers in the settings that no window or picture number can be: the place reads as automatic, and the
// picture numbering is compared before anything is added to it.
TEST_F(PlayersTest, SettingsAtTheIntLimitsNeitherOverflowNorMisplace)
{
    fnAppHooks().GetStatusBarTop = [] { return 500; };
    fnAppHooks().GetStatusBarHeight = [] { return 20; };
    // With the conversion marked as done, ReadCfg has only the place to work out.
    writeSetting("Preference", "PlayerImageVersion", "1");
    // The expected place comes from the same function with the automatic value -1000, using the
    // real screen size that ReadCfg will see.
    const QPoint automatic = TApplicationPlayers::fnPlayerImagePlace(-1000, -1000, 1200, 500, 20, fnGetScreenWidth(), fnGetScreenHeight());
    writeSetting("Preference", "PlayerImageForm_Left", "2147483647");
    writeSetting("Preference", "PlayerImageForm_Top", "2147483647");
    EXPECT_EQ(m_players.ReadCfg(1200), automatic);
    writeSetting("Preference", "PlayerImageForm_Left", "-2147483648");
    writeSetting("Preference", "PlayerImageForm_Top", "-2147483648");
    EXPECT_EQ(m_players.ReadCfg(1200), automatic);
    fnAppHooks() = TAppHooks();

    const QString file = writePicture("face.png", solidPicture(30, 30, Qt::red));
    writeSetting("Parameters", "Player_Image_Last_Num", "2147483647");
    // Adding 1 to this last number would overflow an int, so numbering restarts at 1. The lowest
    // int restarts there too, finds 00001 taken by this import and gives 00002.
    EXPECT_EQ(m_players.fnAddCustomPlayerImage(file), "00001");
    writeSetting("Parameters", "Player_Image_Last_Num", "-2147483648");
    EXPECT_EQ(m_players.fnAddCustomPlayerImage(file), "00002");
}
