// The graphics-pack manager on a pack folder made by each test: index files, pack libraries written as
// ELF files, damaged ones among them.

#include "MediaTestSupport.h"
#include "TGraphicsPack.h"

#include <QFile>
#include <QStringEncoder>

using namespace mediatest;

namespace {

// Gives each test an empty pack folder, a manager pointed at it and a recorder for messages.
// Nothing is installed until a test writes an index or a library, so a test can also check what
// happens while files are absent.
class GraphicsPackTest : public ::testing::Test {
protected:
    void SetUp() override { m_pack.SetInstallationFolder(m_folder.path()); }
    QString path(const QString& name) const { return m_folder.path() + u'/' + name; }
    // Index files are UTF-16 little-endian text, with or without a byte order mark. A failed
    // assertion here leaves only this helper, so the test itself runs on with a failure recorded.
    void writeIndex(const QString& name, const QString& text, bool bom = true)
    {
        QStringEncoder encode(QStringEncoder::Utf16LE, bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        ASSERT_TRUE(writeFile(path(name), encode(text)));
    }
    // The file name comes from the pack's own naming function, so code "b01" ends up where the
    // manager will look for it.
    void writeLibrary(const QString& code, const QList<PictureResource>& pictures)
    {
        ASSERT_TRUE(writeFile(path(fnGetDllName(code)), elfLibrary(pictureBlock(pictures))));
    }

    // Members are destroyed in reverse order, so the manager is gone before its folder is removed.
    QTemporaryDir m_folder;
    TGraphicsPack m_pack;
    ScopedRecordingMessages m_messages;
};

// Size and colour both differ, so a loaded picture shows which library it came from.
const QImage kRed = solidPicture(8, 6, Qt::red);
const QImage kBlue = solidPicture(5, 4, Qt::blue);

} // namespace

TEST(GraphicsPackFolder, EnvironmentChoosesTheFolderAndASlashIsAdded)
{
    const QByteArray saved = qgetenv("TESSALINE_GP_FOLDER");
    // The variable is cleared first, so the built-in folder is tested whatever the environment of
    // the test run holds.
    qunsetenv("TESSALINE_GP_FOLDER");
    EXPECT_EQ(fnGraphicsPackFolder(), "/usr/share/Tessaline/GP/");
    qputenv("TESSALINE_GP_FOLDER", "/tmp/packs");
    EXPECT_EQ(fnGraphicsPackFolder(), "/tmp/packs/");
    qputenv("TESSALINE_GP_FOLDER", saved);

    TGraphicsPack pack;
    EXPECT_EQ(pack.GetInstallationFolder(), "");
    pack.SetInstallationFolder("/opt/gp");
    EXPECT_EQ(pack.GetInstallationFolder(), "/opt/gp/");
    pack.SetInstallationFolder("/opt/gp/");
    EXPECT_EQ(pack.GetInstallationFolder(), "/opt/gp/");
}

TEST(GraphicsPackTables, CodesAndIndexFilesByKind)
{
    const TGraphicsPack pack;
    struct Case {
        int kind;
        QStringList codes;
        QStringList indexes;
    };
    // Kind 0 lists the codes of the other kinds together but has no index files. Where a kind has
    // indexes, there is one for each plain code and none for the lettered variants: c01, c01a and
    // c01b share c01.dat. An unknown kind such as 7 gives empty lists.
    const Case cases[] = {
        {0, {"c01", "c01a", "c01b", "c02", "c02a", "d01", "d01a", "d02", "b01", "b02", "s01", "t01", "t01a", "t02", "k01"}, {}},
        {1, {"c01", "c01a", "c01b", "c02", "c02a"}, {"c01.dat", "c02.dat"}},
        {2, {"d01", "d01a", "d02"}, {}},
        {3, {"b01", "b02"}, {"b01.dat", "b02.dat"}},
        {4, {"s01"}, {}},
        {5, {"k01"}, {"k01.dat"}},
        {6, {"t01", "t01a", "t02"}, {"t01.dat", "t02.dat"}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The old entry must disappear even when the result is empty, which shows that the list is
        // replaced and not added to.
        QStringList list{"left over"};
        pack.GetListFiles(c.kind, list);
        EXPECT_EQ(list, c.codes);
        list = QStringList{"left over"};
        pack.GetListFilesDat(c.kind, list);
        EXPECT_EQ(list, c.indexes);
    }
}

TEST_F(GraphicsPackTest, VolumesAreInstalledWhenBothIndexesArePresent)
{
    EXPECT_FALSE(m_pack.IsInstalled(1));
    writeIndex("b01.dat", "B1=One");
    EXPECT_FALSE(m_pack.IsInstalled(1));
    writeIndex("t01.dat", "T1=One");
    EXPECT_TRUE(m_pack.IsInstalled(1));
    // Volume 2 is still absent here; both volumes are needed before the pack as a whole counts as
    // installed.
    EXPECT_FALSE(m_pack.AreInstalled());
    writeIndex("b02.dat", "B2=Two");
    writeIndex("t02.dat", "T2=Two");
    EXPECT_TRUE(m_pack.IsInstalled(2));
    EXPECT_TRUE(m_pack.AreInstalled());
    EXPECT_FALSE(m_pack.IsInstalled(3));
}

TEST_F(GraphicsPackTest, IndexLookups)
{
    // The line without "=" must be passed over without hiding B200 after it. The second index uses
    // bare line feeds and no byte order mark, so both forms of file are read in one test.
    writeIndex("b01.dat", "B100=Sunset\r\nB1000=Sunset Beach\r\nbroken line\r\nB200=Blue Sky\r\n");
    writeIndex("b02.dat", "B300=Red Sky\nB400=Sunset\n", false);

    // This lookup ignores case but compares the whole key, so B10 is not found although B100 and
    // B1000 begin with it. KeyToName below differs on both points.
    EXPECT_TRUE(m_pack.IniKeyExists(3, "b100"));
    EXPECT_TRUE(m_pack.IniKeyExists(3, "B400"));
    EXPECT_FALSE(m_pack.IniKeyExists(3, "B10"));
    // Kind 6 reads the t01 and t02 indexes, and neither has been written here.
    EXPECT_FALSE(m_pack.IniKeyExists(6, "B100"));

    // "=" belongs to the compared ending, so a name that ends another name matches only itself.
    EXPECT_EQ(m_pack.NameToKey(3, "Sky"), "");
    EXPECT_EQ(m_pack.NameToKey(3, "Red Sky"), "B300");
    // Both indexes hold a Sunset, B100 and B400; the first file in the list wins.
    EXPECT_EQ(m_pack.NameToKey(3, "Sunset"), "B100");
    EXPECT_EQ(m_pack.NameToKey(3, "Sunset Beach"), "B1000");
    EXPECT_EQ(m_pack.NameToKey(3, "sunset"), "");

    // A key that begins a longer key matches the first line beginning with it.
    EXPECT_EQ(m_pack.KeyToName(3, "B100"), "Sunset");
    EXPECT_EQ(m_pack.KeyToName(3, "B10"), "Sunset");
    EXPECT_EQ(m_pack.KeyToName(3, "B300"), "Red Sky");
    EXPECT_EQ(m_pack.KeyToName(3, "b300"), "");
    EXPECT_EQ(m_pack.KeyToName(3, "B999"), "");
}

TEST_F(GraphicsPackTest, DamagedOrMissingIndexesFindNothing)
{
    EXPECT_EQ(m_pack.KeyToName(3, "B1"), "");
    QByteArray noise(1001, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 37) ^ 0x5A);
    ASSERT_TRUE(writeFile(path("b01.dat"), noise)); // odd length, no text
    {
        // The file starts with a valid entry, B1=X, so an empty answer means that the oversized
        // file was not used at all. The block closes the file before the lookups read it.
        QFile huge(path("t01.dat"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The length is given because the text holds zero bytes, which would otherwise end it
        // early. Splitting the literal keeps \xFE from taking the B as a further hex digit.
        ASSERT_TRUE(huge.write("\xFF\xFE" "B\0" "1\0" "=\0" "X\0", 10) == 10);
        ASSERT_TRUE(huge.resize(64 * 1024 * 1024)); // sparse: no disk used
    }
    EXPECT_EQ(m_pack.KeyToName(3, "B1"), "");
    EXPECT_EQ(m_pack.KeyToName(6, "B1"), "");
    EXPECT_FALSE(m_pack.IniKeyExists(6, "B1"));

    // A big-endian index is read as well, and an odd trailing byte is ignored.
    QStringEncoder encode(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    ASSERT_TRUE(writeFile(path("b02.dat"), QByteArray(encode(QStringLiteral("B7=Seven\r\n"))) + '\x01'));
    EXPECT_EQ(m_pack.KeyToName(3, "B7"), "Seven");
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(GraphicsPackTest, PictureComesFromTheFirstLibraryHoldingIt)
{
    // B100 is in both libraries, in different case, so red proves that b01 is searched first.
    // Asking for b200 then shows that the case of a name does not matter and that the search goes
    // on to b02.
    writeLibrary("b01", {{"B100", kRed}});
    writeLibrary("b02", {{"b100", kBlue}, {"B200", kBlue}});

    QImage bitmap;
    ASSERT_TRUE(m_pack.LoadImage(bitmap, "B100", TGraphicsPack::kBackgrounds));
    EXPECT_EQ(bitmap.size(), kRed.size());
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(m_pack.LoadImage(bitmap, "b200", TGraphicsPack::kBackgrounds));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::blue));

    // A failed load must leave the caller's picture alone. The copy shares its pixels only until
    // one of the two is changed, so it stays a valid reference.
    const QImage before = bitmap;
    EXPECT_FALSE(m_pack.LoadImage(bitmap, "B300", TGraphicsPack::kBackgrounds));
    EXPECT_FALSE(m_pack.LoadImage(bitmap, "B100", TGraphicsPack::kTiles)); // no tile pack installed
    EXPECT_EQ(bitmap, before);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(GraphicsPackTest, LibraryIsReadOnceAndKeptOpen)
{
    writeLibrary("t01", {{"tile_a", kRed}, {"tile_b", kBlue}});
    QImage bitmap;
    ASSERT_TRUE(m_pack.LoadImage(bitmap, "tile_a", TGraphicsPack::kTiles));
    // The load above has already opened this library, so the call is expected to return the handle
    // in use.
    const TLibHandle handle = m_pack.GetDllHandle(path("libt01.so"));
    EXPECT_NE(handle, 0u);
    // Gone from the disk, still open here.
    ASSERT_TRUE(QFile::remove(path("libt01.so")));
    // The new content is no library, so tile_b can only come from what was read before.
    ASSERT_TRUE(writeFile(path("libt01.so"), "replaced"));
    ASSERT_TRUE(m_pack.LoadImage(bitmap, "tile_b", TGraphicsPack::kTiles));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(m_pack.GetDllHandle(path("libt01.so")), handle);

    // Releasing makes the old handle useless and forgets the library. The next load goes back to
    // the disk, finds the replaced file and fails.
    m_pack.ReleaseAllDllHandle();
    EXPECT_EQ(fnReadResource(handle, "tile_a"), std::nullopt);
    EXPECT_FALSE(m_pack.LoadImage(bitmap, "tile_b", TGraphicsPack::kTiles));
}

TEST_F(GraphicsPackTest, DamagedLibrariesAreSkipped)
{
    QByteArray damagedBlock = pictureBlock({{"B100", kRed}});
    qToLittleEndian<quint32>(0x7FFFFFF0u, damagedBlock.data() + 8); // hash table far outside the block
    struct Case {
        const char* what;
        QByteArray file;
    };
    const Case cases[] = {
        {"not an ELF file", "just some text"},
        {"empty file", ""},
        {"ELF without the block symbol", elfLibrary(pictureBlock({{"B100", kRed}}), "OtherSymbol")},
        {"ELF with a damaged block", elfLibrary(damagedBlock)},
        {"ELF cut short", elfLibrary(pictureBlock({{"B100", kRed}})).left(200)},
    };
    // The same name in blue stands in the second library, so a blue pixel proves that b01 was
    // passed over and the search continued.
    writeLibrary("b02", {{"B100", kBlue}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(path("libb01.so"), c.file));
        // A manager keeps libraries open between loads, so each damaged file needs a new one; a
        // shared manager could answer from an earlier round.
        TGraphicsPack pack;
        pack.SetInstallationFolder(m_folder.path());
        QImage bitmap;
        ASSERT_TRUE(pack.LoadImage(bitmap, "B100", TGraphicsPack::kBackgrounds));
        EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::blue));
        EXPECT_FALSE(pack.LoadImage(bitmap, "B999", TGraphicsPack::kBackgrounds));
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(GraphicsPackTest, RefusalsAreReported)
{
    QImage bitmap;
    // Skins and the unknown kind 9 are refused with the same message, and a manager without a
    // folder has its own. A picture that is merely absent is not reported, as the tests above
    // check.
    EXPECT_FALSE(m_pack.LoadImage(bitmap, "K1", TGraphicsPack::kSkins));
    EXPECT_FALSE(m_pack.LoadImage(bitmap, "X", 9));
    TGraphicsPack noFolder;
    EXPECT_FALSE(noFolder.LoadImage(bitmap, "B100", TGraphicsPack::kBackgrounds));
    EXPECT_EQ(m_messages->messages, QStringList({"RBGP - Error 01", "RBGP - Error 01", "Error RLGP01"}));
}
