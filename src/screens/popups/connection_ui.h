#pragma once

#include <vector>

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class ConnectionChecker;

/// Tells the player why an advert did not come.
class ConnectionUI : public Component {
public:
    Ref<DefaultWindow> window;  // closed only by its own close buttons
    std::vector<Ref<Node>> noConnectionObjects;
    std::vector<Ref<Node>> badConnectionObjects;

    void Describe(Fields& fields) override;
    void Construct(ConnectionChecker& connectionService) { _connectionService = &connectionService; }

private:
    void OnFirstFrame() override;
    void OnNoConnection() { ShowMessage(noConnectionObjects, badConnectionObjects); }
    void OnBadConnection() { ShowMessage(badConnectionObjects, noConnectionObjects); }
    void ShowMessage(const std::vector<Ref<Node>>& message, const std::vector<Ref<Node>>& other);

    ConnectionChecker* _connectionService = nullptr;
};

}  // namespace stackwagon
