#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class Collider;

struct Road {
    int EnemyLayerID = 0;     // physics layer of its units
    int RoadNumber = 0;       // from 1, the bottom road
    float SpawnYPoint = 0.f;  // world
    float TopYPoint = 0.f;    // world
};

/// The level's roads: one for each collider on or below its node, bottom road first.
class RoadsHolder : public Component {
public:
    void Describe(Fields& fields) override;

    const Road& GetRandomRoad() const;
    const Road& GetLowerRoad() const { return roads.front(); }
    const Road& GetMiddleRoad() const { return roads.at(1); }
    const Road& GetTopRoad() const { return roads.back(); }

private:
    void OnCreate() override;

    std::vector<Ref<Collider>> roadColliders;
    std::vector<Road> roads;
};

}  // namespace stackwagon
