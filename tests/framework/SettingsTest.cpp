/*
 * Checks the reading and writing of settings files, through C_TIniFile objects and through the
 * routines that work on a file by its path. Objects open on one path share their contents in
 * memory, so each test has a temporary folder of its own. Most tests put an exact text on disk, go
 * through the code under test and compare the values, or the bytes of the file, with what is
 * expected. Where the moment of writing matters, an inner scope ends an object before the next
 * step.
 */
#include "C_Files.h"
#include "C_IniTextRoutines.h"
#include "C_TIniFile.h"
#include "C_TScreen.h"
#include "CodePage1252.h"
#include "FileSizeLimit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes past the C_TIniFile objects, as another program would. A failing ASSERT in here leaves
// only this helper; the test that called it goes on.
void writeText(const QString& path, const char* text)
{
    ASSERT_TRUE(fnWriteFileAtomic(path, QByteArray(text)));
}
}

TEST(IniFile, NamesMatchWithoutRegardToCaseAndValuesKeepTheirText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    // The spaces around the first "=" are not part of the name or the value, and the later checks
    // ask for names in other cases than those written here.
    writeText(path, "[Preference]\nSound_Interface = 2\n; comment\n\n[Favorite Games]\nStandard (/x/)=Y\n");
    C_TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("PREFERENCE", "sound_interface", 0), 2);
    EXPECT_EQ(ini.ReadString("favorite games", "STANDARD (/X/)", "N"), "Y");
    EXPECT_EQ(ini.ReadInteger("Preference", "Missing", 7), 7);
    EXPECT_TRUE(ini.ReadBool("Favorite Games", "Standard (/x/)", false));
    // The write finds the existing entry in spite of the other case and changes its value. The
    // file keeps the spelling it had for both section and key, and the line is written without the
    // spaces.
    ini.WriteString("preference", "SOUND_INTERFACE", "1");
    ASSERT_TRUE(ini.UpdateFile());
    const QByteArray text = fnReadWholeFile(path);
    EXPECT_TRUE(text.contains("[Preference]\nSound_Interface=1\n")) << text.constData();
    EXPECT_TRUE(text.contains("Standard (/x/)=Y")) << text.constData();
}

TEST(IniFile, ObjectsOnOneFileShareOneCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    C_TIniFile batch(path);
    batch.WriteString("Forms", "A_Left", "10");
    {
        C_TIniFile single(path);
        // The value has not been written to disk yet, so it can only come from the contents the
        // two objects share.
        EXPECT_EQ(single.ReadString("Forms", "A_Left", ""), "10");
        single.WriteString("Users", "UserDefault", "Anna");
    }
    // The first object writes what the second one added too; a private copy would have lost the
    // user's name.
    ASSERT_TRUE(batch.UpdateFile());
    C_TIniFile reread(path);
    EXPECT_EQ(reread.ReadString("Users", "UserDefault", ""), "Anna");
    EXPECT_EQ(reread.ReadString("Forms", "A_Left", ""), "10");
}

TEST(IniFile, SeesChangesMadeOutsideTheProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    writeText(path, "[S]\nk=1\n");
    C_TIniFile held(path);
    EXPECT_EQ(held.ReadString("S", "k", ""), "1");
    // The first object is still alive, so the old contents are still in memory when the next one
    // opens the file. The new text is also one byte longer, so the file differs in size even if
    // both writes carry the same time.
    writeText(path, "[S]\nk=22\n");
    EXPECT_EQ(C_TIniFile(path).ReadString("S", "k", ""), "22");
}

TEST(IniFile, FailedRewriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    writeText(path, "[S]\nk=1\n");
    C_TIniFile ini(path);
    ini.WriteString("S", "big", QString(5000, 'x'));
    {
        // The old file has 8 bytes and fits under the limit of 16, while the new one, with its
        // 5000 characters, cannot. The limit ends with this scope, and the same object can then
        // write.
        const FileSizeLimit limit(16);
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("[S]\nk=1\n"));
    EXPECT_TRUE(ini.UpdateFile());
}

