/*
 * Counts how often a component's routines run on under different waits, clocks and interruptions.
 * A Timer starts a routine, the rig ticks sixty frames to the second, and the step count tells how
 * far it came. Starting runs a routine up to its first wait at once, so counts begin at 1.
 */
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

class Timer : public Component {
public:
    Routine Count(Wait wait) {
        for (;;) {
            ++steps;
            co_await wait;
        }
    }
    // The step that stops the routines still runs on to its next co_await, so the first increment
    // counts and the second does not.
    Routine StopSelf() {
        co_await NextFrame();
        StopRoutines();
        ++steps;
        co_await NextFrame();
        ++steps;
    }

    int steps = 0;

private:
    void OnFrame() override {
        if (Owner().Name() == "StartsInFrame" && steps == 0) Start(Count(Seconds(0.f)));
    }
};

TEST(Routines, RunAtOnceAndThenWaitAtLeastAFrameOnTheirOwnClock) {
    // Seconds(0.3f) steps at about 0, 0.3, 0.6 and 0.9, which makes 4. A negative wait still costs
    // a frame: 1 + 60 = 61.
    const struct {
        Wait wait;
        float timeScale;
        int stepsAfterASecond;
    } cases[] = {{Seconds(0.3f), 1.f, 4},     {Seconds(-1.f), 1.f, 61}, {Seconds(0.3f), 0.f, 1},
                 {RealSeconds(0.5f), 0.f, 3}, {NextFrame(), 0.f, 61},   {Until([] { return false; }), 1.f, 1}};
    for (const auto& [wait, timeScale, steps] : cases) {
        EngineRig rig;
        rig.engine.Clock().SetTimeScale(timeScale);
        Timer& timer = rig.scene.CreateNode("Timer").Add<Timer>();
        timer.Start(timer.Count(wait));
        rig.Tick(60);
        EXPECT_EQ(timer.steps, steps) << wait.seconds << " s at scale " << timeScale;
    }
}

TEST(Routines, StartedInAFrameDoNotResumeInIt) {
    EngineRig rig;
    Timer& timer = rig.scene.CreateNode("StartsInFrame").Add<Timer>();
    rig.Tick();
    EXPECT_EQ(timer.steps, 1);
}

TEST(Routines, StopWithTheirOwnerButFinishTheRunningStep) {
    EngineRig rig;
    Timer& hidden = rig.scene.CreateNode("Hidden").Add<Timer>();
    hidden.Start(hidden.Count(NextFrame()));
    // Hiding ends the routine for good: showing the node again does not resume it, so the count
    // stays 1.
    hidden.Owner().SetActive(false);
    hidden.Owner().SetActive(true);
    Timer& quitter = rig.scene.CreateNode("Quitter").Add<Timer>();
    quitter.Start(quitter.StopSelf());
    Timer& destroyed = rig.scene.CreateNode("Destroyed").Add<Timer>();
    destroyed.Start(destroyed.Count(NextFrame()));
    destroyed.Owner().Destroy();

    rig.Tick(5);
    EXPECT_EQ(hidden.steps, 1);
    EXPECT_EQ(quitter.steps, 1);
}

}  // namespace
}  // namespace stackwagon
