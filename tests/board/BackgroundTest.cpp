/*
 * Checks how the board's background is chosen and painted: a colour, a library picture, the
 * player's own file, a graphics-pack picture or a random favourite. The tests set the engine's
 * fields and the stored settings, have the background built, and read pixels, fields and settings
 * back. When the player's file or a pack picture cannot be had, the engine must report it and fall
 * back to picture 413, while a preview fails silently and changes nothing. The player's file is
 * decoded on another thread, so its pixels and decoding errors are checked only after waiting for
 * C_PictureLoader.
 */
#include "BoardTestSupport.h"
#include "C_BoardPicture.h"
#include "C_PictureLoader.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "RecordingMessageService.h"
#include "engine/QtTestPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace boardtest;

namespace {

// An opaque ARGB colour as a positive number. It is above 2147483647, the largest 32-bit int, and
// so is held as a double. The favourites below write the same colour as "4281882300".
constexpr double kBlue = 4281882300.0; // 0xFF3856BC

// Gives the engine a screen of 1200 x 800 and a board area of 1000 x 700. The pixel checks rest on
// these sizes: (999, 699) is the last pixel of the board area.
class BackgroundTest : public BoardLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BoardLibraryTest::SetUp());
        engine.m_iScreenWidth = 1200;
        engine.m_iScreenHeight = 800;
        engine.m_iWindowClientWidth = 1000;
        engine.m_iWindowBoardHeight = 700;
        // Favourites left by an earlier test would otherwise have a say in the random choice.
        QFile::remove(dataFile("rnd_cfg.dat"));
    }
    void TearDown() override
    {
        // The flag belongs to the shared configuration, not to the engine, so it would outlast a
        // test that sets it.
        fnAppConfig()->m_bFirstActivate = false;
        BoardLibraryTest::TearDown();
    }
    static QString dataFile(const char* name) { return fnAppConfig()->m_sDataFolder + QLatin1String(name); }
    // The file is closed when the function returns, so its bytes are written by the time the
    // caller uses the path.
    static QString writeFile(const char* name, const QByteArray& bytes)
    {
        QFile file(dataFile(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Favourites as the favourite-backgrounds window writes them.
    static void favourites(const QList<std::pair<QString, QString>>& entries)
    {
        C_TIniFile file(dataFile("rnd_cfg.dat"));
        // Each call replaces the whole list, so a test can go from one set of favourites to the
        // next.
        file.EraseSection("Backgrounds");
        for (const auto& [key, value] : entries)
            file.WriteString("Backgrounds", key, value);
        // The engine is not handed this object; it finds the favourites in the file, so they have
        // to be on disk before it chooses.
        ASSERT_TRUE(file.UpdateFile());
    }
    // Looks at the fields and the stored number, not at the picture; tests that care about what is
    // shown check a pixel as well. Reading with 0 as the default makes an absent setting fail.
    void expectDefaultBackground()
    {
        EXPECT_EQ(engine.m_iBackgroundBmp, 413);
        EXPECT_EQ(engine.m_iBackgroundCol, 0);
        EXPECT_EQ(engine.m_iBackgroundFixed, 0);
        EXPECT_FALSE(engine.m_bBackgroundCustomized);
        EXPECT_FALSE(engine.m_bBackgroundAdditional);
        EXPECT_EQ(fnAppConfig()->Ini->ReadInteger("Preference", "Background_bmp", 0), 413);
    }
    QColor at(int x, int y) const { return pixel(engine.m_oMainBackground, x, y); }

    TMahJong_graphic engine;
};

} // namespace

TEST_F(BackgroundTest, ColoursAndTheFixedColourFirst)
{
    QImage picture = fnNewBoardPicture(300, 200, 1.0);
    // -16777201 is 0xFF00000F as a signed 32-bit number: opaque, with red 0, green 0 and blue 15.
    engine.fnApplicaSfondo(picture, 200, 100, 1, -16777201.0, 0, false, QString());
    EXPECT_EQ(pixel(picture, 10, 10), QColor(0, 0, 15));
    EXPECT_EQ(pixel(picture, 250, 150).alpha(), 0); // only the asked area, the picture keeps its size
    EXPECT_EQ(picture.width(), 300);

    // A fixed colour is given together with picture 413, and the colour wins.
    engine.fnApplicaSfondo(picture, 300, 200, 413, 0, kBlue, false, QString());
    EXPECT_EQ(pixel(picture, 10, 10), QColor(0x38, 0x56, 0xBC));

    engine.m_iBackgroundBmp = 0;
    // A negative number is no usable fixed colour: building the background replaces it with 32768.
    engine.m_iBackgroundFixed = -5;
    engine.fnCreateBackground(true);
    EXPECT_EQ(engine.m_iBackgroundFixed, 32768.0);
}

TEST_F(BackgroundTest, LibraryPicturesStretchedOrTiled)
{
    engine.m_iBackgroundBmp = 413;
    engine.fnCreateBackground(true);
    EXPECT_EQ(at(0, 0), kBackgroundColour);
    // The far corner has the colour too, so the picture fills the whole board area.
    EXPECT_EQ(at(999, 699), kBackgroundColour);

    engine.m_iBackgroundBmp = 258; // 50 x 50, white frame around a transparent middle
    engine.fnCreateBackground(true);
    // With tiles of 50 x 50, (51, 51) is pixel (1, 1) of the second tile in each direction and
    // (990, 690) is pixel (40, 40) of a later one. Both lie in the white frame.
    EXPECT_EQ(at(51, 51), QColor(Qt::white));
    EXPECT_EQ(at(990, 690), QColor(Qt::white));

    // A missing picture leaves the area unpainted: black, as the board shows it.
    engine.m_iBackgroundBmp = 999;
    engine.fnCreateBackground(true);
    EXPECT_EQ(at(500, 300), QColor(Qt::black));
}

TEST_F(BackgroundTest, PlayersPictureFileOrTheDefault)
{
    const QString picture = writeFile("mine.png", png(solid(600, 400, Qt::red)));
    // The flag and the stored path belong together: the flag says that the player's own picture is
    // used, the setting says which file.
    engine.m_bBackgroundCustomized = true;
    fnAppConfig()->Ini->WriteString("Preference", "Customized_Background", picture);
    engine.fnCreateBackground(true);
    // Building the background only starts the decoding, so the red pixels can be relied on only
    // after this wait.
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000)) << "decoded off the user-interface thread";
    EXPECT_EQ(at(990, 690), QColor(Qt::red));

    ScopedRecordingMessages messages;
    const QString missing = dataFile("gone.png");
    fnAppConfig()->Ini->WriteString("Preference", "Customized_Background", missing);
    engine.fnCreateBackground(true);
    EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Customized background image not found: ") + missing});
    expectDefaultBackground();
    // The default "x" tells a stored empty value from an absent one: the path is blanked, not just
    // passed over.
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Preference", "Customized_Background", "x"), QString());
    EXPECT_EQ(at(500, 300), kBackgroundColour); // the default shows at once

    messages->messages.clear();
    const QString broken = writeFile("broken.png", "not a picture");
    engine.m_bBackgroundCustomized = true;
    // Paints directly with 2, the number for the player's own file, and false for "not a preview".
    // The file exists but is no picture, so the message differs from the one for a file that is
    // not there.
    engine.fnApplicaSfondo(engine.m_bmpSaveBackground, 1000, 700, 2, 0, 0, false, broken);
    EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Image is not valid: ") + broken});
    // Previews stay silent and leave the player's background as it is.
    messages->messages.clear();
    // The fields and the path are set to values other than the defaults, so that a reset made by
    // the preview would show.
    engine.m_iBackgroundBmp = 258;
    engine.m_bBackgroundCustomized = true;
    fnAppConfig()->Ini->WriteString("Preference", "Customized_Background", picture);
    QImage preview = fnNewBoardPicture(250, 156, 1.0);
    EXPECT_FALSE(engine.fnApplicaSfondo(preview, 250, 156, 2, 0, 0, true, broken));
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_TRUE(engine.m_bBackgroundCustomized);
    EXPECT_EQ(engine.m_iBackgroundBmp, 258);
    EXPECT_EQ(fnAppConfig()->Ini->ReadString("Preference", "Customized_Background", "x"), picture);
}

