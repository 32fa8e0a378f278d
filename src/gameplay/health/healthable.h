#pragma once

#include <vector>

#include "engine/content/template.h"

namespace stackwagon {

class Collider;
class DamageEffectPrefab;
class HealthableView;
class InvulnerabilityHandler;
class SortingGroup;

/// Anything that can be hit: its hit points, what it tells others about them, and its death.
class Healthable : public Component {
public:
    Ref<HealthableView> healthableView;
    Template<> onDiedObject;  // left behind at the death point
    Ref<SortingGroup> sortingGroup;
    int RoadNumber = 0;  // an enemy unit's road, counted from 1
    Ref<Collider> damageableCollider;
    Ref<stackwagon::InvulnerabilityHandler> InvulnerabilityHandler;  // made by `InitHealth`
    int Lvl = 0;

    Event<float, Vec3> OnDamageTaken;  // damage, world position
    Event<> OnDied;
    Event<> OnPreDied;  // only from those whose death takes a moment

    void Describe(Fields& fields) override;

    bool IsAlive() const { return _isAlive; }
    float Health() const { return _health; }
    float CurrentFullHealth() const { return _currentFullHealth; }
    float StartFullHealth() const { return _startFullHealth; }  // the maximum before buffs

    /// What hits aim at.
    virtual Node& DamageableTransform() const;
    virtual void InitHealth(float health);
    /// The one way to deal damage. A zero `damagePos` is a hit with no particular point; `damageEffect` may be empty.
    virtual void TakeDamage(float damage, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect, bool isCritical);
    /// Runs on every hit that leaves no health, so also on those already dead.
    virtual void DiedAction();

    void ForceKill();
    void SetMaxHealth(float maxHealth);
    void ApplyHealthBuff(float maxHealthPercents, float healPercents);
    void Heal(float percents);
    /// Fits a skin: hits aim at its collider, its sprites join the view and the bar moves to a world position.
    void Override(Collider& overridenCollider, Node& content, Vec3 healthBarPos);

    Vec3 GetRandomDamagePoint() const { return DamageableTransform().Position(); }
    void SetSortingOrder(int order);
    int GetSortingOrder() const;

protected:
    Healthable() = default;

    void HideHealthBar();
    /// An instance of `onDiedObject` at the damage point; null if there is no such template.
    Node* SpawnDiedObject();

    Ref<Node> _damageableTransform;
    bool _isAlive = false;
    float _health = 0.f;
    float _currentFullHealth = 0.f;
    float _startFullHealth = 0.f;
};

/// What weapons may aim at: the living enemies, with the active enemy tower last.
using TargetList = std::vector<Ref<Healthable>>;

}  // namespace stackwagon
