/*
 * Runs particle effects through engine ticks and compares what is alive, emitting or painted. A
 * test gives its settings as JSON fields, System wraps them into a component, and EffectRig loads
 * the result as a template and spawns it. Sixty ticks make a second, and a world unit is 96
 * pixels, counted from the screen's centre at (540, 960).
 */
#include "engine/particles/particle_system.h"

#include "engine/render/atlas.h"
#include "engine/render/scene_painter.h"
#include "support/engine_rig.h"
#include "support/test_art.h"

namespace stackwagon {
namespace {

std::string System(std::string_view fields) {
    // Doubled braces are fmt's escape for single ones. The result is a member without enclosing
    // braces, so that a test can put others, such as a rotation or children, beside it.
    return fmt::format(R"("components": {{"ParticleSystem": {{"sprites": ["art/dot.svg"], {}}}}})", fields);
}

struct EffectRig : EngineRig {
    explicit EffectRig(std::string_view members)
        : EngineRig({{"art/dot.svg", SolidSvg(8, 8, "#fff")},
                     {"templates/effect.json", fmt::format(R"({{"name": "Effect", {}}})", members)}}) {}

    void ExpectOneParticleAt(Vec2 pixel) {
        Atlas atlas(content.Sprites(), 0.25f);
        ScenePainter painter(atlas);
        const auto quads = painter.Paint(scene);
        ASSERT_EQ(quads.size(), 1u);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the quad's centre even when
        // the quad is rotated.
        EXPECT_LT(glm::distance((quads[0][0].position + quads[0][2].position) * 0.5f, pixel), 0.1f);
    }

    Ref<ParticleSystem> effect = Spawn<ParticleSystem>("templates/effect.json");
};

TEST(Particles, ComeAndGoOnTime) {
    // Half a second is 30 ticks, so a burst with that lifetime is there after 30 and gone after
    // 31. Where a loop lasts 0.25 seconds, 40 ticks cover the bursts at 0, 0.25 and 0.5, hence 6
    // particles. The absurd rate is capped at 500.
    const struct {
        const char* fields;
        int ticks;
        std::size_t count;
        bool emitting;
    } cases[] = {
        {R"("burst": 5, "lifetime": 0.5)", 30, 5, false},
        {R"("burst": 5, "lifetime": 0.5)", 31, 0, false},
        {R"("burst": 5, "delay": 0.5)", 29, 0, true},
        {R"("burst": 5, "delay": 0.5)", 31, 5, false},
        {R"("burst": 5, "playOnEnable": false)", 5, 0, false},
        {R"("rate": 20, "duration": 0.5)", 45, 10, false},
        {R"("rate": 20, "loop": true)", 200, 20, true},
        {R"("burst": 2, "duration": 0.25, "loop": true)", 40, 6, true},
        {R"("rate": 1e9, "loop": true)", 3, 500, true},
    };
    for (const auto& [fields, ticks, count, emitting] : cases) {
        SCOPED_TRACE(fmt::format("{} after {} ticks", fields, ticks));
        EffectRig rig(System(fields));
        rig.Tick(ticks);
        EXPECT_EQ(rig.effect->ParticleCount(), count);
        EXPECT_EQ(rig.effect->IsEmitting(), emitting);
    }
}

TEST(Particles, StopReachesTheSystemsBelowAndTheNodeGoesWithTheLastParticle) {
    EffectRig rig(System(R"("burst": 1, "lifetime": 0.1, "destroyWhenDone": true)") +
                  R"(, "children": [{"name": "Smoke", )" + System(R"("rate": 60, "loop": true)") + "}]");
    rig.Tick(120);
    rig.effect->Stop();
    // The child's particles live for a second, so some are left 55 ticks after Stop and none after
    // 65. The parent's own particle died long before, so the node has to wait for its child's.
    rig.Tick(55);
    EXPECT_TRUE(rig.effect);
    rig.Tick(10);
    EXPECT_FALSE(rig.effect);
}

TEST(Particles, ATrailIsLaidOnlyWhileTheNodeTravels) {
    EffectRig rig(R"("position": [50, 0], )" + System(R"("rateOverDistance": 4, "loop": true)"));
    rig.Tick(10);
    EXPECT_EQ(rig.effect->ParticleCount(), 0u);
    // Two units at four particles a unit make 8. Being spawned at 50 must not count as travel from
    // the origin.
    rig.effect->Owner().SetPosition({48.f, 0.f, 0.f});
    rig.Tick(10);
    EXPECT_EQ(rig.effect->ParticleCount(), 8u);
}

TEST(Particles, DoNotAgeDuringAPause) {
    EffectRig rig(System(R"("burst": 1)"));
    rig.Tick();
    rig.engine.Clock().SetTimeScale(0.f);
    rig.Tick(70);
    EXPECT_TRUE(rig.effect->IsPlaying());
}

TEST(Particles, FlyTheWayTheNodePointsAndOnlyLocalOnesFollowIt) {
    for (const auto& [space, x] : {std::pair{"world", 540.f}, {"local", 540.f + 192.f}}) {
        SCOPED_TRACE(space);
        EffectRig rig(R"("rotation": 90, )" +
                      System(fmt::format(R"("burst": 1, "speed": 2, "angle": 0, "space": "{}")", space)));
        // The particle flies for 30 of the 31 ticks: half a second at speed 2 is one unit, or 96
        // pixels up. The node's later move takes a local particle along by two units, 192 pixels.
        rig.Tick(31);
        rig.effect->Owner().SetPosition({2.f, 0.f, 0.f});

        rig.ExpectOneParticleAt({x, 960.f - 96.f});
    }
}

TEST(Particles, ComeToRestWhereTheyMeetTheFloor) {
    EffectRig rig(System(R"("burst": 1, "speed": 25, "angle": -45, "floor": -2)"));
    rig.Tick(30);
    // At -45 degrees it gets as far sideways as down, so it meets the floor at (2, -2), long
    // before the 30 ticks are over.
    rig.ExpectOneParticleAt({540.f + 192.f, 960.f + 192.f});
}

TEST(Particles, ASystemThatCouldNeverEmitIsAContentError) {
    EXPECT_THROW(EffectRig(System(R"("rate": 5)")), ContentError);
}

}  // namespace
}  // namespace stackwagon
