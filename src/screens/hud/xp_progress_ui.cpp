/*
 * Copies the normalized experience value into an image's fill on every physics step, so no event
 * is needed.
 */
#include "screens/hud/xp_progress_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "gameplay/buffs/xp_service.h"

namespace stackwagon {

void XpProgressUI::Describe(Fields& fields) {
    fields.Required("progressImage", progressImage);
}

void XpProgressUI::OnPhysicsStep() {
    progressImage->fillAmount = _xpService->XpNormalized();
}

}  // namespace stackwagon
