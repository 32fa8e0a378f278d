#include "gameplay/presentation/level_ceiling.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace stackwagon {

namespace {

constexpr float TrailTime = 1.f;  // seconds

}  // namespace

void LevelCeiling::Describe(Fields& fields) {
    fields.Sibling<Body>();
}

void LevelCeiling::Init(Node& playerTop) {
    topPos = playerTop;
}

void LevelCeiling::OnFirstFrame() {
    _rigidbody2D = Owner().Require<Body>();
}

void LevelCeiling::OnFrame() {
    if (!topPos) return;
    // The newest move is the last to set the body's goal, so the older ones could change nothing.
    _move.Kill();
    Body& body = *_rigidbody2D;
    _move = Tweens().Value(
        body, [&body] { return body.Position(); }, [&body](Vec2 position) { body.MovePosition(position); },
        Vec2(topPos->Position()), TrailTime);
}

}  // namespace stackwagon