TEST(IniFile, EightBitText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stat.dat");
    {
        // There is no UpdateFile here: the end of the object writes the file. The accented letter
        // has the code page 1252 byte E9, while the Chinese character has no place in that page
        // and becomes "?".
        C_TIniFile ini(path);
        ini.WriteString("Users", QString::fromUtf8("Jos\u00e9"), QString::fromUtf8("caf\u00e9 \u4e2d"));
    }
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("[Users]\nJos\xe9=caf\xe9 ?\n\n"));
}

TEST(IniTextRoutines, WindowPositions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    int left = 0, top = 0;
    bool visible = true;
    // A window that was never saved gives -1, -1 and not visible, whatever the variables held
    // before.
    fnFormRestorePosition(path, "frmNever", left, top, visible, 300, 200);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(top, -1);
    EXPECT_FALSE(visible);

    // A 300-pixel-wide window keeps at least a third of itself on the screen.
    const int screen = C_TScreen::GetWidth();
    // Only 20 pixels would show, less than the 100 that are a third of 300, so the left edge is
    // moved to screen - 100. At screen - 120 below, 120 pixels show and the position is kept.
    fnFormSavePosition(path, "frmA", screen - 20, 5, true);
    fnFormRestorePosition(path, "frmA", left, top, visible, 300, 200);
    EXPECT_EQ(left, screen - 100);
    EXPECT_EQ(top, 5);
    EXPECT_TRUE(visible);
    fnFormSavePosition(path, "frmA", screen - 120, 5, false);
    fnFormRestorePosition(path, "frmA", left, top, visible, 300, 200);
    EXPECT_EQ(left, screen - 120);
    EXPECT_FALSE(visible);
}

// Numbers out of range in the settings read as their defaults, so no later sum with a size overflows.
TEST(IniTextRoutines, WindowPositionsOutOfRangeReadAsNeverSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    // The limits are 100000 either way and belong to the range: -100000 is kept, while 100001 and
    // -100001 are not. The two coordinates are judged apart, so the last case keeps its left value
    // of 12 and loses only the top one, which does not fit 32 bits.
    const struct {
        const char* left;
        const char* top;
        int expectedLeft;
        int expectedTop;
    } cases[] = {
        {"2147483647", "2147483647", -1, -1},
        {"-2147483648", "-2147483648", -1, -1},
        {"100001", "-100001", -1, -1},
        {"-100000", "-5", -100000, -5},
        {"12", "99999999999", 12, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        {
            // The object ends before the position is restored, so the routine finds the numbers
            // already in the file.
            C_TIniFile ini(path);
            ini.WriteString("Forms", "frmA_Left", c.left);
            ini.WriteString("Forms", "frmA_Top", c.top);
            ASSERT_TRUE(ini.UpdateFile());
        }
        int left = 0, top = 0;
        bool visible = true;
        fnFormRestorePosition(path, "frmA", left, top, visible, 300, 200);
        EXPECT_EQ(left, c.expectedLeft);
        EXPECT_EQ(top, c.expectedTop);
    }
}

TEST(IniFile, BoundedIntegersReadTheirDefaultOutsideTheRange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    // The default, 5, lies within the range and is none of the values here, so reading it shows
    // that the value was turned down. Both bounds are inclusive, as the 10 shows, and "12a" is not
    // read as 12.
    writeText(path, "[S]\nlow=-1\nedge=10\nhigh=2147483647\nwide=99999999999\ntext=12a\n");
    const C_TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("S", "low", 5, 0, 10), 5);
    EXPECT_EQ(ini.ReadInteger("S", "edge", 5, 0, 10), 10);
    EXPECT_EQ(ini.ReadInteger("S", "high", 5, 0, 10), 5);
    EXPECT_EQ(ini.ReadInteger("S", "wide", 5, 0, 10), 5);
    EXPECT_EQ(ini.ReadInteger("S", "text", 5, 0, 10), 5);
    EXPECT_EQ(ini.ReadInteger("S", "missing", 5, 0, 10), 5);
}

