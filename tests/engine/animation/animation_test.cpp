/*
 * Checks the clip player, the animator and the parent constraint on small node trees. The
 * animations are written inline as JSON, so the expected numbers can be worked out from the test
 * itself. DollRig registers the files and spawns a doll; ClipRig and AnimatorRig build on it and
 * pick out the component that plays. Time moves by Tick, at 60 ticks a second, or by calling
 * Update with seconds, and an EventLog on the doll collects the events.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/parent_constraint.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

constexpr const char* Svg = R"(<svg viewBox="0 0 8 8" width="8" height="8"></svg>)";

struct EventLog : Component, AnimationListener {
    // Holds the events in a row with a space after each: "go3 " for go with argument 3, "end0 "
    // for an event without an argument.
    std::string heard;

    void OnAnimationEvent(std::string_view name, int argument) override {
        heard += fmt::format("{}{} ", name, argument);
    }
};

/// A doll whose `player` component reads animations/a.json through `field`.
struct DollRig : EngineRig {
    // The doubled braces are fmt's escape for single ones; the plain pairs take the component type
    // and its field.
    DollRig(std::string_view player, std::string_view field, std::string animation)
        : EngineRig({{"animations/a.json", std::move(animation)},
                     {"art/open.svg", Svg},
                     {"art/shut.svg", Svg},
                     {"templates/doll.json",
                      fmt::format(R"({{"name": "Doll", "components": {{"{}": {{"{}": "animations/a.json"}}}},
                        "children": [{{"name": "Arm", "position": [1, 2], "rotation": 10, "scale": 2}},
                                     {{"name": "Eye", "components": {{"SpriteRenderer": {{"sprite": "art/open.svg"}}}}}}]}})",
                                  player, field)}}) {}

    // The arm rests at x 1, so this is what the animation adds.
    float ArmOffset() const { return arm.LocalPosition().x - 1.f; }

    Node& doll = Spawn("templates/doll.json");
    Node& arm = *doll.Find("Arm");
    SpriteRenderer& eye = doll.Find("Eye")->Require<SpriteRenderer>();
    EventLog& log = doll.Add<EventLog>();
};

struct ClipRig : DollRig {
    explicit ClipRig(std::string clip) : DollRig("ClipPlayer", "clip", std::move(clip)) {}
    ClipPlayer& player = doll.Require<ClipPlayer>();
};

struct AnimatorRig : DollRig {
    explicit AnimatorRig(std::string controller) : DollRig("Animator", "controller", std::move(controller)) {}

    // Update chooses a transition first and then advances the state, so the state named is the one
    // that has just spent these seconds.
    std::string_view StateAfter(float seconds) {
        animator.Update(seconds);
        return animator.CurrentState("base");
    }

    Animator& animator = doll.Require<Animator>();
};

TEST(ClipPlayer, PosesRelativeToRestHoldsTheEndAndHandsBackWhatTheNextClipLeavesAlone) {
    ClipRig rig(R"({"easing": "linear", "tracks": [
        {"node": "Arm", "property": "x", "keys": [[0, 1], [1, 3]]},
        {"node": "Arm", "property": "rotation", "keys": [[0, 0], [1, 40, "inQuad"]]},
        {"node": "Arm", "property": "scale", "keys": [[0, 1], [1, [2, 0]]]},
        {"node": "Eye", "property": "color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
        {"node": "Eye", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"node": "Eye", "property": "sprite", "keys": [[0, "art/open.svg"], [0.4, "art/shut.svg"]]},
        {"node": "Eye", "property": "active", "keys": [[0, true], [0.6, false]]}]})");
    rig.player.Play();
    EXPECT_EQ(rig.ArmOffset(), 1.f);

    // No track touches y, so the player must neither overwrite this value nor put the old one
    // back.
    rig.arm.SetLocalPosition({0.f, 7.f, 0.f});
    rig.Tick(30);
    // Half way, x is 1 + (3 - 1) / 2 = 2 above rest. Rotation eases by 0.5 squared, so 40 / 4 = 10
    // joins the resting 10. Scale is the factor (1.5, 0.5) times the resting 2. Sprite and active
    // do not blend: the key at 0.4 has been reached, the one at 0.6 has not.
    EXPECT_NEAR(rig.ArmOffset(), 2.f, 1e-3f);
    EXPECT_EQ(rig.arm.LocalPosition().y, 7.f);
    EXPECT_NEAR(rig.arm.LocalRotation(), 20.f, 1e-3f);
    EXPECT_LT(glm::distance(rig.arm.LocalScale(), Vec2(3.f, 1.f)), 1e-3f);
    EXPECT_LT(glm::distance(rig.eye.color, Color(0.5f, 0.f, 0.f, 0.5f)), 1e-3f);
    EXPECT_EQ(rig.eye.sprite->Name(), "shut");
    EXPECT_TRUE(rig.eye.IsRunning());

    rig.Tick(29);
    EXPECT_TRUE(rig.player.IsPlaying());
    rig.Tick();
    EXPECT_FALSE(rig.player.IsPlaying());
    EXPECT_EQ(rig.ArmOffset(), 3.f);
    EXPECT_FALSE(rig.eye.IsRunning());

    // A clip without tracks animates nothing, so x, colour, sprite and active return to rest,
    // while y stays at 7.
    const AnimationClip empty;
    rig.player.Play(empty);
    EXPECT_EQ(rig.arm.LocalPosition(), Vec3(1.f, 7.f, 0.f));
    EXPECT_EQ(rig.eye.color, Color(1.f));
    EXPECT_EQ(rig.eye.sprite->Name(), "open");
    EXPECT_TRUE(rig.eye.IsRunning());
}

TEST(ClipPlayer, StandsStillInAPauseUnlessItRunsOnUnscaledTime) {
    ClipRig rig(R"({"length": 0.1})");
    rig.engine.Clock().SetTimeScale(0.f);
    rig.player.Play();
    rig.Tick(10);
    EXPECT_TRUE(rig.player.IsPlaying());
    rig.player.unscaledTime = true;
    // The length of 0.1 seconds makes 6 ticks, which now count although the scale is still 0.
    rig.Tick(6);
    EXPECT_FALSE(rig.player.IsPlaying());
}

TEST(Animator, SendsEachEventOnceAPassAtAnySpeedAndNoneBackwards) {
    AnimatorRig rig(R"({"parameters": {"pace": 1}, "layers": {"base": {"states": {"fire": {
        "speed": 2, "speedParameter": "pace",
        "clip": {"loop": true, "events": [{"time": 1, "name": "end"}, {"time": 0, "name": "go", "argument": 3}]}}}}}})");
    // Speed 2 times pace 1 puts 29 ticks at 58/60 of the one-second pass. Only the event at 0 has
    // been heard, and the empty update must not repeat it.
    rig.Tick(29);
    rig.animator.Update(0.f);
    EXPECT_EQ(std::exchange(rig.log.heard, ""), "go3 ");
    // Now at 62/60: end closes the first pass and go opens the second. The one-second update that
    // follows covers two passes, and both must be heard in full.
    rig.Tick(2);
    EXPECT_EQ(std::exchange(rig.log.heard, ""), "end0 go3 ");
    rig.animator.Update(1.f);
    EXPECT_EQ(std::exchange(rig.log.heard, ""), "end0 go3 end0 go3 ");

    for (const float pace : {-1.f, NAN}) {
        rig.animator.SetFloat(HashName("pace"), pace);
        rig.Tick(100);
        EXPECT_EQ(rig.log.heard, "");
    }
    // Even at an endless pace the tick must return, having sent something.
    rig.animator.SetFloat(HashName("pace"), INFINITY);
    rig.Tick();
    EXPECT_NE(rig.log.heard, "");
}

TEST(Animator, ALayerThatIgnoresTheSpeedKeepsGameTime) {
    AnimatorRig rig(R"({"layers": {
        "base": {"states": {"s": {"clip": {"events": [{"time": 1, "name": "paced"}]}}}},
        "timer": {"ignoresSpeed": true, "states": {"s": {"clip": {"events": [{"time": 1, "name": "timed"}]}}}}}})");
    rig.animator.speed = 2.f;
    // At speed 2 the base layer is at 116/60 and past its event, while timer is only at 58/60;
    // four more ticks take it to 62/60.
    rig.Tick(58);
    EXPECT_EQ(rig.log.heard, "paced0 ");
    rig.Tick(4);
    EXPECT_EQ(rig.log.heard, "paced0 timed0 ");
}

TEST(Animator, TakesTransitionsInOrderKeepsTriggersUntilUsedAndNeverLeavesATerminalState) {
    AnimatorRig rig(R"({
        "parameters": {"attack": "bool", "hit": "trigger", "death": "trigger", "kind": "int"},
        "layers": {
          "base": {
            "states": {"idle": {"transitions": [{"to": "bite", "when": "attack"}, {"to": "flinch", "when": "hit"}]},
                       "bite": {"clip": {"length": 1, "loop": true},
                                "transitions": [{"to": "idle", "when": "!attack", "exitTime": 1}]},
                       "flinch": {"clip": {"length": 1}, "transitions": [{"to": "idle", "exitTime": 0.5}]},
                       "pop": {"terminal": true}, "fall": {"terminal": true}},
            "anyState": [{"to": "pop", "when": ["death", "kind < 7"]}, {"to": "fall", "when": "death"}]},
          "face": {"states": {"alive": {}, "dead": {}}, "anyState": [{"to": "dead", "when": "death"}]}}})");
    Animator& animator = rig.animator;
    // Both conditions of idle hold, and bite is listed first. The unused hit stays set for later,
    // and the undeclared parameter is ignored.
    animator.SetTrigger(HashName("hit"));
    animator.SetBool(HashName("attack"), true);
    animator.SetBool(HashName("unknown"), true);
    EXPECT_EQ(rig.StateAfter(1.1f), "bite");
    EXPECT_EQ(rig.StateAfter(0.1f), "bite");

    // Attack ends 1.2 seconds into bite, past the exit time of 1. In a looping clip the exit comes
    // round once a pass, so at 1.9 bite goes on, 2.1 crosses the next exit, and the update after
    // that leaves.
    animator.SetBool(HashName("attack"), false);
    EXPECT_EQ(rig.StateAfter(0.7f), "bite");
    EXPECT_EQ(rig.StateAfter(0.2f), "bite");
    EXPECT_EQ(rig.StateAfter(0.f), "idle");
    // The hit set at the start is used only now. Flinch reaches its exit time at 0.4 + 0.1 = 0.5,
    // is left by the next update and does not come back, as the trigger is spent.
    EXPECT_EQ(rig.StateAfter(0.4f), "flinch");
    EXPECT_EQ(rig.StateAfter(0.1f), "flinch");
    EXPECT_EQ(rig.StateAfter(0.f), "idle");
    EXPECT_EQ(rig.StateAfter(0.f), "idle");

    animator.SetTrigger(HashName("death"));
    // With kind at 7 the comparison fails, so pop is passed over for fall. The same trigger moves
    // the face layer too.
    animator.SetInt(HashName("kind"), 7);
    EXPECT_EQ(rig.StateAfter(0.f), "fall");
    EXPECT_EQ(animator.CurrentState("face"), "dead");
    animator.SetTrigger(HashName("death"));
    // Now pop would match, but fall is terminal and holds even against anyState.
    animator.SetInt(HashName("kind"), 0);
    EXPECT_EQ(rig.StateAfter(0.f), "fall");
}

TEST(Animator, BlendsFadesAndLayersWithoutJumpsAlsoAfterReparenting) {
    AnimatorRig rig(R"({
        "parameters": {"next": "trigger"},
        "layers": {
          "base": {"states": {
            "a": {"clip": {"tracks": [{"node": "Arm", "property": "x", "keys": [[0, 4]]}]},
                  "transitions": [{"to": "b", "when": "next", "fade": 1}]},
            "b": {"clip": {"tracks": [{"node": "Arm", "property": "x", "keys": [[0, 8]]}]},
                  "transitions": [{"to": "rest", "when": "next", "fade": 1}]},
            "rest": {}}},
          "top": {"states": {
            "c": {"clip": {"tracks": [{"node": "Arm", "property": "x", "keys": [[0, 20]]}]}}}}}})");
    // The arm leaves the doll, so the animator has to keep to the node it was bound to and not
    // search for it under the doll.
    rig.arm.SetParent(&rig.scene.CreateNode("Elsewhere"));
    const auto offsetAfter = [&rig](float seconds) {
        rig.animator.Update(seconds);
        return rig.ArmOffset();
    };
    rig.animator.SetLayerWeight("top", 0.f);
    EXPECT_EQ(offsetAfter(0.f), 4.f);
    // A quarter of the way from 4 to the upper layer's 20: 4 + 16 / 4 = 8.
    rig.animator.SetLayerWeight("top", 0.25f);
    EXPECT_EQ(offsetAfter(0.f), 8.f);
    rig.animator.SetLayerWeight("top", 0.f);

    rig.animator.SetTrigger(HashName("next"));
    EXPECT_EQ(offsetAfter(0.5f), 6.f);
    // The second fade starts from the blended pose: 6 holds at first, then falls to 3 and to 0,
    // without a jump to 8.
    rig.animator.SetTrigger(HashName("next"));
    EXPECT_EQ(offsetAfter(0.f), 6.f);
    EXPECT_EQ(offsetAfter(0.5f), 3.f);
    EXPECT_EQ(offsetAfter(0.5f), 0.f);

    rig.arm.SetLocalPosition({10.f, 0.f, 0.f});
    EXPECT_EQ(offsetAfter(0.5f), 9.f) << "nothing animates it any more";

    // Full weight gives the animator a reason to write to the arm during these ticks.
    rig.animator.SetLayerWeight("top", 1.f);
    rig.arm.Destroy();
    rig.Tick(2);  // must leave the destroyed arm alone
}

TEST(Animator, NamesWhatIsWrongWithItsContent) {
    // Each case is the text of one state and a part of the message it must cause, often the path
    // to the faulty value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clip": {"tracks": [{"node": "Leg", "property": "x", "keys": [[0, 0]]}]}})", R"(animates "Leg")"},
        {R"({"clip": {"tracks": [{"node": "Arm", "property": "alpha", "keys": [[0, 0]]}]}})", R"(colour of "Arm")"},
        {R"({"clip": {"tracks": [{"property": "x", "keys": [[1, 0], [0, 0]]}]}})", "s.clip.tracks[0].keys[1]:"},
        {R"({"clip": {"tracks": [{"property": "x", "keys": []}]}})", "tracks[0].keys:"},
        {R"({"clip": {"length": 1, "events": [{"time": 2, "name": "late"}]}})", "clip.length:"},
        {R"({"clip": {"loop": true}})", "clip.length:"},
        {R"({"transitions": [{"to": "t", "exitTime": 1}]})", R"(no state named "t")"},
        {R"({"transitions": [{"to": "s", "when": "stop"}]})", R"(no parameter named "stop")"},
        {R"({"transitions": [{"to": "s", "when": "speed > fast"}]})", "expected a comparison"},
        {R"({"transitions": [{"to": "s"}]})", "transitions[0].when:"},
        {R"({"sped": 2})", "layers.base.states.s.sped: unknown field"},
    };
    for (const auto& [state, message] : cases) {
        try {
            AnimatorRig rig(fmt::format(
                R"({{"parameters": {{"speed": "float"}}, "layers": {{"base": {{"states": {{"s": {}}}}}}}}})", state));
            ADD_FAILURE() << "accepted " << state;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(ParentConstraint, FollowsItsSourceUntilThatIsGone) {
    EngineRig rig;
    Node& source = rig.scene.CreateNode("Source");
    Node& shadow = rig.scene.CreateNode("Shadow");
    shadow.Add<ParentConstraint>().source = source;
    source.SetPosition({3.f, 4.f, 0.f});
    source.SetRotation(30.f);
    // Destroy comes before the first tick, yet the shadow must take the source's last pose and
    // keep it.
    source.Destroy();
    rig.Tick(2);
    EXPECT_EQ(shadow.Position(), Vec3(3.f, 4.f, 0.f));
    EXPECT_EQ(shadow.Rotation(), 30.f);
}

}  // namespace
}  // namespace stackwagon
