#include "gameplay/tower/block_customization_service.h"

#include <fmt/format.h>

#include "data/ui_holder.h"
#include "engine/container/container.h"
#include "engine/content/content.h"
#include "gameplay/tower/block.h"

namespace stackwagon {

namespace {

/// The component on or below `window` that implements the interface.
template <class Interface>
Ref<Interface> FindWindow(Node& window, std::string_view expected) {
    Interface* found = window.GetInChildren<Interface>(Search::IncludeInactive);
    if (!found) throw ContentError(fmt::format("{}: expected a {} in this template", window.Name(), expected));
    return {*found, dynamic_cast<Component&>(*found)};
}

}  // namespace

BlockCustomizationService::BlockCustomizationService(Container& diContainer, const UIHolder* uiHolder)
    : blockBuffUIPrefab(uiHolder->chooseBlockForBuffUI),
      _panelPrefab(uiHolder->customizationPanelPrefab),
      _diContainer(diContainer) {}

void BlockCustomizationService::CreatePanel(Block& block, bool weaponChosen) {
    Node& panel = _diContainer.Instantiate(_panelPrefab, {.parent = &block.Owner()});
    block.customizationPanel = FindWindow<IBlockPanel>(panel, "BlockCustomizationPanel");
    block.customizationPanel->Init(block, weaponChosen);
}

void BlockCustomizationService::CreateBlockBuffUI(Block& block, int /*blockIndex*/) {
    Node& window = _diContainer.Instantiate(
        blockBuffUIPrefab, {.parent = &block.Owner(), .position = Vec3(block.Center(), 0.f), .rotation = 0.f});
    FindWindow<IBlockBuffWindow>(window, "BlockBuffUI")->Init(block.blockData, *block.buffsController);
}

}  // namespace stackwagon
