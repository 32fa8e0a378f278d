/*
 * Builds live nodes from the saved list of blocks, then applies each change to the live and the
 * saved side. SetConfig has to come before CreateTower, and methods that reach a live block need
 * the Tower set there. A block and its saved entry share one BlockData, and a block ID serves as
 * an index into both lists, so changing one list alone would make later calls hit the wrong block.
 * Weapons are requested from WeaponService and mounted in OnWeaponCreated.
 */
#include "gameplay/tower/tower_factory.h"

#include "data/tower_config.h"
#include "engine/container/container.h"
#include "engine/render/sprite_renderer.h"
#include "frame/constants.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_customization_service.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_mover.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/player_weapon.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

namespace {

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Here toIndex is the place in the finished list: shifting 0 to 2 in A B C D takes A out, then
// inserts it at 2 of B C D, which gives B C A D. If either index is outside the list, nothing
// moves.
template <class T>
void Shift(std::vector<T>& list, int fromIndex, int toIndex) {
    if (!HasIndex(list, fromIndex) || !HasIndex(list, toIndex)) return;
    T entry = std::move(list[fromIndex]);
    list.erase(list.begin() + fromIndex);
    list.insert(list.begin() + toIndex, std::move(entry));
}

}  // namespace

TowerFactory::TowerFactory(WeaponService& weaponService, BlockCustomizationService& customizationService,
                           ShakeCameraService& shakeCameraService, Container& diContainer, SettingsStore& settings)
    : BlocksProgress(settings),
      _diContainer(diContainer),
      _customizationService(customizationService),
      _weaponService(weaponService),
      _shakeCameraService(shakeCameraService) {}

Tower& TowerFactory::CreateTower(Node& parent, EffectsHolder& roadEffectsParent, float groundPoint, bool resetProgress,
                                 const Sprite* shadow) {
    // Has to come before the loop below, which builds one live block for each entry still in the
    // list.
    if (resetProgress) ClearProgress();
    if (Tower) Tower->Owner().Destroy();

    // CreatePlayer and CreateBlock take their parent nodes from Tower, so it must be assigned
    // before either runs.
    Tower = _diContainer.Instantiate(_towerConfig->towerBase,
                                     {.parent = &parent, .position = Vec3(0.f, groundPoint, 0.f), .rotation = 0.f});
    Tower->Init(CreatePlayer(roadEffectsParent), _shakeCameraService);
    Tower->shadow->sprite = shadow;
    Tower->shadow->sortingOrder = OrderInLayerConstants::Shadows;
    Tower->mover->SetSpeed(_towerConfig->moveSpeed);
    for (const auto& blockData : BlocksProgress.List) AddSavedBlock(blockData, true);
    return *Tower;
}

PlayerOnTower& TowerFactory::CreatePlayer(EffectsHolder& roadEffectsHolder) {
    const PlayerOnTowerConfig& config = _towerConfig->playerOnTower;
    PlayerOnTower& player = _diContainer.Instantiate(config.prefab, {.parent = Tower->playerParentTransform.Get()});
    player.playerWeapon->InitAttack(static_cast<float>(config.attackPower));
    player.playerWeapon->SetRoadEffectsParent(roadEffectsHolder);
    player.playerWeapon->SetShakeCameraService(_shakeCameraService);
    player.SetSortingOrder(OrderInLayerConstants::PlayerOnTower);
    player.InitHealth(static_cast<float>(config.health));
    player.SetShakeCameraService(_shakeCameraService);
    return player;
}

void TowerFactory::AddSavedBlock(const std::shared_ptr<BlockData>& blockData, bool showWeaponPanel) {
    const WeaponData& weapon = *blockData->weaponData;
    Block& block = CreateBlock(blockData);
    if (showWeaponPanel) _customizationService.CreatePanel(block, weapon.weaponType != WeaponType::none);
    // OnWeaponCreated finds the block by its index in the live list, so the block must be in that
    // list before its weapon is requested.
    Tower->blocks->AddBlock(block, false);
    _weaponService.CallWeapon(weapon.weaponType, *blockData, weapon);
}

