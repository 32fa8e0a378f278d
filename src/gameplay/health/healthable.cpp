/*
 * Keeps a unit's hit points and carries it through damage, healing and death. `TakeDamage` lowers
 * the health, tells listeners, and then either updates the view or calls `DiedAction`. The view,
 * sorting group, collider and remains are optional, so each use of them is guarded. `InitHealth`
 * has to run first, since it marks the unit alive.
 */
#include "gameplay/health/healthable.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/health/health_bar_view.h"
#include "gameplay/health/healthable_view.h"
#include "gameplay/health/invulnerability_handler.h"

namespace stackwagon {

void Healthable::Describe(Fields& fields) {
    fields.Optional("healthableView", healthableView);
    fields.Optional("onDiedObject", onDiedObject);
    fields.Optional("sortingGroup", sortingGroup);
    fields.Optional("damageableCollider", damageableCollider);
}

Node& Healthable::DamageableTransform() const {
    return _damageableTransform ? *_damageableTransform : Owner();
}

void Healthable::InitHealth(float health) {
    _health = _currentFullHealth = health;
    _isAlive = true;
    if (healthableView) healthableView->Init(health);
    // `_startFullHealth` is left untouched here; `SetMaxHealth` sets it, and `ApplyHealthBuff`
    // takes its percentage from it.
    InvulnerabilityHandler = Owner().Add<stackwagon::InvulnerabilityHandler>();
    _damageableTransform = damageableCollider ? damageableCollider->Owner() : Owner();
}

void Healthable::TakeDamage(float damage, Vec3 damagePos, Template<DamageEffectPrefab> /*damageEffect*/,
                            bool /*isCritical*/) {
    // This also stops `ForceKill`, which goes through this method.
    if (InvulnerabilityHandler && InvulnerabilityHandler->IsInvulnerable()) return;

    _health -= damage;
    if (OnDamageTaken.HasListeners()) {
        // Compares the squared length, so a point within 0.00001 of the origin counts as none.
        const bool hasNoPoint = glm::dot(damagePos, damagePos) < 1e-10f;
        // Listeners get the full damage, even beyond what was left: a hit of 50 on 20 health
        // reports 50.
        OnDamageTaken.Raise(damage, hasNoPoint ? GetRandomDamagePoint() : damagePos);
    }

    if (_health <= 0.f) {
        _health = 0.f;
        DiedAction();
    } else if (healthableView) {
        healthableView->TakeDamage(_health, _currentFullHealth);
    }
}

void Healthable::DiedAction() {
    if (!_isAlive) return;
    // Cleared before the event, so a listener that strikes the unit again cannot start a second
    // death.
    _isAlive = false;
    OnDied.Raise();
    HideHealthBar();
    if (const Node* remains = SpawnDiedObject()) {
        if (auto* group = remains->Get<SortingGroup>()) group->sortingOrder = GetSortingOrder();
    }
    Owner().SetActive(false);
}

void Healthable::ForceKill() {
    TakeDamage(_currentFullHealth, Vec3(0.f), {}, false);
}

void Healthable::SetMaxHealth(float maxHealth) {
    _health = _currentFullHealth = _startFullHealth = maxHealth;
}

void Healthable::ApplyHealthBuff(float maxHealthPercents, float healPercents) {
    // Buffs add up without compounding. With a start of 100 and a maximum of 120, 20 percent gives
    // 140. Healing then uses the new maximum: 50 percent adds 70.
    _currentFullHealth += maxHealthPercents / 100.f * _startFullHealth;
    _health = std::min(_currentFullHealth, _health + healPercents / 100.f * _currentFullHealth);
    if (healthableView) healthableView->Heal(_health, _currentFullHealth);
}

void Healthable::Heal(float percents) {
    // Whole points only: 10 percent of 55 heals 5.
    _health = std::min(_currentFullHealth, _health + std::trunc(percents / 100.f * _currentFullHealth));
    if (healthableView) healthableView->Heal(_health, _currentFullHealth);
}

void Healthable::Override(Collider& overridenCollider, Node& content, Vec3 healthBarPos) {
    // `InitHealth` writes this field too, so the later of the two calls decides where hits aim.
    _damageableTransform = overridenCollider.Owner();
    if (!healthableView) return;
    content.SetParent(healthableView->content.Get());
    healthableView->healthBar->Owner().SetPosition(healthBarPos);
}

void Healthable::SetSortingOrder(int order) {
    if (sortingGroup) sortingGroup->sortingOrder = order;
    if (healthableView) healthableView->healthBar->SetSortingOrder(order + OrderInLayerConstants::HealthBars);
}

int Healthable::GetSortingOrder() const {
    return sortingGroup ? sortingGroup->sortingOrder : 0;
}

void Healthable::HideHealthBar() {
    if (healthableView) healthableView->OnDied();
}

Node* Healthable::SpawnDiedObject() {
    if (!onDiedObject) return nullptr;
    return &GetScene().Instantiate(onDiedObject, {.position = GetRandomDamagePoint(), .rotation = 0.f});
}

}  // namespace stackwagon
