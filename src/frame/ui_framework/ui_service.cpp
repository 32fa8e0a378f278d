/*
 * Instantiates the canvases of both lists, screen space first, and puts each part's children under
 * its canvas.
 */
#include "frame/ui_framework/ui_service.h"

#include "engine/container/container.h"
#include "engine/ui/canvas.h"

namespace stackwagon {

void UIService::Initialize() {
    CreateUI(_uiHolder->screenSpace);
    CreateUI(_uiHolder->overlayUI);
}

void UIService::CreateUI(const std::vector<UIHolderPart>& parts) {
    int position = 0;
    for (const UIHolderPart& part : parts) {
        Canvas& canvas = _diContainer.Instantiate(part.canvas);
        // Added to the authored order: two canvases authored at 10 end up at 10 and 11.
        canvas.sortingOrder += position++;
        for (const Template<>& child : part.childs) _diContainer.Instantiate(child, {.parent = &canvas.Owner()});
    }
}

}  // namespace stackwagon
