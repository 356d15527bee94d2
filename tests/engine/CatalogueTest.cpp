/*
 * Exercises the engine's game catalogue: lookups of the built-in games, the rating of their
 * winning chances, and the saving, renaming, listing and deleting of custom layouts. Each fixture
 * test starts from its own data folder and engine, and the steps inside a test build on the
 * numbers and files left by the steps before. Some steps write the counter cl2.dat, the index
 * cl.dat or a layout file cl_<number>.dat directly, to see how the engine copes with what it finds
 * there.
 */
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TApplication.h"
#include "TMahJong_Base.h"
#include "DataFolderFixture.h"
#include "RecordingMessageService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An engine with its own data folder, so custom layouts start from nothing.
class CatalogueFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base fixture returns from here, so no engine is built on a
        // half-prepared folder.
        ASSERT_NO_FATAL_FAILURE(DataFolderFixture::SetUp());
        start();
        m_engine = std::make_unique<TMahJong_Base>();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the engine goes while the base fixture is still standing.
        m_engine.reset();
        DataFolderFixture::TearDown();
    }
    QString folder() const { return m_engine->fnCustomGame_Folder(); }
    int save(const QString& name)
    {
        // Neither a refusal (-1) nor a real number, so a call that leaves its output alone shows
        // up.
        int game = -2;
        m_engine->fnCustomGame_SaveName(name, game);
        return game;
    }

    // Declared before the engine, so it is destroyed after it.
    ScopedRecordingMessages m_messages;
    std::unique_ptr<TMahJong_Base> m_engine;
};
}

TEST_F(CatalogueFixture, BuiltInLookups)
{
    TMahJong_Base& e = *m_engine;
    ASSERT_EQ(e.m_slGames.size(), 163);
    EXPECT_EQ(e.fnGameNameToNum("Standard"), 0);
    // Built-in names match only in their exact case; custom names, tested further down, are found
    // in any case.
    EXPECT_EQ(e.fnGameNameToNum("standard"), -1);
    EXPECT_EQ(e.fnGameNameToNum("No Such Game"), -1);
    EXPECT_EQ(e.fnGameNumToName(0), "Standard");
    EXPECT_EQ(e.fnGameNumToName(163), "");
    EXPECT_EQ(e.fnGameNumToName(-1), "");
    EXPECT_EQ(e.fnGameNumToCategory(0), 1);
    // The 163 games are numbered 0 to 162, so 163 is the first number past the end.
    EXPECT_EQ(e.fnGameNumToCategory(163), -1);

    int level = 0, a = 0, b = 0;
    EXPECT_TRUE(e.fnGetRule_ChanceOfWinning(32, level, a, b));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 100);
    EXPECT_EQ(level, 4);
    EXPECT_TRUE(e.fnGetRule_ChanceOfWinning(81, level, a, b));
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(e.fnGetRule_ChanceOfWinning(500, level, a, b));
    // The outputs still hold game 81's values here, so a failed lookup has to overwrite them.
    EXPECT_EQ(level, -1);
    EXPECT_EQ(a, 0);

    int time = 0, tiles = 0, levels = 0;
    EXPECT_TRUE(e.fnGetRule_Info(0, time, level, a, b, tiles, levels));
    EXPECT_EQ(time, 1);
    EXPECT_EQ(tiles, 144);
    EXPECT_EQ(levels, 5);
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(e.fnGetRule_Info(10000, time, level, a, b, tiles, levels));
    EXPECT_EQ(tiles, -1);
}

TEST(ChanceLevel, Table)
{
    struct Case {
        int a, b, level;
        bool ok;
    };
    // 1 in 3 is level 1, 1 in 5 level 2, 1 in 10 level 3, 1 in 50 level 4. The rows with a
    // numerator above 1 give level 0, and a zero denominator fails with -1.
    const Case cases[] = {{1, 3, 1, true}, {1, 100, 4, true}, {9, 10, 0, true}, {1, 50, 4, true}, {1, 10, 3, true},
                          {1, 5, 2, true}, {2, 5, 0, true},  {1, 0, -1, false}};
    for (const auto& c : cases) {
        int level = 99;
        EXPECT_EQ(TMahJong_Base::fnGetRule_ChanceOfWinningLevel(level, c.a, c.b), c.ok);
        EXPECT_EQ(level, c.level) << c.a << "/" << c.b;
    }
}

TEST_F(CatalogueFixture, CustomNumbersStartAt10000AndAreNeverReused)
{
    EXPECT_EQ(save("My Turtle"), 10000);
    // The counter file holds the last number handed out, not the next one.
    EXPECT_EQ(fnReadWholeFile(folder() + "cl2.dat").trimmed(), QByteArray("10000"));
    EXPECT_EQ(save("Second"), 10001);
    // Saving a known name in other case returns its number and uses up no new one.
    EXPECT_EQ(save("MY TURTLE"), 10000);
    EXPECT_EQ(m_engine->fnCustomGame_FileName(10000), folder() + "cl_10000.dat");
    EXPECT_EQ(m_engine->fnGameNameToNum("my turtle"), 10000);
    EXPECT_EQ(m_engine->fnGameNumToName(10001), "Second");

    EXPECT_TRUE(m_engine->fnCustomGame_FileDelete("Second", 10001));
    EXPECT_FALSE(m_engine->fnCustomGame_FileDelete("Second", 10001));
    // 10001 stays retired after its layout is deleted.
    EXPECT_EQ(save("Third"), 10002);

    QStringList names;
    m_engine->fnFillStringsGames(names);
    // 163 built-in games plus "My Turtle" and "Third".
    EXPECT_EQ(names.size(), 165);
    EXPECT_TRUE(names.contains("My Turtle"));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; }));
}

