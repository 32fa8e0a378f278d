/*
 * Plays a dash as two tween sequences, the second started when the first completes. OnActivated
 * saves speed, offset and mass, then drives the tower fast; Recover brings speed and offset back,
 * and Finish writes the saved values once more and allows the next dash. Those saved values are
 * the shared state, so they must not be overwritten while a dash is running.
 */
#include "gameplay/boosters/tower_booster_component.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/tween/tweener.h"
#include "gameplay/tower/tower_mover.h"

namespace stackwagon {

namespace {

// Multiplies the already accelerated speed: a start speed of 2 with an acceleration of 1.5 dashes
// at 2 * 1.5 * 20 = 60.
constexpr float DashSpeedFactor = 20.f;
constexpr float DashOffset = -3.f;  // world units by which the camera falls behind

// Seconds
constexpr float DashTime = 0.1f;
constexpr float DashOffsetTime = 0.2f;
constexpr float RecoveryTime = 0.5f;
constexpr float RecoveryOffsetTime = 0.7f;
constexpr float EffectLingerTime = 0.3f;  // unscaled

}  // namespace

void TowerBoosterComponent::Describe(Fields& fields) {
    BaseBoosterComponent::Describe(fields);
    fields.Required("effectArea", effectArea);
    fields.Required("acceleration", acceleration);
    fields.Required("towerMover", towerMover);
    fields.Optional("ease", ease);
}

void TowerBoosterComponent::OnActivated() {
    // A second start in mid-dash would save the dash speed and the raised mass as the values to
    // return to.
    if (isActive) return;
    BaseBoosterComponent::OnActivated();
    isActive = true;
    startSpeed = towerMover->Speed();
    startOffset = towerMover->xOffset();
    startTowerMass = TowerBody().Mass();
    TowerBody().SetMass(startTowerMass * acceleration);

    effectArea->SetActive(true);
    Tweens()
        .Sequence()
        .Append(HoldSpeed(startSpeed * acceleration * DashSpeedFactor, DashTime))
        .Join(MoveOffset(DashOffset, DashOffsetTime))
        .BindTo(*this)
        .OnComplete([this] { Recover(); });
}

void TowerBoosterComponent::Recover() {
    effectArea->SetActive(true);
    // Measured in unscaled time, so slow motion does not stretch it. The check runs only while the
    // tween updates, and Finish switches the effect off in any case.
    const double effectEnd = Clock().UnscaledTime() + EffectLingerTime;
    const Tween slowDown = HoldSpeed(startSpeed, RecoveryTime).OnUpdate([this, effectEnd] {
        if (Clock().UnscaledTime() > effectEnd) effectArea->SetActive(false);
    });
    Tweens()
        .Sequence()
        .Append(slowDown)
        .Join(MoveOffset(startOffset, RecoveryOffsetTime))
        .BindTo(*this)
        .OnComplete([this] { Finish(); });
}

void TowerBoosterComponent::Finish() {
    // Restores the exact saved values, mass included, which no tween brings back.
    towerMover->SetSpeed(startSpeed);
    towerMover->SetXOffset(startOffset);
    TowerBody().SetMass(startTowerMass);
    isActive = false;
    effectArea->SetActive(false);
}

Tween TowerBoosterComponent::HoldSpeed(float speed, float duration) {
    TowerMover& mover = *towerMover;
    // Start and target are the same value, so each update writes a constant speed instead of
    // easing toward it. In Recover the speed therefore drops at once.
    return Tweens().Value(
        mover, [speed] { return speed; }, [&mover](float value) { mover.SetSpeed(value); }, speed, duration);
}

Tween TowerBoosterComponent::MoveOffset(float offset, float duration) {
    TowerMover& mover = *towerMover;
    return Tweens().Value(
        mover, [&mover] { return mover.xOffset(); }, [&mover](float value) { mover.SetXOffset(value); }, offset,
        duration);
}

Body& TowerBoosterComponent::TowerBody() const {
    return *towerMover->_rigidbody2D;
}

}  // namespace stackwagon