// The header reads as a picture's; the pixels do not, which shows when they are decoded.
TEST_F(BackgroundTest, PlayersPictureWhosePixelsCannotBeReadIsReportedOnceDecoded)
{
    // Half of the file still holds the whole PNG header, so the picture passes the first look and
    // fails only when its pixels are decoded.
    const QByteArray whole = png(solid(600, 400, Qt::red));
    const QString cut = writeFile("cut.png", whole.left(whole.size() / 2));
    ScopedRecordingMessages messages;
    engine.m_bBackgroundCustomized = true;
    fnAppConfig()->Ini->WriteString("Preference", "Customized_Background", cut);
    engine.fnCreateBackground(true);
    // Nothing is reported yet, as only the header has been looked at.
    EXPECT_TRUE(messages->messages.isEmpty());
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
    // The list must hold exactly one message, so a failure reported twice fails here.
    EXPECT_EQ(messages->messages, QStringList{QStringLiteral("Image is not valid: ") + cut});
    expectDefaultBackground();
    // The fallback comes late here, after the background was already built, so the default picture
    // has to be painted again as well.
    EXPECT_EQ(at(500, 300), kBackgroundColour);
}

TEST_F(BackgroundTest, MissingPackPictureResetsTheDefault)
{
    // The content does not matter here, only whether the file is still there after each call.
    writeFile("rnd_read.dat", "");
    ScopedRecordingMessages messages;
    QImage preview = fnNewBoardPicture(250, 156, 1.0);
    // 3 is the number for a pack picture, and the text is its key instead of a path. As a preview
    // it fails without a message and leaves the file alone.
    EXPECT_FALSE(engine.fnApplicaSfondo(preview, 250, 156, 3, 0, 0, true, QStringLiteral("bg_key")));
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_TRUE(QFile::exists(dataFile("rnd_read.dat")));

    engine.m_bBackgroundAdditional = true;
    fnAppConfig()->Ini->WriteString("Preference", "Additional_Background", "bg_key");
    engine.fnCreateBackground(true);
    EXPECT_EQ(messages->messages,
              QStringList{QStringLiteral("Error loading the Background: bg_key\nPlease install again Tessaline Graphics Pack")});
    // The same failure outside a preview also removes this file, besides resetting the background.
    EXPECT_FALSE(QFile::exists(dataFile("rnd_read.dat")));
    expectDefaultBackground();
    EXPECT_EQ(at(500, 300), kBackgroundColour);
}

