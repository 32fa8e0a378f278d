#pragma once

#include <functional>
#include <vector>

#include "data/ids.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

class Block;
class ShakeCameraService;
class TowerBlocksFalling;
class TowerEffectsComponent;
struct BlockConfig;
struct BoosterConfig;
struct BuffConfig;

/// The live stack of blocks. One that dies in play leaves this list, but not the saved one.
class TowerBlocks : public Component {
public:
    std::vector<Ref<Block>> list;  // bottom first

    Event<> OnBlockMenuViewDestroyed;  // sold
    Event<> OnBlockGameViewDestroyed;  // killed
    Event<> OnBlockAdded;              // bought

    void Describe(Fields& fields) override;

    void Init(Node& blocksStartPoint, Node& playerTransform, ShakeCameraService& shakeCameraService);

    /// Inserts the block at its saved `orderInTower`.
    void AddBlock(Block& block, bool isAnimationNeed);
    void ForceDestroyBlock(int blockID);
    void UpgradeBlock(int blockID, const BlockConfig& blockConfig);
    void AttachBuff(const BuffConfig& buff, int blockID);
    void ActivateBooster(const BoosterConfig& config, WeaponType weaponType,
                         const std::function<void(bool)>& viewCallback);
    void Attack(const TargetList& allEnemies);
    void DeactivateWeapons();
    void SetSortingOrder(int startValue);
    /// Stacks the blocks and seats the gunner at once.
    void SetBlocksPoses();
    /// From now on gaps in the stack close by themselves.
    void StartBlocksFallingUpdate();

    Vec3 TopPoint() const;
    bool IsBotsClimbPossible() const { return true; }

private:
    void OnPreDestroyed(Block& block);
    void OnDestroyed(Block& block);

    Ref<TowerBlocksFalling> _blocksFalling;
    Ref<TowerEffectsComponent> _towerEffectsComponent;
    Ref<Node> _blocksStartPoint;
    ShakeCameraService* _shakeCameraService = nullptr;
};

}  // namespace stackwagon
