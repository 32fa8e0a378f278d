#pragma once

#include "engine/content/component_types.h"

namespace stackwagon {

/// Every component type that content may name: the engine's, then those of the lists below, in this order.
void AddAllComponents(ComponentTypes& types);

void AddFrameComponents(ComponentTypes& types);
void AddTowerComponents(ComponentTypes& types);
void AddLevelComponents(ComponentTypes& types);
void AddRewardComponents(ComponentTypes& types);
void AddScreenComponents(ComponentTypes& types);

}  // namespace stackwagon
