#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class SortingGroup;

/// Where the marks that hits leave on the road are kept. They go with the level.
class EffectsHolder : public Component {
public:
    Ref<Node> RoadHitBulletEffectRoot;
    Ref<SortingGroup> sortingGroup;

    void Describe(Fields& fields) override;
    void SetSortingLayer(int sortingLayer);
};

}  // namespace stackwagon
