/*
 * Builds a player's tower on a level that has no roads and no enemies, using the real factory and
 * services. The constructor stores any saved blocks, joins the panel, weapon and tower services,
 * and loads a first level. `LoadLevel` can be called again to carry the same services over to a
 * fresh level, as happens between battles. Tests then buy blocks with weapons, place scarecrows or
 * forts where they want them, and tick the engine to let them fight.
 */
#include "support/tower_rig.h"

#include <fmt/format.h>

namespace stackwagon {

namespace {

// One weapon of the catalogue with two levels. Both use the same prefab and differ in numbers
// alone: the price starts at 3 and then 300, the attack power at 10 and then 1000, so a result
// shows at a glance which level was in use. Doubled braces come out of the formatting as single
// ones; `{0}` and `{1}` are the places that get filled.
std::string CatalogueEntry(std::string_view type, std::string_view prefab) {
    return fmt::format(R"({{"weaponType": "{0}", "buyPrice": 5, "preview": "art/box.svg", "weaponLevelsConfigs": [
        {{"weaponPrefab": "templates/{1}.json", "priceConfig": {{"startPrice": 3, "upgradeCoef": 2}},
          "attackConfig": {{"startAttackPower": 10, "upgradeCoef": 2}}}},
        {{"weaponPrefab": "templates/{1}.json", "priceConfig": {{"startPrice": 300, "upgradeCoef": 2}},
          "attackConfig": {{"startAttackPower": 1000, "upgradeCoef": 2}}}}]}})",
                       type, prefab);
}

// Gives the service a panel blueprint whose component is the blank panel of the base rig. `ui`
// lives only until this returns, so the prefab has to be taken from it during construction. The
// braces build the service directly in the caller's member, without a move.
BlockCustomizationService MakePanels(Container& services, Content& content) {
    UIHolder ui;
    ui.customizationPanelPrefab = Template<>(content.LoadBlueprint("templates/panel.json"));
    return {services, &ui};
}

}  // namespace

