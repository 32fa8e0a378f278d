#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace stackwagon {

class Node;

struct Shake {
    float duration = 0.f;  // seconds
    Vec2 strength{0.f};
    int vibrato = 10;         // swings per second
    float randomness = 90.f;  // degrees by which a swing may stray from straight back
};

/// Makes and runs tweens, oldest first. A tween reads its start value when it begins, after any delay; it goes on
/// while its target is inactive and dies with it. One made in a frame advances in that frame.
class Tweener {
public:
    Tweener(const GameClock& clock, RandomSource& random) : _clock(clock), _random(random) {}

    /// Tweens whatever `get` reads and `set` writes.
    template <class T, class Get, class Set>
    Tween Value(const Tracked& target, Get get, Set set, T to, float duration) {
        return Add(&target, duration, [=, from = to, begun = false](float t) mutable {
            if (!begun) from = get();
            begun = true;
            set(t == 1.f ? to : Lerp(from, to, t));
        });
    }

    /// For anything with `Alpha` and `SetAlpha`: sprites, images, labels and canvas groups.
    template <class T>
    Tween Fade(T& target, float alpha, float duration) {
        return Value(
            target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, alpha, duration);
    }

    Tween MoveLocalX(Node& node, float x, float duration);
    Tween Scale(Node& node, Vec2 scale, float duration);
    /// One arc of the given height, in world space.
    Tween Jump(Node& node, Vec3 to, float height, float duration);
    /// Shakes fade out and end where they began.
    Tween ShakeLocalPosition(Node& node, const Shake& shake);
    Tween ShakeScale(Node& node, const Shake& shake);
    /// An empty sequence; see `Tween::Append`.
    Tween Sequence();

    /// Kills every tween made for `target`.
    void Kill(const Tracked& target);
    void Update();

private:
    Tween Add(const Tracked* target, float duration, std::function<void(float)> apply);
    Tween AddShake(Node& node, const Shake& shake, std::function<Vec2()> get, std::function<void(Vec2)> set);

    const GameClock& _clock;
    RandomSource& _random;
    std::vector<std::shared_ptr<TweenState>> _running;
};

}  // namespace stackwagon
