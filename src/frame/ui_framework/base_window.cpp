/*
 * Attaches a handler to each listed close button, so that a click calls the window's own `Hide`,
 * overrides included.
 */
#include "frame/ui_framework/base_window.h"

#include "engine/content/fields.h"

namespace stackwagon {

void BaseWindow::Describe(Fields& fields) {
    BaseUIItem::Describe(fields);
    fields.Optional("CloseButtons", CloseButtons);
}

void BaseWindow::AssignCloseButtons() {
    for (const Ref<BaseButton>& button : CloseButtons) button->OnClicked.Attach(*this, [this] { Hide(); });
}

}  // namespace stackwagon
