/*
 * Checks the text layer under the statistics files: number formatting and strict parsing,
 * fixed-width fields, and the ini reader and writer. The ini tests put exact bytes on disk, change
 * a value or two through TStatIniText, save, and compare the whole file. What they guard is that a
 * rewrite alters only the entry asked for and leaves unknown lines, odd bytes and line ends as
 * they were.
 */
#include "StatFixture.h"
#include "TStatIniText.h"
#include "Stat_Text.h"
#include "Util1.h"

#include <QDir>

TEST(StatText, ZeroPaddedNumbersMatchTheFrameworkRoutine)
{
    const struct {
        // The width counts the sign too, and several values are one place too long for their
        // width, such as 1000000 in 6. All of them fit an int, because the framework routine takes
        // one.
        qint64 value;
        int width;
    } cases[] = {{0, 6}, {7, 6}, {-12, 12}, {999999, 6}, {1000000, 6}, {-99999, 6}, {-100000, 6}, {123, 2}, {-1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(fnStatIntToStrZero(c.value, c.width), fnIntToStrZero(int(c.value), c.width)) << c.value << " " << c.width;
    // Beyond the 32-bit range there is no framework result to compare with, so the text is spelled
    // out.
    EXPECT_EQ(fnStatIntToStrZero(5000000000LL, 12), "005000000000");
}

TEST(StatText, OnlySignAndDigitsParse)
{
    const struct {
        const char* text;
        bool ok;
        qint64 value;
    } cases[] = {{"000123", true, 123}, {"-00000000012", true, -12}, {"******", false, 0}, {"", false, 0},
                 {" 12", false, 0},     {"12 ", false, 0},           {"-", false, 0},      {"1e3", false, 0}};
    for (const auto& c : cases) {
        qint64 value = 0;
        EXPECT_EQ(fnStatParseInt(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(StatText, FieldsNeverSplitALine)
{
    // Five characters in a field of six: both line breaks become question marks and one space is
    // added. Longer text is cut, so the field always has its exact width.
    EXPECT_EQ(fnStatFieldText("a\nb\rc", 6), "a?b?c ");
    EXPECT_EQ(fnStatFieldText("abcdef", 3), "abc");
    for (const char* name : {"", " Ann", "A=B", "[Ann", "Ann]", "A\nB"})
        EXPECT_FALSE(fnStatNameUsable(QString::fromLatin1(name))) << name;
    // A blank inside a name is fine; only the leading one in the list above is refused.
    EXPECT_TRUE(fnStatNameUsable("Ann Lee"));
}

class StatIniTextFixture : public StatFixture {};

TEST_F(StatIniTextFixture, SectionsAndKeysMatchExactlyAndOtherLinesSurvive)
{
    const QByteArray original = "[Version]\nVersion=0300\n\n[00005]\nAnn=1\nann=2\n; a note\nodd line\n\n[00006]\nAnn=3\n";
    write("stat.dat", original);
    TStatIniText ini(path("stat.dat"));
    EXPECT_EQ(ini.ReadString("00005", "Ann", "-"), "1");
    EXPECT_EQ(ini.ReadString("00005", "ann", "-"), "2");
    EXPECT_EQ(ini.ReadString("00005", "ANN", "-"), "-");
    EXPECT_EQ(ini.ReadString("00005", "An", "-"), "-");
    // Section names are matched by exact case as well, just like keys.
    EXPECT_EQ(ini.ReadString("version", "Version", "-"), "-");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Version", "00005", "00006"}));
    EXPECT_EQ(ini.ReadSectionKeys("00005"), QStringList({"Ann", "ann"}));

    ASSERT_TRUE(ini.WriteString("00005", "ann", "20"));
    ASSERT_TRUE(ini.WriteString("00005", "Bob", "4"));
    ASSERT_TRUE(ini.WriteString("00007", "Ann", "5"));
    ASSERT_TRUE(ini.Save());
    // The new key goes after the last filled line of its section, ahead of the blank line, and a
    // new section gets a blank line in front of it.
    EXPECT_EQ(bytes("stat.dat"), "[Version]\nVersion=0300\n\n[00005]\nAnn=1\nann=20\n; a note\nodd line\nBob=4\n\n[00006]\nAnn=3\n\n"
                                 "[00007]\nAnn=5\n");
}

TEST_F(StatIniTextFixture, KeysThatWouldBreakTheFileAreRefused)
{
    TStatIniText ini(path("stat.dat"));
    for (const char* key : {"", "A=B", "[Ann", ";x", "A\nB"})
        EXPECT_FALSE(ini.WriteString("00001", QString::fromLatin1(key), "1")) << key;
    EXPECT_FALSE(ini.WriteString("a]b", "Ann", "1"));
    // Stored as given, this value would end its own line and open a section named x.
    EXPECT_FALSE(ini.WriteString("00001", "Ann", "1\n[x]"));
    // Refused writes must not mark the file as changed, or a later save would rewrite it for
    // nothing.
    EXPECT_FALSE(ini.Modified());
}

TEST_F(StatIniTextFixture, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // A folder under the file's name exists but cannot be read as a file, which differs from a
    // file that is simply absent.
    ASSERT_TRUE(QDir().mkpath(path("stat.dat")));
    TStatIniText ini(path("stat.dat"));
    EXPECT_FALSE(ini.Readable());
    ini.WriteString("00001", "Ann", "1");
    EXPECT_FALSE(ini.SaveOrReport());
    EXPECT_TRUE(QFileInfo(path("stat.dat")).isDir());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].startsWith("Error saving the file: "));
}

// CRs before a line end are no part of what the line says, however many there are, and a rewrite keeps
// every one of them: the file reads the same before and after any number of rewrites.
TEST_F(StatIniTextFixture, LineEndsStayAsTheyAreThroughRewrites)
{
    const QByteArray stored = "[Version]\r\r\nVersion=0300\r\r\n\r\n[00001]\r\r\nAnn=1\r\r\n[00002]\nBob=2\n";
    write("stat.dat", stored);
    // A single pass could hide a line end that gains or loses one CR per save. The value goes from
    // 2 to 1, 2 and 3, so every round has a real change to write.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        TStatIniText ini(path("stat.dat"));
        EXPECT_EQ(ini.ReadSections(), QStringList({"Version", "00001", "00002"}));
        EXPECT_EQ(ini.ReadString("00001", "Ann", "-"), "1");
        EXPECT_EQ(ini.ReadString("Version", "Version", "-"), "0300");
        ini.WriteString("00002", "Bob", QString::number(round));
        ASSERT_TRUE(ini.Save());
        EXPECT_EQ(bytes("stat.dat"), QByteArray(stored).replace("Bob=2", "Bob=" + QByteArray::number(round)));
    }
}

TEST_F(StatIniTextFixture, CrLfFileReadsAndEveryByteSurvivesARewrite)
{
    QByteArray junk = "junk";
    // Every byte value but 0, LF and CR. The leading word keeps the line from being taken for a
    // section or a comment.
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            junk += char(b);
    write("stat.dat", "[00001]\r\nAnn=1\r\n" + junk + "\r\n");
    TStatIniText ini(path("stat.dat"));
    EXPECT_EQ(ini.ReadString("00001", "Ann", "-"), "1");
    ini.WriteString("00001", "Bob", "2");
    ASSERT_TRUE(ini.Save());
    // Lines keep their own line ends; the new line has the files' own LF.
    EXPECT_EQ(bytes("stat.dat"), "[00001]\r\nAnn=1\r\n" + junk + "\r\nBob=2\n");
}
