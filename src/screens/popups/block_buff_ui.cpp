/*
 * Runs a window tied to one block: it opens when the chosen buff suits that block, hides when its
 * button is clicked, and destroys itself once a buff has been attached.
 */
#include "screens/popups/block_buff_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "gameplay/buffs/buff_service.h"
#include "gameplay/buffs/buffs_controller.h"

namespace stackwagon {

void BlockBuffUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("chooseButton", chooseButton);
    fields.Optional("emptySlots", emptySlots);
}

void BlockBuffUI::Construct(BuffService& buffService) {
    _buffService = &buffService;
    chooseButton->OnClicked.Attach(*this, &BlockBuffUI::OnApplyBuffClicked);
    buffService.OnBuffChosen.Attach(*this, &BlockBuffUI::OnBuffChosen);
    buffService.OnBuffAttached.Attach(*this, &BlockBuffUI::Close);
}

void BlockBuffUI::Init(std::shared_ptr<BlockData> blockData, BuffsController& buffsController) {
    _blockData = std::move(blockData);
    _buffsController = buffsController;
}

void BlockBuffUI::OnBuffChosen() {
    // The events are connected in Construct but the block comes through Init, so a buff chosen in
    // between finds no block and is ignored.
    if (_blockData && _buffService->CanBeBuffed(*_blockData)) Show();
}

void BlockBuffUI::Close() {
    Owner().Destroy();
    // From here on, a newly chosen buff no longer reaches this window.
    _buffService->OnBuffChosen.Detach(*this);
    _buffService->OnBuffAttached.Detach(*this);
}

}  // namespace stackwagon
