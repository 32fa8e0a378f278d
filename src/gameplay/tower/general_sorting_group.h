#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace stackwagon {

/// A sorting group that is off until it is needed, to lift a dragged block above everything else.
class GeneralSortingGroup : public Component {
public:
    void Enable() { _sortingGroup->SetEnabled(true); }
    void Disable() { _sortingGroup->SetEnabled(false); }
    void SetSortingOrder(int order) { _sortingGroup->sortingOrder = order; }

private:
    void OnCreate() override {
        _sortingGroup = Owner().Add<SortingGroup>();
        Disable();
    }

    Ref<SortingGroup> _sortingGroup;
};

}  // namespace stackwagon