// `fighter.json`, `box.svg` and the world's layers are missing from this list on purpose of
// layering: the base rig merges them in. In the components, "." refers to the node that holds the
// component, and a name to another node of the same blueprint, so renaming a child means changing
// the references to it. `road.json`, `trigger_scarecrow.json` and `rocket.json` are used by no
// other file here; they are there to be spawned by path.
ContentFiles TowerRig::Files() {
    // A weapon's `Area` is a box of size 1 centred two units to the right, so it covers x from 1.5
    // to 2.5 and y from -0.5 to 0.5 around the weapon. A scarecrow has a radius of 0.25 and on the
    // weapon's own height touches it from 1.25 to 2.75. `mark.json` is left both by a dying
    // scarecrow and by a bullet that hits the ground, so a test that counts marks must keep the
    // two apart.
    return {
        {"animations/still.json", R"({"length": 1, "tracks": []})"},
        {"animations/controller.json", R"({"layers": {"base": {"states": {"idle": {}}}}})"},
        {"records/tower.json", R"({"moveSpeed": 60, "towerBase": "templates/tower.json",
            "blockPrefab": "templates/block.json",
            "playerOnTower": {"health": 50, "attackPower": 7, "prefab": "templates/gunner.json"},
            "blocks": [{"maxHealth": 100, "sprite": "art/box.svg"}, {"maxHealth": 200, "sprite": "art/box.svg"}]})"},
        {"records/weapons.json", fmt::format(R"({{"weaponConfigs": [{}, {}, {}]}})", CatalogueEntry("first", "saw"),
                                             CatalogueEntry("second", "flamer"), CatalogueEntry("third", "gun"))},

        {"templates/panel.json", R"({"name": "Panel", "components": {"BlankPanel": {}}})"},
        {"templates/mark.json", R"({"name": "Mark"})"},
        {"templates/bare_level.json", R"({"name": "Level", "components": {"SortingGroup": {},
            "EffectsHolder": {"RoadHitBulletEffectRoot": ".", "sortingGroup": "."}}})"},
        {"templates/road.json", R"({"name": "Road", "components": {"BoxCollider": {"size": [4, 1]}}})"},
        {"templates/scarecrow.json", R"({"extends": "templates/fighter.json", "name": "Scarecrow", "tag": "Enemy",
            "layer": "enemyRoad1", "components": {"CircleCollider": {"radius": 0.25},
            "Scarecrow": {"healthableView": ".", "sortingGroup": ".", "onDiedObject": "templates/mark.json"}}})"},
        {"templates/trigger_scarecrow.json",
         R"({"extends": "templates/scarecrow.json", "components": {"CircleCollider": {"isTrigger": true}}})"},

        {"templates/tower.json", R"({"name": "Tower", "components": {
            "Body": {"mass": 10}, "BoxCollider": {"size": 1}, "SortingGroup": {}, "SpriteRenderer": {},
            "Animator": {"controller": "animations/controller.json"}, "PlayerAnimator": {},
            "PortalHandleComponent": {"_portalPrefab": "templates/portal.json"},
            "WheelsRotation": {"wheels": [], "diameter": 1},
            "TowerMover": {"_wheelsRotation": ".", "_rigidbody2D": "."},
            "Tower": {"blocksStartPoint": "Deck", "playerParentTransform": "Seat", "wheelsSortingGroup": ".",
                      "shadow": "."}},
            "children": [
                {"name": "Deck", "position": [0, 1]},
                {"name": "Splinters", "components": {"ParticleSystem": {}}},
                {"name": "Stack", "components": {"TowerBlocks": {},
                                                 "TowerEffectsComponent": {"_blockDestroyParticle": "Splinters"}}},
                {"name": "Seat", "position": [0, 1]}]})"},
        {"templates/portal.json", R"({"name": "Portal", "components": {"ClipPlayer": {}, "Portal": {"_animation": ".",
            "_openClip": "animations/still.json", "_closeClip": "animations/still.json"}}})"},
        {"templates/block.json", R"({"extends": "templates/fighter.json", "name": "Block", "components": {
            "BoxCollider": {"size": 1}, "ClipPlayer": {}, "ParticleSystem": {}, "GeneralSortingGroup": {},
            "BuffsController": {"synergyEffects": ["Art"]},
            "BlockAnimationComponent": {"_blockAnimation": ".", "_addBlockClip": "animations/still.json",
                "_destroyBlockClip": "animations/still.json", "_upgradeBlockClip": "animations/still.json"},
            "WeaponBasicEffectsComponent": {"_attachNewWeaponParticle": "."},
            "Block": {"healthableView": ".", "sortingGroup": ".", "damageableCollider": ".", "mainSprite": "Art",
                      "animationComponent": ".", "weaponEffectsComponent": ".", "buffsController": ".",
                      "generalSortingGroup": ".", "attachWeaponPoint": "Mount"}},
            "children": [{"name": "Mount", "position": [0, 0.5]}]})"},
        {"templates/gunner.json", R"({"extends": "templates/fighter.json", "name": "Gunner", "layer": "PlayerTower",
            "components": {
            "BoxCollider": {"size": 1}, "BuffsController": {"synergyEffects": ["Art"]},
            "Animator": {"controller": "animations/controller.json"}, "PlayerAnimator": {},
            "PlayerBoosterComponent": {"returnTime": 1, "boosterPrefab": "templates/grenade.json",
                                       "spawnBoosterPoint": "Barrel", "playerCollider2D": "."},
            "PlayerWeapon": {"_weaponAnimator": ".", "bulletSpawnPos": "Barrel", "weaponTransform": "Barrel",
                             "_bulletPrefab": "templates/bullet.json", "speed": 10, "areaView": "Marker",
                             "smoothRotation": "Barrel", "_playerBooster": ".", "sortingGroup": "."},
            "PlayerOnTower": {"healthableView": ".", "damageableCollider": ".", "playerWeapon": ".",
                              "buffsController": ".", "TopPos": "."}},
            "children": [{"name": "Barrel", "components": {"SmoothRotation": {}}},
                         {"name": "Marker", "active": false}]})"},
        {"templates/grenade.json", R"({"extends": "templates/shell.json", "components": {"BoosterPrefab": {
            "vectorPower": 1, "_timeToDestroy": 1, "_rigidbody2D": ".", "attackArea": ".", "_contactFilter2D": {}}}})"},

        {"templates/weapon.json", R"({"name": "Weapon", "components": {
            "Animator": {"controller": "animations/controller.json"}, "WeaponAnimator": {},
            "BlockWeaponBoosterComponent": {"returnTime": 2}},
            "children": [
                {"name": "Area", "position": [2, 0], "components": {"BoxCollider": {"size": 1, "isTrigger": true}}},
                {"name": "Barrel", "components": {"SmoothRotation": {}}},
                {"name": "AimPoint", "components": {"BoosterAimTarget": {}}}]})"},
        {"templates/saw.json", R"({"extends": "templates/weapon.json", "components": {
            "AreaWeapon": {"_weaponAnimator": ".", "attackArea": "Area"}}})"},
        {"templates/flamer.json", R"({"extends": "templates/weapon.json", "components": {
            "NonBulletDistanceWeapon": {"_weaponAnimator": ".", "attackArea": "Area", "smoothRotation": "Barrel",
                                        "boosterTarget": "AimPoint"}}})"},
        {"templates/gun.json", R"({"extends": "templates/weapon.json", "components": {
            "BulletWeapon": {"_weaponAnimator": ".", "attackArea": "Area", "smoothRotation": "Barrel",
                             "boosterTarget": "AimPoint", "_bullets": "Emitter"}},
            "children": [{"name": "Emitter", "extends": "templates/emitter.json"}]})"},
        {"templates/emitter.json", R"({"name": "Emitter", "components": {
            "BulletsHolder": {"bulletPoint": ".", "bulletPrefab": "templates/bullet.json", "speed": 10}}})"},

        {"templates/shell.json", R"({"name": "Bullet", "components": {"Body": {"mass": 1},
            "CircleCollider": {"radius": 0.1, "isTrigger": true}}})"},
        {"templates/bullet.json", R"({"extends": "templates/shell.json", "components": {
            "Bullet": {"lifeTime": 1, "onBulletHitGroundEffect_Bottom": "templates/mark.json"}}})"},
        {"templates/rocket.json", R"({"extends": "templates/shell.json", "components": {
            "RocketBullet": {"lifeTime": 1, "onBulletHitBlow": "templates/blast.json"}}})"},
        {"templates/blast.json", R"({"name": "Blast", "components": {
            "CircleCollider": {"radius": 0.1, "isTrigger": true},
            "Blow": {"_attackCollider": ".", "_pushCollider": "Push", "_pushEffector": "Push"}},
            "children": [{"name": "Push", "active": false, "components": {
                "CircleCollider": {"radius": 0.1, "isTrigger": true, "usedByEffector": true}, "AreaEffector": {}}}]})"},
    };
}

