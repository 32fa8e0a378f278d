/*
 * Switches the sell zone between its idle and active looks, and tells whether a block's bounds
 * cover its centre.
 */
#include "screens/shop/sell_area.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "frame/numbers_converter.h"

namespace stackwagon {

void SellArea::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("inactiveArea", inactiveArea);
    fields.Required("activeArea", activeArea);
    fields.Required("priceText", priceText);
    fields.Required("areaCenter", areaCenter);
}

void SellArea::AreaState(bool state, int cost) {
    activeArea->SetActive(state);
    inactiveArea->SetActive(!state);
    priceText->text = NumbersConverter::Convert(cost);
}

bool SellArea::IsOverlapped(const Bounds& pickedBlockBounds) const {
    // Touching the zone's edge is not enough: the bounds have to contain the centre point. Depth
    // is dropped before the test.
    return pickedBlockBounds.Contains(Vec2(areaCenter->Owner().Position()));
}

}  // namespace stackwagon
