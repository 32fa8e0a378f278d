/*
 * Finds what a unit can reach and reduces it to the `InAttackNow` flag, which movement and
 * animation can read. `Init` takes the reach from the look's description and narrows the filter to
 * the player tower's layer; `GetContacts` then queries that box on demand. The melee attack deals
 * its damage within the check, while the shooting one just notes the flag and the target count for
 * a shot fired later.
 */
#include "gameplay/enemies/enemy_attacker.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/attack_area.h"
#include "gameplay/enemies/enemy_distance_attack_component.h"

namespace stackwagon {

namespace {

constexpr auto TargetLayer = PlayerLayers::PlayerTower;

}  // namespace

void AttackDescription::Describe(Fields& fields) {
    fields.Optional("attackMode", attackMode);
    fields.Required("attackAreaComponent", attackAreaComponent);
    fields.Optional("distanceAttackComponent", distanceAttackComponent);
}

void EnemyAttacker::Describe(Fields& fields) {
    fields.Optional("contactFilter2D", contactFilter2D);
}

void EnemyAttacker::Init(float attackPower, AttackDescription& description) {
    Description = description;
    _attackPower = attackPower;
    Area = description.attackAreaComponent;
    Area->Init();
    contactFilter2D.SetLayerMask(GetScene().Systems().content.World().Mask({TargetLayer}));
}

// The result is one buffer that the next call refills, so finish with it before asking again.
const Overlaps& EnemyAttacker::GetContacts() {
    Physics().OverlapBox(Area->GetArea(), contactFilter2D, ContactResults);
    return ContactResults;
}

void DefaultEnemyAttacker::Attack(const TargetList& /*targets*/) {
    SetInAttackNow(false);
    for (const Collider* collider : GetContacts()) {
        // The health may sit on a parent of the collider's node, hence the search upwards. Damage
        // goes out per collider, not per target.
        if (Healthable* target = collider->Owner().GetInParents<Healthable>()) {
            SetInAttackNow(true);
            target->TakeDamage(AttackPower(), Vec3(0.f), {}, false);
        }
    }
}

void ShootableEnemyAttacker::Describe(Fields& fields) {
    EnemyAttacker::Describe(fields);
    fields.Required("sortingGroup", sortingGroup);
}

void ShootableEnemyAttacker::Init(float attackPower, AttackDescription& description) {
    EnemyAttacker::Init(attackPower, description);
    if (description.distanceAttackComponent) description.distanceAttackComponent->Init(*this);
}

void ShootableEnemyAttacker::Attack(const TargetList& targets) {
    _enemiesCount = static_cast<int>(targets.size());
    // Any contact counts here, whereas melee needs one with health.
    SetInAttackNow(!GetContacts().empty());
}

}  // namespace stackwagon
