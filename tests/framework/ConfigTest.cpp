/*
 * Starts the application configuration in a test data folder and checks what it reads and writes
 * there: the redirection file, leftovers of broken writes, command line switches and settings.
 * Files and arguments must be prepared before start(), because the start acts on them. A test that
 * starts twice calls fnAppDestroy() in between, so that the second start reads everything anew.
 */
#include "C_App_Config.h"
#include "C_Files.h"
#include "C_TApplication.h"
#include "C_TIni.h"
#include "C_TIniFile.h"
#include "DataFolderFixture.h"
#include "RecordingMessageService.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class ConfigFixture : public DataFolderFixture {
protected:
    // Call it before start(). A failed ASSERT leaves only this helper, not the test that called
    // it.
    void writeFold(const QByteArray& content)
    {
        // Before the first start the data folder may not exist yet, and the write needs it.
        fnForceDirectories(defaultFolder());
        ASSERT_TRUE(fnWriteFileAtomic(defaultFolder() + "fold.dat", content));
    }
    QTemporaryDir m_other;
    ScopedRecordingMessages m_messages;
};
}

TEST_F(ConfigFixture, FirstStartWritesTheRedirectionFile)
{
    start();
    EXPECT_EQ(fnAppConfig()->m_sDataFolder, defaultFolder());
    EXPECT_EQ(fnReadWholeFile(defaultFolder() + "fold.dat"), QByteArray("[Default Data Folder]\n"));
    EXPECT_EQ(fnAppConfig()->GetProductType(), 2);
    EXPECT_TRUE(fnAppConfig()->m_bFirstActivate);
    EXPECT_FALSE(fnAppConfig()->m_bTerminateRequested);
    EXPECT_EQ(fnAppConfig()->fnPathCustomLayouts("cl"), defaultFolder() + "cl/");
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// Temporaries of killed writes in the folders the program rewrites files in are gone after a start.
TEST_F(ConfigFixture, StartRemovesStaleTemporaries)
{
    const QStringList stale = {".cnfg.dat.a1B2c3", ".stat.dat.XyZ789", "cl/.cl.dat.Q1w2E3", "Player Images/.01001.png.r4T5y6"};
    for (const QString& name : stale) {
        const QString path = defaultFolder() + name;
        // Takes the path of a file and creates the folders above it, such as "cl" and "Player
        // Images".
        fnForceDirectories(path);
        ASSERT_TRUE(fnAppendToFile(path, "half"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Aged by a minute, because a fresh temporary may belong to a write still under way and is
        // left alone.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
    }
    start();
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(defaultFolder() + name)) << name.toStdString();
}

TEST_F(ConfigFixture, RedirectionCases)
{
    struct Case {
        QByteArray content;
        bool toOther;
    };
    // The subfolder does not exist at first, so the start has to create it.
    const QString other = m_other.path() + "/data";
    // Only the first line counts, without its trailing spaces and slash. A line that begins with
    // the default marker, an empty file and a blank line all mean the default folder.
    const Case cases[] = {
        {other.toUtf8() + "\n", true},
        {other.toUtf8() + "/  \nignored\n", true},
        {"[Default Data Folder] and more\n", false},
        {"", false},
        {"   \n", false},
    };
    for (const auto& c : cases) {
        writeFold(c.content);
        start();
        EXPECT_EQ(fnAppConfig()->m_sDataFolder, c.toOther ? other + "/" : defaultFolder()) << c.content.constData();
        EXPECT_TRUE(fnDirExists(fnAppConfig()->m_sDataFolder));
        // The file is written only when missing.
        EXPECT_EQ(fnReadWholeFile(defaultFolder() + "fold.dat"), c.content);
        // Ends this configuration so that the next case reads its own redirection file.
        fnAppDestroy();
    }
}

TEST_F(ConfigFixture, SoundSwitchesStoreTheLastOneAndEndTheProgram)
{
    // Upper and lower case do not matter and the last switch wins: yes then no stores 1, the
    // reverse order below stores 2.
    C_TApplication::SetArguments({"/opt/Tessaline", "SOUNDS_YES_DS", "sounds_no_ds"});
    start();
    EXPECT_TRUE(fnAppConfig()->m_bTerminateRequested);
    // Read through a separate object while the application still exists, which shows that the
    // value has already reached the disk.
    EXPECT_EQ(C_TIniFile(defaultFolder() + "cnfg.dat").ReadInteger("Preference", "Sound_Interface", 0), 1);
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages.first().endsWith(" configuration saved."));
    fnAppDestroy();

    C_TApplication::SetArguments({"/opt/Tessaline", "sounds_no_ds", "Sounds_Yes_DS"});
    start();
    EXPECT_EQ(fnAppConfig()->Ini->ReadInteger("Preference", "Sound_Interface", 0), 2);
}

TEST_F(ConfigFixture, SettingsAccessor)
{
    start();
    C_TIni& ini = *fnAppConfig()->Ini;
    EXPECT_EQ(ini.ReadNumRunExe(), 0);
    ini.WriteInteger("parameters", "run_exe", 5);
    EXPECT_EQ(ini.ReadNumRunExe(), 5);
    ini.WriteBool("Preference", "ConfirmSaveAndExit", false);
    // A bool is stored as text, "N" for false, and section and key are found in any case.
    EXPECT_EQ(ini.ReadString("PREFERENCE", "confirmsaveandexit", ""), "N");
    EXPECT_FALSE(ini.ReadBool("Preference", "ConfirmSaveAndExit", true));
    ini.WriteString("Preference", "Bad", "abc");
    // Text that is no number gives the caller's default, as a missing key does.
    EXPECT_EQ(ini.ReadInteger("Preference", "Bad", 42), 42);
    EXPECT_TRUE(ini.StrDpi().endsWith("dpi"));
    EXPECT_EQ(ini.StrDpi(), ini.StrDpi());
}
