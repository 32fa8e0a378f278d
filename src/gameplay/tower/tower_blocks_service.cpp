/*
 * Gives the rest of the game one place to act on the tower, passing most requests to the factory
 * or to the tower it holds. Shop requests name a block by its saved entry, which is looked up
 * again on each call because indices shift as blocks come and go. Fight requests work on the live
 * blocks and the gunner instead. Adding and selling raise OnBlocksUpdated once the change is made.
 */
#include "gameplay/tower/tower_blocks_service.h"

#include <algorithm>
#include <array>

#include "gameplay/tower/block.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/player_weapon.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

namespace {

constexpr std::array BlockHeals{50.f, 25.f};  // percent, from the bottom
constexpr float GunnerHeal = 25.f;            // percent, for each of those that finds no block

}  // namespace

TowerBlocksService::TowerBlocksService(TowerFactory& factory, WeaponService& weaponService) : _factory(factory) {
    weaponService.OnWeaponCreated.Attach(*this, &TowerBlocksService::OnWeaponCreated);
}

Tower& TowerBlocksService::GetTower(Node& parent, EffectsHolder& roadEffectsParent, float groundPoint,
                                    const Sprite* shadow) {
    Tower& tower = _factory.CreateTower(parent, roadEffectsParent, groundPoint, false, shadow);
    OnBlocksUpdated.Raise();
    return tower;
}

const std::vector<Ref<Block>>& TowerBlocksService::GameplayBlocks() const {
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<Ref<Block>> none;
    return _factory.Tower ? _factory.Tower->blocks->list : none;
}

Vec3 TowerBlocksService::CurrentTopPoint() const {
    // Without a tower callers get a fixed distant point, which cannot be mistaken for the origin
    // that an unprepared stack returns.
    return _factory.Tower ? _factory.Tower->blocks->TopPoint() : Vec3(9999.f);
}

void TowerBlocksService::AddBlockClicked(int blockPower, int price, BlockAttachPos attachPos, bool showWeaponPanel) {
    // A full tower ignores the click: nothing is built, no cost is recorded and no event is
    // raised.
    if (IsMaxBlocksCount()) return;
    AddBlockCost(_factory.AddNewBlock(blockPower, attachPos, showWeaponPanel), price);
    OnBlocksUpdated.Raise();
}

void TowerBlocksService::AddBlockCost(Block& block, int cost) {
    // The cost accumulates over the block's life, and the saturating sum stops at the limit
    // instead of wrapping. Saving comes afterwards so that it includes the new amount.
    block.blockData->cost = SaturatingAdd(block.blockData->cost, cost);
    SaveOrder();
}

void TowerBlocksService::UpgradeBlock(const BlockData& blockData) {
    // An entry that has left the saved list, such as one sold while a panel still held it, has no
    // index and is passed over.
    if (const auto blockID = Blocks().IndexOf(blockData)) _factory.UpgradeBlock(*blockID);
}

bool TowerBlocksService::CanUpgradeBlock(const BlockData& blockData) const {
    const auto blockID = Blocks().IndexOf(blockData);
    // Tests whether an index was found, not its value, so the bottom block at index 0 counts. A
    // block that is gone cannot be upgraded.
    return blockID && _factory.CanUpgradeBlock(*blockID);
}

void TowerBlocksService::UpgradeWeapon(const BlockData& blockData) {
    if (const auto blockID = Blocks().IndexOf(blockData)) _factory.UpgradeWeapon(*blockID);
}

bool TowerBlocksService::CanUpgradeWeapon(const BlockData& blockData) const {
    const auto blockID = Blocks().IndexOf(blockData);
    return blockID && _factory.CanUpgradeWeapon(*blockID);
}

void TowerBlocksService::SellBlock(int blockID) {
    _factory.SellBlock(blockID);
    OnBlocksUpdated.Raise();
}

void TowerBlocksService::SellWeapon(int blockID) {
    _factory.SellWeapon(blockID);
    OnBlocksUpdated.Raise();
}

void TowerBlocksService::RemoveWeapon(const BlockData& blockData) {
    if (const auto blockID = Blocks().IndexOf(blockData)) _factory.RemoveWeapon(*blockID);
}

void TowerBlocksService::ManualPlayerAttack(bool state, Vec3 pos, bool onFingerUp) {
    // A finger may be down while no tower exists; the input is then dropped.
    if (_factory.Tower) _factory.Tower->playerOnTower->playerWeapon->ManualAttackState(state, pos, onFingerUp);
}

void TowerBlocksService::AttachBuff(const BuffConfig& buff) {
    const Tower& tower = *_factory.Tower;
    // These are indices into the live stack, which can differ from the saved ones once a block has
    // died.
    for (int i = 0; i < std::ssize(tower.blocks->list); ++i) tower.blocks->AttachBuff(buff, i);
    tower.playerOnTower->AttachBuff(buff);
}

void TowerBlocksService::ActivateBlockWeaponBooster(const BoosterConfig& config, WeaponType weaponType,
                                                    const std::function<void(bool)>& viewCallback) {
    _factory.Tower->blocks->ActivateBooster(config, weaponType, viewCallback);
}

void TowerBlocksService::ActivatePlayerBooster(const BoosterConfig& config) {
    _factory.Tower->playerOnTower->playerWeapon->ActivateBooster(config);
}

// Shares out two heals, the larger to the bottom block, and gives the gunner 25 percent for each
// one left over. With three blocks the lowest two get 50 and 25 and the gunner nothing; with one
// block it gets 50 and the gunner 25; with none the gunner gets 50.
void TowerBlocksService::Heal(int /*mode*/) {
    const std::vector<Ref<Block>>& blocks = GameplayBlocks();
    // Taking the smaller size keeps the index inside both lists and the unsigned subtraction below
    // from wrapping.
    const std::size_t used = std::min(blocks.size(), BlockHeals.size());
    for (std::size_t i = 0; i < used; ++i) blocks[i]->Heal(BlockHeals[i]);
    const std::size_t left = BlockHeals.size() - used;
    if (left > 0) _factory.Tower->playerOnTower->Heal(GunnerHeal * static_cast<float>(left));
}

// Unlike Heal, this reaches the whole live stack, and the gunner's share does not depend on the
// number of blocks.
void TowerBlocksService::HealAll() {
    for (const Ref<Block>& block : GameplayBlocks()) block->Heal(100.f);
    _factory.Tower->playerOnTower->Heal(100.f);
}

}  // namespace stackwagon
