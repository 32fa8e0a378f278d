#pragma once

#include "frame/level_service.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

/// A plain window that is shown between attempts.
class EnergyUpgradeWindow : public BaseWindow {
public:
    void Construct(LevelService& levelService) {
        levelService.OnLevelLoaded.Attach(*this, [this] { Show(); });
        levelService.OnLevelStarted.Attach(*this, [this] { Hide(); });
    }
};

}  // namespace stackwagon
