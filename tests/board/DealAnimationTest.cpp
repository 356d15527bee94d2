#include "AnimationTestSupport.h"
#include "C_BoardPicture.h"
#include "C_TDealAnimation.h"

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