TEST_F(BackgroundTest, RandomFavourites)
{
    C_TIni& ini = *fnAppConfig()->Ini;
    // Each entry holds "y" or "n" for whether it takes part, then a number for what it is. The
    // lists below have at most one "y", which makes the random choice certain.
    engine.m_bRandomBackground = true;
    engine.m_iBackgroundBmp = 410;

    // With no entry taking part, the default is used and not the 410 that was set before.
    favourites({{"Bamboo Clearing", "n 412"}, {"Blue", "n 4281882300"}});
    engine.fnRandomBackGround();
    expectDefaultBackground();

    // The number 1 stands for the custom colour kept in this setting. A 0 there means that no
    // colour was chosen, so the default is used; the second try, with a colour stored, takes it.
    ini.WriteString("Preference", "Background_Col2", "0");
    favourites({{"(Custom color)", "y 1"}});
    engine.fnRandomBackGround();
    expectDefaultBackground();
    ini.WriteString("Preference", "Background_Col2", "-16777201");
    engine.fnRandomBackGround();
    EXPECT_EQ(engine.m_iBackgroundCol, -16777201.0);
    EXPECT_EQ(engine.m_iBackgroundBmp, 0);

    // The number is used as the fixed colour itself, and the picture number goes to 0 so that no
    // picture competes with it.
    favourites({{"Somewhere", "y 5000"}});
    engine.fnRandomBackGround();
    EXPECT_EQ(engine.m_iBackgroundFixed, 5000.0);
    EXPECT_EQ(engine.m_iBackgroundBmp, 0);

    favourites({{"Bamboo Clearing", "y 412"}, {"Off", "n 413"}});
    engine.fnRandomBackGround();
    EXPECT_EQ(engine.m_iBackgroundBmp, 412);

    // -102 marks a file of the player's own, whose path is made from the entry's name: here
    // "/pictures/photo.jpg".
    favourites({{"photo.jpg (/pictures/)", "y -102"}});
    engine.fnRandomBackGround(); // the file does not exist: reported, then the default
    EXPECT_EQ(ini.ReadString("Preference", "Customized_Background", "x"), QString());

    {
        // A pack picture: its key from the pack index; the pack library is missing, so the default shows.
        ScopedGraphicsPacks packs(QString(), QStringLiteral("tao_key=Tao Symbol\r\n"));
        ScopedRecordingMessages messages;
        favourites({{"Tao Symbol", "y -103"}});
        engine.fnRandomBackGround();
        EXPECT_EQ(messages->messages,
                  QStringList{QStringLiteral("Error loading the Background: tao_key\nPlease install again Tessaline Graphics Pack")});
        expectDefaultBackground();
        EXPECT_EQ(ini.ReadString("Preference", "Additional_Background", "x"), QString());
    }

    // Off: nothing is chosen, the background is only rebuilt.
    engine.m_bRandomBackground = false;
    // 412 takes part in the list, so 258 stays only if the switch is respected.
    engine.m_iBackgroundBmp = 258;
    favourites({{"Bamboo Clearing", "y 412"}});
    engine.fnRandomBackGround();
    EXPECT_EQ(engine.m_iBackgroundBmp, 258);
}

