// The game-preview cache: where the pictures live, what they hold, when they are built, and what
// happens to a damaged one.
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewEngine.h"
#include "C_JGamePreviewLoader.h"
#include "C_JSelectImages.h"
#include "Jong_GameCatalogueLines.h"
#include "PickerFixture.h"
#include "PictureBytes.h"

#include <QFile>
#include <QImageReader>

namespace {

QByteArray fileBytes(const QString& path)
{
    return fnReadWholeFile(path);
}

QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().size();
}

} // namespace

class PreviewCache : public PickerFixture {
protected:
    // A placeholder that only says the file exists.
    void placeholder(int iGame)
    {
        fnForceDirectories(cacheFolder());
        QFile file(cacheFile(iGame));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("placeholder");
    }
    // The first built-in game without a layout in the library (layouts are still being added), or -1.
    int missingLayout() const
    {
        for (int g = 0; g < fnGameCatalogueLines().size(); ++g)
            if (!libraryHasLayout(g))
                return g;
        return -1;
    }
    // Saves a custom layout (a copy of the first built-in one) and gives its number.
    int saveCustomLayout(const QString& name)
    {
        TMahJong_Base engine;
        engine.m_bStartPreview = true;
        EXPECT_TRUE(engine.fnLoadLayout(kLoadEditor, QString(), 0));
        engine.m_sLayoutFileName = name;
        engine.m_bCustomLayout = true;
        EXPECT_TRUE(engine.fnSaveLayout(1, QString()));
        return engine.m_iGameNum;
    }
};

TEST_F(PreviewCache, FolderAndFileNames)
{
    C_JCreateGamesPreview previews;
    EXPECT_EQ(fnImagesPreview_GetPath(), cacheFolder());
    EXPECT_EQ(previews.GetFileNameAndPathPreview(7), cacheFolder() + "G0100007.jpg");
    EXPECT_EQ(previews.GetFileNameAndPathPreview(10003), cacheFolder() + "G0110003.jpg");
    EXPECT_FALSE(fnDirExists(cacheFolder())) << "made with the first picture, not before";
}

