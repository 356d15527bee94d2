/*
 * Checks the sprites shown when a pair of tiles is removed: which variant runs, how many sprites
 * it has, and that the board comes back untouched. Each test starts an animation from the places
 * of two real tiles, lets the event loop run for a while, then compares the screen picture with
 * the one taken before. The animation works only on the screen picture, so the board picture
 * serves as a second check. Time passes only while events run, so a test must pump them to see any
 * movement.
 */
#include "AnimationTestSupport.h"
#include "C_RemoveTilesAnimation.h"

using namespace animtest;

namespace {

class RemoveTilesAnimationTest : public AnimationBoardTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function, so it is passed on
        // here. A skip is no failure and needs its own check, or the lines below would use a board
        // that was never dealt.
        ASSERT_NO_FATAL_FAILURE(AnimationBoardTest::SetUp());
        if (IsSkipped())
            return;
        // The paint sequence counts from 1, so its first two tiles are entries 1 and 2.
        ASSERT_GE(engine.m_iTotPaintSequence, 2);
        ASSERT_TRUE(engine.fnPaintEntryToXY(engine.m_iPaintSequence[1], left1, top1));
        ASSERT_TRUE(engine.fnPaintEntryToXY(engine.m_iPaintSequence[2], left2, top2));
        // A deep copy, so that drawing into the engine's picture could not change the expected one
        // too.
        plainBoard = engine.m_oMainBackground.copy();
    }
    // Counts the sprites by their visible flag, not by pixels, so one that has moved off the board
    // still counts.
    static int visibleSprites(const TRemoveTilesAnimationType& variant)
    {
        int count = 0;
        for (int i = 0; i < variant.fnSprites().GetCount(); ++i)
            count += variant.fnSprites().GetImage(i).m_bVisible ? 1 : 0;
        return count;
    }

    int left1 = 0, top1 = 0, left2 = 0, top2 = 0;
    QImage plainBoard;
};

} // namespace

TEST_F(RemoveTilesAnimationTest, RunsToItsEndAndLeavesThePlainBoard)
{
    TAnimatedRemoveTiles animation(engine);
    animation.StartAnimation(4, left1, top1, left2, top2); // winds
    EXPECT_TRUE(animation.Running());
    EXPECT_EQ(visibleSprites(animation.fnVariant(TAnimatedRemoveTiles::kWinds)), 50);
    runEventsFor(60);
    EXPECT_NE(engine.fnScreenPicture(), plainScreen) << "the sprites show on the screen picture";
    save(engine.fnScreenPicture(), QStringLiteral("remove-winds-frame.png"));
    const auto& winds = animation.fnVariant(TAnimatedRemoveTiles::kWinds).fnSprites();
    // One turned sprite is enough, as a single sprite may still stand at angle 0 when the frame is
    // looked at.
    bool turned = false;
    for (int i = 0; i < winds.GetCount(); ++i)
        turned = turned || winds.GetImage(i).m_dRotationAngle > 0;
    EXPECT_TRUE(turned) << "wind sprites spin";
    EXPECT_EQ(engine.m_oMainBackground, plainBoard) << "the board picture is never drawn on";

    ASSERT_TRUE(runEventsUntil([&] { return !animation.Running(); }));
    runEventsFor(20); // the last frame takes the sprites off
    EXPECT_EQ(visibleSprites(animation.fnVariant(TAnimatedRemoveTiles::kWinds)), 0);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
    EXPECT_EQ(engine.m_oMainBackground, plainBoard);
}

// The score type can override the family: type 5 runs 20 dragon sprites under "01" but 50 bamboo
// sprites under "02". Types -1 and 8 lie outside the known families and must start nothing.
TEST_F(RemoveTilesAnimationTest, FamilyChoosesTheVariant)
{
    struct Case {
        int type;
        const char* scoreType;
        int variant; // kVariants: nothing runs
        int sprites;
    };
    const Case cases[] = {
        {1, "01", TAnimatedRemoveTiles::kBamboo, 50},  {3, "01", TAnimatedRemoveTiles::kBamboo, 50},
        {4, "01", TAnimatedRemoveTiles::kWinds, 50},   {5, "01", TAnimatedRemoveTiles::kDragons, 20},
        {6, "01", TAnimatedRemoveTiles::kFlowers, 30}, {7, "01", TAnimatedRemoveTiles::kFlowers, 30},
        {5, "02", TAnimatedRemoveTiles::kBamboo, 50},  {7, "02", TAnimatedRemoveTiles::kBamboo, 50},
        {-1, "01", TAnimatedRemoveTiles::kVariants, 0}, {8, "01", TAnimatedRemoveTiles::kVariants, 0},
    };
    for (const Case& c : cases) {
        engine.m_sScoreType = QString::fromLatin1(c.scoreType);
        // A new animation for each case, so no variant is still running from the case before.
        TAnimatedRemoveTiles animation(engine);
        animation.StartAnimation(c.type, left1, top1, left2, top2);
        for (int v = 0; v < TAnimatedRemoveTiles::kVariants; ++v) {
            const auto& variant = animation.fnVariant(static_cast<TAnimatedRemoveTiles::TVariant>(v));
            // For a case that runs nothing, c.variant is kVariants, which v never reaches, so
            // every variant is expected to be idle with 0 sprites.
            EXPECT_EQ(variant.Running(), v == c.variant) << "type " << c.type << " score " << c.scoreType << " variant " << v;
            EXPECT_EQ(visibleSprites(variant), v == c.variant ? c.sprites : 0) << "type " << c.type;
        }
        EXPECT_EQ(animation.Running(), c.variant != TAnimatedRemoveTiles::kVariants);
    }
}

TEST_F(RemoveTilesAnimationTest, SwitchedOffShowsNothing)
{
    TAnimatedRemoveTiles animation(engine);
    engine.m_bRemoveTilesAnimation = false;
    const int value = engine.m_iPaintSequence[1].value;
    animation.fnAddLayersRemoveTiles(value, left1, top1, left2, top2);
    EXPECT_FALSE(animation.Running());
    runEventsFor(30);
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);

    // The same call with only the switch changed now runs, which shows that the switch, not the
    // tile value or the places, held it back before.
    engine.m_bRemoveTilesAnimation = true;
    animation.fnAddLayersRemoveTiles(value, left1, top1, left2, top2);
    EXPECT_TRUE(animation.Running());
}

TEST_F(RemoveTilesAnimationTest, StoppingTakesTheSpritesOffAtOnce)
{
    TAnimatedRemoveTiles animation(engine);
    animation.StartAnimation(6, left1, top1, left2, top2);
    runEventsFor(40);
    // A second removal restarts the same sprites from the new place.
    animation.StartAnimation(6, left2, top2, left1, top1);
    // Still 30 and not 60: the restart takes over the running sprites instead of adding a second
    // set.
    EXPECT_EQ(visibleSprites(animation.fnVariant(TAnimatedRemoveTiles::kFlowers)), 30);
    runEventsFor(40);
    animation.StopAnimation();
    EXPECT_FALSE(animation.Running());
    // No events run between the stop and this check, so StopAnimation itself has to restore the
    // screen picture and cannot leave it to a later frame.
    EXPECT_EQ(engine.fnScreenPicture(), plainScreen);
}
