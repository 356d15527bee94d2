// Previews built in the background: the same pictures as the foreground builder draws, handed to
// the UI thread, written to the cache, damaged files drawn again, the start-up check and the redraw
// after a layout is saved.
#include "C_JCreateGamesPreview.h"
#include "C_JGamePreviewEngine.h"
#include "C_JGamePreviewLoader.h"
#include "C_PictureLoader.h"
#include "C_JSelectImages.h"
#include "Jong_GameCatalogueLines.h"
#include "PickerFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <map>

namespace {

QImage sameFormat(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pictures a loader hands over, by game.
struct TReceived {
    explicit TReceived(C_JGamePreviewLoader& loader)
    {
        QObject::connect(&loader, &C_JGamePreviewLoader::PreviewReady, &context,
                         [this](int iGame, const QImage& picture) { pictures[iGame].push_back(picture); });
    }
    QObject context;
    std::map<int, std::vector<QImage>> pictures;
};

} // namespace

class PreviewLoader : public PickerFixture {
protected:
    // The picture the foreground builder draws for a game.
    static QImage foreground(int iGame)
    {
        C_JGamePreviewEngine engine;
        QImage picture;
        EXPECT_TRUE(engine.fnDrawGamePreview(iGame, picture)) << iGame;
        return sameFormat(picture);
    }
    QImage cached(int iGame) const
    {
        QImage picture;
        EXPECT_TRUE(C_JCreateGamesPreview::fnLoadGamePreview(cacheFile(iGame), picture)) << iGame;
        return sameFormat(picture);
    }
};

TEST_F(PreviewLoader, BackgroundPreviewsEqualForegroundOnes)
{
    // Small and large layouts (the largest ones need the small tiles or a shrunk drawing).
    const QList<int> games{0, 7, 47, 95, 115, 122, 135, int(fnGameCatalogueLines().size()) - 1};
    C_JGamePreviewLoader loader(2);
    TReceived received(loader);
    for (int iGame : games)
        loader.fnRequest(iGame);
    loader.fnRequest(0); // asked twice before it came: answered once
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    for (int iGame : games) {
        if (!libraryHasLayout(iGame))
            continue;
        ASSERT_EQ(received.pictures[iGame].size(), 1u) << iGame;
        const QImage expected = foreground(iGame);
        EXPECT_EQ(sameFormat(received.pictures[iGame].front()), expected) << iGame;
        EXPECT_EQ(cached(iGame), expected) << iGame;
    }
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages.join('\n').toStdString();

    // Asked again, the picture comes from the cache file as it is.
    const QDateTime written = QFileInfo(cacheFile(7)).lastModified();
    loader.fnRequest(7);
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    EXPECT_EQ(QFileInfo(cacheFile(7)).lastModified(), written);
    ASSERT_EQ(received.pictures[7].size(), 2u);
    EXPECT_EQ(sameFormat(received.pictures[7].back()), foreground(7));
}

TEST_F(PreviewLoader, ADamagedCacheFileIsDrawnAgain)
{
    fnForceDirectories(cacheFolder());
    for (const QByteArray& damage : {QByteArray("not a picture"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x')}) {
        QFile file(cacheFile(3));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        C_JGamePreviewLoader loader(1);
        TReceived received(loader);
        loader.fnRequest(3);
        ASSERT_TRUE(loader.fnWaitForDone(60000));
        ASSERT_EQ(received.pictures[3].size(), 1u);
        EXPECT_EQ(sameFormat(received.pictures[3].front()), foreground(3));
        EXPECT_EQ(cached(3), foreground(3));
    }
}

TEST_F(PreviewLoader, AGameWithoutALayoutIsAnsweredWithNoPicture)
{
    C_JGamePreviewLoader loader(1);
    TReceived received(loader);
    loader.fnRequest(10042);
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    ASSERT_EQ(received.pictures[10042].size(), 1u);
    EXPECT_TRUE(received.pictures[10042].front().isNull());
    EXPECT_FALSE(fnFileExists(cacheFile(10042)));
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(PreviewLoader, StartUpCheckBuildsEveryMissingPreviewInTheBackground)
{
    TMahJong_Base engine;
    engine.m_bStartPreview = true;
    ASSERT_TRUE(engine.fnLoadLayout(kLoadEditor, QString(), 0));
    engine.m_sLayoutFileName = QStringLiteral("My Garden");
    engine.m_bCustomLayout = true;
    ASSERT_TRUE(engine.fnSaveLayout(1, QString()));
    const int custom = engine.m_iGameNum;

    C_JGamePreviewLoader loader(2);
    TReceived received(loader);
    loader.fnCheckGamePreviews();
    EXPECT_FALSE(loader.fnIdle()) << "the window is not kept waiting";
    loader.fnRequest(5); // a window asks meanwhile
    ASSERT_TRUE(loader.fnWaitForDone(120000));
    const int last = int(fnGameCatalogueLines().size()) - 1;
    for (int g = 0; g <= last; ++g)
        EXPECT_EQ(fnFileExists(cacheFile(g)), libraryHasLayout(g)) << g;
    EXPECT_EQ(cached(custom), foreground(custom));
    EXPECT_EQ(received.pictures.size(), 1u) << "only what a window asked for is handed over";
    ASSERT_EQ(received.pictures[5].size(), 1u);
    EXPECT_EQ(sameFormat(received.pictures[5].front()), foreground(5));

    // The next start looks at one file and builds nothing.
    loader.fnCheckGamePreviews();
    EXPECT_TRUE(loader.fnIdle());
}

TEST_F(PreviewLoader, RecreateReplacesAnExistingFile)
{
    fnForceDirectories(cacheFolder());
    QImage stale(320, 208, QImage::Format_ARGB32);
    stale.fill(Qt::red);
    ASSERT_TRUE(C_JCreateGamesPreview::fnWritePreviewFile(cacheFile(4), stale));
    C_JGamePreviewLoader loader(1);
    TReceived received(loader);
    loader.fnRecreate(4);
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    ASSERT_EQ(received.pictures[4].size(), 1u);
    EXPECT_EQ(cached(4), foreground(4));
}

TEST_F(PreviewLoader, CancelledRequestsAreNotAnswered)
{
    C_JGamePreviewLoader loader(1);
    TReceived received(loader);
    for (int g = 0; g < 20; ++g)
        loader.fnRequest(g);
    loader.fnCancelRequests();
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    EXPECT_TRUE(received.pictures.empty());
    // Asked again after a cancel, it is answered.
    loader.fnRequest(19);
    ASSERT_TRUE(loader.fnWaitForDone(60000));
    EXPECT_EQ(received.pictures[19].size(), 1u);
}

// The program's loader outlives the configuration it was first used in (the tests make one each):
// once that ends, it draws with the next configuration's library and settings.
TEST_F(PreviewLoader, TheProgramsLoaderDrawsWithTheConfigurationThatFollows)
{
    // A configuration without the resource library: nothing to draw the tiles with.
    fnAppConfig()->m_hDllHandle = 0;
    fnGamePreviewLoader().fnRecreate(2);
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    fnAppDestroy();

    start();
    fnAppConfig()->m_hDllHandle = m_library;
    fnGamePreviewLoader().fnRecreate(2);
    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    EXPECT_EQ(cached(2), foreground(2));
}

TEST_F(PreviewLoader, PlaceholderHasThePreviewSize)
{
    const QImage placeholder = C_JGamePreviewLoader::fnPlaceholder();
    EXPECT_EQ(placeholder.size(), QSize(320, 208));
}

// The game grid never waits for a preview: its cells show the placeholder, and each preview is put
// in its cell when it comes (the host is told to paint the page again).
TEST_F(PreviewLoader, TheGameGridFillsInPreviewsAsTheyCome)
{
    C_JSelectImages grid;
    grid.FItemsList.clear();
    for (int g : {2, 3, 10042})
        grid.FItemsList << QStringLiteral("Game %1").arg(g).leftJustified(50, ' ') + QStringLiteral("%1").arg(g, 5, 10, QLatin1Char('0'));
    int repaints = 0;
    grid.OnPictureArrived = [&repaints] { ++repaints; };
    int w = 1200, h = 700;
    grid.FormResizeEvent(w, h);
    grid.WidthImage = w;
    grid.HeightImage = h;
    grid.PaintImage();
    ASSERT_EQ(grid.FItemsPage.size(), 3);
    const QImage placeholderCell = grid.FbmpPreview_Cards[0];
    EXPECT_EQ(grid.FbmpPreview_Cards[1], placeholderCell) << "both wait with the same placeholder";
    EXPECT_TRUE(grid.FPreview_Drawn[2]);

    ASSERT_TRUE(fnGamePreviewLoader().fnWaitForDone(60000));
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(60000));
    EXPECT_EQ(repaints, 5) << "one for each of the three previews, one for the page's parchment and one for the cells' shadow";
    EXPECT_NE(grid.FbmpPreview_Cards[0], placeholderCell);
    EXPECT_NE(grid.FbmpPreview_Cards[0], grid.FbmpPreview_Cards[1]);
    EXPECT_FALSE(grid.FPreview_Drawn[2]) << "a game without a preview ends with an empty cell";

    // Loaded again, the page takes the cached pictures at once.
    const QImage filled = grid.FbmpPreview_Cards[0];
    grid.LoadVar();
    EXPECT_EQ(grid.FbmpPreview_Cards[0], filled);
    EXPECT_TRUE(fnGamePreviewLoader().fnIdle() || fnGamePreviewLoader().fnWaitForDone(60000));
}