TEST_F(CatalogueFixture, DamagedOrLostCounterNeverHandsOutAUsedNumber)
{
    EXPECT_EQ(save("One"), 10000);
    EXPECT_EQ(save("Two"), 10001);
    ASSERT_TRUE(fnWriteFileAtomic(folder() + "cl2.dat", "garbage\r\n"));
    // With the counter unreadable, the numbers in use decide: 10001 is the highest, so 10002
    // follows.
    EXPECT_EQ(save("Three"), 10002);
    fnDeleteFile(folder() + "cl2.dat");
    // A layout file left behind without an index line still holds its number.
    ASSERT_TRUE(fnWriteFileAtomic(folder() + "cl_10007.dat", "01\r\n"));
    EXPECT_EQ(save("Four"), 10008);

    // A fresh folder with a damaged counter restarts at 10000.
    QDir(folder()).removeRecursively();
    // removeRecursively takes the folder itself away too, so it must exist again before the
    // counter is written.
    fnForceDirectories(folder());
    ASSERT_TRUE(fnWriteFileAtomic(folder() + "cl2.dat", "x\r\n"));
    EXPECT_EQ(save("Fresh"), 10000);

    // A counter outside the 5 digits it is written with is damaged too; adding one to it must not wrap.
    for (const char* counter : {"2147483647\r\n", "-2147483648\r\n", "100000\r\n"}) {
        SCOPED_TRACE(counter);
        ASSERT_TRUE(fnWriteFileAtomic(folder() + "cl2.dat", counter));
        // The first character and the length make three different names ("After 212", "After -13",
        // "After 18"); a repeated name would just return its old number.
        const int number = save(QString("After ") + counter[0] + QString::number(qstrlen(counter)));
        EXPECT_GT(number, 10000);
        EXPECT_LT(number, 10004);
    }
}

TEST_F(CatalogueFixture, NamesThatCannotBeLayoutNames)
{
    const QString refused[] = {"", "   ", QString(51, 'a'), " Leading", "A [bracket]", "Standard", "standard",
                               QString::fromUtf8("\u4e2d\u6587")};
    for (const QString& name : refused) {
        int game = 0;
        EXPECT_FALSE(m_engine->fnCustomGame_SaveName(name, game)) << name.toStdString();
        EXPECT_EQ(game, -1);
        EXPECT_FALSE(m_engine->fnCustomGame_CheckName(name).isEmpty());
    }
    // 50 characters is the longest name accepted. Getting 10000 also shows that the refusals above
    // used up no number.
    EXPECT_EQ(save(QString(50, 'a')), 10000);
    EXPECT_EQ(save(QString::fromUtf8("Caf\u00e9 \u00e0 la carte")), 10001);
    EXPECT_EQ(m_engine->fnGameNumToName(10001), QString::fromUtf8("Caf\u00e9 \u00e0 la carte"));
}

TEST_F(CatalogueFixture, RenameAndList)
{
    EXPECT_EQ(save("Alpha"), 10000);
    EXPECT_EQ(save("beta"), 10001);
    ASSERT_TRUE(fnWriteFileAtomic(m_engine->fnCustomGame_FileName(10001), "01\r\n"));
    // A blank line as wide as an index entry, 50 + 5 characters; the list below must not count it.
    ASSERT_TRUE(fnAppendToFile(folder() + "cl.dat", QByteArray(55, ' ') + "\r\n"));

    // Renaming onto another layout's name deletes that layout first.
    EXPECT_TRUE(m_engine->fnCustomGame_NameReplace("Alpha", "Beta"));
    EXPECT_FALSE(fnFileExists(m_engine->fnCustomGame_FileName(10001)));
    // The renamed layout keeps its own number, 10000.
    EXPECT_EQ(m_engine->fnCustomGame_NameToNum("beta"), 10000);
    // Same name in other case: only the stored name changes.
    EXPECT_TRUE(m_engine->fnCustomGame_NameReplace("beta", "BETA"));
    EXPECT_EQ(m_engine->fnCustomGame_NumToName(10000), "BETA");
    EXPECT_FALSE(m_engine->fnCustomGame_NameReplace("Nobody", "Somebody"));

    QStringList list;
    m_engine->fnCustomGame_List(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first(), QString("BETA").leftJustified(50) + "10000");
    EXPECT_TRUE(m_engine->fnCustomGame_NameExists("beta"));
    EXPECT_EQ(m_engine->fnCustomGame_NumToName(9999), "");
}