TEST_F(PreviewCache, APreviewIsAPngPictureUnderAJpgName)
{
    C_JCreateGamesPreview previews;
    ASSERT_TRUE(previews.Preview_Create(0, false));
    const QByteArray bytes = fileBytes(cacheFile(0));
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(pictureSize(cacheFile(0)), QSize(320, 208));
    EXPECT_TRUE(QImage(cacheFile(0), "JPG").isNull()) << "a reader that trusts the name fails";
    QImage picture;
    ASSERT_TRUE(C_JCreateGamesPreview::fnLoadGamePreview(cacheFile(0), picture));
    EXPECT_EQ(picture.size(), QSize(320, 208));

    // The same game draws the same picture every time.
    placeholder(0);
    ASSERT_TRUE(previews.Preview_Create(0, true));
    EXPECT_EQ(fileBytes(cacheFile(0)), bytes);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(PreviewCache, AnExistingPreviewIsKeptUnlessForced)
{
    C_JCreateGamesPreview previews;
    placeholder(3);
    EXPECT_FALSE(previews.Preview_Create(3, false));
    EXPECT_EQ(fileBytes(cacheFile(3)), "placeholder");
    previews.RecreateGamePreview(3);
    EXPECT_EQ(pictureSize(cacheFile(3)), QSize(320, 208));
}

TEST_F(PreviewCache, ALayoutThatCannotBeReadLeavesNoFileAndNoMessage)
{
    C_JCreateGamesPreview previews;
    EXPECT_FALSE(previews.Preview_Create(10042, false)) << "no such custom layout";
    EXPECT_FALSE(fnFileExists(cacheFile(10042)));
    if (const int g = missingLayout(); g >= 0) {
        EXPECT_FALSE(previews.Preview_Create(g, false));
        EXPECT_FALSE(fnFileExists(cacheFile(g)));
    }
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();
}

TEST_F(PreviewCache, StartUpBuildsOnlyWhenTheLastGameHasNoPreview)
{
    const int last = int(fnGameCatalogueLines().size()) - 1;
    const int custom = saveCustomLayout("My Garden");
    ASSERT_GE(custom, 10000);

    placeholder(last);
    C_JCreateGamesPreview().CheckGamePreviews();
    EXPECT_EQ(QDir(cacheFolder()).entryList(QDir::Files).size(), 1) << "one file looked at, nothing built";

    // Every other game already has its file but game 2, the last and the custom layout.
    fnDeleteFile(cacheFile(last));
    for (int g = 0; g < last; ++g)
        if (g != 2)
            placeholder(g);
    C_JCreateGamesPreview().CheckGamePreviews();
    EXPECT_EQ(pictureSize(cacheFile(2)), QSize(320, 208));
    EXPECT_EQ(pictureSize(cacheFile(custom)), QSize(320, 208));
    EXPECT_EQ(fnFileExists(cacheFile(last)), libraryHasLayout(last));
    EXPECT_EQ(fileBytes(cacheFile(0)), "placeholder") << "existing files are not drawn again";
}

TEST_F(PreviewCache, SavingACustomLayoutAgainRedrawsItsPreview)
{
    const int custom = saveCustomLayout("My Garden");
    placeholder(custom);
    C_JCreateGamesPreview().RecreateGamePreview(custom);
    EXPECT_EQ(pictureSize(cacheFile(custom)), QSize(320, 208));
}

TEST_F(PreviewCache, LayoutsTooLargeForThePreviewAreDrawnWithTheSmallTiles)
{
    C_JGamePreviewEngine engine;
    const int normalTileWidth = engine.m_iTileWidth;
    int shrunk = 0;
    // The first dozen games hold layouts of both kinds.
    for (int g = 0; g < 12; ++g) {
        if (!libraryHasLayout(g))
            continue;
        SCOPED_TRACE(g);
        // The layout as the normal preview tiles draw it.
        ASSERT_TRUE(engine.fnLoadLayout(kLoadEditor, QString(), g));
        ASSERT_TRUE(engine.fnShuffleTiles());
        engine.fnPaintAllTiles();
        const QSize normal(engine.m_iLayoutMaxRight - engine.m_iLayoutMinLeft, engine.m_iLayoutMaxBottom - engine.m_iLayoutMinTop);
        const bool fits = normal.width() <= C_JGamePreviewEngine::kMaxLayoutWidth && normal.height() <= C_JGamePreviewEngine::kMaxLayoutHeight;

        QImage picture;
        ASSERT_TRUE(engine.fnDrawGamePreview(g, picture));
        const QSize drawn(engine.m_iLayoutMaxRight - engine.m_iLayoutMinLeft, engine.m_iLayoutMaxBottom - engine.m_iLayoutMinTop);
        if (fits) {
            EXPECT_EQ(drawn, normal);
        } else {
            ++shrunk;
            EXPECT_LT(drawn.width(), normal.width());
            EXPECT_LT(drawn.height(), normal.height());
        }
        EXPECT_EQ(engine.m_iTilePreviewSize, 1);
        EXPECT_EQ(engine.m_iTileWidth, normalTileWidth) << "the next preview starts with the normal tiles";
    }
    EXPECT_GT(shrunk, 0);
}

// The widest and tallest built-in layouts still show whole: the preview's outer ring stays the frame
// that every preview has, so no tile runs off the picture.
TEST_F(PreviewCache, EveryPreviewShowsTheWholeLayout)
{
    C_JGamePreviewEngine engine;
    QImage reference;
    ASSERT_TRUE(libraryHasLayout(0));
    ASSERT_TRUE(engine.fnDrawGamePreview(0, reference));
    int checked = 0;
    for (int g = 1; g < 163; ++g) {
        if (!libraryHasLayout(g))
            continue;
        SCOPED_TRACE(g);
        QImage picture;
        ASSERT_TRUE(engine.fnDrawGamePreview(g, picture));
        ASSERT_EQ(picture.size(), reference.size());
        const int w = picture.width(), h = picture.height();
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(picture.pixel(x, 0), reference.pixel(x, 0)) << "top edge at " << x;
            ASSERT_EQ(picture.pixel(x, h - 1), reference.pixel(x, h - 1)) << "bottom edge at " << x;
        }
        for (int y = 0; y < h; ++y) {
            ASSERT_EQ(picture.pixel(0, y), reference.pixel(0, y)) << "left edge at " << y;
            ASSERT_EQ(picture.pixel(w - 1, y), reference.pixel(w - 1, y)) << "right edge at " << y;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(PreviewCache, DamagedPreviewsAreDrawnAgainByTheGrid)
{
    C_JSelectImages grid;
    ASSERT_TRUE(grid.Previews().Preview_Create(1, false));
    const QByteArray good = fileBytes(cacheFile(1));
    const QByteArray jpeg = testpictures::pictureBytes(testpictures::solidPicture(320, 208, Qt::red, QImage::Format_RGB32), "JPG");
    const QList<QByteArray> damaged = {"not a picture", good.left(good.size() / 2), QByteArray(40, '\0'),
                                       // A PNG header that claims a picture far too large to be ours.
                                       QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000fffff000fffff0806000000"),
                                       // Whole pictures, but not a preview: another size, and a cut JPEG whose
                                       // reader fills the missing rows with grey.
                                       testpictures::pictureBytes(testpictures::solidPicture(32, 20, Qt::red)),
                                       testpictures::pictureBytes(testpictures::solidPicture(640, 416, Qt::red)),
                                       jpeg.left(jpeg.size() / 2)};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.left(12).toHex().toStdString());
        ASSERT_TRUE(fnWriteFileAtomic(cacheFile(1), bytes));
        QImage picture;
        EXPECT_FALSE(C_JCreateGamesPreview::fnLoadGamePreview(cacheFile(1), picture));
        QImage cell;
        QString caption;
        grid.Preview_Draw(1, cell, caption, 214, 139, 0, 0);
        EXPECT_EQ(cell.size(), QSize(214, 139)) << "the placeholder meanwhile";
        EXPECT_EQ(caption, m_engine->fnGameNumToName(1));
        ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
        EXPECT_EQ(fileBytes(cacheFile(1)), good);
    }

    // A missing file is built on demand; a game that cannot be drawn has no caption and no file.
    QImage cell;
    QString caption;
    grid.Preview_Draw(4, cell, caption, -1, -1, 0, 0);
    cell = QImage();
    caption.clear();
    grid.Preview_Draw(10042, cell, caption, 214, 139, 0, 0);
    EXPECT_TRUE(caption.isEmpty());
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    EXPECT_TRUE(fnFileExists(cacheFile(4)));
    EXPECT_FALSE(fnFileExists(cacheFile(10042)));
}

TEST_F(PreviewCache, AFolderThatCannotBeWrittenIsReportedOnce)
{
    // A file where the cache folder should be.
    fnForceDirectories(m_home.path() + "/Tessaline/Common/");
    ASSERT_TRUE(fnWriteFileAtomic(m_home.path() + "/Tessaline/Common/qxvp", "in the way"));
    C_JCreateGamesPreview previews;
    EXPECT_FALSE(previews.Preview_Create(0, false));
    EXPECT_FALSE(previews.Preview_Create(1, false));
    EXPECT_EQ(m_messages->messages, QStringList{"Error saving the file: " + cacheFile(0)});
}
