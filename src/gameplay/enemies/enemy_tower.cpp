/*
 * Shows the enemy tower at a given place and plays its fall. `Activate` positions and reveals it
 * with the level's back wall; `DiedAction` marks it dead, tells the listeners, spawns the remains
 * and starts the fade, whose end hides the node. The shake service must be set before the tower
 * can fall, because the fall uses it without a check.
 */
#include "gameplay/enemies/enemy_tower.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweener.h"
#include "frame/shake_camera_service.h"

namespace stackwagon {

namespace {

constexpr float CenterOffset = 2.f;  // world units to the right of the tower's node
constexpr float FadeTime = 0.1f;     // seconds

}  // namespace

void EnemyTower::Describe(Fields& fields) {
    Healthable::Describe(fields);
    fields.Required("_onDiedGroundHoleObj", _onDiedGroundHoleObj);
    fields.NonEmpty("backWallSprites", backWallSprites);
    fields.Required("backWall", backWall);
    fields.Required("topWall", topWall);
}

void EnemyTower::SetRoadEffectRoot(Node& root) {
    _roadEffectRoot = root;
}

void EnemyTower::SetTopWallSortingOrder(int order) {
    topWall->sortingOrder = order;
}

void EnemyTower::SetBackWallSprite(const Sprite* sprite) {
    backWall->sprite = sprite;
}

void EnemyTower::Activate(float xPos, int levelIndex) {
    Owner().SetPosition({xPos, Owner().Position().y, 0.f});
    Owner().SetActive(true);
    _isActivated = true;
    // `at` throws if the list has no sprite for this level index.
    SetBackWallSprite(backWallSprites.at(levelIndex));
}

void EnemyTower::DiedAction() {
    if (!IsAlive()) return;
    // Cleared before the event is raised, so that a listener which leads back here finds the tower
    // dead and the fall does not run twice.
    _isAlive = false;
    OnDied.Raise();
    HideHealthBar();
    SpawnDeadEffects();
    ShakeCameraEffect();
}

void EnemyTower::SpawnDeadEffects() {
    const Vec3 center = Owner().Position() + Vec3(CenterOffset, 0.f, 0.f);
    // The crater hangs on the road's node and not on the tower, so it stays visible when the tower
    // is hidden.
    if (_roadEffectRoot) GetScene().Instantiate(_onDiedGroundHoleObj, {_roadEffectRoot.Get(), center, 0.f});
    if (onDiedObject) {
        Node& collapse = GetScene().Instantiate(onDiedObject, {nullptr, center, 0.f});
        if (auto* group = collapse.Get<SortingGroup>()) group->sortingOrder = GetSortingOrder();
    }

    // Both walls fade together, and the tower is hidden after that. The sequence is bound to the
    // tower because its callback uses `this`.
    Tweens()
        .Sequence()
        .Append(Tweens().Fade(*backWall, 0.f, FadeTime))
        .Join(Tweens().Fade(*topWall, 0.f, FadeTime))
        .OnComplete([this] { RemoveTower(); })
        .BindTo(*this);
}

void EnemyTower::ShakeCameraEffect() {
    _shakeCameraService->EnemyTowerDestroyShake();
}

void EnemyTower::RemoveTower() {
    // Hidden and not destroyed, so the node itself remains.
    Owner().SetActive(false);
    _isActivated = false;
}

}  // namespace stackwagon