// Numbered keys stop at the first gap or at the last index their digits can write: "Game****", which the
// zero-padding gives from 10000 on, is never asked for.
TEST(IniFile, NumberedKeysStopAtTheGapOrTheWidthsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cnfg.dat");
    QByteArray text = "[Favorite Games]\n";
    // The file holds GAME0000 to GAME9999, which is every index four digits can write. The values
    // repeat after 163: 9999 is 61 x 163 + 56, so the last one is 0100056.
    for (int i = 0; i < 10000; ++i)
        text += "GAME" + QByteArray::number(i).rightJustified(4, '0') + "=01" + QByteArray::number(i % 163).rightJustified(5, '0') + "\n";
    // In the second section Item02 is missing, so Item03 is not reached. The two keys before the
    // gap differ in case and are both found.
    text += "Game****=0100001\n[Other]\nItem00=a\nitem01=b\nItem03=d\n";
    ASSERT_TRUE(fnWriteFileAtomic(path, text));
    const C_TIniFile ini(path);
    const QStringList favourites = ini.ReadNumberedValues("favorite games", "Game", 4);
    ASSERT_EQ(favourites.size(), 10000);
    EXPECT_EQ(favourites.first(), "0100000");
    EXPECT_EQ(favourites.last(), "0100056");
    EXPECT_EQ(ini.ReadNumberedValues("Other", "Item", 2), (QStringList{"a", "b"}));
    EXPECT_TRUE(ini.ReadNumberedValues("Missing", "Item", 2).isEmpty());
}

TEST(IniTextRoutines, DirectScansAreExactAboutCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stat.dat");
    writeText(path, "[Anna]\nScore =12\nGames=3\n[Bob]\nWon=9\n");
    QStringList values;
    EXPECT_TRUE(fnIniFileReadStringList(path, "Anna", {"Score", "Games"}, {"0", "0"}, values));
    EXPECT_EQ(values, (QStringList{"12", "3"}));
    // "score" is not "Score" to these scans, so its default is given and the result is false, yet
    // the other key is still read.
    EXPECT_FALSE(fnIniFileReadStringList(path, "Anna", {"score", "Games"}, {"d", "0"}, values));
    EXPECT_EQ(values, (QStringList{"d", "3"}));
    // "Won" stands in the next section, so this shows that the scan ends with the section it was
    // asked for.
    EXPECT_FALSE(fnIniFileReadStringList(path, "Anna", {"Won"}, {"0"}, values));
    EXPECT_EQ(values, QStringList{"0"});
    EXPECT_FALSE(fnIniFileReadStringList(dir.filePath("missing"), "Anna", {"Won"}, {"0"}, values));

    QStringList names;
    fnIniFileReadSections(path, names);
    EXPECT_EQ(names, (QStringList{"Anna", "Bob"}));
    // The list still holds the section names and comes back with the keys alone, so it is emptied
    // first. The space before "=" is not part of the key.
    fnIniFileReadSection(path, "Anna", names);
    EXPECT_EQ(names, (QStringList{"Score", "Games"}));
}

TEST(IniTextRoutines, ReplaceAPieceOfEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stat_log.dat");
    writeText(path, "xxAnnayy\nxxBob\nAnna\n");
    int lastProgress = 0;
    // The 3 is a position counted from 1, where the piece must begin. It does so in the first line
    // only; the last line has the same name at position 1 and is left alone. The progress ends at
    // 3, with three lines in the file.
    fnReplaceSubStrInFile(path, 3, "Anna", "Christina", [&](int done) { lastProgress = done; });
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("xxChristinayy\nxxBob\nAnna\n"));
    EXPECT_EQ(lastProgress, 3);
    // A shorter replacement closes the gap, and the call works without a progress function.
    fnReplaceSubStrInFile(path, 3, "Christina", "Al");
    EXPECT_EQ(fnReadWholeFile(path), QByteArray("xxAlyy\nxxBob\nAnna\n"));
}
