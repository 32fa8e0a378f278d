/*
 * Lets the player carry a tower block with the pointer, reorder the tower with it, or sell it by
 * dropping it on the sell area. OnFrame drives this: a held pointer looks for a block through
 * CheckBlockPick, then each frame goes through Drag and MoveBlocks, and letting go leads to Drop.
 * A level's start or end goes through InterruptDrag instead, which does not sell. The poses in
 * cachedBlockPoses are the slots that blocks settle into, and pickedBlockIndex is the held block's
 * present slot.
 */
#include "screens/shop/blocks_drag_ui.h"

#include "engine/content/fields.h"
#include "engine/platform/pointer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "frame/camera_service.h"
#include "frame/level_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_panel.h"
#include "gameplay/tower/general_sorting_group.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "screens/shop/sell_area.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"

namespace stackwagon {

namespace {

constexpr float HeldScale = 1.35f;
constexpr int FewestBlocksForHint = 4;
// An index, so this is the third block. FewestBlocksForHint must stay above it, or the lookup
// would run past the list.
constexpr int HintedBlock = 2;

Vec3 CenterOf(const Bounds& bounds) {
    return {bounds.center, 0.f};
}

}  // namespace

void BlocksDragUI::Describe(Fields& fields) {
    fields.Required("tutorialObject", tutorialObject);
    fields.Required("insertFrame", insertFrame);
    fields.Required("pickFrame", pickFrame);
    fields.Required("sellArea", sellArea);
    fields.Required("bucketImage", bucketImage);
}

void BlocksDragUI::Construct(TowerBlocksService& blocksService, CameraService& cameraService,
                             LevelService& levelService, GeneralCoinsService& generalCoinsService,
                             TutorialService& tutorialService) {
    _blocksService = &blocksService;
    _cameraService = &cameraService;
    _levelService = &levelService;
    _generalCoinsService = &generalCoinsService;
    _tutorialService = &tutorialService;
}

void BlocksDragUI::OnFirstFrame() {
    _levelService->OnLevelLoaded.Attach(*this, [this] { SetEditing(true); });
    _levelService->OnLevelStarted.Attach(*this, &BlocksDragUI::OnLevelStarted);
    _levelService->OnLevelEnded.Attach(*this, &BlocksDragUI::InterruptDrag);
}

void BlocksDragUI::OnLevelStarted() {
    // Ends the drag before the node is switched off, so that a held block is not left enlarged and
    // out of its slot.
    InterruptDrag();
    SetEditing(false);
    tutorialObject->Hide();
}

void BlocksDragUI::SetEditing(bool editing) {
    bucketImage->SetEnabled(editing);
    Owner().SetActive(editing);
}

void BlocksDragUI::OnFrame() {
    CheckTutorialShow();

    const Pointer& pointer = GetScene().Systems().pointer;
    if (!pointer.IsHeld()) {
        if (blockPicked) Drop();
        return;
    }
    const Vec3 pos = _cameraService->ScreenToWorldPoint(pointer.Position());
    if (blockPicked) {
        Drag(pos);
    } else {
        CheckBlockPick(pos);
    }
    // Cleared after each frame with the pointer held, so a pick in a later frame needs it set
    // anew.
    isPointerInArea = false;
}

void BlocksDragUI::CheckTutorialShow() {
    const auto& blocks = _blocksService->GameplayBlocks();
    if (_tutorialService->IsBlockWasDragged() || std::ssize(blocks) < FewestBlocksForHint) {
        tutorialObject->Hide();
        return;
    }
    tutorialObject->Owner().SetPosition(CenterOf(blocks[HintedBlock]->Bounds()));
    tutorialObject->Show();
}

void BlocksDragUI::CheckBlockPick(Vec3 pos) {
    const auto& blocks = _blocksService->GameplayBlocks();
    cachedBlockPoses.clear();
    // Taken afresh in each frame until a block is picked, then frozen: blocks move during a drag,
    // so their live bounds could not serve as slots. The node's position is kept beside the bounds
    // because it need not be their center.
    for (const auto& block : blocks) cachedBlockPoses.push_back({block->Bounds(), block->Owner().Position()});

    if (!isPointerInArea) return;
    for (int i = 0; i < std::ssize(blocks); ++i) {
        if (!cachedBlockPoses[i].Bounds.Contains(Vec2(pos))) continue;
        blockPicked = true;
        // Must be set before PickBlock, whose call to Drag already uses it in MoveBlocks.
        pickedBlockIndex = i;
        PickBlock(*blocks[i], pos);
        // Only one block can be held, so where bounds overlap the first in the list wins.
        return;
    }
}

void BlocksDragUI::PickBlock(Block& block, Vec3 pos) {
    // A press that began on a button and slid onto the block is the block's now: carried back over the button, it
    // would click in the middle of the drag, while the saved blocks' numbers are out of step with their places.
    GetScene().Systems().ui.TakeOverPress(GetScene().Systems().pointer.Position());
    insertFrame->SetActive(true);
    pickFrame->SetActive(true);
    currentBlock = block;
    insertFrame->SetPosition(CenterOf(block.Bounds()));
    block.customizationPanel->Hide();
    block.generalSortingGroup->Enable();
    block.generalSortingGroup->SetSortingOrder(PickSortingOrder);
    sellArea->AreaState(true, block.blockData->cost);
    // Moves the block to the pointer in the same frame as the pick.
    Drag(pos);
}

void BlocksDragUI::Drag(Vec3 pos) {
    // OnFrame runs CheckTutorialShow first, which may have just shown the hint, so each frame of a
    // drag hides it again.
    tutorialObject->Hide();
    Node& held = currentBlock->Owner();
    // With Extents().y at 0.8, the node sits 0.4 below the pointer.
    held.SetPosition(pos - Vec3(0.f, 0.5f * currentBlock->Bounds().Extents().y, 0.f));
    held.SetLocalScale(Vec2(HeldScale));
    pickFrame->SetLocalScale(Vec2(HeldScale));
    // Uses the bounds after the block has been moved and scaled, so that the frame fits its new
    // place.
    pickFrame->SetPosition(CenterOf(currentBlock->Bounds()));
    MoveBlocks();
}

void BlocksDragUI::MoveBlocks() {
    const float heldY = currentBlock->Bounds().center.y;
    int slot = 0;
    for (int i = 0; i < std::ssize(cachedBlockPoses); ++i) {
        // The last slot whose bottom edge lies below the held block's center wins. With bottoms at
        // 0, 1 and 2 and a center at 1.4, that is slot 1; below all of them, slot 0 stays.
        if (cachedBlockPoses[i].Bounds.Min().y < heldY) slot = i;
    }
    insertFrame->SetPosition(CenterOf(cachedBlockPoses[slot].Bounds));
    _blocksService->ShiftBlockInList(pickedBlockIndex, slot);

    const auto& blocks = _blocksService->GameplayBlocks();
    for (int i = 0; i < std::ssize(blocks); ++i) {
        // Indices follow the order after the shift, so each block takes the pose of its new place.
        // The held one is skipped because it follows the pointer.
        if (i != slot) blocks[i]->Owner().SetPosition(cachedBlockPoses[i].BlockPos);
    }
    // Compared before the index is overwritten. It stays true even if the block is carried back to
    // where it began.
    if (slot != pickedBlockIndex) blockPosChanged = true;
    pickedBlockIndex = slot;
}

void BlocksDragUI::Drop() {
    // The sell area comes first: a block dropped over it is sold, whatever slot it was moved to.
    if (currentBlock && sellArea->IsOverlapped(currentBlock->Bounds())) {
        SellCurrentBlock();
    } else if (currentBlock) {
        PutCurrentBlockDown();
        // PickBlock hid the panel, and only a block that stays in the tower gets it back.
        currentBlock->customizationPanel->Show();
    }
    FinishDrag();
}

void BlocksDragUI::InterruptDrag() {
    if (!blockPicked) return;
    // The block keeps the slot it had reached, and its panel stays hidden, unlike after a normal
    // drop.
    if (currentBlock) PutCurrentBlockDown();
    FinishDrag();
}

void BlocksDragUI::SellCurrentBlock() {
    // Center and cost are read before the sale, since the block may not outlast SellBlock.
    const Vec3 center = CenterOf(currentBlock->Bounds());
    const int cost = currentBlock->blockData->cost;
    _blocksService->SellBlock(pickedBlockIndex);
    _generalCoinsService->SpawnCoinForWeaponSell(center, cost);
}

// Undoes what the pick did to the block's position, scale and sorting. The index is that of the
// current slot, not of the one it was picked from.
void BlocksDragUI::PutCurrentBlockDown() {
    currentBlock->Owner().SetPosition(cachedBlockPoses[pickedBlockIndex].BlockPos);
    currentBlock->Owner().SetLocalScale(Vec2(1.f));
    currentBlock->generalSortingGroup->Disable();
}

// Shared ending of a drop, a sale and an interruption. Clearing blockPicked is what marks the drag
// as over.
void BlocksDragUI::FinishDrag() {
    blockPicked = false;
    pickedBlockIndex = -1;
    insertFrame->SetActive(false);
    pickFrame->SetActive(false);
    sellArea->AreaState(false, 0);
    // MoveBlocks shifts the list without saving, so the new order is written once, here.
    _blocksService->SaveOrder();
    // Picking a block up and putting it back unmoved does not use up the hint.
    if (blockPosChanged) _tutorialService->SetIsBlockWasDragged(true);
    tutorialObject->Hide();
}

}  // namespace stackwagon
