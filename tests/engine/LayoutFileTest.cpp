// Layout, saved-game, held-game and bookmark files: round trips, the header's columns, the scrambled
// line form, and damaged files that must be refused without touching the running game.
#include "BoardFixture.h"
#include "Jong_LayoutFileFormat.h"
#include "Jong_LayoutKey.h"
#include "QtTestPrinters.h"
#include "RecordingMessageService.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TApplication.h"
#include "CodePage1252.h"
#include "LineScramble.h"
#include "Util1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace {

// Everything a load may change, as text, so that "unchanged" is one comparison with a readable diff.
QStringList fnDescribe(TMahJong_Base& e)
{
    // The grid limit is raised to kJongGridSize for the save and put back afterwards, so that
    // cells outside the board's current limit show up in the text too. Without this, a refused
    // load that left stray cells out there could still compare as unchanged.
    QString grid;
    const int iGridMax = e.m_iGridMax;
    e.m_iGridMax = kJongGridSize;
    e.fl_SaveGrid(grid);
    e.m_iGridMax = iGridMax;
    QStringList sl;
    sl << "grid=" + grid << QStringLiteral("game=%1 custom=%2 name=%3").arg(e.m_iGameNum).arg(e.m_bCustomLayout).arg(e.m_sLayoutFileName)
       << QStringLiteral("rules=%1 %2 %3 %4 %5 %6")
              .arg(e.m_iRule_Match_Num)
              .arg(e.m_iRule_Matches_There_Are)
              .arg(e.m_iRule_Tile_Delete_Condition)
              .arg(e.m_iRule_Tiles_Size)
              .arg(e.m_iRule_MahJong_Matching_Type)
              .arg(e.m_iRule_Show_Faces)
       << QStringLiteral("counters=%1 %2 %3 %4 %5 %6 %7 %8 %9")
              .arg(e.m_iTotalMoves)
              .arg(e.m_iTotalUndo)
              .arg(e.m_iScoreUndo)
              .arg(e.m_iTotalRedo)
              .arg(e.m_iScoreRedo)
              .arg(e.m_iTotalSuggestAMove)
              .arg(e.m_iScoreSuggestAMove)
              .arg(e.m_iReshuffleNum)
              .arg(e.m_iReshuffleScore)
       << QStringLiteral("score=%1 type=%2 shuffle=%3").arg(e.m_iTotalScore).arg(e.m_sScoreType, e.m_sShuffleNumber)
       << QStringLiteral("tiles=%1 left=%2 levels=%3 perlevel=%4,%5,%6,%7,%8 editor=%9")
              .arg(e.m_iTilesTotal)
              .arg(e.m_iTilesLeft)
              .arg(e.m_iLevelsNumber)
              .arg(e.m_iLevelsNumTiles[1])
              .arg(e.m_iLevelsNumTiles[2])
              .arg(e.m_iLevelsNumTiles[3])
              .arg(e.m_iLevelsNumTiles[4])
              .arg(e.m_iLevelsNumTiles[5])
              .arg(e.m_iEditorTileNum)
       << "hints=" + e.m_sPreviousSuggestMoves << "undo=" + e.m_slUndo.join('|') << "redo=" + e.m_slRedo.join('|')
       << QStringLiteral("saved=%1").arg(e.m_bLayoutSaved);
    // Tests pick entries by position: 0 is the grid, 1 the game, 3 the counters, 5 the tile totals
    // and the last one the saved flag. A new entry put between these shifts the indexes that
    // SavedGameRoundTrip and BookmarkRestoresScoreButKeepsTheMoveCounters overwrite. The grid
    // entry also has the five-character prefix "grid=", which RandomDamageIsRefusedOrLoadsWhole
    // cuts off with mid(5).
    return sl;
}

