/*
 * Checks four core helpers without a scene: number conversion, random ranges, curves and events.
 * The tests share no state, and the random source gets a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"

namespace stackwagon {
namespace {

TEST(ToInt, TruncatesAndSaturates) {
    const struct {
        float value;
        int expected;
    } cases[] = {{5.9f, 5}, {-5.9f, -5}, {3e9f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

TEST(RandomSource, AcceptsEmptyAndReversedBounds) {
    RandomSource random(7);
    std::set<int> rising;
    std::set<int> falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(random.Range(0, 3));
        falling.insert(random.Range(3, 0));
        const float value = random.Range(2.f, -1.f);
        EXPECT_TRUE(value >= -1.f && value <= 2.f);
    }
    // The first bound is included and the second is not, whichever is larger, so Range(3, 0)
    // yields 3, 2 and 1.
    EXPECT_EQ(rising, (std::set{0, 1, 2}));
    EXPECT_EQ(falling, (std::set{1, 2, 3}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Curve, IsStraightBetweenKeysAndLevelBeyondThem) {
    const Curve curve{{{1.f, 10.f}, {3.f, 20.f}}};
    for (const Vec2 point : {Vec2(0, 10), Vec2(2, 15), Vec2(3, 20), Vec2(99, 20)})
        EXPECT_EQ(curve.Evaluate(point.x), point.y);
}

TEST(Event, CallsASnapshotInOrderAndSkipsSubscribersThatAreGone) {
    Event<> event;
    std::string calls;
    Tracked first;
    Tracked late;
    auto doomed = std::make_unique<Tracked>();
    event.Attach(first, [&] {
        calls += "first ";
        event.Detach(first);
        event.Attach(late, [&] { calls += "late "; });
        doomed.reset();
    });
    event.Attach(*doomed, [&] { calls += "doomed "; });
    event.Attach(late, [&] { calls += "third "; });

    // In the first round, first detaches itself, destroys doomed and subscribes late a second
    // time. The snapshot holds late's earlier subscription but not the new one, which gives "first
    // third"; the second round gives "third late".
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "first third third late ");
    // One Detach has to remove both of late's subscriptions.
    event.Detach(late);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace stackwagon
