#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace stackwagon {

/// A sorting group that is off until it is needed, to lift a dragged block above everything else.
class GeneralSortingGroup : public Component {
public:
    void Enable() { sortingGroup->SetEnabled(true); }
    void Disable() { sortingGroup->SetEnabled(false); }
    void SetSortingOrder(int order) { sortingGroup->sortingOrder = order; }

private:
    void OnCreate() override {
        sortingGroup = Owner().Add<SortingGroup>();
        Disable();
    }

    Ref<SortingGroup> sortingGroup;
};

}  // namespace stackwagon