// A test file written without the atomic rewrite's flush to disk, which only slows the tests.
bool fnWritePlain(const QString& sPath, const QByteArray& bytes)
{
    // Success means that the file opened and took the full byte count. Truncate matters because
    // the damage tests reuse one path, and a shorter file must not keep the tail of the longer one
    // before it. The QFile destructor closes the file, so the bytes can be read once this returns.
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Builds the undo or redo record of a removed pair, 82 characters long: a 10-character prefix
// starting with "01", two 12-character pieces, 24 blanks, then the score before and after in 12
// digits. A piece reads as level, x, y and cell value, so "010100201007" is level 1, x 10, y 20,
// value 1007, the anchor cell of tile 7. The first piece starts at index 10, where the damage
// table overwrites it.
QString fnMoveRecord(const QString& sPiece1, const QString& sPiece2, int iBefore, int iAfter)
{
    return QStringLiteral("0100000000") + sPiece1 + sPiece2 + fnStrSpace(24) + fnIntToStrZero(iBefore, 12) + fnIntToStrZero(iAfter, 12);
}

// The player and the clock of the controller, as the hooks see them.
struct TGameSide {
    QString sPlayer = QStringLiteral("Anna");
    int iSeconds = 754;
    // The counters record that a hook was called at all, which the values alone cannot show:
    // setting the clock to the time it already has would go unnoticed.
    int iClockSets = 0;
    int iTileSetLoads = 0;

    // The lambdas keep a pointer to this object, so it must stay alive and in place for as long as
    // the game may call them. Installing replaces just these five hooks. A test that needs another
    // one, such as AutomaticTileSetSize, sets it separately.
    void fnInstall(TMahJong_Base& e)
    {
        e.m_oLayoutFileHooks.CurrentPlayerName = [this] { return sPlayer; };
        e.m_oLayoutFileHooks.SetCurrentPlayerName = [this](const QString& s) { sPlayer = s; };
        e.m_oLayoutFileHooks.GameSeconds = [this] { return iSeconds; };
        e.m_oLayoutFileHooks.SetGameSeconds = [this](int i) {
            iSeconds = i;
            ++iClockSets;
        };
        e.m_oLayoutFileHooks.LoadTileSetOfScoreType = [this] { ++iTileSetLoads; };
    }
};

class LayoutFileTest : public ::testing::Test {
protected:
    // The folder and its contents are removed with the fixture, and googletest builds a new
    // fixture for each test. Tests can therefore reuse names such as game.mjg without seeing each
    // other's files.
    QTemporaryDir m_dir;
    ScopedRecordingMessages m_messages;

    QString fnPath(const QString& sName) const { return m_dir.filePath(sName); }

    // A game in progress: two levels, one pair removed, counters, hints and both lists filled.
    static void fnStartGame(TMahJong_Base& e)
    {
        // Eight tiles stand on level 1 at x 10, 12, 14, 16 and y 20, 22, a tile being two cells
        // wide and two high. Two more stand on level 2, which gives the totals of 10 tiles, 2
        // levels and 8 and 2 per level that the tests expect.
        std::vector<TTilePos> tiles = fnTileBlock(1, 10, 20, 4, 2);
        tiles.push_back({2, 11, 21});
        tiles.push_back({2, 13, 21});
        // The numbers follow the order of the positions, so tile 7 is at 10,20, tile 3 at 12,20
        // and tile 432, the highest one allowed, at 16,22. They are deliberately out of sequence,
        // so a loader that renumbered tiles would be noticed.
        fnBuildBoard(e, tiles, {7, 3, 12, 1, 144, 145, 300, 432, 9, 10});
        // These two removals take away tiles 7 and 432. Their cells stay in the snapshot as -1 for
        // the anchor and -2 for the other three, so 10 tiles are counted but 8 are left. The
        // highest number still on the board is 300, hence the editor counter of 301 after a load.
        ASSERT_TRUE(e.fnDeleteTile(1, 10, 20, true));
        ASSERT_TRUE(e.fnDeleteTile(1, 16, 22, true));
        e.m_iGameNum = 12;
        e.m_sShuffleNumber = QStringLiteral("0012345678901");
        e.m_sScoreType = QStringLiteral("02");
        e.m_iTotalMoves = 1;
        e.m_iTotalUndo = 2;
        e.m_iScoreUndo = 40;
        e.m_iTotalRedo = 3;
        e.m_iScoreRedo = 30;
        e.m_iTotalSuggestAMove = 4;
        e.m_iScoreSuggestAMove = 20;
        e.m_iReshuffleNum = 1;
        e.m_iReshuffleScore = 100;
        e.m_iTotalScore = -57;
        e.m_iRule_Tile_Delete_Condition = 1;
        e.m_sPreviousSuggestMoves = QStringLiteral("1007a1003b");
        QString grid;
        e.fl_SaveGrid(grid);
        // The undo list gets both kinds of record: a removed pair, and a "02" record that carries
        // a whole grid snapshot between its prefix and the two scores. The snapshot has to be
        // taken after the removals above so that it includes negative cell values. The second
        // score is negative to cover the sign.
        e.m_slUndo << fnMoveRecord(QStringLiteral("010100201007"), QStringLiteral("010160221010"), 0, 60)
                   << QStringLiteral("0200000000") + grid + fnIntToStrZero(60, 12) + fnIntToStrZero(-40, 12);
        e.m_slRedo << fnMoveRecord(QStringLiteral("010120201003"), QStringLiteral("010140221432"), 60, 120);
        fnPlaceGrid(e);
    }

    // Where the window's geometry puts column 1 and row 1 (line 3 of the file).
    static void fnPlaceGrid(TMahJong_Base& e)
    {
        // In the file these become two five-character numbers, "00035-0004", with the minus sign
        // using up one place. Tests that save a loaded game again must call this first, or that
        // line would keep them from comparing byte for byte.
        e.m_iGridX01[1] = 35;
        e.m_iGridY01[1] = -4;
    }

    // The plain lines of a saved game of the fixture, for tests that damage them.
    QStringList fnSavedGameLines()
    {
        // Saves the fixture's game and decodes it into 18 lines: version, header, rules, geometry,
        // hints, five empty lines, the snapshot at index 10, then the undo and redo blocks. The
        // damage table addresses lines by these indexes. The save is checked with EXPECT_TRUE
        // because ASSERT_TRUE works only in functions that return void.
        TMahJong_Base e;
        fnStartGame(e);
        TGameSide side;
        side.fnInstall(e);
        EXPECT_TRUE(e.fnSaveLayout(2, fnPath("lines.mjg")));
        return fnDecodeLayoutLines(fnReadWholeFile(fnPath("lines.mjg")));
    }
};

TEST_F(LayoutFileTest, HeaderFieldsSitAtTheirColumns)
{
    // The fields get different values, so two swapped columns of the same width cannot pass. The
    // last one is negative to show that the sign counts towards the width: -123 in 12 columns is
    // "-00000000123".
    TJongLayoutHeader h;
    h.iSaveMode = 2;
    h.sShuffleNumber = QStringLiteral("1234567890123");
    h.sPlayer = QStringLiteral("Anna Maria");
    h.iSeconds = 4321;
    h.sScoreType = QStringLiteral("02");
    h.iTilesTotal = 144;
    h.bCustomLayout = true;
    h.iGameNum = 10005;
    h.iTotalMoves = 12;
    h.iTotalUndo = 3;
    h.iScoreUndo = 45;
    h.iTotalRedo = 2;
    h.iScoreRedo = 7;
    h.iTotalSuggestAMove = 5;
    h.iScoreSuggestAMove = 60;
    h.iReshuffleNum = 1;
    h.iReshuffleScore = 70;
    h.iTotalScore = -123;
    const QString s = fnLayoutHeaderText(h);
    ASSERT_EQ(s.size(), 378);
    // Columns are counted from 1 here and QString::mid() from 0, hence the subtraction. The fields
    // follow each other without gaps: the last one starts at column 367 and is 12 wide, which ends
    // at column 378, the size asserted above.
    const auto at = [&s](int iColumn, int iWidth) { return s.mid(iColumn - 1, iWidth); };
    EXPECT_EQ(at(1, 1), "2");
    EXPECT_EQ(at(2, 200), QString(200, ' '));
    EXPECT_EQ(at(202, 13), "1234567890123");
    EXPECT_EQ(at(215, 50), fnStrPadR("Anna Maria", 50));
    EXPECT_EQ(at(265, 6), "004321");
    EXPECT_EQ(at(271, 2), "02");
    EXPECT_EQ(at(273, 6), "000000");
    EXPECT_EQ(at(279, 4), "0144");
    EXPECT_EQ(at(283, 1), "C");
    EXPECT_EQ(at(284, 5), "10005");
    EXPECT_EQ(at(289, 6), "000012");
    EXPECT_EQ(at(295, 6), "000003");
    EXPECT_EQ(at(301, 12), "000000000045");
    EXPECT_EQ(at(313, 6), "000002");
    EXPECT_EQ(at(319, 12), "000000000007");
    EXPECT_EQ(at(331, 6), "000005");
    EXPECT_EQ(at(337, 12), "000000000060");
    EXPECT_EQ(at(349, 6), "000001");
    EXPECT_EQ(at(355, 12), "000000000070");
    EXPECT_EQ(at(367, 12), "-00000000123");

    TJongLayoutHeader back;
    ASSERT_TRUE(fnParseLayoutHeader(s, back));
    h.sPlayer = QStringLiteral("Anna Maria");
    EXPECT_EQ(back, h);

    // A layout: no game, game number -1; a number too wide for its column stays readable.
    TJongLayoutHeader layout;
    // Eight digits do not fit the six columns for seconds. The writer must cap the value at
    // 999999, because an extra digit would push the fields behind it out of their columns and
    // change the header's fixed length.
    layout.iSeconds = 12345678;
    const QString sLayout = fnLayoutHeaderText(layout);
    // These calls to mid() use indexes from 0, one less than the columns above: index 201 is
    // column 202, the shuffle number, and index 283 is column 284, the game number.
    EXPECT_EQ(sLayout.mid(201, 13), "0000000000000");
    EXPECT_EQ(sLayout.mid(283, 5), "-0001");
    EXPECT_EQ(sLayout.mid(282, 1), "S");
    EXPECT_EQ(sLayout.mid(270, 2), "  ");
    EXPECT_EQ(sLayout.mid(264, 6), "999999");
    EXPECT_TRUE(fnParseLayoutHeader(sLayout, back));
}

TEST_F(LayoutFileTest, FileLinesInTheirPlaces)
{
    const QStringList sl = fnSavedGameLines();
    // The 18 lines are 11 fixed ones, the four block markers, two undo records and one redo
    // record. A layout has the same structure without the records, which leaves 15.
    ASSERT_EQ(sl.size(), 18);
    EXPECT_EQ(sl[0], "01");
    EXPECT_EQ(sl[1].size(), 378);
    EXPECT_EQ(sl[1].left(1), "2");
    EXPECT_EQ(sl[1].mid(214, 50).trimmed(), "Anna");
    EXPECT_EQ(sl[2], "020201000000");
    EXPECT_EQ(sl[3], "00035-0004");
    EXPECT_EQ(sl[4], "1007a1003b");
    for (int i = 5; i <= 9; ++i)
        EXPECT_EQ(sl[i], "") << i;
    // Snapshot records are 12 characters: two for the level, three each for x and y, four for the
    // cell value. The first two describe the removed tile 7 at 10,20: its anchor is -001, and the
    // cell below it at 10,21 is -002. The order shows that y runs faster than x.
    EXPECT_TRUE(sl[10].startsWith("01010020-00101010021-002"));
    EXPECT_TRUE(sl[10].contains("010120201003"));
    EXPECT_EQ(sl[11], "[Un_St]");
    EXPECT_EQ(sl[14], "[Un_En]");
    EXPECT_EQ(sl[15], "[Re_St]");
    EXPECT_EQ(sl[17], "[Re_En]");
    EXPECT_TRUE(fnReadWholeFile(fnPath("lines.mjg")).endsWith("\r\n"));
}

TEST_F(LayoutFileTest, EveryByteSurvivesAScrambledLine)
{
    // The 256 byte values are put into the line twice, so byte 255 is also followed by byte 0 and
    // the values meet two stretches of the key.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QByteArray key = fnJongLayoutKey();
    // Every alignment of the bytes against the key.
    for (int shift = 0; shift < key.size(); ++shift) {
        const QByteArray plain = QByteArray(shift, 'x') + all + all;
        const QString line = fn8BitToStr(plain);
        const QByteArray scrambled = fnScrambleLayoutLine(line);
        EXPECT_FALSE(scrambled.contains("\r\n"));
        // A CR LF pair inside a scrambled line would be taken for its end, so the writer must give
        // up one byte there. The expected result is worked out separately: scramble the line as it
        // is, find the CR LF pairs, and put a "?" in the plain text where the CR would have come
        // out. This relies on the scramble keeping bytes at their positions.
        const QByteArray raw = fnEncStr(plain, key);
        QByteArray expected = plain;
        for (qsizetype i = 0; i + 1 < raw.size(); ++i)
            if (raw[i] == '\r' && raw[i + 1] == '\n')
                expected[i] = '?';

        // The same line is stored twice and must come back the same both times, question marks
        // included. That shows the outcome does not depend on where in the file a line stands.
        const QByteArray file = fnEncodeLayoutLines({"01", line, line});
        const QStringList back = fnDecodeLayoutLines(file);
        ASSERT_EQ(back.size(), 3);
        EXPECT_EQ(fnStrTo8Bit(back[1]), expected);
        EXPECT_EQ(back[2], back[1]);
        // The resource form keeps every byte too.
        EXPECT_EQ(fnLayoutResourceToFile(fnLayoutFileToResource(file)), file);
    }
}

TEST_F(LayoutFileTest, LinesSplitOnlyAtCrLf)
{
    // A lone CR or a lone LF is data and stays in the line, since scrambled bytes can take either
    // value. The text after the last CR LF still counts as a line, but a CR LF at the very end
    // does not open another empty one.
    EXPECT_EQ(fnSplitAtCrLf("a\rb\nc\r\nd"), (QList<QByteArray>{"a\rb\nc", "d"}));
    EXPECT_EQ(fnSplitAtCrLf("a\r\r\n\nb\r\n"), (QList<QByteArray>{"a\r", "\nb"}));
    EXPECT_EQ(fnSplitAtCrLf("\r\n\r\n"), (QList<QByteArray>{"", ""}));
    // Both inputs must be refused: the first has a single odd byte after FF FE, the second has
    // whole byte pairs but does not start with FF FE. The sizes are given explicitly because a
    // plain C string would stop at the first zero byte. The split literal keeps the "a" from being
    // read as another hex digit of \xFE.
    EXPECT_FALSE(fnLayoutResourceToFile(QByteArray("\xFF\xFE" "a", 3)));
    EXPECT_FALSE(fnLayoutResourceToFile(QByteArray("a\0b\0", 4)));
}

// The program's configuration with its data folder inside the test's folder, for the custom-layout catalogue.
class TScopedDataFolder {
public:
    explicit TScopedDataFolder(const QString& sHome) : m_savedHome(qgetenv("XDG_DATA_HOME"))
    {
        // The old value was already saved by the member initializer, so it is safe to overwrite
        // here. The variable has to be set before fnAppInitialize() so that the program's data
        // folder ends up inside the test's folder instead of the user's own.
        qputenv("XDG_DATA_HOME", sHome.toUtf8());
        C_TApplication::SetArguments({"Tessaline"});
        fnAppInitialize("Tessaline/", "Tessaline/Common", "", 2);
    }
    ~TScopedDataFolder()
    {
        // The program's state is torn down while the test's folder is still in effect, and the
        // environment is restored last. Tests declare this object before their games, so the games
        // are destroyed first.
        fnAppDestroy();
        C_TApplication::SetArguments({});
        qputenv("XDG_DATA_HOME", m_savedHome);
    }

private:
    QByteArray m_savedHome;
};

TEST_F(LayoutFileTest, LayoutRoundTripThroughTheCustomCatalogue)
{
    const TScopedDataFolder data(m_dir.path());
    int iPreviews = 0;
    TMahJong_Base editor;
    fnBuildBoard(editor, fnTileBlock(1, 3, 4, 3, 2), false);
    editor.m_bStartLayoutEditor = true;
    editor.m_iRule_Show_Faces = 1;
    editor.m_sLayoutFileName = QStringLiteral("My Layout");
    editor.m_slUndo << "left over from an earlier game";
    // The comparison yields 1 for game 10000 and 0 for others, so the counter grows only for the
    // number that the save is expected to assign.
    editor.m_oLayoutFileHooks.CreateGamePreview = [&](int iGame) { iPreviews += iGame == 10000; };
    // With mode 1 and an empty path the target comes from the catalogue: the layout's name is
    // registered, gets number 10000, and the number gives the file its name. The file itself still
    // says -1 for the game number, as checked below, so the number belongs to the catalogue and
    // not to the file.
    ASSERT_TRUE(editor.fnSaveLayout(1, ""));
    EXPECT_EQ(editor.m_iGameNum, 10000);
    EXPECT_EQ(editor.fnCustomGame_NameToNum("My Layout"), 10000);
    EXPECT_EQ(iPreviews, 1);
    const QString path = editor.fnCustomGame_FileName(10000);
    EXPECT_TRUE(path.endsWith("/cl/cl_10000.dat"));
    const QByteArray saved = fnReadWholeFile(path);
    const QStringList lines = fnDecodeLayoutLines(saved);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[1].mid(283, 5), "-0001");
    EXPECT_EQ(lines[1].mid(201, 13), "0000000000000");
    EXPECT_EQ(lines[2], "020200000001");
    EXPECT_EQ(lines[12], "[Un_En]") << "a layout carries no undo records";

    // A second board loads the layout by number alone, with an empty path. Name and number must
    // then come from the catalogue, while the tile counts come from the snapshot. The six tiles
    // make the next editor number 7.
    TMahJong_Base preview;
    preview.m_bStartPreview = true;
    ASSERT_TRUE(preview.fnLoadLayout(kLoadEditor, "", 10000));
    EXPECT_EQ(preview.m_iGameNum, 10000);
    EXPECT_EQ(preview.m_sLayoutFileName, "My Layout");
    EXPECT_EQ(preview.m_iTilesTotal, 6);
    EXPECT_EQ(preview.m_iTilesLeft, 6);
    EXPECT_EQ(preview.m_iLevelsNumber, 1);
    EXPECT_EQ(preview.m_iLevelsNumTiles[1], 6);
    EXPECT_EQ(preview.m_iEditorTileNum, 7);
    EXPECT_EQ(preview.m_iRule_Show_Faces, 1);
    EXPECT_EQ(fnDescribe(preview)[0], fnDescribe(editor)[0]);

    // Saved again under the same name: the same number, byte for byte the same file.
    ASSERT_TRUE(preview.fnSaveLayout(1, ""));
    EXPECT_EQ(preview.m_iGameNum, 10000);
    EXPECT_EQ(fnReadWholeFile(path), saved);
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();

    // A custom layout whose file is gone.
    ASSERT_TRUE(fnDeleteFile(path));
    EXPECT_FALSE(preview.fnLoadLayout(kLoadEditor, "", 10000));
    EXPECT_EQ(m_messages->messages, QStringList{"File not found: " + path});
}