TowerRig::TowerRig(std::optional<std::string> saved) : GameplayRig(Files()), _panels(MakePanels(services, content)) {
    // Must come before the services that are given `settings` are built. Without a value the key
    // stays unset, which is not the same as saving an empty string.
    if (saved) settings.SetString("BlocksDataKey", *saved);
    // The inner `emplace` runs first and returns the new factory, which the tower service is then
    // built with.
    towers.emplace(_factory.emplace(weapons, _panels, shakes, services, settings), weapons);
    LoadLevel();
}

// Replaces the level but keeps the services and settings, so what they remember carries over. The
// order matters: the weapons are given the new level's effects holder, so the level is spawned
// first, and both configurations are set before the tower is asked for.
void TowerRig::LoadLevel() {
    // There is no level yet on the call from the constructor.
    if (level) level->Owner().Destroy();
    level = Spawn<EffectsHolder>("templates/bare_level.json");
    weapons.SetConfig(content.LoadRecord<WeaponConfigList>("records/weapons.json"), *level, shakes);
    towers->SetConfig(content.LoadRecord<TowerConfig>("records/tower.json"));
    tower = towers->GetTower(level->Owner(), *level, 0.f, nullptr);
    // Gives the new level and tower one tick before the test goes on.
    Tick();
}

// Takes the same path as a click in the game: the block is added first, and its data then receives
// the weapon from the catalogue.
Block& TowerRig::BuyBlock(WeaponType weapon, BlockAttachPos attachPos) {
    towers->AddBlockClicked(0, 20, attachPos, true);
    // Counted after the block was added. With two blocks before, a new top block is number 3 - 1 =
    // 2, while one added at the other end becomes number 0 and moves the rest up.
    Block& block = BlockAt(attachPos == BlockAttachPos::top ? towers->BlocksCount() - 1 : 0);
    weapons.CallWeapon(weapon, *block.blockData, {});
    return block;
}

Scarecrow& TowerRig::SpawnScarecrow(Vec2 position, float health) {
    Scarecrow& scarecrow = Spawn<Scarecrow>("templates/scarecrow.json", {.position = Vec3(position, 0.f)});
    // Health is not part of the blueprint, so each scarecrow can be given its own.
    scarecrow.InitHealth(health);
    return scarecrow;
}

EnemyTower& TowerRig::SpawnFort(float x) {
    EnemyTower& fort = Spawn<EnemyTower>("templates/fort.json");
    // The fort gets its health before it is activated, and its place through `Activate` rather
    // than when it is spawned.
    fort.InitHealth(1000.f);
    fort.Activate(x, 0);
    return fort;
}

}  // namespace stackwagon
