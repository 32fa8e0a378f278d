#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class Label;
class UiRect;

/// The zone on which a dropped block is sold. Belongs on a camera-space canvas, so that it shares the blocks' space.
class SellArea : public BaseWindow {
public:
    Ref<Node> inactiveArea;  // shown while no block is held
    Ref<Node> activeArea;    // shown while one is
    Ref<Label> priceText;
    Ref<UiRect> areaCenter;  // the point that a block has to cover

    void Describe(Fields& fields) override;

    void AreaState(bool state, int cost);
    bool IsOverlapped(const Bounds& pickedBlockBounds) const;
};

}  // namespace stackwagon
