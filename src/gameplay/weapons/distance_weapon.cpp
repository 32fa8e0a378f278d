/*
 * Aims area weapons at climbing enemies, or at a moving point on the road while a booster runs.
 * Each attack pass proposes a target to the `SmoothRotation` and then hands over to `AreaWeapon`.
 * The booster's start event raises the flag that `AttackLogic` reads and starts the sweep, which
 * is virtual so that bullet weapons can take another path. During a sweep the aim point is a child
 * of the tower, and it returns to the weapon when the sweep completes.
 */
#include "gameplay/weapons/distance_weapon.h"

#include "engine/content/fields.h"
#include "engine/tween/tweener.h"
#include "gameplay/boosters/block_weapon_booster_component.h"
#include "gameplay/weapons/bullets_holder.h"
#include "gameplay/weapons/smooth_rotation.h"

namespace stackwagon {

namespace {

constexpr float AimSpeed = 0.05f;
constexpr float BoostedAimSpeed = 0.2f;
constexpr float RoadAimY = -2.5f;    // world units
constexpr float SweepDelay = 0.2f;   // seconds
constexpr float SweepJitter = 0.2f;  // seconds, so that boosted guns do not turn round together

}  // namespace

void DistanceWeapon::Describe(Fields& fields) {
    AreaWeapon::Describe(fields);
    fields.Required("smoothRotation", smoothRotation);
    fields.Required("boosterTarget", boosterTarget);
    fields.Optional("minBoosterHorizontalPos", minBoosterHorizontalPos);
    fields.Optional("maxBoosterHorizontalPos", maxBoosterHorizontalPos);
    // The strict order keeps `max - min` above 0, and `BulletWeapon` counts that stretch in the
    // path length it divides by.
    fields.Check(maxBoosterHorizontalPos > minBoosterHorizontalPos, "maxBoosterHorizontalPos",
                 "expected more than minBoosterHorizontalPos");
}

void DistanceWeapon::InitAttack(float attackPower) {
    booster->BoosterStarted.Attach(*this, [this] {
        boosterEnable = true;
        MoveBoosterTarget();
    });
    // This clears the flag alone; a sweep still under way runs on to its own end.
    booster->BoosterFinished.Attach(*this, [this] { boosterEnable = false; });
    boosterTargetTransform = boosterTarget->Owner();
    AreaWeapon::InitAttack(attackPower);
}

void DistanceWeapon::DeactivateWeapon() {
    AreaWeapon::DeactivateWeapon();
    smoothRotation->DisableAiming();
}

void DistanceWeapon::AttackLogic(const TargetList& allEnemies) {
    if (boosterEnable) {
        // Without this, `SetEnemyTarget` would hold on to a living enemy for up to a second before
        // it took the road point.
        smoothRotation->StopAiming();
        smoothRotation->SetEnemyTarget(boosterTarget.Get(), BoostedAimSpeed);
    } else {
        // The list is sorted by height, so its first half are those who have climbed furthest.
        const int pick = Random().Range(0, static_cast<int>(allEnemies.size() / 2));
        smoothRotation->SetEnemyTarget(allEnemies[pick].Get(), AimSpeed);
    }
    // `Weapon::Attack` skips this method for an empty list, so index 0 exists even when one enemy
    // makes the range 0 to 0.
    AreaWeapon::AttackLogic(allEnemies);
}

void DistanceWeapon::MoveBoosterTarget() {
    // Finishing the old sweep first lets its completion handler run now, not in the middle of the
    // new sweep, where it would take the aim point off the tower.
    boosterTargetMoveTween.Complete();
    PlaceBoosterTarget(minBoosterHorizontalPos);
    boosterTargetMoveTween =
        OwnSweep(SweepBoosterTarget(maxBoosterHorizontalPos, booster->ReturnTime()).Delay(SweepDelay));
}

void DistanceWeapon::PlaceBoosterTarget(float x) {
    Node& aimPoint = *boosterTargetTransform;
    // The order matters: the road height is set in world space, and the local y read after the
    // change of parent preserves it while x is replaced.
    aimPoint.SetPosition({0.f, RoadAimY, 0.f});
    aimPoint.SetParent(towerTrans.Get());
    aimPoint.SetLocalPosition({x, aimPoint.LocalPosition().y, 0.f});
}

Tween DistanceWeapon::SweepBoosterTarget(float toX, float seconds) {
    return Tweens().MoveLocalX(*boosterTargetTransform, toX, seconds).Ease(Easing::Linear);
}

Tween DistanceWeapon::OwnSweep(const Tween& sweep) {
    return sweep.BindTo(*this).OnComplete([this] { boosterTargetTransform->SetParent(&Owner()); });
}

void BulletWeapon::Describe(Fields& fields) {
    DistanceWeapon::Describe(fields);
    fields.Required("_bullets", _bullets);
}

void BulletWeapon::InitAttack(float attackPower) {
    DistanceWeapon::InitAttack(attackPower);
    // The road effects holder is handed over here, so it has to be set on the weapon before
    // `InitAttack`.
    _bullets->Init(*this, roadEffectsParent, nullptr);
}

void BulletWeapon::MoveBoosterTarget() {
    const float min = minBoosterHorizontalPos;
    const float max = maxBoosterHorizontalPos;
    const bool wasSweeping = _boosterTargetSeq.IsPlaying();
    _boosterTargetSeq.Complete();
    const float start = wasSweeping ? boosterTargetTransform->LocalPosition().x : Random().Range(min + 1.f, max);
    PlaceBoosterTarget(start);

    const float seconds = booster->ReturnTime();
    const float jitter = Random().Range(-SweepJitter, SweepJitter);
    // Time is shared out by distance, so both legs run at about one speed. With min 1.5, max 10
    // and a start of 5.75, the legs are 4.25 and 8.5 long, so 6 seconds split into 2 and 4. Jitter
    // moves time from one leg to the other and leaves the total alone.
    const float secondsBack = seconds * (start - min) / ((start - min) + (max - min)) + jitter;
    _boosterTargetSeq = OwnSweep(Tweens().Sequence());
    _boosterTargetSeq.Append(SweepBoosterTarget(min, secondsBack));
    _boosterTargetSeq.Append(SweepBoosterTarget(max, seconds - secondsBack));
}

void NonBulletDistanceWeapon::Describe(Fields& fields) {
    DistanceWeapon::Describe(fields);
    fields.Optional("damageEffectPrefab", damageEffectPrefab);
}

void NonBulletDistanceWeapon::ApplyDamage(Healthable& enemy, Vec3 damagePos,
                                          Template<DamageEffectPrefab> /*damageEffect*/) {
    // The caller's effect is dropped for this weapon's own, even when that optional field was left
    // empty.
    DistanceWeapon::ApplyDamage(enemy, damagePos, damageEffectPrefab);
}

}  // namespace stackwagon
