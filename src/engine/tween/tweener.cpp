/*
 * Builds tweens from closures over a node and advances the running ones in `Update`. The factories
 * wrap reading and writing a value into a function of progress, which `Add` stores with the
 * target's life token. The list owns the states and hands out weak handles, so a finished tween's
 * state goes unless a sequence holds it. The closures keep plain references to the node and rely
 * on `Seek` to stop at an expired target before calling them.
 */
#include "engine/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"

namespace stackwagon {

Tween Tweener::MoveLocalX(Node& node, float x, float duration) {
    const auto set = [&node](float value) {
        // Y and z are read afresh at each step, so other code can move the node along them
        // meanwhile.
        const Vec3 position = node.LocalPosition();
        node.SetLocalPosition({value, position.y, position.z});
    };
    return Value(
        node, [&node] { return node.LocalPosition().x; }, set, x, duration);
}

Tween Tweener::Scale(Node& node, Vec2 scale, float duration) {
    return Value(
        node, [&node] { return node.LocalScale(); }, [&node](Vec2 value) { node.SetLocalScale(value); }, scale,
        duration);
}

Tween Tweener::Jump(Node& node, Vec3 to, float height, float duration) {
    const auto apply = [=, &node, from = to, begun = false](float t) mutable {
        if (!begun) from = node.Position();
        begun = true;
        // The added term is 0 at both ends and peaks half way: a height of 2 adds 1.5 at t = 0.25
        // and 2 at t = 0.5.
        node.SetPosition(Lerp(from, to, t) + Vec3(0.f, 4.f * height * t * (1.f - t), 0.f));
    };
    return Add(&node, duration, apply).Ease(Easing::Linear);
}

Tween Tweener::ShakeLocalPosition(Node& node, const Shake& shake) {
    return AddShake(
        node, shake, [&node] { return Vec2(node.LocalPosition()); },
        [&node](Vec2 value) { node.SetLocalPosition(Vec3(value, node.LocalPosition().z)); });
}

Tween Tweener::ShakeScale(Node& node, const Shake& shake) {
    return AddShake(
        node, shake, [&node] { return node.LocalScale(); }, [&node](Vec2 value) { node.SetLocalScale(value); });
}

Tween Tweener::AddShake(Node& node, const Shake& shake, std::function<Vec2()> get, std::function<void(Vec2)> set) {
    // Offsets to swing through: none, then ever smaller ones on about opposite sides, then none again.
    const int swings = std::max(2, ToInt(static_cast<float>(shake.vibrato) * shake.duration));
    // A vibrato of 10 over 0.5 s gives 5 swings and 6 offsets, the first and last of which stay
    // zero.
    std::vector<Vec2> offsets(swings + 1, Vec2(0.f));
    float degrees = _random.Range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        // Five swings give strengths of 1, 0.8, 0.6 and 0.4.
        const float fade = 1.f - static_cast<float>(i - 1) / static_cast<float>(swings);
        offsets[i] = Affine::From({}, degrees, Vec2(fade)).xAxis * shake.strength;
        degrees += 180.f + _random.Range(-shake.randomness, shake.randomness);
    }

    auto apply = [get = std::move(get), set = std::move(set), offsets = std::move(offsets), swings, rest = Vec2(0.f),
                  begun = false](float t) mutable {
        if (!begun) rest = get();
        begun = true;
        const float position = t * static_cast<float>(swings);
        // At t = 1 the cap keeps the last pair of offsets in range and leaves `progress` at 1,
        // which lands on the rest value.
        const int swing = std::min(ToInt(position), swings - 1);
        const float progress = Ease(Easing::OutQuad, position - static_cast<float>(swing));
        set(rest + Lerp(offsets[swing], offsets[swing + 1], progress));
    };
    // Linear overall, because each swing is already eased by itself.
    return Add(&node, shake.duration, std::move(apply)).Ease(Easing::Linear);
}

Tween Tweener::Sequence() {
    // Without a delay, an empty sequence ends at its first `Update`, so add the parts before that.
    return Add(nullptr, 0.f, {});
}

Tween Tweener::Add(const Tracked* target, float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    if (target) state->targetLife = target->Life();
    state->duration = std::max(0.f, duration);
    state->apply = std::move(apply);
    _running.push_back(state);
    return Tween(state);
}

void Tweener::Kill(const Tracked& target) {
    for (const auto& tween : _running) {
        // Only marked here: a callback may call this while `Update` walks the list, which erases
        // afterwards.
        if (tween->target == &target) tween->ended = true;
    }
}

void Tweener::Update() {
    // By index: callbacks add tweens, and those advance in this very pass.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // Refers to the state itself, not to the list's element, so it stays valid when a callback
        // grows the list.
        TweenState& tween = *_running[i];
        if (!tween.inSequence) tween.Seek(tween.elapsed + (tween.unscaled ? GameClock::Step : _clock.Delta()));
    }
    // Parts leave the list too; their sequence keeps them alive and advances them.
    std::erase_if(_running, [](const auto& tween) { return tween->inSequence || tween->IsOver(); });
}

}  // namespace stackwagon
