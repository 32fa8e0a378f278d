/*
 * Instantiates two window templates under a block's node and initialises the window found in each.
 * CheckTemplates looks for the same interfaces in the prototypes beforehand, because the two
 * create methods use the result of FindWindow without testing it. The panel is remembered by its
 * block, while the buff window is not.
 */
#include "gameplay/tower/block_customization_service.h"

#include "data/ui_holder.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "gameplay/tower/block.h"

namespace stackwagon {

namespace {

/// The component on or below `window` that implements the interface.
template <class Interface>
Ref<Interface> FindWindow(Node& window) {
    // Inactive nodes are searched too, so a window that is authored hidden is still found.
    Interface* found = window.GetInChildren<Interface>(Search::IncludeInactive);
    if (!found) return nullptr;
    // The interface need not derive from Component, so the cast goes through the whole object. In
    // its reference form it throws if the object is no component.
    return {*found, dynamic_cast<Component&>(*found)};
}

}  // namespace

// The record must not be null, and the container must outlive the service, which keeps only a
// reference to it.
BlockCustomizationService::BlockCustomizationService(Container& diContainer, const UIHolder* uiHolder)
    : blockBuffUIPrefab(uiHolder->chooseBlockForBuffUI),
      _panelPrefab(uiHolder->customizationPanelPrefab),
      _diContainer(diContainer) {}

void BlockCustomizationService::CheckTemplates(const Fields& fields, std::string_view name, const UIHolder& uiHolder) {
    if (!FindWindow<IBlockPanel>(PrototypeOf(uiHolder.customizationPanelPrefab.GetBlueprint()))) {
        fields.Fail(name, "customizationPanelPrefab: expected a template with a BlockCustomizationPanel");
    }
    if (!FindWindow<IBlockBuffWindow>(PrototypeOf(uiHolder.chooseBlockForBuffUI.GetBlueprint()))) {
        fields.Fail(name, "chooseBlockForBuffUI: expected a template with a BlockBuffUI");
    }
}

void BlockCustomizationService::CreatePanel(Block& block, bool weaponChosen) {
    Node& panel = _diContainer.Instantiate(_panelPrefab, {.parent = &block.Owner()});
    block.customizationPanel = FindWindow<IBlockPanel>(panel);
    block.customizationPanel->Init(block, weaponChosen);
}

void BlockCustomizationService::CreateBlockBuffUI(Block& block, int /*blockIndex*/) {
    Node& window = _diContainer.Instantiate(
        blockBuffUIPrefab, {.parent = &block.Owner(), .position = Vec3(block.Center(), 0.f), .rotation = 0.f});
    FindWindow<IBlockBuffWindow>(window)->Init(block.blockData, *block.buffsController);
}

}  // namespace stackwagon
