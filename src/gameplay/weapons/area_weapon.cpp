/*
 * Damages whatever currently overlaps the attack area, ignoring the target list it is passed.
 */
#include "gameplay/weapons/area_weapon.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "gameplay/weapons/weapon_attack_effect_component.h"

namespace stackwagon {

void AreaWeapon::Describe(Fields& fields) {
    BlockWeapon::Describe(fields);
    fields.Required("attackArea", attackArea);
    fields.Optional("effectComponent", effectComponent);
}

void AreaWeapon::AttackLogic(const TargetList& /*allEnemies*/) {
    Physics().Overlap(*attackArea, ContactFilter2D, ContactResults);
    for (const Collider* collider : ContactResults) {
        // The collider may sit on a child node, so the health is looked up through the parents.
        // Colliders without one are skipped.
        auto* enemy = collider->Owner().GetInParents<Healthable>();
        if (!enemy) continue;
        if (effectComponent) effectComponent->Attack(*enemy);
        ApplyDamage(*enemy, Vec3(0.f), {});
    }
}

}  // namespace stackwagon
