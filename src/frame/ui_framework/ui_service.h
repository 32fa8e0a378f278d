#pragma once

#include <vector>

#include "data/ui_holder.h"

namespace stackwagon {

class Container;

/// Builds every canvas and screen of the game, once, before the first level loads.
class UIService {
public:
    UIService(Container& container, const UIHolder* uiHolder) : _diContainer(container), _uiHolder(uiHolder) {}

    void Initialize();

private:
    void CreateUI(const std::vector<UIHolderPart>& parts);

    Container& _diContainer;
    const UIHolder* _uiHolder;
};

}  // namespace stackwagon
