/*
 * Reads the buffs on offer and the experience tables from content, and rejects tables that could
 * not work.
 */
#include "data/buff_config.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace stackwagon {

void BuffConfig::Describe(Fields& fields) {
    fields.Required("buffTarget", buffTarget);
    fields.Required("buffType", buffType);
    // Optional, because these two matter only to a buff that raises block damage.
    fields.Optional("allWeapons", allWeapons);
    fields.Optional("weaponType", weaponType);
    fields.Required("preview", preview);
    fields.Required("description", description);
    fields.Required("percents", percents);
}

void BuffConfigsList::Describe(Fields& fields) {
    fields.Required("list", list);
}

void XpConfigs::Describe(Fields& fields) {
    fields.NonEmpty("xpPerBotLvl", xpPerBotLvl);
    fields.NonEmpty("fullXpPerLvl", fullXpPerLvl);
    // `min` needs at least one element, so the `NonEmpty` call has to come first.
    fields.Check(std::ranges::min(fullXpPerLvl) > 0.f, "fullXpPerLvl", "expected numbers above 0");
}

}  // namespace stackwagon
