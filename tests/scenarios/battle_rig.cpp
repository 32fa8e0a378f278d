/*
 * Prepares the content and saves that battle tests start from, and gives them a way into the
 * running battlefield. PinnedContent edits its content files as text and then hands them to a game
 * through Load, so pins have to be made before that. BattleRig's accessors go from the level to
 * its tower and on to the gunner, looking the level up at each call. Weaken is the counterpart of
 * the sturdy pins: it lets a test choose when a target becomes easy to kill.
 */
#include "scenarios/battle_rig.h"

#include <fmt/format.h>

#include "engine/content/json.h"
#include "frame/player_keys.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "screens/shop/activate_booster_button.h"

namespace stackwagon {

namespace {

constexpr std::string_view EndlessHealth = "5000000";

// Walks arrays and objects to any depth and returns how many members it replaced. A replaced value
// is not searched again, so a new value may itself hold a member of that name.
int ReplaceMembers(Json& json, std::string_view name, const Json& value) {
    int count = 0;
    if (auto* list = json.As<Json::Array>()) {
        for (Json& entry : *list) count += ReplaceMembers(entry, name, value);
    } else if (auto* object = json.As<Json::Object>()) {
        for (Json::Member& member : *object) {
            if (member.name == name) {
                member.value = value;
                ++count;
            } else {
                count += ReplaceMembers(member.value, name, value);
            }
        }
    }
    return count;
}

}  // namespace

PinnedContent& PinnedContent::Pin(std::string_view prefix, std::string_view member, std::string_view value) {
    int count = 0;
    for (auto& [path, text] : _files) {
        if (!path.starts_with(prefix) || !path.ends_with(".json")) continue;
        Json json = Json::Parse(text);
        count += ReplaceMembers(json, member, Json::Parse(value));
        text = json.Dump();
    }
    // Failing here keeps a renamed or moved member from silently leaving a test on the campaign's
    // own numbers.
    if (count == 0) throw std::logic_error(fmt::format("{} has no {}", prefix, member));
    return *this;
}

PinnedContent& PinnedContent::Spawning(std::string_view curve) {
    Pin("templates/levels/base", "animationCurve", curve);
    return Pin("templates/levels/base", "enemiesProbability", "[6, 2, 1, 1]");
}

PinnedContent& PinnedContent::SturdyTower() {
    Pin("records/tower", "health", EndlessHealth);
    Pin("records/tower", "maxHealth", EndlessHealth);
    // The power stays at 1 rather than 0, so that a hit can still finish a block that Weaken has
    // left with half a point.
    return Pin("records/enemies/", "attackPower", "1");
}

PinnedContent& PinnedContent::SturdyEnemies() {
    Pin("records/enemies/", "health", EndlessHealth);
    return Pin("records/levels/", "startHealth", EndlessHealth);
}

std::function<void(SettingsStore&)> SixBlocks(bool armed) {
    BlockDataStorage::SerializableBlocksList tower;
    for (int i = 0; i < PossibleBlocksCount; ++i) {
        tower.list.push_back(std::make_shared<BlockData>(BlockData{.orderInTower = i}));
        // Gives the weapon types 1, 2, 3, 1, 2, 3 from the bottom up.
        if (armed) tower.list.back()->weaponData->weaponType = static_cast<WeaponType>(1 + i % 3);
    }
    // The tower is turned into text now, so the returned function owns all it needs and can be run
    // for more than one game.
    return [text = tower.ToJson()](SettingsStore& save) { save.SetString(PlayerKeys::BlocksDataKey, text); };
}

void BattleRig::ThrowGrenade() {
    // The energy has to be there before the tap, or the booster could not be paid for.
    Service<ResourceSpawnService>().AddResource(100);
    for (const ActivateBoosterButton* button : GetScene().FindAll<ActivateBoosterButton>()) {
        if (button->boosterID == BoosterID::playerBooster) return Tap(CenterOf(button->Owner()));
    }
    ADD_FAILURE() << "the gunner's booster has no button";
}

LevelData& BattleRig::Level() {
    return Get<LevelData>();
}

Tower& BattleRig::PlayerTower() {
    return *Level().tower;
}

PlayerOnTower& BattleRig::Gunner() {
    return *PlayerTower().playerOnTower;
}

float BattleRig::TowerX() {
    return PlayerTower().Owner().Position().x;
}

std::vector<SimpleEnemy*> BattleRig::Units() {
    std::vector<SimpleEnemy*> units = GetScene().FindAll<SimpleEnemy>();
    // A dead unit can still be in the scene, so finding it there is not enough.
    std::erase_if(units, [](const SimpleEnemy* unit) { return !unit->IsAlive(); });
    return units;
}

void Weaken(Healthable& target) {
    // A target with 10 health is dealt 9.5. The target must have more than half a point left, or
    // the damage would not be positive.
    target.TakeDamage(target.Health() - 0.5f, Vec3(0.f), {}, false);
}

}  // namespace stackwagon
