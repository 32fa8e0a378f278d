#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/tower/camera_target.h"

namespace stackwagon {

class Body;
class EnemyTower;
class WheelsRotation;

namespace GameplayConstants {
inline constexpr float distanceBeforeEnemyTowerToStop = 4.5f;  // world units
}

/// Rolls the tower to the right, holds the ground it has won, and brakes in front of an enemy tower.
class TowerMover : public Component, public ICameraTarget {
public:
    Ref<WheelsRotation> _wheelsRotation;
    Ref<Body> _rigidbody2D;

    void Describe(Fields& fields) override;

    /// One physics step of travel.
    void Move();
    /// One frame of braking, if the enemy tower is active and near. Returns whether it is.
    bool CheckStop(const EnemyTower& enemyTower);
    void Stop();

    float xOffset() const override { return _xOffset; }
    Vec3 Pos() const override;
    float Velocity() const override { return _distanceDelta; }
    float Speed() const override { return _speed; }  // the pushing force
    float DistanceDelta() const { return _distanceDelta; }
    float MaxPassedX() const { return _maxPassedX; }

    void SetXOffset(float offset) { _xOffset = offset; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    void OnCreate() override;
    void HoldGround();

    Vec2 previousPos{0.f};
    float _xOffset = 0.f;
    float _speed = 0.f;
    float _distanceDelta = 0.f;
    float startMass = 0.f;
    float _maxPassedX = 0.f;
    bool isStopping = false;
};

/// Turns the wheels by the distance that the tower covers.
class WheelsRotation : public Component {
public:
    std::vector<Ref<Node>> wheels;
    float diameter = 0.f;

    void Describe(Fields& fields) override;

    void SetWheelsSpeed(TowerMover& towerMover) { _towerMover = towerMover; }

private:
    void OnFrame() override;

    Ref<TowerMover> _towerMover;
    float rot = 0.f;  // degrees
};

}  // namespace stackwagon
