/*
 * Supplies what a battle test needs beneath its own fixtures: component types, a world without
 * gravity, and base blueprints for fighters and forts. These are merged under the caller's files
 * before the engine is built, and the camera is spawned before the shake service starts. Tests can
 * then look nodes up by name to see what a battle has left behind.
 */
#include "support/gameplay_rig.h"

#include "app/types/game_types.h"
#include "gameplay/tower/block_panel.h"
#include "support/test_art.h"

namespace stackwagon {

namespace {

// Lets a block have a panel with no buttons or art behind it. It is registered by name below, so
// that a blueprint can use it.
class BlankPanel : public Component, public IBlockPanel {
    void Init(Block&, bool) override {}
    void Refresh() override {}
    void Show() override {}
    void Hide() override {}
};

void AddTypes(ComponentTypes& types) {
    AddTowerComponents(types);
    AddLevelComponents(types);
    AddRewardComponents(types);
    types.Add<Scarecrow>("Scarecrow");
    types.Add<BlankPanel>("BlankPanel");
}

ContentFiles WithFighterFiles(ContentFiles files) {
    // `merge` leaves keys that are already there alone, so a caller's own `art/box.svg` wins over
    // this one. The art files a, b and c are the same picture under three paths, so a test can
    // tell by the path which one was chosen. `world.json` names the tags and layers that the
    // blueprints use, and `healthable.json` holds references that several fighters share.
    files.merge(ContentFiles{
        {"art/box.svg", SolidSvg(96, 96, "#ffffff")},
        {"art/a.svg", SolidSvg(96, 48, "#ffffff")},
        {"art/b.svg", SolidSvg(96, 48, "#ffffff")},
        {"art/c.svg", SolidSvg(96, 48, "#ffffff")},
        {"records/world.json", R"({"gravity": [0, 0], "tags": ["Enemy", "Bottom road", "Middle road", "Upper road"],
            "layers": ["Default", "PlayerTower", "EnemyTower", "enemyRoad1", "enemyRoad2", "enemyRoad3"],
            "collisions": []})"},
        {"records/flash.json", R"({"kind": "flash"})"},
        {"records/healthable.json",
         R"({"healthableView": ".", "sortingGroup": ".", "onDiedObject": "templates/remains.json"})"},

        {"templates/camera.json",
         R"({"name": "Container", "children": [{"name": "Camera", "components": {"Camera": {}}}]})"},
        {"templates/remains.json", R"({"name": "Remains", "components": {"SortingGroup": {}}})"},
        {"templates/crater.json", R"({"name": "Crater"})"},
        {"templates/fighter.json", R"({"name": "Fighter", "components": {"SortingGroup": {},
            "HealthableView": {"content": "Art", "healthBar": "Bar", "dmgScalePower": 1,
                               "flashMat": "records/flash.json"}},
            "children": [
                {"name": "Art", "components": {"SpriteRenderer": {"sprite": "art/box.svg"}}},
                {"name": "Bar", "active": false, "components": {"SortingGroup": {}, "HealthBarView":
                    {"mainColor": "Fill", "secondWhite": "Trail", "healEffect": "Heal", "sortingGroup": "."}},
                 "children": [{"name": "Fill"}, {"name": "Trail"}, {"name": "Heal"}]}]})"},
        {"templates/fort.json", R"({"name": "Fort", "extends": "templates/fighter.json",
            "components": {"BoxCollider": {"size": 1}, "EnemyTower": {"extends": "records/healthable.json",
                "_onDiedGroundHoleObj": "templates/crater.json", "backWall": "Back", "topWall": "Front",
                "backWallSprites": ["art/a.svg", "art/b.svg", "art/c.svg"]}},
            "children": [{"name": "Back", "components": {"SpriteRenderer": {}}},
                         {"name": "Front", "components": {"SpriteRenderer": {}}}]})"},
    });
    return files;
}

}  // namespace

GameplayRig::GameplayRig(ContentFiles files) : EngineRig(WithFighterFiles(std::move(files)), AddTypes) {
    // Runs after the members are built, so the camera is already in the scene.
    shakes.Initialize();
}

std::vector<Node*> GameplayRig::Named(std::string_view name) const {
    std::vector<Node*> found;
    for (const auto& root : scene.Roots()) {
        // Inactive nodes are found as well, such as the `Bar` of a fighter, which starts out
        // hidden.
        root->Walk(Search::IncludeInactive, [&](Node& node) {
            if (node.Name() == name) found.push_back(&node);
        });
    }
    return found;
}

}  // namespace stackwagon