TEST_F(BackgroundTest, BeforeTheWindowShowsTheSavedSizeOfThisScreenCounts)
{
    C_TIni& ini = *fnAppConfig()->Ini;
    engine.m_iBackgroundBmp = 0;
    // Opaque red; with picture number 0 the colour is what gets painted.
    engine.m_iBackgroundCol = 0xFFFF0000u;
    // While this is set, the size comes from the settings and not from the engine's window fields,
    // which hold 1000 x 700 here.
    fnAppConfig()->m_bFirstActivate = true;
    ini.WriteInteger("Preference", "MainClientWidth", 500);
    ini.WriteInteger("Preference", "MainClientHeight", 300);
    ini.WriteInteger("Preference", "ScreenWidth", 1000);
    ini.WriteInteger("Preference", "ScreenHeight", 700);
    engine.m_iWindowFrameHeight = 30;
    engine.fnCreateBackground(true);
    // The stored screen of 1000 x 700 is not this one of 1200 x 800, so the stored 500 x 300 is
    // passed over. The area is 1200 wide and 800 - 30 = 770 high, which makes (1199, 769) its last
    // pixel.
    EXPECT_EQ(at(1199, 769), QColor(Qt::red)); // saved on another screen: the whole screen, less the frame
    EXPECT_EQ(at(1199, 771), QColor(Qt::black));

    ini.WriteInteger("Preference", "ScreenWidth", 1200);
    ini.WriteInteger("Preference", "ScreenHeight", 800);
    engine.fnCreateBackground(true);
    // Now the stored screen matches, so the area is 500 x 300: (499, 299) is its last pixel and
    // (501, 301) lies outside.
    EXPECT_EQ(at(499, 299), QColor(Qt::red));
    EXPECT_EQ(at(501, 301), QColor(Qt::black));
}

// A saved client size larger than the screen (a damaged setting) would build a picture of any size: it
// reads as unsaved, and the background stays the size of the screen.
TEST_F(BackgroundTest, SavedSizeLargerThanTheScreenIsNotBuilt)
{
    C_TIni& ini = *fnAppConfig()->Ini;
    engine.m_iBackgroundBmp = 413;
    // With two device pixels to each unit, the picture has twice the size in each direction, and
    // so would one built from an oversized setting.
    engine.m_dDevicePixelRatio = 2.0;
    fnAppConfig()->m_bFirstActivate = true;
    ini.WriteInteger("Preference", "ScreenWidth", 1200);
    ini.WriteInteger("Preference", "ScreenHeight", 800);
    engine.m_iWindowFrameHeight = 30;
    // 1201 is just one more than the width of the screen, and the last value would overflow an int
    // when doubled.
    for (const int saved : {20000, 1201, 2147483647}) {
        SCOPED_TRACE(saved);
        ini.WriteInteger("Preference", "MainClientWidth", saved);
        ini.WriteInteger("Preference", "MainClientHeight", saved);
        engine.fnCreateBackground(true);
        // The height is 800 - 30 = 770, so the picture must be 2400 x 1540 pixels for each of the
        // three values.
        EXPECT_EQ(engine.m_bmpSaveBackground.size(), QSize(2 * 1200, 2 * 770));
    }
}

TEST(BackgroundNames, PictureFileFromItsTreeText)
{
    // The tree shows "name (folder/)", and the path is the folder followed by the name. In "a
    // (b).jpg (/x (/y (z)/)" the " (b" has no "/" after the bracket, so the split comes before
    // "/x"; the last bracket is dropped. A text with no " (/" comes back unchanged.
    const struct {
        QString sTreeText;
        QString sFile;
    } cases[] = {
        {"photo.jpg (/Volumes/Data/Pictures/)", "/Volumes/Data/Pictures/photo.jpg"},
        {"my (old) photo.png (/home/me/)", "/home/me/my (old) photo.png"},
        // The folder starts at the first " (/": a file name holds no "/", a folder may hold " (".
        {"beach.jpg (/home/ann/2024 (summer)/)", "/home/ann/2024 (summer)/beach.jpg"},
        {"a (b).jpg (/x (/y (z)/)", "/x (/y (z)/a (b).jpg"},
        {"not a tree text", "not a tree text"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(TMahJong_graphic::fnTreeCustomBackgroundToFileName(t.sTreeText), t.sFile) << t.sTreeText.toStdString();
}
