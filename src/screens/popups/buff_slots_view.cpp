/*
 * Collects the slots below a node on the first frame and pairs each with a config entry that
 * starts as null. A slot counts as empty when its renderer has no sprite; isFull plays no part in
 * that.
 */
#include "screens/popups/buff_slots_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace stackwagon {

void BuffSlot::Describe(Fields& fields) {
    fields.Optional("isFull", isFull);
    fields.Required("slot", slot);
}

bool BuffSlotsView::HasEmptySlots() const {
    // With no slots in the list the answer is false.
    return std::ranges::any_of(slots, [](const Ref<BuffSlot>& entry) { return entry->slot->sprite == nullptr; });
}

void BuffSlotsView::OnFirstFrame() {
    const std::vector<BuffSlot*> found = Owner().GetAllInChildren<BuffSlot>();
    slots.assign(found.begin(), found.end());
    buffConfigs.assign(slots.size(), nullptr);
}

}  // namespace stackwagon
