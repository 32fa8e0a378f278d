/*
 * Shops in rounds, going by what the screen shows. `Choose` weighs the offers whose price can be
 * read and whose button takes a tap, and `Shop` taps the one with the lowest price for its worth,
 * then waits for the shop to settle. After a weapon purchase the weapon may also be dragged down
 * the tower, to keep the short reaches below the long ones. Each round looks at the scene afresh,
 * and the first one without an offer ends the shopping.
 */
#include "playtest/autoplayer/buyer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "gameplay/tower/block.h"
#include "screens/shop/add_block_button.h"
#include "screens/shop/block_customization_panel.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/upgrade_buttons.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {

namespace {

// What a player feels each purchase is worth, a weapon upgrade being 1.
constexpr float BlockWorth = 4.f;  // health, height and room for a weapon
constexpr float BlockUpgradeWorth = 1.f;
constexpr float WeaponUpgradeWorth = 1.f;
constexpr float EnergyWorth = 0.75f;

constexpr std::size_t MostPurchases = 500;  // more than a shop has for sale

/// From the shortest reach to the longest, which is also how they belong on the tower from the bottom up.
constexpr std::array WeaponsByReach{WeaponType::first, WeaponType::second, WeaponType::third};

const BlockCustomizationPanel& PanelOf(const Block& block) {
    const auto* panel = block.Owner().GetInChildren<BlockCustomizationPanel>();
    if (!panel) throw StuckError("a block shows no shop panel");
    return *panel;
}

/// A button that has just faded in takes taps even while it shows that the wallet is too light.
bool IsGrey(const ShopButton& button) {
    return std::ranges::any_of(button.offStateObjects, [](const Ref<Node>& node) { return node->IsActive(); });
}

}  // namespace

std::vector<Purchase> Buyer::Shop() {
    std::vector<Purchase> bought;
    if (_policy == Policy::NoShop) return bought;
    while (const std::optional<Offer> offer = Choose()) {
        if (bought.size() == MostPurchases) throw StuckError("a shop button sells nothing");
        // `Choose` found the button tappable and no frame has run since, so the pointer still
        // holds. After the tap only `kind` is read from the offer.
        _seat.TryTap(offer->button);
        bought.push_back(offer->kind);
        _seat.WaitForShop();
        if (offer->kind == Purchase::Weapon) MoveNewWeaponIntoPlace();
    }
    return bought;
}

std::optional<Buyer::Offer> Buyer::Choose() const {
    std::optional<Offer> best;
    const auto consider = [&](Purchase kind, const ShopButton* button, const Label& priceText, float worth) {
        const std::optional<float> price = Seat::Read(priceText);
        if (!price || IsGrey(*button) || !_seat.CanTap(button)) return;
        // A block at 200 comes to 200 / 4 = 50 and beats an upgrade at 60, while energy at 60
        // comes to 60 / 0.75 = 80. On a tie the offer considered first stays.
        if (!best || *price / worth < best->dearness) best = Offer{kind, button, *price / worth};
    };

    const std::vector<Block*> blocks = _seat.Blocks();
    if (const auto bare = std::ranges::find(blocks, WeaponType::none, [](Block* b) { return Seat::WeaponOn(*b); });
        bare != blocks.end()) {
        // `none` has no button, so a weapon's index in the list is its value less one.
        const auto& button = PanelOf(**bare).buyWeaponsButtonsList.at(static_cast<std::size_t>(NextWeapon(blocks)) - 1);
        consider(Purchase::Weapon, button.Get(), *button->priceText, 1.f);
        // Returns even if the weapon could not be had. `best` is then empty, which ends the
        // shopping and saves the coins for the weapon.
        return best;
    }

    if (const auto* add = _seat.Find<AddBlockButton>()) consider(Purchase::Block, add, *add->priceText, BlockWorth);
    if (blocks.empty()) return best;
    for (const Block* block : blocks) {
        const UpgradeWeaponButton& weapon = *PanelOf(*block).upgradeWeaponButton;
        // `Read` gives nothing for a hidden label, so only the prices on show are weighed.
        for (const auto& label : weapon.priceTexts)
            consider(Purchase::WeaponUpgrade, &weapon, *label, WeaponUpgradeWorth);
        const UpgradeBlockButton& armour = *PanelOf(*block).upgradeBlockButton;
        consider(Purchase::BlockUpgrade, &armour, *armour.priceText, BlockUpgradeWorth);
    }
    if (const auto* energy = _seat.Find<UpgradeEnergySpeedButton>(); energy && _policy != Policy::NoBoosters) {
        consider(Purchase::Energy, energy, *energy->priceText, EnergyWorth);
    }
    return best;
}

WeaponType Buyer::NextWeapon(const std::vector<Block*>& blocks) const {
    if (const WeaponType only = OnlyWeaponOf(_policy); only != WeaponType::none) return only;
    // The type that the fewest blocks carry wins, and `min` keeps the earliest on a tie. With one
    // `first` and one `second` on the tower the next is `third`; with one of each it is `first`
    // again.
    return std::ranges::min(WeaponsByReach, {}, [&blocks](WeaponType type) {
        return std::ranges::count_if(blocks, [type](const Block* block) { return Seat::WeaponOn(*block) == type; });
    });
}

// Takes the top block for the one just armed, so there must be at least one. It goes to the lowest
// block with a longer reach: with `first`, `second`, `first` from the bottom up, the top one is
// dragged onto the `second`. If no block reaches further, it stays.
void Buyer::MoveNewWeaponIntoPlace() {
    const std::vector<Block*> blocks = _seat.Blocks();
    const Block& newest = *blocks.back();
    const auto place = std::ranges::find_if(
        blocks, [&newest](const Block* block) { return Seat::WeaponOn(*block) > Seat::WeaponOn(newest); });
    if (place == blocks.end()) return;
    _seat.Drag(newest.damageableCollider->Owner(), (*place)->damageableCollider->Owner());
    _seat.WaitForShop();
}

}  // namespace stackwagon
