#pragma once

#include "engine/content/template.h"

namespace stackwagon {

class Block;
class Container;
struct UIHolder;

/// Hangs the shop's windows on a block.
class BlockCustomizationService {
public:
    BlockCustomizationService(Container& diContainer, const UIHolder* uiHolder);

    /// For the `Describe` that reads the record: checks that its two templates hold the windows they are meant to.
    static void CheckTemplates(const Fields& fields, std::string_view name, const UIHolder& uiHolder);

    void CreatePanel(Block& block, bool weaponChosen);
    void CreateBlockBuffUI(Block& block, int blockIndex);

private:
    Template<> blockBuffUIPrefab;
    Template<> _panelPrefab;
    Container& _diContainer;
};

}  // namespace stackwagon