TEST_F(LayoutFileTest, LayoutNameThatIsNoFileNameIsRefused)
{
    const TScopedDataFolder data(m_dir.path());
    TMahJong_Base editor;
    // The name would become part of the catalogue, so the check must come before registration:
    // after the refusal the name still has no number.
    editor.m_sLayoutFileName = QStringLiteral("a/b");
    EXPECT_FALSE(editor.fnSaveLayout(1, ""));
    EXPECT_EQ(editor.fnCustomGame_NameToNum("a/b"), -1);
    ASSERT_EQ(m_messages->messages.size(), 1);
    // The blanks between the listed characters are non-breaking in the message, so the expected
    // text is converted the same way. An ordinary space would make the comparison fail although
    // both look alike.
    EXPECT_EQ(m_messages->messages[0], "A Layout name cannot contain any of the following characters: "
                                           + QString("\\ / : * ? \" < > | ; = +").replace(' ', QChar(QChar::Nbsp))
                                           + "\nPlease rename the Layout name:  a/b");

    // The catalogue's own refusals reach the player too.
    m_messages->messages.clear();
    editor.m_sLayoutFileName = QStringLiteral("Standard");
    EXPECT_FALSE(editor.fnSaveLayout(1, ""));
    EXPECT_EQ(m_messages->messages, QStringList{"There is already a built-in game with this name."});
}

