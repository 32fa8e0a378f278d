/*
 * Builds a small but complete level out of blueprints held in strings, and gives tests a way to
 * put enemies and targets on it. Files come in three layers: the test's changes win over the
 * level's files, which win over the fighter files of the base rig. The constructor then fills the
 * configuration, makes a campaign of it and has the real factory create the level. Units go
 * through the real enemy factory too, so their health, skins and attacks come from the records
 * below.
 */
#include "support/level_rig.h"

namespace stackwagon {

namespace {

// Both enemy kinds grow from shared parents. `unit.json` holds the body and movement, to which the
// walker and the shooter add their own enemy and attacker components; `look.json` holds the
// collider, attack area and sprites, to which each look adds its skins. `shooter.json` extends the
// walker's record and replaces just the two templates, so both kinds have speed limit 2, attack
// power 10 and health 100. A change to the walker's numbers therefore changes the shooter as well.
ContentFiles WithLevelFiles(ContentFiles changes) {
    // The roads are boxes one unit high, centred at -3.5, -2.5 and -1.5, so they touch without a
    // gap and their tops lie at -3, -2 and -1. `Forts` stands at -3, on top of the bottom road.
    // The variant's labels ask for parallax layers -1 and 7, while the level has only 0 and 1, so
    // both lie outside the range. The walker's parts allow two looks, since only the head has a
    // choice, between the sprites b and c.
    ContentFiles files{
        {"templates/roads.json", R"({"name": "Roads", "components": {"RoadsHolder": {}}, "children": [
            {"name": "Bottom", "position": [0, -3.5], "components": {"BoxCollider": {"size": [50, 1]}}},
            {"name": "Middle", "position": [0, -2.5], "components": {"BoxCollider": {"size": [50, 1]}}},
            {"name": "Upper", "position": [0, -1.5], "components": {"BoxCollider": {"size": [50, 1]}}}]})"},
        {"templates/level.json", R"({"name": "Level", "components": {"LevelData": {
              "levelTimeline": {
                "StageDatas": [{"animationCurve": [[0, 1000]], "enemiesProbability": [1]},
                               {"animationCurve": [[0, 1000]], "enemiesProbability": [1]},
                               {"animationCurve": [[0, 1000]], "enemiesProbability": [1]}],
                "debugStage": {"animationCurve": [[0, 0]], "enemiesProbability": [1]}},
              "parallax": "Parallax", "roads": "Roads", "ceiling": "Ceiling", "shadowsPool": "Shadows",
              "roadEffectsPool": "Effects", "contentTransform": "Scenery", "enemyTowersParent": "Forts",
              "roadBottomPoint": "Forts"}},
            "children": [
              {"name": "Parallax", "components": {"ParallaxController": {"levelContent": ".", "_parallaxLayers": [
                  {"layerSpeed": 0, "endPosition": [-4, 0], "layerTransform": "Far"},
                  {"layerSpeed": 2, "endPosition": [-4, 0], "layerTransform": "Near"}]}},
               "children": [{"name": "Far"}, {"name": "Near"}, {"name": "Scenery"}]},
              {"name": "Roads", "extends": "templates/roads.json"},
              {"name": "Ceiling", "components": {"Body": {"kinematic": true}, "LevelCeiling": {}}},
              {"name": "Shadows", "components": {"SortingGroup": {},
                  "ShadowsPool": {"sortingGroup": ".", "roadsHolder": "Roads", "shadowsParent": "."}}},
              {"name": "Effects", "components": {"SortingGroup": {},
                  "EffectsHolder": {"RoadHitBulletEffectRoot": ".", "sortingGroup": "."}}},
              {"name": "Forts", "position": [0, -3]}]})"},
        {"templates/variant.json", R"({"name": "Variant",
            "components": {"LevelVariant": {"enemyShadowSprite": "art/a.svg", "towerShadowSprite": "art/b.svg"}},
            "children": [{"name": "Sky", "components": {"ParallaxLayerLabel": {"layerIndex": -1}}},
                         {"name": "Fence", "components": {"ParallaxLayerLabel": {"layerIndex": 7}}}]})"},
        {"templates/splinters.json", R"({"name": "Splinters"})"},
        {"templates/dust.json", R"({"name": "Dust"})"},
        {"templates/target.json", R"({"name": "Target", "extends": "templates/fighter.json", "layer": "PlayerTower",
            "components": {"BoxCollider": {"size": 1}, "Scarecrow": {"extends": "records/healthable.json"}}})"},

        {"records/unit.json",
         R"({"extends": "records/healthable.json", "enemyAnimator": ".", "mover": ".", "enemyAttacker": "."})"},
        {"templates/unit.json", R"({"name": "Unit", "extends": "templates/fighter.json", "components": {
            "Body": {"mass": 100, "freezeRotation": true}, "ClimbComponent": {}, "EnemyAnimator": {},
            "EnemyMover": {"climb": ".", "_rigidbody2D": "."}}})"},
        {"templates/walker.json", R"({"extends": "templates/unit.json", "components": {
            "MovableSimpleEnemy": {"extends": "records/unit.json"}, "DefaultEnemyAttacker": {}}})"},
        {"templates/shooter.json", R"({"extends": "templates/unit.json", "components": {
            "ShootableMovableSimpleEnemy": {"extends": "records/unit.json"},
            "ShootableEnemyAttacker": {"sortingGroup": "."}}})"},
        {"templates/look.json", R"({"name": "Look", "components": {
              "CircleCollider": {"radius": 0.4}, "Animator": {},
              "AttackAreaComponent": {"area": {"center": [-1, 0], "size": [1, 2]}},
              "AttackDescription": {"attackAreaComponent": "."},
              "WarriorVariant": {"content": "Sprites", "healthBarPos": ".", "skinRandomizer": ".",
                                 "attackDescription": ".", "mainCollider": ".", "animator": "."}},
            "children": [{"name": "Sprites", "children": [{"name": "Feet", "components": {"SpriteRenderer": {}}},
                                                          {"name": "Trunk", "components": {"SpriteRenderer": {}}},
                                                          {"name": "Head", "components": {"SpriteRenderer": {}}}]}]})"},
        {"templates/walker_look.json", R"({"extends": "templates/look.json", "components": {"RandomBlockingSkin": {
            "enemyBlockingSkinConfigs": ["records/parts.json"], "_bottomSpriteRenderers": ["Feet"],
            "_bodySpriteRenderers": ["Trunk"], "_headSpriteRenderers": ["Head"]}}})"},
        {"templates/shooter_look.json", R"({"extends": "templates/look.json", "components": {
            "RandomFullSkin": {"enemySkinConfigs": ["records/skin_a.json", "records/skin_b.json"], "_spriteRenderers": ["Head"]},
            "AttackDescription": {"attackMode": "distance", "distanceAttackComponent": "."},
            "EnemyDistanceAttackComponent": {"_enemyShotPrefub": "templates/shot.json", "_shotSourcePoint": ".",
                "_shotDirection": [-3, 0], "_shotVelocity": 5, "_onHeroHitEffect": "templates/splinters.json",
                "_onRoadHitEffect": "templates/dust.json"}}})"},
        {"templates/shot.json", R"({"name": "Shot", "components": {"SortingGroup": {}, "Body": {},
            "AttackAreaComponent": {"area": {"center": [0, 0], "size": [0.2, 0.2]}},
            "EnemyBullet": {"_lifeTime": 1, "attackAreaComponent": "."}}})"},
        {"records/parts.json", R"({"EnemyBottomSkins": [{"SkinSpritesByOrder": ["art/a.svg"]}],
            "EnemyBodySkins": [{"SkinSpritesByOrder": ["art/a.svg"]}],
            "EnemyHeadSkins": [{"SkinSpritesByOrder": ["art/b.svg"]}, {"SkinSpritesByOrder": ["art/c.svg"]}]})"},
        {"records/skin_a.json", R"({"EnemySkins": [{"SkinSpritesByOrder": ["art/a.svg"]}]})"},
        {"records/skin_b.json", R"({"EnemySkins": [{"SkinSpritesByOrder": ["art/b.svg"]}]})"},
        {"records/walker.json",
         R"({"baseSimpleEnemy": "templates/walker.json", "enemyPrefab": "templates/walker_look.json",
            "enemyParameters": {"speedLimit": 2, "attackPower": 10, "health": 100,
                                "enemyEvoCoefs": {"attackUpCoef": 2, "healthUpCoef": 3}}})"},
        {"records/shooter.json", R"({"extends": "records/walker.json", "baseSimpleEnemy": "templates/shooter.json",
            "enemyPrefab": "templates/shooter_look.json"})"},
    };
    // Merging in this direction keeps the test's file where both have the same path; the other way
    // round, the rig's own would win. A replaced file is replaced whole, not field by field.
    changes.merge(files);
    return changes;
}

}  // namespace

