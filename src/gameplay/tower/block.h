#pragma once

#include <functional>
#include <memory>

#include "gameplay/health/healthable.h"
#include "gameplay/tower/block_data.h"
#include "gameplay/tower/block_panel.h"

namespace stackwagon {

class BlockAnimationComponent;
class BlockWeapon;
class BuffsController;
class GeneralSortingGroup;
class ShakeCameraService;
class SpriteRenderer;
class WeaponBasicEffectsComponent;
struct BlockConfig;
struct BoosterConfig;
struct BuffConfig;

/// One block of the tower, with room for one weapon. Its origin is its bottom edge.
class Block : public Healthable {
public:
    Ref<SpriteRenderer> mainSprite;
    Ref<BlockAnimationComponent> animationComponent;
    Ref<WeaponBasicEffectsComponent> weaponEffectsComponent;
    Ref<BuffsController> buffsController;
    Ref<GeneralSortingGroup> generalSortingGroup;
    Ref<Node> attachWeaponPoint;

    // Given to it as the tower is built.
    Ref<IBlockPanel> customizationPanel;
    std::shared_ptr<BlockData> blockData;
    Ref<Node> TowerTransform;
    ShakeCameraService* shakeCameraService = nullptr;

    void Describe(Fields& fields) override;

    /// Null without a weapon.
    BlockWeapon* CurrentWeapon() const { return _currentWeapon.Get(); }
    stackwagon::Bounds Bounds() const;
    Vec2 Center() const { return Bounds().center; }
    /// Where the next block stands.
    Vec3 TopPos() const;

    /// Also restores full health.
    void SetBlockLevel(const BlockConfig& blockConfig);
    void Attack(const TargetList& allEnemies);
    void AttachWeapon(BlockWeapon* weapon);
    void UpgradeWeapon(float attackPower);
    void RemoveWeapon();
    void AttachBuff(const BuffConfig& buffConfig);
    /// Starts the booster if the block's weapon is of that type.
    void ActivateBooster(const BoosterConfig& config, WeaponType weaponType,
                         const std::function<void(bool)>& viewCallback);
    void CheckToStartInvulnerable();

    void PlayAddBlockAnimation();
    void PlayDestroyBlockAnimation();
    void PlayUpgradeBlockAnimation();
    void PlayAttachWeaponAnimation();
    void PlayUpgradeWeaponAnimation();
    void RefreshCustomizationPanel();

    void DiedAction() override;

private:
    Routine Crumble();

    Ref<BlockWeapon> _currentWeapon;
};

}  // namespace stackwagon