Block& TowerFactory::AddNewBlock(int blockLevel, BlockAttachPos attachPos, bool showWeaponPanel) {
    Block& block = CreateBlock(std::make_shared<BlockData>(BlockData{.blockLvl = blockLevel}));
    BlocksProgress.AddBlock(block.blockData, attachPos);
    if (showWeaponPanel) _customizationService.CreatePanel(block, false);
    Tower->blocks->AddBlock(block, true);
    return block;
}

Block& TowerFactory::CreateBlock(std::shared_ptr<BlockData> blockData) {
    const BlockConfig& config = ConfigOfLevel(blockData->blockLvl);
    Block& block = _diContainer.Instantiate(_towerConfig->blockPrefab, {.parent = &Tower->blocks->Owner()});
    block.blockData = std::move(blockData);
    block.InitHealth(static_cast<float>(config.maxHealth));
    block.SetBlockLevel(config);
    return block;
}

void TowerFactory::UpgradeBlock(int blockID) {
    const int newLevel = BlocksProgress.UpgradeBlock(blockID);
    Tower->blocks->UpgradeBlock(blockID, ConfigOfLevel(newLevel));
}

void TowerFactory::UpgradeWeapon(int blockID) {
    // The saved entry is upgraded first, so the attack power below is computed from the new
    // values. The mounted weapon is replaced only on a level-up; otherwise it stays and just gets
    // the new power.
    const auto [entry, leveledUp] = BlocksProgress.UpgradeWeapon(blockID);
    const WeaponData& weapon = *entry->weaponData;
    Block& block = LiveBlock(blockID);
    block.UpgradeWeapon(_weaponService.GetAttackPowerByWeapon(weapon));
    if (!leveledUp) return;
    block.RemoveWeapon();
    _weaponService.CallWeapon(weapon.weaponType, *entry, weapon);
}

void TowerFactory::OnWeaponCreated(BlockWeapon& weapon, WeaponType type, BlockData& blockData) {
    BlocksProgress.AttachWeapon(type, blockData);
    LiveBlock(blockData.orderInTower).AttachWeapon(&weapon);
}

void TowerFactory::ShiftBlockInList(int fromIndex, int toIndex) {
    Shift(Tower->blocks->list, fromIndex, toIndex);
    Shift(BlocksProgress.List, fromIndex, toIndex);
}

void TowerFactory::SellBlock(int blockID) {
    // Holds its own reference to the entry, because the live block that also holds it is destroyed
    // next. The entry is then erased by identity, which does not depend on orderInTower being up
    // to date.
    const std::shared_ptr<BlockData> sold = LiveBlock(blockID).blockData;
    Tower->blocks->ForceDestroyBlock(blockID);
    std::erase(BlocksProgress.List, sold);
}

void TowerFactory::SellWeapon(int blockID) {
    RemoveWeapon(blockID);
    LiveBlock(blockID).RefreshCustomizationPanel();
}

void TowerFactory::RemoveWeapon(int blockID) {
    BlocksProgress.RemoveWeapon(blockID);
    LiveBlock(blockID).RemoveWeapon();
}

void TowerFactory::SetWeapon(BlockWeapon* pickedWeapon, int insertIndex) {
    // A block without a weapon gets a fresh default record, not a null pointer, since
    // AddSavedBlock dereferences weaponData. A picked weapon shares its record with the block's
    // entry.
    BlocksProgress.List.at(insertIndex)->weaponData =
        pickedWeapon ? pickedWeapon->weaponData : std::make_shared<WeaponData>();
    Block& block = LiveBlock(insertIndex);
    block.AttachWeapon(pickedWeapon);
    block.RefreshCustomizationPanel();
}

void TowerFactory::RemoveBlock(const Block& block) {
    BlocksProgress.RemoveBlock(block.blockData->orderInTower);
}

// Levels past the end of the config wrap round: with 5 entries, level 7 uses entry 2. The config
// needs at least one entry, as the modulo divides by their number.
const BlockConfig& TowerFactory::ConfigOfLevel(int blockLevel) const {
    const std::vector<BlockConfig>& levels = _towerConfig->blocks;
    return levels[static_cast<std::size_t>(blockLevel) % levels.size()];
}

// An ID outside the live list throws std::out_of_range.
Block& TowerFactory::LiveBlock(int blockID) const {
    return *Tower->blocks->list.at(blockID);
}

}  // namespace stackwagon
