/*
 * Pushes the tower's body, keeps it from being driven back, and slows it near an active enemy
 * tower. Move records the distance covered, which the wheels read each frame, while CheckStop sets
 * the flag that suspends the hold on won ground.
 */
#include "gameplay/tower/tower_mover.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "gameplay/enemies/enemy_tower.h"

namespace stackwagon {

namespace {

constexpr float breakingDistance = 0.5f;  // world units
constexpr float Smoothing = 0.1f;         // share of the way that bracing and braking go in one step
constexpr float BracedMassFactor = 100.f;
constexpr float WheelTurnFactor = 60.f * 3.6f;  // degrees for rolling one circumference

}  // namespace

void TowerMover::Describe(Fields& fields) {
    fields.Required("_wheelsRotation", _wheelsRotation);
    fields.Required("_rigidbody2D", _rigidbody2D);
}

void TowerMover::OnCreate() {
    _wheelsRotation->SetWheelsSpeed(*this);
    // Kept because HoldGround changes the body's mass and needs the original to scale from and
    // return to.
    startMass = _rigidbody2D->Mass();
}

Vec3 TowerMover::Pos() const {
    return _rigidbody2D->Owner().Position();
}

void TowerMover::Move() {
    _rigidbody2D->AddForce({_speed, 0.f});
    HoldGround();
    const Vec2 position(Pos());
    _distanceDelta = position.x - previousPos.x;
    previousPos = position;
}

void TowerMover::HoldGround() {
    Body& body = *_rigidbody2D;
    const Vec2 position = body.Position();
    if (position.x > _maxPassedX) _maxPassedX = position.x;

    if (position.x < _maxPassedX && !isStopping) {
        body.SetVelocity(Vec2(0.f));
        // The mass closes a tenth of the remaining gap in each step: from a start mass of 2,
        // aiming at 200, it goes to 21.8, then 39.62. Back at the furthest point, it drops to the
        // start mass at once.
        body.SetMass(Lerp(body.Mass(), BracedMassFactor * startMass, Smoothing));
        body.MovePosition({_maxPassedX, position.y});
    } else {
        body.SetMass(startMass);
    }
}

bool TowerMover::CheckStop(const EnemyTower& enemyTower) {
    Body& body = *_rigidbody2D;
    if (!enemyTower.IsActivated()) {
        body.SetKinematic(false);
        isStopping = false;
        return false;
    }

    const float distance = std::abs(enemyTower.Owner().Position().x - body.Position().x);
    if (distance > GameplayConstants::distanceBeforeEnemyTowerToStop + breakingDistance) return false;

    isStopping = true;
    body.SetKinematic(true);
    // Braking begins 5 units away, where the target speed is 0.5; it reaches 0 at 4.5. A speed of
    // 3 at 5 units becomes 2.75 in one call.
    const float gap = distance - GameplayConstants::distanceBeforeEnemyTowerToStop;
    body.SetVelocity(Lerp(body.Velocity(), Vec2(gap, 0.f), Smoothing));
    return true;
}

void TowerMover::Stop() {
    _rigidbody2D->SetVelocity(Vec2(0.f));
    _rigidbody2D->SetKinematic(true);
    // The wheels turn by this value, so they would keep spinning if it stayed.
    _distanceDelta = 0.f;
}

void WheelsRotation::Describe(Fields& fields) {
    fields.Required("wheels", wheels);
    fields.Required("diameter", diameter);
    fields.Check(diameter > 0.f, "diameter", "expected a number above 0");
}

void WheelsRotation::OnFrame() {
    if (!_towerMover) return;
    const float step = _towerMover->DistanceDelta() * WheelTurnFactor / (diameter * Pi);
    rot = std::fmod(rot - step, 360.f);
    for (const Ref<Node>& wheel : wheels) wheel->SetRotation(rot);
}

}  // namespace stackwagon