TEST_F(LayoutFileTest, SavedGameRoundTrip)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    ASSERT_TRUE(game.fnSaveLayout(2, fnPath("game.mjg")));
    const QByteArray saved = fnReadWholeFile(fnPath("game.mjg"));

    TMahJong_Base other;
    TGameSide otherSide;
    // The second controller starts with another player and a clock at zero, so the values found
    // after the load can only have come from the file.
    otherSide.sPlayer = QStringLiteral("Bert");
    otherSide.iSeconds = 0;
    otherSide.fnInstall(other);
    ASSERT_TRUE(other.fnLoadLayout(kStartSavedGame, fnPath("game.mjg"), -1));
    // The loaded board is compared with the saved one except for entries the load sets itself. The
    // name is looked up from game number 12, the tile totals are counted again from the snapshot,
    // and the saved flag is set.
    QStringList expected = fnDescribe(game);
    expected[1] = QStringLiteral("game=12 custom=0 name=Double X"); // the name comes from the catalogue
    // Removed tiles count in the layout's totals, not among the tiles left; the editor counter follows
    // the highest tile number on the board.
    expected[5] = QStringLiteral("tiles=10 left=8 levels=2 perlevel=8,2,0,0,0 editor=301");
    expected.last() = QStringLiteral("saved=1");
    EXPECT_EQ(fnDescribe(other), expected);
    EXPECT_EQ(otherSide.sPlayer, "Anna");
    EXPECT_EQ(otherSide.iSeconds, 754);
    EXPECT_EQ(otherSide.iTileSetLoads, 1) << "score type 01 became 02";
    EXPECT_EQ(other.fnCell(1, 10, 20), -1);
    EXPECT_EQ(other.fnCell(1, 11, 21), -2);

    // The geometry line is written from the board's own position, so it is set to the fixture's
    // values before the second save. Player and clock already match, because the load passed them
    // to the hooks of the second controller.
    fnPlaceGrid(other);
    ASSERT_TRUE(other.fnSaveLayout(2, fnPath("again.mjg")));
    EXPECT_EQ(fnReadWholeFile(fnPath("again.mjg")), saved);
    EXPECT_TRUE(fnFileExists(fnPath("game.mjg")));
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
}

