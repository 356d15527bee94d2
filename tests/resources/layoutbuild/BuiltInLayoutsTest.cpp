// Built-in layouts read the way the game reads them: the resource "G" + 5 digits through the resource
// library reader and the layout file reader.
#include "TestBinFolder.h"
#include "C_ResourceBlockWriter.h"
#include "TMahJong_Base.h"
#include "Jong_GameCatalogueLines.h"
#include "Jong_LayoutFileFormat.h"
#include "RecordingMessageService.h"

#include "C_App_Config.h"
#include "C_Files.h"
#include "C_ResLibrary.h"
#include "Util1.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Makes the handle the program's resource library for the test's lifetime.
class TScopedResourceLibrary {
public:
    explicit TScopedResourceLibrary(TLibHandle handle) : m_handle(handle)
    {
        // The configuration outlives this object, so it is set up by the first test that needs it
        // and reused by later ones.
        if (!fnAppConfig())
            fnAppInitialize("Tessaline", "Tessaline/Common", "", 2);
        fnAppConfig()->m_hDllHandle = handle;
    }
    ~TScopedResourceLibrary()
    {
        // Cleared before the library is freed, so the configuration does not keep a handle to a
        // closed library.
        fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_handle);
    }

private:
    TLibHandle m_handle;
};

// A small layout as the resource build writes it.
QByteArray fnLayoutResource(int iTiles, bool bMemory)
{
    QTemporaryDir dir;
    TMahJong_Base engine;
    engine.m_iGridMax = 199;
    // Tiles alternate between levels 1 and 2, two columns apart in row 9. Six tiles give columns
    // 5, 9, 13 on level 1 and 7, 11, 15 on level 2, three on each.
    for (int i = 0; i < iTiles; ++i)
        engine.fnCreateTile(1 + i % 2, 5 + 2 * i, 9, -1);
    engine.m_iTilesTotal = iTiles;
    engine.m_iRule_Show_Faces = bMemory ? 1 : 0;
    const QString path = dir.filePath("layout.dat");
    EXPECT_TRUE(engine.fnSaveLayout(1, path));
    // The file must be read here, as the temporary folder is deleted with its content when the
    // function returns.
    return fnLayoutFileToResource(fnReadWholeFile(path));
}

int fnCatalogueField(const QString& sLine, int iColumn, int iWidth)
{
    // Columns count from 1, while mid() counts from 0: column 67 with width 3 takes characters 66
    // to 68. Text that is not a number gives 0.
    return sLine.mid(iColumn - 1, iWidth).toInt();
}

} // namespace

TEST(BuiltInLayouts, ReadFromAResourceBlock)
{
    ScopedRecordingMessages messages;
    C_ResourceBlockWriter writer;
    const QByteArray standard = fnLayoutResource(6, true);
    ASSERT_TRUE(standard.startsWith("\xFF\xFE" "0\0" "1\0" "\r\0\n\0"));
    // Stored in lower case although the game asks for "G00007", so the load below also shows that
    // case does not matter.
    writer.addNamed("g00007", standard);
    // The length is given because the bytes contain a zero. Five bytes stop in the middle of the
    // second UTF-16 character, which makes this a damaged layout.
    writer.addNamed("g00009", QByteArray("\xFF\xFE" "0\0" "1", 5));
    const TScopedResourceLibrary library(fnOpenResourceBlock(writer.build()));

    TMahJong_Base engine;
    ASSERT_TRUE(engine.fnLoadLayout(kStartNewGame, "", 7));
    EXPECT_EQ(engine.m_iGameNum, 7);
    // The layout was written without a name, so the expected one comes from the first 50
    // characters of the catalogue line.
    EXPECT_EQ(engine.m_sLayoutFileName, fnGameCatalogueLines().at(7).left(50).trimmed());
    EXPECT_EQ(engine.m_iTilesTotal, 6);
    EXPECT_EQ(engine.m_iLevelsNumber, 2);
    EXPECT_EQ(engine.m_iLevelsNumTiles[1], 3);
    EXPECT_EQ(engine.m_iRule_Show_Faces, 1);
    EXPECT_EQ(engine.fnCell(1, 5, 9), 1001);
    // The second tile was created at column 7, row 9; column 8, row 10 is its opposite corner.
    EXPECT_EQ(engine.fnCell(2, 8, 10), 2002);
    EXPECT_TRUE(messages->messages.isEmpty());

    // Number 8 is not in the block and number 9 is damaged. Each must give its own message and
    // leave the loaded game as it was.
    const QStringList before = {engine.m_sLayoutFileName, QString::number(engine.m_iGameNum)};
    EXPECT_FALSE(engine.fnLoadLayout(kStartNewGame, "", 8));
    EXPECT_FALSE(engine.fnLoadLayout(kStartRestart, "", 9));
    EXPECT_EQ(messages->messages, (QStringList{"File not found: G00008", "Error loading the file: G00009"}));
    EXPECT_EQ((QStringList{engine.m_sLayoutFileName, QString::number(engine.m_iGameNum)}), before);
    EXPECT_EQ(engine.m_iTilesTotal, 6);
}

