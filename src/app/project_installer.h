#pragma once

#include "engine/container/container.h"
#include "frame/debug_service.h"
#include "frame/level_service.h"

namespace stackwagon {

/// Binds the services that outlive every scene.
struct ProjectInstaller {
    bool isDebug = false;

    void InstallBindings(Container& container) const {
        container.Bind<DebugService>(isDebug);
        container.Bind<LevelService>();
    }
};

}  // namespace stackwagon
