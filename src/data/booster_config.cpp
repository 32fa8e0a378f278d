/*
 * Reads a level's boosters and checks that the needed ones are there.
 */
#include "data/booster_config.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace stackwagon {

void BoosterConfig::Describe(Fields& fields) {
    fields.Required("boosterID", boosterID);
    fields.Optional("isBlockWeaponBooster", isBlockWeaponBooster);
    fields.NonEmpty("attackPowers", attackPowers);
    fields.Required("price", price);
    fields.Required("preview", preview);
    // A price of 0 passes and makes the booster free.
    fields.Check(price >= 0, "price", "expected 0 or more");
}

void BoostersConfigList::Describe(Fields& fields) {
    fields.Required("list", list);
    // The order of the list is free. With entries for first, second and third only, the count for
    // `playerBooster` is 0 and the check fails.
    for (const BoosterID id : {BoosterID::first, BoosterID::second, BoosterID::third, BoosterID::playerBooster}) {
        fields.Check(std::ranges::count(list, id, &BoosterConfig::boosterID) > 0, "list",
                     "expected an entry for each of first, second, third and playerBooster");
    }
}

}  // namespace stackwagon