TEST(BuiltInLayouts, EveryLayoutInTheLibraryMatchesItsGame)
{
    ScopedRecordingMessages messages;
    const QString sLibrary = fnTestBinFolder() + "/" + fnGetDllName("pavane");
    const TLibHandle handle = fnLoadLibrary(sLibrary);
    ASSERT_NE(handle, 0u) << sLibrary.toStdString();
    const TScopedResourceLibrary library(handle);

    std::set<int> sources;
    static const QRegularExpression sourceName("^(\\d{5})-.*\\.txt$");
    for (const QString& sFile : QDir(TESSALINE_LAYOUTS_DIR).entryList({"*.txt"}, QDir::Files))
        if (const QRegularExpressionMatch m = sourceName.match(sFile); m.hasMatch())
            sources.insert(m.captured(1).toInt());

    const QStringList slGames = fnGameCatalogueLines();
    std::set<int> found;
    // Asks for each catalogue number in turn. A missing resource is passed over here and shows up
    // in the comparison of found with sources.
    for (int i = 0; i < slGames.size(); ++i) {
        const QString sName = "G" + fnIntToStrZero(i, 5);
        const std::optional<QByteArray> resource = fnReadResource(handle, sName);
        if (!resource)
            continue;
        SCOPED_TRACE(sName.toStdString());
        found.insert(i);
        EXPECT_TRUE(resource->startsWith("\xFF\xFE" "0\0" "1\0" "\r\0\n\0"));
        EXPECT_TRUE(resource->endsWith(QByteArray("\r\0\n\0", 4)));

        // A new engine each time, so no value from the previous layout can satisfy a check.
        TMahJong_Base engine;
        engine.m_bStartPreview = true;
        ASSERT_TRUE(engine.fnLoadLayout(kLoadEditor, "", i));
        const QString& sLine = slGames.at(i);
        EXPECT_EQ(engine.m_sLayoutFileName, sLine.left(50).trimmed());
        EXPECT_EQ(engine.m_iTilesTotal, fnCatalogueField(sLine, 67, 3));
        EXPECT_EQ(engine.m_iTilesLeft, engine.m_iTilesTotal);
        EXPECT_EQ(engine.m_iLevelsNumber, fnCatalogueField(sLine, 70, 2));
        // This position counts from 0, unlike those given to fnCatalogueField: it is columns 56 to
        // 58.
        const bool memory = sLine.mid(55, 3) == "002";
        EXPECT_EQ(engine.m_iRule_Show_Faces, memory ? 1 : 0);
        EXPECT_EQ(engine.m_iRule_Match_Num, 2);
        EXPECT_EQ(engine.m_iRule_Tile_Delete_Condition, memory ? 1 : 0);
        EXPECT_FALSE(engine.m_bCustomLayout);
    }
    // Fails both for a source that never reached the library and for a library layout without a
    // source.
    EXPECT_EQ(found, sources) << "every layout source, and nothing else, is in the library";
    EXPECT_TRUE(messages->messages.isEmpty()) << messages->messages.join('\n').toStdString();
}
