#pragma once

#include <memory>
#include <vector>

#include "frame/ui_framework/base_button.h"
#include "frame/ui_framework/base_window.h"
#include "gameplay/tower/block_panel.h"

namespace stackwagon {

class BuffService;
class Image;

/// A window over one block that shows when a chosen buff suits the block, and goes when a buff has been attached.
class BlockBuffUI : public BaseWindow, public IBlockBuffWindow {
public:
    Ref<BaseButton> chooseButton;
    std::vector<Ref<Image>> emptySlots;

    void Describe(Fields& fields) override;
    void Construct(BuffService& buffService);
    void Init(std::shared_ptr<BlockData> blockData, BuffsController& buffsController) override;

    void SetSlotsView() {}

private:
    void OnBuffChosen();
    void OnApplyBuffClicked() { Hide(); }
    void Close();

    BuffService* _buffService = nullptr;
    Ref<BuffsController> _buffsController;
    std::shared_ptr<BlockData> _blockData;
};

}  // namespace stackwagon
