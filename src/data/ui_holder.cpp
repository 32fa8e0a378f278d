/*
 * Reads the game's UI as two lists of canvases with their child screens, plus two templates that
 * stand outside those lists; each named field is required.
 */
#include "data/ui_holder.h"

#include "engine/content/fields.h"

namespace stackwagon {

void UIHolderPart::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("childs", childs);
}

void UIHolder::Describe(Fields& fields) {
    fields.Required("overlayUI", overlayUI);
    fields.Required("screenSpace", screenSpace);
    fields.Required("customizationPanelPrefab", customizationPanelPrefab);
    fields.Required("chooseBlockForBuffUI", chooseBlockForBuffUI);
}

}  // namespace stackwagon
