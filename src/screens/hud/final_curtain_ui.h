#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class RestartService;

/// Covers the screen while one level gives way to the next.
class FinalCurtainUI : public BaseWindow {
public:
    void Construct(RestartService& restartService) { _restartService = &restartService; }

private:
    void OnFirstFrame() override;

    RestartService* _restartService = nullptr;
};

}  // namespace stackwagon
