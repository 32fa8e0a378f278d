/*
 * Runs tweens and reads the node's position or scale after a set number of ticks, 60 to a second.
 * Slide makes linear moves, so expected values are plain fractions of the way. Count() makes
 * callbacks that raise a shared counter, which shows whether and how often completion was
 * reported.
 */
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

class TweenTest : public testing::Test {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween Slide(float x, float seconds) { return tweens.MoveLocalX(*node, x, seconds).Ease(Easing::Linear); }
    Action Count() {
        return [this] { ++completions; };
    }

    EngineRig rig;
    Tweener& tweens = rig.services.Resolve<Tweener>();
    Ref<Node> node = rig.scene.CreateNode("Slider");
    int completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndGoesOnWhileItsNodeIsInactive) {
    const Tween tween = Slide(10.f, 1.f).Delay(0.5f).OnComplete(Count());
    rig.Tick(20);
    // The tween is still in its delay, so it will run from 4: at tick 60 it is halfway, (4 + 10) /
    // 2 = 7.
    node->SetLocalPosition({4, 0, 0});
    node->SetActive(false);
    rig.Tick(40);
    EXPECT_NEAR(X(), 7.f, 1e-3f);
    rig.Tick(30);
    EXPECT_EQ(X(), 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, DiesWithoutCallbacksWhenKilledOrWhenItsTargetOrOwnerGoes) {
    Node& owner = rig.scene.CreateNode("Owner");
    Node& target = rig.scene.CreateNode("Target");
    Slide(1.f, 0.1f).OnComplete(Count()).Kill();
    Slide(1.f, 0.1f).OnComplete(Count()).BindTo(owner);
    tweens.Scale(target, Vec2(2.f), 0.1f).OnComplete(Count());
    owner.Destroy();
    target.Destroy();
    rig.Tick(30);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnlyUnscaledOnesAdvanceWhilePaused) {
    rig.engine.Clock().SetTimeScale(0.f);
    Slide(1.f, 0.1f).OnComplete(Count());
    tweens.Scale(*node, Vec2(2.f), 0.1f).Unscaled();
    rig.Tick(6);
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(node->LocalScale(), Vec2(2.f));
}

TEST_F(TweenTest, OneMadeByACallbackAdvancesInThatFrameAndTheNewestWins) {
    Slide(-5.f, 1.f);
    // Completes in the first tick, and its callback starts a slide from 1 to 61, which covers 60 /
    // 60 = 1 in that same frame. The older slide, bound for -5, is overruled.
    Slide(1.f, 0.f).OnComplete([this] { Slide(61.f, 1.f); });
    rig.Tick();
    EXPECT_NEAR(X(), 2.f, 1e-4f);
}

TEST_F(TweenTest, SequencesRunTheirPartsInTurnAndCanBeCompletedByForce) {
    // Join starts the scaling together with the part appended last, so after one second it has not
    // begun and half a second later it is done.
    const Tween sequence = tweens.Sequence()
                               .Append(Slide(10.f, 1.f))
                               .Append(Slide(0.f, 1.f).OnComplete(Count()))
                               .Join(tweens.Scale(*node, Vec2(3.f), 0.5f))
                               .OnComplete(Count());
    rig.Tick(60);
    EXPECT_EQ(node->LocalScale(), Vec2(1.f));
    rig.Tick(30);
    EXPECT_NEAR(X(), 5.f, 1e-3f);
    EXPECT_EQ(node->LocalScale(), Vec2(3.f));

    sequence.Complete();
    sequence.Complete();
    EXPECT_EQ(X(), 0.f);
    // One from the second slide and one from the sequence; the repeated Complete adds none.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, YoyosShakesAndJumpsLeaveTheirStartAndEndExactly) {
    // The cases share one node and distances are measured from the origin, so the jump, which ends
    // elsewhere, comes last. The yoyo takes 15 ticks out and 15 back, which fills the 30.
    const struct {
        std::function<void()> start;
        Vec3 end;
    } cases[] = {
        {[this] { Slide(1.f, 0.25f).Yoyo(2); }, {0, 0, 0}},
        {[this] {
             tweens.ShakeLocalPosition(*node, {0.5f, Vec2(1.f)});
         },
         {0, 0, 0}},
        {[this] {
             tweens.Jump(*node, {0.1f, 0, 0}, 1.f, 0.5f);
         },
         {0.1f, 0, 0}},
    };
    for (const auto& [start, end] : cases) {
        start();
        float farthest = 0.f;
        for (int frame = 0; frame < 30; ++frame) {
            rig.Tick();
            farthest = std::max(farthest, glm::length(node->Position()));
        }
        EXPECT_NEAR(farthest, 1.f, 0.05f);
        EXPECT_EQ(node->Position(), end);
    }
}

}  // namespace
}  // namespace stackwagon