// Scores beyond the limit in the running game are written at the limit, so the file reads back; the
// limits themselves load.
TEST_F(LayoutFileTest, ScoresAreWrittenWithinTheLimitAndReadBack)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    // The extremes of int are used because they are where clamping is easiest to get wrong: the
    // smallest int has no positive counterpart, so negating it would overflow.
    game.m_iTotalScore = std::numeric_limits<int>::max();
    game.m_iReshuffleScore = std::numeric_limits<int>::min();
    game.m_iScoreUndo = kLayoutScoreLimit;
    game.m_iScoreRedo = -kLayoutScoreLimit;
    game.m_iScoreSuggestAMove = kLayoutScoreLimit;
    ASSERT_TRUE(game.fnSaveLayout(2, fnPath("limits.mjg")));

    TMahJong_Base other;
    TGameSide otherSide;
    otherSide.fnInstall(other);
    ASSERT_TRUE(other.fnLoadLayout(kStartSavedGame, fnPath("limits.mjg"), -1));
    EXPECT_EQ(other.m_iTotalScore, kLayoutScoreLimit);
    EXPECT_EQ(other.m_iReshuffleScore, -kLayoutScoreLimit);
    EXPECT_EQ(other.m_iScoreUndo, kLayoutScoreLimit);
    EXPECT_EQ(other.m_iScoreRedo, -kLayoutScoreLimit);
    EXPECT_EQ(other.m_iScoreSuggestAMove, kLayoutScoreLimit);
    // Two of the four penalties are at the positive limit and two at the negative one, so they
    // cancel out and the limit itself remains. The intermediate sums exceed the limit but still
    // fit an int.
    EXPECT_EQ(other.fnGetTotalScore(), kLayoutScoreLimit); // L - L - L + L + L
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
}

TEST_F(LayoutFileTest, HeldGameIsDeletedOnlyAfterItLoaded)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    const QString held = fnPath("stat_e01.dat");
    ASSERT_TRUE(game.fnSaveLayout(3, held));
    const QByteArray saved = fnReadWholeFile(held);
    EXPECT_EQ(fnDecodeLayoutLines(saved)[1].left(1), "3");

    // A damaged held game stays on disk.
    QByteArray damaged = saved;
    // Cutting 30 bytes off the end breaks the closing redo block, while the header and the
    // snapshot stay readable. The load must therefore have checked the file to its end before it
    // can count as successful and delete it.
    damaged.chop(30);
    ASSERT_TRUE(fnWriteFileAtomic(held, damaged));
    TMahJong_Base next;
    EXPECT_FALSE(next.fnLoadLayout(kStartHeldGame, held, -1));
    EXPECT_TRUE(fnFileExists(held));

    ASSERT_TRUE(fnWriteFileAtomic(held, saved));
    TGameSide nextSide;
    nextSide.fnInstall(next);
    m_messages->messages.clear();
    ASSERT_TRUE(next.fnLoadLayout(kStartHeldGame, held, -1));
    EXPECT_FALSE(fnFileExists(held));
    EXPECT_EQ(next.m_iTotalMoves, 1);
    // Exactly one call: the refused load before must not have touched the clock, and it could not
    // have been counted here since the hooks were installed after it. The save that follows writes
    // a new file, because the successful load deleted the old one.
    EXPECT_EQ(nextSide.iClockSets, 1);
    fnPlaceGrid(next);
    ASSERT_TRUE(next.fnSaveLayout(3, held));
    EXPECT_EQ(fnReadWholeFile(held), saved);
}

TEST_F(LayoutFileTest, BookmarkRestoresScoreButKeepsTheMoveCounters)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    const QString bookmark = fnPath("stat_b01.dat");
    ASSERT_TRUE(game.fnSaveLayout(5, bookmark));
    const QStringList atBookmark = fnDescribe(game);

    // Play on: another pair, more counters, a new deal number.
    ASSERT_TRUE(game.fnDeleteTile(1, 12, 20, true));
    ASSERT_TRUE(game.fnDeleteTile(1, 14, 20, true));
    game.m_iTotalMoves = 9;
    game.m_iTotalUndo = 8;
    game.m_iScoreUndo = 80;
    game.m_iReshuffleNum = 3;
    game.m_iReshuffleScore = 300;
    game.m_iTotalScore = 999;
    game.m_sShuffleNumber = QStringLiteral("9999999999999");
    game.m_slUndo.clear();
    game.m_slRedo.clear();
    side.sPlayer = QStringLiteral("Someone Else");
    side.iSeconds = 2000;

    ASSERT_TRUE(game.fnLoadLayout(kLoadBookmark, bookmark, -1));
    QStringList expected = atBookmark;
    expected[1] = QStringLiteral("game=12 custom=0 name=Double X");
    // Moves, undos and the undo penalty stay at the later 9, 8 and 80, so going back does not
    // erase them. The reshuffle count and penalty do return, from 3 and 300 to 1 and 100. The redo
    // and hint values were not changed in between and say nothing either way.
    expected[3] = QStringLiteral("counters=9 8 80 3 30 4 20 1 100");
    expected[5] = QStringLiteral("tiles=10 left=8 levels=2 perlevel=8,2,0,0,0 editor=301");
    expected.last() = QStringLiteral("saved=1");
    EXPECT_EQ(fnDescribe(game), expected);
    EXPECT_EQ(side.sPlayer, "Someone Else");
    EXPECT_EQ(side.iClockSets, 0);
    EXPECT_TRUE(fnFileExists(bookmark));
}

TEST_F(LayoutFileTest, ExportedLayoutAndNewDealKinds)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    ASSERT_TRUE(game.fnSaveLayout(2, fnPath("game.mjg")));

    TMahJong_Base e;
    // The values set before the load show which ones it touches: the move counter is reset to 0,
    // while the 77 points stay. The score type also stays at "01" although the file holds "02".
    e.m_iTotalMoves = 5;
    e.m_iTotalScore = 77;
    ASSERT_TRUE(e.fnLoadLayout(kLoadExportedLayout, fnPath("game.mjg"), -1));
    EXPECT_EQ(e.m_iGameNum, -1);
    EXPECT_EQ(e.m_iTotalMoves, 0);
    EXPECT_EQ(e.m_iTotalScore, 77) << "only kinds 4, 5 and 8 restore the points";
    EXPECT_EQ(e.m_sScoreType, "01");
    EXPECT_TRUE(e.m_slUndo.isEmpty());

    // Files are read only for kinds 4, 5, 7 and 8; other kinds give False without a message.
    for (int kind : {1, 2, 3, 6})
        EXPECT_FALSE(e.fnLoadLayout(kind, fnPath("game.mjg"), -1)) << kind;
    EXPECT_FALSE(e.fnLoadLayout(kStartSavedGame, "", -1));
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_FALSE(e.fnLoadLayout(kStartSavedGame, fnPath("none.mjg"), -1));
    EXPECT_EQ(m_messages->messages, QStringList{"File not found: " + fnPath("none.mjg")});
}