// The services were built by their member initializers while `campaign` was still empty. The body
// therefore fills `config` first, then the campaign, and only then starts the services and creates
// the level.
LevelRig::LevelRig(ContentFiles changes) : GameplayRig(WithLevelFiles(std::move(changes))) {
    config.levelVariant = Template<LevelVariant>(content.LoadBlueprint("templates/variant.json"));
    config.enemyTowerConfigsList.baseParameters = {.startHealth = 1000, .healthUpCoef = 1.1f};
    // The same fort template three times over, so the towers cannot be told apart by their
    // blueprint.
    config.enemyTowerConfigsList.towerConfigs.assign(
        3, {Template<EnemyTower>(content.LoadBlueprint("templates/fort.json"))});
    // The order must match the constants `Walker` = 0 and `Shooter` = 1, which tests pass as the
    // kind. The list holds addresses of records that belong to `content`, a member of the base
    // rig, which outlives `config`.
    config.enemyConfigList.simpleEnemiesList = {&content.LoadRecord<EnemyConfig>("records/walker.json"),
                                                &content.LoadRecord<EnemyConfig>("records/shooter.json")};
    campaign.baseLevel = Template<LevelData>(content.LoadBlueprint("templates/level.json"));
    // Three pointers to one object: what a test changes in `config` afterwards changes for all
    // three levels.
    campaign.levels.assign(3, &config);

    generalProgress.Initialize();
    // Comes last because the factory works from the progress and the campaign prepared above.
    level = levelFactory.CreateLevel();
}

// `kind` picks from the list of simple enemies filled in the constructor. `levelIndex` is passed
// on with the campaign's length of three, so a test can ask for a unit of a later level without
// playing up to it; the level it is put on stays the same.
SimpleEnemy& LevelRig::AddUnit(int kind, float x, int levelIndex) {
    return enemyFactory.CreateSimple(x, *level, kind, 1, levelIndex, campaign.LevelsCount());
}

Healthable& LevelRig::AddTarget(Vec2 position) {
    // The collider is centred on the node, so a target at (3, 0) covers x from 2.5 to 3.5 and y
    // from -0.5 to 0.5.
    auto& target = Spawn<Scarecrow>("templates/target.json", {nullptr, Vec3(position, 0.f)});
    // The blueprint gives no health, so it has to be set here before the target is hit.
    target.InitHealth(1000.f);
    return target;
}

}  // namespace stackwagon
