#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace stackwagon {

class Block;
class CameraService;
class GeneralCoinsService;
class Image;
class LevelService;
class SellArea;
class TowerBlocksService;
class TutorialObject;
class TutorialService;

/// Lets the player reorder the tower's blocks between attempts, or drop one on the sell area for all that it cost.
/// Its area is whatever catches the pointer on or below its node; frames and hand belong on a camera-space canvas.
class BlocksDragUI : public Component, public PointerHandler {
public:
    static constexpr int PickSortingOrder = 9999;

    Ref<TutorialObject> tutorialObject;
    Ref<Node> insertFrame;  // marks the slot that the held block would take
    Ref<Node> pickFrame;    // surrounds the held block
    Ref<SellArea> sellArea;
    Ref<Image> bucketImage;

    void Describe(Fields& fields) override;
    void Construct(TowerBlocksService& blocksService, CameraService& cameraService, LevelService& levelService,
                   GeneralCoinsService& generalCoinsService, TutorialService& tutorialService);

    void OnPointerMove(Vec2) override { isPointerInArea = true; }

private:
    /// A slot of the tower, as it was when the drag began.
    struct BlockPosData {
        stackwagon::Bounds Bounds;
        Vec3 BlockPos;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLevelStarted();
    void SetEditing(bool editing);

    void CheckTutorialShow();
    void CheckBlockPick(Vec3 pos);
    void PickBlock(Block& block, Vec3 pos);
    void Drag(Vec3 pos);
    void MoveBlocks();
    void Drop();
    /// Ends a drag that the finger has not ended: without a sale, and with the block's panel left hidden.
    void InterruptDrag();
    void SellCurrentBlock();
    void PutCurrentBlockDown();
    void FinishDrag();

    std::vector<BlockPosData> cachedBlockPoses;  // bottom first
    Ref<Block> currentBlock;
    int pickedBlockIndex = -1;
    bool blockPicked = false;
    bool blockPosChanged = false;  // by any drag so far
    bool isPointerInArea = false;

    TowerBlocksService* _blocksService = nullptr;
    CameraService* _cameraService = nullptr;
    LevelService* _levelService = nullptr;
    GeneralCoinsService* _generalCoinsService = nullptr;
    TutorialService* _tutorialService = nullptr;
};

}  // namespace stackwagon
