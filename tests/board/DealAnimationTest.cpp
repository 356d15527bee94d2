#include "AnimationTestSupport.h"
#include "C_BoardPicture.h"
#include "C_BoardScreen.h"
#include "C_TDealAnimation.h"

#include <memory>

using namespace animtest;

namespace {

class DealAnimationTest : public AnimationBoardTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnimationBoardTest::SetUp());
        if (IsSkipped())
            return;
        // The board shows the bare background before the deal is drawn.
        engine.fnScreenPictureForDrawing().fill(Qt::black);
    }
};

} // namespace

TEST_F(DealAnimationTest, TilesFallAndLandWhereTheFullPaintDrawsThem)
{
    engine.m_iDealAnimationType = 1;
    C_TDealAnimation deal(engine);
    int finished = 0;
    deal.m_fnFinished = [&] { ++finished; };
    deal.StartAnimation(true);
    EXPECT_EQ(deal.GetRunning(), C_TDealAnimation::kFalling);
    EXPECT_TRUE(engine.m_bBlockedMouseKeyboard);
    // The board picture stays whole while only the screen shows the fall.
    const QImage boardAtStart = engine.m_oMainBackground.copy();
    const QRect all(0, 0, engine.m_iWindowClientWidth, engine.m_iWindowBoardHeight);
    QImage bare = fnNewOpaqueBoardPicture(all.width(), all.height(), engine.m_dDevicePixelRatio);
    {
        QPainter painter(&bare);
        fnCopyBoardPictureArea(painter, all, engine.m_bmpSaveBackground, all);
    }
    EXPECT_EQ(engine.fnScreenPicture(), bare) << "before the fall the board shows only its background";

    runEventsFor(150);
    ASSERT_EQ(deal.GetRunning(), C_TDealAnimation::kFalling);
    EXPECT_NE(engine.fnScreenPicture(), bare);
    EXPECT_NE(engine.fnScreenPicture(), plainScreen);
    save(engine.fnScreenPicture(), QStringLiteral("deal-falling.png"));

    ASSERT_TRUE(runEventsUntil([&] { return deal.GetRunning() == C_TDealAnimation::kFinished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(engine.m_bBlockedMouseKeyboard);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
    EXPECT_EQ(engine.m_oMainBackground, boardAtStart);
}

// At 200 % the falling picture is tens of megabytes, most of them fresh memory: it is made on a worker
// while the bare background shows, and the tiles fall once it has come. A deal landed (or gone) before
// then stays so when the picture comes.
TEST_F(DealAnimationTest, TheFallingPictureIsMadeOffTheUserInterfaceThread)
{
    engine.m_iDealAnimationType = 1;
    {
        C_TDealAnimation deal(engine);
        // A later deal draws into the pixels of the picture before: no fresh memory after the first.
        QList<const uchar*> pixels;
        for (int i = 0; i < 2; ++i) {
            engine.fnScreenPictureForDrawing().fill(Qt::black);
            deal.StartAnimation(true);
            EXPECT_TRUE(engine.m_oDealTiles.isNull()) << "the falling picture was made before the deal gave the thread back";
            EXPECT_EQ(deal.GetRunning(), C_TDealAnimation::kFalling);
            EXPECT_TRUE(engine.m_bBlockedMouseKeyboard);
            ASSERT_TRUE(runEventsUntil([&] { return !engine.m_oDealTiles.isNull(); }));
            pixels << engine.m_oDealTiles.constBits();
            ASSERT_TRUE(runEventsUntil([&] { return deal.GetRunning() == C_TDealAnimation::kFinished; }));
            EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
        }
        EXPECT_EQ(pixels.first(), pixels.last());
    }
    for (const bool bLanded : {true, false}) {
        engine.fnScreenPictureForDrawing().fill(Qt::black);
        auto deal = std::make_unique<C_TDealAnimation>(engine);
        deal->StartAnimation(true);
        if (bLanded)
            deal->fnFinishNow();
        else
            deal.reset();
        runEventsFor(100);
        if (deal) {
            EXPECT_EQ(deal->GetRunning(), C_TDealAnimation::kFinished);
        }
        EXPECT_FALSE(engine.m_bDealShown) << bLanded;
        EXPECT_TRUE(engine.m_oDealTiles.isNull()) << bLanded;
        EXPECT_FALSE(engine.m_bBlockedMouseKeyboard) << bLanded;
        if (bLanded) {
            EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
        }
    }
}

// The falling picture is the tiles alone over the area they cover, not a picture the size of the board
// (tens of megabytes at 200 %): every frame of the fall shows as the bare background with the tiles as
// a full repaint over a transparent background draws them, this far down. At a pixel ratio that is not
// whole the picture keeps the board's size, so that its pixels stay on the board's.
TEST_F(DealAnimationTest, TheFallShowsTheTilesAloneFromAPictureOfTheirAreaOnly)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        TMahJong_graphic board;
        board.m_dDevicePixelRatio = ratio;
        ASSERT_TRUE(dealStandardBoard(board, 4, QSize(1280, 800), QSize(1000, 640)));
        board.fnPaintAllTiles();
        const QImage clean = board.m_bmpSaveBackground;
        board.m_bmpSaveBackground = fnNewBoardPicture(fnPictureWidth(clean), fnPictureHeight(clean), ratio);
        board.fnRePaintTilesOnBackground(false);
        const QImage tilesAlone = board.m_oMainBackground.copy();
        board.m_bmpSaveBackground = clean;
        board.fnPaintAllTiles();
        const QImage plain = board.fnScreenPicture();
        const QRect all(0, 0, board.m_iWindowClientWidth, board.m_iWindowBoardHeight);

        board.m_iDealAnimationType = 1;
        C_TDealAnimation deal(board);
        const QSize whole = tilesAlone.size();
        // Every frame of the fall, however many the machine manages.
        QList<int> wrongAt;
        int inView = 0;
        QSize falling;
        board.m_fnScreenChanged = [&](const QRect&) {
            if (!board.m_bDealShown)
                return;
            inView += board.m_iDealTop > -all.height() && board.m_iDealTop < 0;
            if (!board.m_oDealTiles.isNull())
                falling = board.m_oDealTiles.size();
            QImage expected = fnNewOpaqueBoardPicture(all.width(), all.height(), ratio);
            {
                QPainter painter(&expected);
                fnCopyBoardPictureArea(painter, all, clean, all);
                const QRect tiles = all & all.translated(0, board.m_iDealTop);
                fnDrawBoardPictureArea(painter, tiles, tilesAlone, tiles.translated(0, -board.m_iDealTop));
            }
            if (board.fnScreenPicture() != expected)
                wrongAt << board.m_iDealTop;
        };
        deal.StartAnimation(true);
        ASSERT_TRUE(runEventsUntil([&] { return deal.GetRunning() == C_TDealAnimation::kFinished; })) << ratio;
        EXPECT_GT(inView, 0) << ratio;
        ASSERT_FALSE(falling.isEmpty()) << ratio;
        if (ratio != 1.5) {
            EXPECT_LT(qint64(falling.width()) * falling.height(), qint64(whole.width()) * whole.height() * 3 / 4)
                << ratio << ": the falling picture is as large as the board";
        }
        EXPECT_TRUE(wrongAt.isEmpty()) << ratio << ": the fall shows otherwise with the tiles at " << wrongAt.first();
        EXPECT_EQ(board.fnScreenPicture(), plain) << ratio;
    }
}

// The screen is told of every place a frame changes: kept up to date from those places alone, it shows
// what the engine shows, with no trace of the tiles where they were.
TEST_F(DealAnimationTest, EachFrameNamesEverythingItChanged)
{
    engine.m_iDealAnimationType = 1;
    QImage shown = engine.fnScreenPicture();
    QList<int> staleAt;
    engine.m_fnScreenChanged = [&](const QRect& area) {
        {
            QPainter painter(&shown);
            fnPaintBoardScreen(painter, engine, QRegion(area));
        }
        if (shown != engine.fnScreenPicture())
            staleAt << engine.m_iDealTop;
    };
    C_TDealAnimation deal(engine);
    deal.StartAnimation(true);
    ASSERT_TRUE(runEventsUntil([&] { return deal.GetRunning() == C_TDealAnimation::kFinished; }));
    EXPECT_TRUE(staleAt.isEmpty()) << "the screen kept tiles where they were, with the tiles at " << staleAt.first();
    EXPECT_EQ(shown, plainScreen);
}

TEST_F(DealAnimationTest, WithoutTheSettingOrTheFlagTheDealShowsAtOnce)
{
    for (const auto& [setting, flag] : {std::pair{0, true}, std::pair{1, false}}) {
        engine.m_iDealAnimationType = setting;
        engine.fnScreenPictureForDrawing().fill(Qt::black);
        C_TDealAnimation deal(engine);
        deal.StartAnimation(flag);
        EXPECT_EQ(deal.GetRunning(), C_TDealAnimation::kNeverStarted);
        EXPECT_FALSE(engine.m_bBlockedMouseKeyboard);
        EXPECT_EQ(engine.fnScreenPicture(), plainScreen) << setting << flag;
    }
}

TEST_F(DealAnimationTest, FinishingEarlyLandsTheTilesAndFreesInput)
{
    engine.m_iDealAnimationType = 1;
    C_TDealAnimation deal(engine);
    deal.StartAnimation();
    runEventsFor(30);
    deal.fnFinishNow();
    EXPECT_EQ(deal.GetRunning(), C_TDealAnimation::kFinished);
    EXPECT_FALSE(engine.m_bBlockedMouseKeyboard);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
}

TEST(DealAnimationNames, YesAndNoOnly)
{
    EXPECT_EQ(C_TDealAnimation::AnimationType_Num2Name(1), "Yes");
    for (int type : {0, 2, -1})
        EXPECT_EQ(C_TDealAnimation::AnimationType_Num2Name(type), "No");
    EXPECT_EQ(C_TDealAnimation::AnimationType_Name2Num(QStringLiteral("Yes")), 1);
    for (const char* name : {"No", "yes", "Yes ", ""})
        EXPECT_EQ(C_TDealAnimation::AnimationType_Name2Num(QString::fromLatin1(name)), 0) << name;
}
