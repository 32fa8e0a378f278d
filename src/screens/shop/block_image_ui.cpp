/*
 * Turns the sibling Image's raycastTarget on at each level load and off at each level start; until
 * the first of these events the image keeps its own setting.
 */
#include "screens/shop/block_image_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"

namespace stackwagon {

void BlockImageUI::Describe(Fields& fields) {
    fields.Sibling<Image>();
}

void BlockImageUI::OnFirstFrame() {
    _image = Owner().Require<Image>();
    _levelService->OnLevelLoaded.Attach(*this, [this] { _image->raycastTarget = true; });
    _levelService->OnLevelStarted.Attach(*this, [this] { _image->raycastTarget = false; });
}

}  // namespace stackwagon
