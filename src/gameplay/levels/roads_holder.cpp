/*
 * Turns the colliders on or below the node into a list of roads when the component is created, and
 * serves roads from that list afterwards.
 */
#include "gameplay/levels/roads_holder.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"

namespace stackwagon {

namespace {

constexpr std::array RoadLayers{PlayerLayers::EnemyRoad1, PlayerLayers::EnemyRoad2, PlayerLayers::EnemyRoad3};
constexpr float SpawnHeight = 0.1f;  // world units above the road

}  // namespace

void RoadsHolder::Describe(Fields& fields) {
    // Three is the limit because each road needs its own entry in `RoadLayers`.
    const std::size_t count = Owner().GetAllInChildren<Collider>().size();
    fields.Check(count >= 1 && count <= RoadLayers.size(), "roadColliders",
                 "expected 1 to 3 colliders on or below this node");
}

const Road& RoadsHolder::GetRandomRoad() const {
    return roads[Random().Range(0, static_cast<int>(roads.size()))];
}

void RoadsHolder::OnCreate() {
    const WorldSettings& world = GetScene().Systems().content.World();
    // The order found is the order kept: the first collider becomes road 1 on `EnemyRoad1`.
    // Nothing sorts by height, so the colliders have to be arranged from bottom to top.
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        const int index = static_cast<int>(roads.size());
        const float top = collider->WorldBounds().Max().y;
        roadColliders.push_back(collider);
        // The heights are read once, so a collider moved later leaves them behind. A top at 1.0
        // spawns units at 1.1.
        roads.push_back({.EnemyLayerID = world.Layer(RoadLayers.at(index)),
                         .RoadNumber = index + 1,
                         .SpawnYPoint = top + SpawnHeight,
                         .TopYPoint = top});
    }
}

}  // namespace stackwagon