TEST_F(LayoutFileTest, RulesLineAsTheReaderTakesIt)
{
    struct TCase {
        QString sLine;
        TJongLayoutRules expected;
    };
    const TCase cases[] = {
        {"0302010000", {3, 2, 1, 0, 0, 0}},       // ten characters: no memory game
        {"020201000001", {2, 2, 1, 0, 0, 1}},
        {"0200000000  ", {2, 2, 0, 0, 0, 0}},     // 0 matches per face reads as 2
        {"02xx01000001", {2, 2, 0, 0, 0, 1}},     // not numbers: default rules, the memory switch still read
        {"", {2, 2, 0, 0, 0, 0}},
        {"0402000000ab", {4, 2, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        // The rules start out as nines, a value none of the cases expects, so a field that the
        // parser leaves unset is noticed. A bad pair among the first five puts those five back to
        // their defaults, even the valid ones: "02xx01000001" loses its 01 in the third pair. The
        // last pair is judged on its own.
        TJongLayoutRules r{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(fnParseLayoutRules(c.sLine, r), ELayoutFileError::None) << c.sLine.toStdString();
        EXPECT_EQ(r, c.expected) << c.sLine.toStdString();
    }
}

// One damaged file: a change to the plain lines or to the stored bytes, and the message it must give.
struct TDamage {
    const char* sName;
    std::function<void(QStringList&)> changeLines;
    std::function<void(QByteArray&)> changeBytes;
    QString sMessage; // "%1" stands for the file's path
};

void fnReplaceAt(QString& s, int iColumn, const QString& sText)
{
    // Columns count from 1, as in the header test. The new text covers as many characters as it
    // has itself, so the line keeps its length and the case tests the field and not the length
    // check.
    s.replace(iColumn - 1, sText.size(), sText);
}

// Changes the cell value of snapshot records (at most iTimes of them).
void fnReplaceValues(QString& snapshot, const QString& sFrom, const QString& sTo, int iTimes = 432 * 4)
{
    // Records are 12 characters long and the cell value fills the last four, hence the start at 8
    // and the step of 12. The default limit of 432 * 4 is the number of cells of a full board, so
    // it replaces every match. A limit of 1 damages a single cell of a tile.
    for (qsizetype i = 8; i < snapshot.size() && iTimes > 0; i += 12)
        if (snapshot.mid(i, 4) == sFrom) {
            snapshot.replace(i, 4, sTo);
            --iTimes;
        }
}

TEST_F(LayoutFileTest, DamagedFilesAreRefusedAndTheRunningGameStays)
{
    // Which text appears depends on where the damage is: a bad snapshot on line index 10 gives the
    // second message, while a bad snapshot inside an undo record counts as a general load error.
    const QString kLoadError = QStringLiteral("Error loading the file: %1");
    const QString kSnapshotError = QStringLiteral("Error in reading the file: %1");
    QString manyTiles;
    // Lays 433 complete tiles in rows of 90, so none overlap: tile index 91 is at x 3, y 3. The
    // numbers wrap after 432, which gives the last tile number 1 again and keeps all numbers
    // within range.
    for (int i = 0; i < 433; ++i) {
        const QString x = fnIntToStrZero(1 + 2 * (i % 90), 3);
        const QString y = fnIntToStrZero(1 + 2 * (i / 90), 3);
        const QString x2 = fnIntToStrZero(2 + 2 * (i % 90), 3);
        const QString y2 = fnIntToStrZero(2 + 2 * (i / 90), 3);
        const int n = i % 432 + 1;
        const QString a = fnIntToStrZero(1000 + n, 4);
        const QString o = fnIntToStrZero(2000 + n, 4);
        manyTiles += "01" + x + y + a + "01" + x + y2 + o + "01" + x2 + y + o + "01" + x2 + y2 + o;
    }
    // The truncated snapshot depends on the line lengths: the lines before it take 432 bytes with
    // their line ends, so a search from 440 finds the end of the snapshot itself. Cutting 7 bytes
    // before it leaves a partial record but still 11 lines, so the snapshot error must be reported
    // ahead of the missing blocks. The two cases that change byte order of ends or content work on
    // the stored bytes, after scrambling.
    const std::vector<TDamage> damages = {
        {"bad version", [](QStringList& l) { l[0] = "02"; }, {}, kLoadError},
        {"short header", [](QStringList& l) { l[1].chop(1); }, {}, kLoadError},
        {"long header", [](QStringList& l) { l[1] += "0"; }, {}, kLoadError},
        {"save mode 4", [](QStringList& l) { fnReplaceAt(l[1], 1, "4"); }, {}, kLoadError},
        {"moves not a number", [](QStringList& l) { fnReplaceAt(l[1], 289, "00a001"); }, {}, kLoadError},
        {"points not a number", [](QStringList& l) { fnReplaceAt(l[1], 367, "000000-00001"); }, {}, kLoadError},
        {"game number not a number", [](QStringList& l) { fnReplaceAt(l[1], 284, "1 2 3"); }, {}, kLoadError},
        {"negative moves", [](QStringList& l) { fnReplaceAt(l[1], 289, "-00001"); }, {}, kLoadError},
        // Scores beyond the score limit: sums and differences of them would overflow.
        {"undo penalty 2147483647", [](QStringList& l) { fnReplaceAt(l[1], 301, "002147483647"); }, {}, kLoadError},
        {"redo penalty 100000000", [](QStringList& l) { fnReplaceAt(l[1], 319, "000100000000"); }, {}, kLoadError},
        {"hint penalty -100000000", [](QStringList& l) { fnReplaceAt(l[1], 337, "-00100000000"); }, {}, kLoadError},
        {"reshuffle penalty 2147483647", [](QStringList& l) { fnReplaceAt(l[1], 355, "002147483647"); }, {}, kLoadError},
        {"points -2147483648", [](QStringList& l) { fnReplaceAt(l[1], 367, "-02147483648"); }, {}, kLoadError},
        {"reshuffle undo record scores at the int limits",
         [](QStringList& l) { l[13].replace(l[13].size() - 24, 24, "002147483647-02147483648"); },
         {},
         kLoadError},
        {"redo record score beyond the limit", [](QStringList& l) { l[16].replace(l[16].size() - 12, 12, "000100000000"); }, {}, kLoadError},
        {"5-digit shuffle number", [](QStringList& l) { fnReplaceAt(l[1], 202, "12345        "); }, {}, kLoadError},
        {"shuffle number with a letter", [](QStringList& l) { fnReplaceAt(l[1], 202, "123456789012x"); }, {}, kLoadError},
        {"tiles above 432", [](QStringList& l) { fnReplaceAt(l[1], 279, "0433"); }, {}, kLoadError},
        {"rules 00 tiles per match", [](QStringList& l) { l[2] = "000200000000"; }, {}, kLoadError},
        {"rules 5 tiles per match", [](QStringList& l) { l[2] = "050200000000"; }, {}, kLoadError},
        {"negative rule", [](QStringList& l) { l[2] = "020200-10000"; }, {}, kLoadError},
        {"memory rule 5", [](QStringList& l) { l[2] = "020200000005"; }, {}, "Error FLL RSS 01"},
        {"side rule 3", [](QStringList& l) { l[2] = "020203000000"; }, {}, "Error FLL TD 01"},
        {"hint history", [](QStringList& l) { l[4] = "1007a10"; }, {}, kLoadError},
        {"level 9", [](QStringList& l) { fnReplaceAt(l[10], 1, "09"); }, {}, kSnapshotError},
        {"level 0", [](QStringList& l) { fnReplaceAt(l[10], 1, "00"); }, {}, kSnapshotError},
        {"x 250", [](QStringList& l) { fnReplaceAt(l[10], 3, "250"); }, {}, kSnapshotError},
        {"tile 999", [](QStringList& l) {
             // Anchor and other cells are changed together, so tile 300 stays complete and
             // consistent and only its number is out of range.
             fnReplaceValues(l[10], "1300", "1999");
             fnReplaceValues(l[10], "2300", "2999");
         },
         {},
         kSnapshotError},
        {"cell value 0", [](QStringList& l) { fnReplaceAt(l[10], 9, "0000"); }, {}, kSnapshotError},
        {"record not a number", [](QStringList& l) { fnReplaceAt(l[10], 4, " 1"); }, {}, kSnapshotError},
        {"incomplete tile", [](QStringList& l) { l[10].chop(12); }, {}, kSnapshotError},
        {"partial record", [](QStringList& l) { l[10].chop(5); }, {}, kSnapshotError},
        {"mixed tile numbers", [](QStringList& l) { fnReplaceValues(l[10], "2300", "2301", 1); }, {}, kSnapshotError},
        {"tile number twice", [](QStringList& l) {
             // Tile 9 becomes a second tile 10 with all its cells, so nothing but the repeated
             // number is wrong.
             fnReplaceValues(l[10], "1009", "1010");
             fnReplaceValues(l[10], "2009", "2010");
         },
         {},
         kSnapshotError},
        {"removed cell without its anchor", [](QStringList& l) { fnReplaceValues(l[10], "-001", "-002", 1); }, {}, kSnapshotError},
        {"433 tiles", [&](QStringList& l) { l[10] = manyTiles; }, {}, kSnapshotError},
        {"bad undo record", [](QStringList& l) { l[12] = "01000000001234"; }, {}, kLoadError},
        {"undo tile beyond 432", [](QStringList& l) { l[12].replace(10, 12, "010100201999"); }, {}, kLoadError},
        {"reshuffle record with a bad snapshot", [](QStringList& l) { l[13].replace(10, 2, "07"); }, {}, kLoadError},
        {"undo block not closed", [](QStringList& l) { l.removeAt(14); }, {}, kLoadError},
        {"redo block missing", [](QStringList& l) { l = l.mid(0, 15); }, {}, kLoadError},
        {"line after the blocks", [](QStringList& l) { l << "x"; }, {}, kLoadError},
        {"fewer than 11 lines", [](QStringList& l) { l = l.mid(0, 10); }, {}, kLoadError},
        {"truncated at the end", {}, [](QByteArray& b) { b.chop(20); }, kLoadError},
        {"truncated in the header", {}, [](QByteArray& b) { b.truncate(100); }, kLoadError},
        {"truncated in the snapshot", {}, [](QByteArray& b) { b.truncate(b.indexOf("\r\n", 440) - 7); }, kSnapshotError},
        {"LF line ends", {}, [](QByteArray& b) { b.replace("\r\n", "\n"); }, kLoadError},
        {"empty file", {}, [](QByteArray& b) { b.clear(); }, kLoadError},
    };

    const QStringList good = fnSavedGameLines();
    ASSERT_EQ(good.size(), 18);
    TMahJong_Base running;
    // The running game differs from the file in board, number, rules, score and lists, so a load
    // that was refused only halfway through would show in the comparison.
    fnBuildBoard(running, fnTileRow(3, 40, 40, 2), {5, 6});
    running.m_iGameNum = 4;
    running.m_sShuffleNumber = QStringLiteral("4444444444444");
    running.m_iTotalMoves = 3;
    running.m_iTotalScore = 250;
    running.m_iRule_Match_Num = 4;
    running.m_sLayoutFileName = QStringLiteral("Patio");
    running.m_slUndo << "kept";
    TGameSide side;
    side.fnInstall(running);
    const QStringList before = fnDescribe(running);

    const QString path = fnPath("damaged.mjg");
    for (const TDamage& d : damages) {
        SCOPED_TRACE(d.sName);
        // Starts from the undamaged lines again, so a case never inherits the damage of the one
        // before. A case leaves one of its two functions empty, and an empty std::function tests
        // as false.
        QStringList lines = good;
        if (d.changeLines)
            d.changeLines(lines);
        QByteArray bytes = fnEncodeLayoutLines(lines);
        if (d.changeBytes)
            d.changeBytes(bytes);
        ASSERT_TRUE(fnWritePlain(path, bytes));
        m_messages->messages.clear();
        for (int kind : {4, 5, 7, 8}) {
            EXPECT_FALSE(running.fnLoadLayout(kind, path, -1)) << kind;
            // value(0) gives an empty string when no message came, so the check fails cleanly
            // instead of reading past the list. Texts without a "%1" are compared as they are,
            // since arg() needs a placeholder.
            EXPECT_EQ(m_messages->messages.value(0), d.sMessage.contains("%1") ? d.sMessage.arg(path) : d.sMessage) << kind;
            m_messages->messages.clear();
            EXPECT_EQ(fnDescribe(running), before);
            EXPECT_EQ(side.sPlayer, "Anna");
            EXPECT_EQ(side.iClockSets, 0);
            EXPECT_EQ(side.iTileSetLoads, 0);
            // The kinds include the held game, whose file is deleted after a successful load. A
            // refused one must keep it, and the next kind in this loop also needs it.
            EXPECT_TRUE(fnFileExists(path));
        }
    }
}

TEST_F(LayoutFileTest, RandomDamageIsRefusedOrLoadsWhole)
{
    const QByteArray good = fnEncodeLayoutLines(fnSavedGameLines());
    // The seed is fixed and the C++ standard defines the sequence of mt19937, so a failing round
    // comes back on the next run. Taking remainders instead of using the library's distributions
    // keeps it that way, as their results may differ between implementations.
    std::mt19937 random(20260117);
    const QString path = fnPath("random.mjg");
    int iAccepted = 0;
    for (int round = 0; round < 250; ++round) {
        QByteArray bytes = good;
        const int iChanges = 1 + int(random() % 4);
        // A file gets one to four changes. Removing bytes can empty it, and the check for that
        // also keeps the remainder by size() from dividing by zero.
        for (int i = 0; i < iChanges && !bytes.isEmpty(); ++i) {
            const qsizetype at = qsizetype(random() % bytes.size());
            switch (random() % 3) {
            case 0:
                bytes[at] = char(random() % 256);
                break;
            case 1:
                bytes.remove(at, 1 + qsizetype(random() % 16));
                break;
            default:
                bytes.insert(at, char(random() % 256));
                break;
            }
        }
        ASSERT_TRUE(fnWritePlain(path, bytes));
        // A new board for each round, since a file that loads replaces its contents. Some damage
        // is harmless, for example a changed letter in the player's name, so both outcomes are
        // allowed, but nothing in between.
        TMahJong_Base e;
        fnBuildBoard(e, fnTileRow(1, 3, 3, 2), {1, 2});
        const QStringList before = fnDescribe(e);
        m_messages->messages.clear();
        if (e.fnLoadLayout(kStartSavedGame, path, -1)) {
            // Whatever loaded is whole: every tile complete.
            ++iAccepted;
            EXPECT_TRUE(m_messages->messages.isEmpty() || m_messages->messages[0].startsWith("Score Type Error"));
            std::vector<TJongSnapshotCell> cells;
            EXPECT_TRUE(fnParseGridSnapshot(fnDescribe(e)[0].mid(5), cells));
        } else {
            EXPECT_EQ(m_messages->messages.size(), 1);
            EXPECT_EQ(fnDescribe(e), before);
        }
    }
    // At least one file must have been refused, otherwise the rounds would not have tested the
    // refusal.
    EXPECT_LT(iAccepted, 250);
}

TEST_F(LayoutFileTest, LayoutThatCannotBeShownLeavesTheGame)
{
    TMahJong_Base game;
    fnStartGame(game);
    TGameSide side;
    side.fnInstall(game);
    ASSERT_TRUE(game.fnSaveLayout(2, fnPath("game.mjg")));

    TMahJong_Base running;
    fnBuildBoard(running, fnTileRow(1, 5, 5, 3), {1, 2, 3});
    TGameSide runningSide;
    runningSide.fnInstall(running);
    int iFits = 0;
    // Returning false tells the load that no tile size fits the screen. By then the file has been
    // read and found valid, so this refusal comes late and has to undo what was already changed.
    running.m_oLayoutFileHooks.AutomaticTileSetSize = [&](bool bCenter, bool bFromLargest) {
        ++iFits;
        EXPECT_TRUE(bCenter);
        EXPECT_TRUE(bFromLargest) << "a new game number starts from the largest size";
        return false;
    };
    const QStringList before = fnDescribe(running);
    EXPECT_FALSE(running.fnLoadLayout(kStartSavedGame, fnPath("game.mjg"), -1));
    EXPECT_EQ(iFits, 1);
    EXPECT_EQ(fnDescribe(running), before);
    EXPECT_EQ(runningSide.sPlayer, "Anna");
    EXPECT_EQ(runningSide.iClockSets, 0);
    // The first call is for the file's score type "02", the second for the running game's "01"
    // after the refusal. The player and the clock need no such return, as the clock was never set.
    EXPECT_EQ(runningSide.iTileSetLoads, 2) << "the tile set of the running game's score type comes back";
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].startsWith("Your video card's display is "));
    EXPECT_TRUE(m_messages->messages[0].endsWith("\nYou can't play: Double X\nPlease set an higher screen resolution."));
}

TEST_F(LayoutFileTest, GridLoaderRefusesABadSnapshotAndKeepsTheGrid)
{
    TMahJong_Base e;
    fnBuildBoard(e, fnTileRow(1, 5, 5, 2), {1, 2});
    const QStringList before = fnDescribe(e);
    // The snapshot is a single record: level 1, x 5, y 5, value 1001. That is the anchor of tile 1
    // without its three other cells. The message ends after the colon because a snapshot passed
    // directly has no file path.
    EXPECT_FALSE(e.fl_LoadLayout("010050051001", false, false));
    EXPECT_EQ(fnDescribe(e), before);
    EXPECT_EQ(m_messages->messages, QStringList{"Error in reading the file: "});

    // A reshuffle's snapshot with removed tiles comes back as it was written.
    TMahJong_Base game;
    fnStartGame(game);
    QString snapshot;
    game.fl_SaveGrid(snapshot);
    ASSERT_TRUE(e.fl_LoadLayout(snapshot, false, false));
    QString back;
    e.fl_SaveGrid(back);
    EXPECT_EQ(back, snapshot);
    EXPECT_EQ(e.m_iTilesTotal, 10);
    EXPECT_EQ(e.m_iTilesLeft, 8);
}

TEST_F(LayoutFileTest, EveryPlayerNameByteSurvivesOrBecomesAQuestionMark)
{
    const QByteArray key = fnJongLayoutKey();
    // The name field holds 50 characters, so the 256 byte values are spread over nine names of at
    // most 30 plus two. The "x" at both ends keeps the tested bytes away from the edges, where the
    // padding of the field begins.
    for (int first = 0; first < 256; first += 30) {
        QByteArray bytes = "x";
        for (int b = first; b < std::min(first + 30, 256); ++b)
            bytes += char(b);
        bytes += 'x';
        TMahJong_Base game;
        fnStartGame(game);
        TGameSide side;
        side.sPlayer = fn8BitToStr(bytes);
        side.fnInstall(game);
        ASSERT_TRUE(game.fnSaveLayout(2, fnPath("name.mjg")));

        TMahJong_Base other;
        TGameSide otherSide;
        otherSide.fnInstall(other);
        ASSERT_TRUE(other.fnLoadLayout(kStartSavedGame, fnPath("name.mjg"), -1));
        const QByteArray back = fnStrTo8Bit(otherSide.sPlayer);
        // The sizes must agree before the loop below, which uses the same index for both arrays.
        ASSERT_EQ(back.size(), bytes.size());
        // A "?" only where the header would have scrambled to CR followed by LF.
        const QByteArray header = fnStrTo8Bit(fnDecodeLayoutLines(fnReadWholeFile(fnPath("name.mjg")))[1]);
        // Rebuilds the header's text to find out where the scramble gives CR LF. The shuffle
        // number and the name are enough, since the loop looks only at the name's columns and the
        // padding behind them.
        TJongLayoutHeader written;
        written.sShuffleNumber = game.m_sShuffleNumber;
        written.sPlayer = side.sPlayer;
        const QByteArray raw = fnEncStr(fnStrTo8Bit(fnLayoutHeaderText(written)), key);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // The name starts at column 215, which is index 214. Reading one byte further is fine
            // even for the last one, as the name is at most 32 characters in a field of 50.
            const qsizetype at = 214 + i;
            const bool bCrLf = raw[at] == '\r' && raw[at + 1] == '\n';
            EXPECT_EQ(back[i], bCrLf ? '?' : bytes[i]) << "byte " << int(quint8(bytes[i]));
            EXPECT_EQ(header[at], back[i]);
        }
    }
}

} // namespace
