#pragma once

#include "engine/physics/collider.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "scenarios/screens_rig.h"

namespace stackwagon {

class BlockCustomizationPanel;

/// A player who knows the way round the shop. Prices are read from the game, so the balance is free to change.
class ShopRig : public ScreensRig {
public:
    static constexpr int Fortune = 500'000'000;

    /// A save with those coins and a new block for each weapon, bottom first. It is never asked for a rating.
    static DriverOptions Owning(int coins, std::vector<WeaponType> weapons = {});

    /// Returns with the shop open and at rest.
    explicit ShopRig(const DriverOptions& options = {});

    int Wallet() { return Service<GeneralCoinsService>().Coins(); }
    void SetWallet(int coins) { Service<GeneralCoinsService>().AddCoins(coins - Wallet()); }
    const std::vector<Ref<Block>>& Blocks() { return Service<TowerBlocksService>().GameplayBlocks(); }
    BlockCustomizationPanel& Panel(int block);
    /// The tower's text in the save.
    std::string SavedTower();

    /// The first of its type, active or not.
    template <class T>
    T& The() {
        return *GetScene().FindAll<T>(Search::IncludeInactive).at(0);
    }

    Vec2 At(const Component& target) { return CenterOf(target.Owner()); }
    Vec2 At(const Block& block) { return At(*block.damageableCollider); }
    /// Taps it, lets the tower come to rest and returns what the wallet lost.
    int Buy(const Component& button);
    /// Picks the block up and carries it there, without letting go.
    void Carry(int block, Vec2 to);
    void Drag(int block, Vec2 to);

    /// Fights without help until the attempt is lost, and takes its coins to the shop.
    void LoseAndCollect();
    /// Long enough for the camera, a falling block and a flying coin.
    void Rest() { Wait(3 * Second); }
};

}  // namespace stackwagon
