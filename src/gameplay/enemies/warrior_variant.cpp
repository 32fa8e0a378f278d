/*
 * Reads the six references that tie a unit's look to its logic, all of them as required fields, so
 * a variant is meant to be complete before anything uses it.
 */
#include "gameplay/enemies/warrior_variant.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/skin_randomizer.h"

namespace stackwagon {

void WarriorVariant::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("healthBarPos", healthBarPos);
    fields.Required("skinRandomizer", skinRandomizer);
    fields.Required("attackDescription", attackDescription);
    fields.Required("mainCollider", mainCollider);
    fields.Required("animator", animator);
}

}  // namespace stackwagon
