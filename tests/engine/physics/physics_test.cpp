/*
 * Drives bodies, colliders, effectors and overlap queries through the real physics step, with
 * expected values worked out by hand from mass, force and time. PhysicsRig spawns the templates
 * below, hangs colliders under bodies and wraps the queries. Forces and velocities take effect in
 * a Tick, whereas a changed node or collider has to show in the very next query. A step is a
 * sixtieth of a second, and gravity pulls down at 9.81 units per second squared.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/physics/physics_world.h"
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

// The three unit layers collide with themselves and with Solid but not with one another, and
// Default collides with nothing. The offsets put the road's surface at y = 0 and the wall's face
// at x = 0, so heights and distances can be read straight from positions.
const ContentFiles Files{
    {"records/world.json", R"({"layers": ["Default", "Unit", "Unit2", "Unit3", "Solid"],
                               "collisions": [["Unit", "Unit"], ["Unit2", "Unit2"], ["Unit3", "Unit3"],
                                              ["Unit", "Solid"], ["Unit2", "Solid"], ["Unit3", "Solid"]]})"},
    {"road.json", R"({"name": "Road", "layer": "Solid",
                      "components": {"BoxCollider": {"size": [400, 2], "offset": [0, -1], "friction": 0}}})"},
    {"wall.json", R"({"name": "Wall", "layer": "Solid",
                      "components": {"BoxCollider": {"size": [2, 40], "offset": [-1, 20], "friction": 0}}})"},
    {"body.json", R"({"name": "Body", "components": {"Body": {"mass": 100, "freezeRotation": true}}})"},
    {"cart.json", R"({"name": "Cart", "components": {"Body": {"mass": 8000, "linearDamping": 2,
                                                              "freezePositionYAndRotation": true}}})"},
    {"ball.json", R"({"name": "Ball", "layer": "Unit", "components": {"CircleCollider": {"radius": 0.4}}})"},
    {"box.json", R"({"name": "Box", "layer": "Solid", "components": {"BoxCollider": {"size": 2}}})"},
    {"shot.json",
     R"({"name": "Shot", "layer": "Unit", "components": {"Body": {}, "BoxCollider": {"isTrigger": true}}})"},
    {"blast.json", R"({"name": "Blast", "components": {
                       "CircleCollider": {"radius": 3, "isTrigger": true, "usedByEffector": true},
                       "AreaEffector": {"forceMagnitude": 6000, "colliderMask": ["Unit"]}}})"},
};

struct PhysicsRig : EngineRig {
    PhysicsRig() : EngineRig(Files) {}

    template <class T = Collider>
    T& Put(std::string_view path, Vec2 position, Node* parent = nullptr) {
        return Spawn<T>(path, {parent, Vec3(position, 0.f)});
    }

    /// A body first and its collider afterwards, as the game builds its units.
    Body& PutUnit(Vec2 position) {
        Body& body = Put<Body>("body.json", position);
        // The position is the same world position as the body's, so the ball's centre lies on the
        // body's origin and a unit resting on the road stands at y = 0.4.
        Put("ball.json", position, &body.Owner());
        return body;
    }

    Overlaps At(Vec2 point, const ContactFilter& filter = {}) {
        Overlaps found;
        // A box without size makes this a query for a single point.
        physics.OverlapBox({point, Vec2(0.f)}, filter, found);
        return found;
    }

    template <class T>
    Overlaps Touching(const T& querier, const ContactFilter& filter = {}) {
        // The stale entry shows that Overlap replaces the list's contents: were it to append, the
        // comparisons with exact lists would fail.
        Overlaps found{nullptr};
        physics.Overlap(querier, filter, found);
        return found;
    }

    PhysicsWorld& physics = scene.Systems().physics;
};

/// The mean height of a crowd's highest unit, once all have walked up to a wall on three roads.
float PileHeight(int count, float forceScale = 0.1f) {
    constexpr int WalkingTicks = 3600;
    constexpr int MeasuredTicks = 300;
    PhysicsRig rig;
    rig.Put("road.json", {});
    rig.Put("wall.json", {});
    std::vector<Body*> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(&rig.PutUnit({2.f + static_cast<float>(i), 0.5f}));
        Collider& collider = *units.back()->Owner().GetInChildren<Collider>();
        // Units are dealt out to layers 1, 2 and 3 in turn. Those on different layers pass through
        // each other, so each third of the crowd makes its own pile.
        collider.Owner().SetLayer(1 + i % 3);
        collider.SetUsedByEffector(true);
        auto& effector = collider.Owner().Add<SurfaceEffector>();
        effector.speed = -10.f;
        effector.forceScale = forceScale;
    }

    float sum = 0.f;
    for (int tick = 0; tick < WalkingTicks + MeasuredTicks; ++tick) {
        float highest = 0.f;
        for (Body* unit : units) {
            highest = std::max(highest, unit->Position().y);
            // Units faster than 2 are held at that speed and get no push in that tick; the
            // vertical speed is kept so that climbing and falling go on undisturbed.
            if (std::abs(unit->Velocity().x) > 2.f) {
                unit->SetVelocity({-2.f, unit->Velocity().y});
            } else {
                // On a mass of 100 this accelerates by 8 to the left and 8 upwards. The lift is
                // less than gravity's 9.81, so a unit on its own stays on the ground.
                unit->AddForce({-800.f, 800.f});
            }
        }
        rig.Tick();
        // The first 3600 ticks, one minute, let the crowd arrive and settle, and only the 300
        // after them enter the mean.
        if (tick >= WalkingTicks) sum += highest;
    }
    return sum / MeasuredTicks;
}

TEST(SurfaceEffector, PilesACrowdUpAgainstAWallThatOneAloneDoesNotClimb) {
    // A single unit rests at its radius, 0.4.
    EXPECT_LT(PileHeight(1), 0.5f);
    const float crowd = PileHeight(20);
    EXPECT_GT(crowd, 3.f);
    EXPECT_LT(crowd, 6.5f);
    // Without the effectors' force the same crowd must stay at least one unit lower, which shows
    // that the surface drive builds the pile and not the walking alone.
    EXPECT_LT(PileHeight(20, 0.f), crowd - 1.f);
    EXPECT_LT(PileHeight(100), 14.f) << "with the drive the other way round they climb twice as high";
    EXPECT_EQ(PileHeight(20), crowd) << "a run has to repeat bit for bit";
}

TEST(AreaEffector, PushesEachOverlappingBodyOfItsMaskOnceAStep) {
    PhysicsRig rig;
    Body& inside = rig.PutUnit({1.f, 0.f});
    // A second collider on the same body: if the effector pushed once per collider, the speed
    // below would come out as 4.
    rig.Put("ball.json", {1.f, 0.5f}, &inside.Owner());
    Body& outside = rig.PutUnit({9.f, 0.f});
    Body& masked = rig.PutUnit({-1.f, 0.f});
    masked.Owner().Find("Ball")->SetLayer(0);
    auto& effector = rig.Put<AreaEffector>("blast.json", {});
    rig.Tick(2);
    effector.SetEnabled(false);
    rig.Tick();
    // 6000 on a mass of 100 accelerates by 60, which makes 1 per step and 2 after two steps. The
    // third step, with the effector disabled, adds nothing.
    EXPECT_NEAR(inside.Velocity().x, 2.f, 1e-4f);
    EXPECT_EQ(outside.Velocity().x, 0.f);
    EXPECT_EQ(masked.Velocity().x, 0.f);
}

TEST(Body, MovesByItsAuthoredMassWithOrWithoutColliders) {
    PhysicsRig rig;
    Body& bare = rig.Put<Body>("body.json", {});
    bare.AddImpulse({300.f, 0.f});
    Body& cart = rig.Put<Body>("cart.json", {0.f, 5.f});
    for (int tick = 0; tick < 300; ++tick) {
        // The collider comes at tick 100 and goes at 200. If it altered the mass of 8000, the
        // cart's final speed would still show it.
        if (tick == 100) rig.Put("box.json", cart.Position(), &cart.Owner());
        if (tick == 200) cart.Owner().Find("Box")->Destroy();
        cart.AddForce({16000.f, 0.f});
        rig.Tick();
    }
    // The impulse of 300 on a mass of 100 gives a speed of 3, which covers 15 units in the 300
    // ticks, or five seconds.
    EXPECT_NEAR(bare.Position().x, 15.f, 1e-3f);
    EXPECT_NEAR(bare.Velocity().y, -9.81f * 5.f, 1e-2f);
    // Force and damping balance at 16000 / (8000 * 2) = 1.
    EXPECT_NEAR(cart.Velocity().x, 1.f, 1e-3f);
    EXPECT_NEAR(cart.Position().y, 5.f, 1e-3f);

    cart.SetKinematic(true);
    cart.AddForce({1e6f, 0.f});
    cart.Owner().SetPosition({50.f, 8.f, 0.f});
    rig.Tick(60);
    // A kinematic body ignores the force but keeps its speed of 1, so 60 ticks carry it from 50 to
    // 51. The frozen height does not prevent it from being placed at 8.
    EXPECT_LT(glm::distance(cart.Position(), Vec2(51.f, 8.f)), 1e-2f);
}

TEST(Body, ReachesItsDestinationInOneStepPushingWhatIsInTheWay) {
    PhysicsRig rig;
    rig.Put("road.json", {});
    Body& cart = rig.Put<Body>("cart.json", {0.f, 1.f});
    rig.Put("box.json", {0.f, 1.f}, &cart.Owner());
    Body& unit = rig.PutUnit({1.5f, 0.4f});
    cart.SetKinematic(true);
    for (int tick = 1; tick <= 20; ++tick) {
        // The later of two calls before a step wins; otherwise the cart would run off to the left.
        cart.MovePosition({-9.f, 1.f});
        cart.MovePosition({0.1f * static_cast<float>(tick), 1.f});
        rig.Tick();
    }
    EXPECT_NEAR(cart.Position().x, 2.f, 1e-5f);
    // The box reaches one unit ahead of the cart, to x = 3, and the ball's radius puts the unit at
    // about 3.4. The bound leaves room for slight overlap.
    EXPECT_GT(unit.Position().x, 3.3f);

    cart.SetKinematic(false);
    cart.MovePosition({-30.f, 1.f});
    rig.Tick(5);
    // A dynamic body gets there too and has to stand still afterwards: speed left over from the
    // jump would have carried it on during the remaining steps.
    EXPECT_NEAR(cart.Position().x, -30.f, 1e-4f);
}

TEST(Collider, CollidesWhereItsNodeIsOnTheBodyAndLayerThatItHasNow) {
    PhysicsRig rig;
    Body& cart = rig.Put<Body>("cart.json", {});
    Node& box = rig.Put("box.json", {}).Owner();
    Body& unit = rig.PutUnit({0.f, 2.f});
    // Gives the unit a second to settle and returns the height of the ball's underside, which is
    // the top of whatever carries it.
    const auto restingHeight = [&] {
        rig.Tick(60);
        return unit.Position().y - 0.4f;
    };
    EXPECT_NEAR(restingHeight(), 1.f, 0.03f);
    // The box is 2 high, so its top lies one unit above its centre: here at 0. Each later change
    // lowers the top a little further, and the unit has to follow it down.
    box.SetPosition({0.f, -1.f, 0.f});
    EXPECT_NEAR(restingHeight(), 0.f, 0.03f);

    box.SetParent(&cart.Owner());
    EXPECT_EQ(box.Require<Collider>().AttachedBody(), &cart);
    // The cart's frozen height keeps it from sinking under gravity or the unit's weight. It takes
    // the box along to -2, so the top is at -1.
    cart.Owner().SetPosition({0.f, -1.f, 0.f});
    EXPECT_NEAR(restingHeight(), -1.f, 0.03f);
    box.SetLocalPosition({0.f, -2.f, 0.f});
    EXPECT_NEAR(restingHeight(), -2.f, 0.03f);
    // Halving the height moves the top from -2 to -2.5. The negative width mirrors the box, which
    // must still collide.
    box.SetLocalScale({-1.f, 0.5f});
    EXPECT_NEAR(restingHeight(), -2.5f, 0.03f);
    // Default collides with nothing, so the unit falls through.
    box.SetLayer(0);
    EXPECT_LT(restingHeight(), -5.f);
}

TEST(PhysicsQueries, TestShapesExactly) {
    PhysicsRig rig;
    Collider& diamond = rig.Put("box.json", {});
    diamond.Owner().SetRotation(45.f);
    Collider& ball = rig.Put("ball.json", {});
    Collider& box = rig.Put("box.json", {});
    // The diamond's sides lie 1 from its centre and its corners 1.41. A ball of radius 0.4 at
    // (0.95, 0.95) is 1.34 away and touches the side, while at (1.05, 1.05) it is 1.48 away and
    // misses. Upright bounds would overlap in both cases, so the misses prove that the true shapes
    // are compared.
    const struct {
        Collider& other;
        Vec2 position;
        bool overlaps;
    } cases[] = {{ball, {0.f, 0.f}, true},  {ball, {0.95f, 0.95f}, true}, {ball, {1.05f, 1.05f}, false},
                 {ball, {1.8f, 0.f}, true}, {box, {1.65f, 1.65f}, true},  {box, {1.75f, 1.75f}, false},
                 {box, {2.35f, 0.f}, true}};
    for (const auto& [other, position, overlaps] : cases) {
        // With the other candidate disabled, a query finds one collider or none, so its size can
        // be compared with the flag.
        for (Collider* each : {&ball, &box}) each->SetEnabled(each == &other);
        other.Owner().SetPosition({position, 0.f});
        EXPECT_EQ(rig.Touching(diamond).size(), overlaps) << position.x;
        EXPECT_EQ(rig.Touching(other).size(), overlaps) << position.x;
    }
}

TEST(PhysicsQueries, FilterAndSeeEveryChangeAtOnce) {
    PhysicsRig rig;
    Collider& box = rig.Put("box.json", {});
    Body& unit = rig.PutUnit({});
    auto& ball = *unit.Owner().GetInChildren<CircleCollider>();
    Collider& trigger = rig.Put("shot.json", {});
    const Body& shot = *trigger.AttachedBody();
    EXPECT_EQ(rig.At({}), (Overlaps{&box, &ball}));
    EXPECT_EQ(rig.At({}, {true, true, rig.physics.Settings().Mask({"Unit"})}), (Overlaps{&ball, &trigger}));
    // A body's query leaves out its own colliders, even with triggers included.
    EXPECT_EQ(rig.Touching(shot, {.useTriggers = true}), (Overlaps{&box, &ball}));

    unit.Owner().SetPosition({5.f, 0.f, 0.f});
    // The point is 0.42 from the ball's centre: outside the radius of 0.4, inside that of 0.5 set
    // next.
    EXPECT_EQ(rig.At({5.3f, 0.3f}), Overlaps{});
    ball.SetRadius(0.5f);
    EXPECT_EQ(rig.At({5.3f, 0.3f}), Overlaps{&ball});
    unit.Owner().SetLocalScale({1.f, 10.f});
    // A circle stays a circle and takes the larger scale: 0.5 * 10 gives a radius of 5. From x = 5
    // it reaches back to 0 and so into the box, whose edge is at 1.
    EXPECT_EQ(ball.WorldBounds().size, Vec2(10.f));
    EXPECT_EQ(rig.Touching(ball), Overlaps{&box});

    unit.SetSimulated(false);
    EXPECT_EQ(rig.Touching(ball), Overlaps{});
    box.Owner().SetActive(false);
    EXPECT_EQ(rig.Touching(shot), Overlaps{});
    EXPECT_EQ(rig.Touching(box), Overlaps{});
    rig.Tick(5);
    // A body that is not simulated does not fall either.
    EXPECT_EQ(unit.Position(), Vec2(5.f, 0.f));
}

TEST(PhysicsWorld, SurvivesAbsurdNumbersAndRecoversFromThem) {
    // Each value gets a fresh rig, but within it the abuses pile up, so later ones meet a world
    // already bent by the earlier ones.
    for (const float value : {0.f, 1e-7f, 2e-2f, -1.f, 9e4f, 1e30f, INFINITY, NAN}) {
        SCOPED_TRACE(value);
        PhysicsRig rig;
        rig.Put("road.json", {});
        Body& body = rig.Put<Body>("shot.json", {0.f, 1.f});
        Node& node = body.Owner();
        Node& box = rig.Put("box.json", {0.f, 1.f}, &node).Owner();
        // Solid does not collide with Solid, so the box moves to Unit in order to touch the road.
        box.SetLayer(1);
        auto& ball = rig.Put<CircleCollider>("ball.json", {0.f, 1.f}, &node);
        const Action abuses[] = {
            [&] {
                box.SetLocalScale({value, 1.f});
            },
            [&] { box.SetLocalScale(Vec2(value)); },
            [&] { box.SetLocalPosition(Vec3(value)); },
            [&] { ball.Owner().SetLocalPosition(Vec3(value)); },
            [&] { ball.SetRadius(value); },
            [&] { body.SetMass(value); },
            [&] { body.AddForce(Vec2(value)); },
            [&] { body.AddImpulse(Vec2(value)); },
            [&] { body.SetAngularVelocity(value); },
            [&] { body.MovePosition(Vec2(value)); },
            [&] { node.SetRotation(value); },
            [&] { node.SetPosition(Vec3(value)); },
        };
        for (const Action& abuse : abuses) {
            abuse();
            rig.Tick(2);
            rig.Touching(body);
        }

        // The children go first, since their shapes may still be distorted. Once the node has a
        // finite pose and velocity again, a speed of 60 must move it exactly one unit in a step.
        box.Destroy();
        ball.Owner().Destroy();
        rig.Tick();
        node.SetRotation(0.f);
        node.SetPosition({0.f, 5.f, 0.f});
        body.SetVelocity({60.f, 0.f});
        rig.Tick();
        EXPECT_NEAR(node.Position().x, 1.f, 1e-4f);
    }
}

}  // namespace
}  // namespace stackwagon
