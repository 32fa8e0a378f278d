/*
 * Shows one window with one of two messages, depending on which event the connection checker
 * raises. The window starts hidden, and both messages share it.
 */
#include "screens/popups/connection_ui.h"

#include "engine/content/fields.h"
#include "frame/ui_framework/base_button.h"
#include "sdk_bridge/connection_checker.h"

namespace stackwagon {

void ConnectionUI::Describe(Fields& fields) {
    fields.Required("window", window);
    fields.NonEmpty("noConnectionObjects", noConnectionObjects);
    fields.NonEmpty("badConnectionObjects", badConnectionObjects);
}

void ConnectionUI::OnFirstFrame() {
    _connectionService->OnBadConnectionCalled.Attach(*this, &ConnectionUI::OnBadConnection);
    _connectionService->OnNoConnectionCalled.Attach(*this, &ConnectionUI::OnNoConnection);
    window->Hide();
}

void ConnectionUI::ShowMessage(const std::vector<Ref<Node>>& message, const std::vector<Ref<Node>>& other) {
    // The other message is switched off first, so a node listed in both groups ends up active.
    SetAllActive(other, false);
    SetAllActive(message, true);
    window->Show();
}

}  // namespace stackwagon
