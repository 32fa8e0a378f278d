/*
 * Checks the coins that the shop's buttons show and take against prices worked out a second time
 * from the content files. ShippedPrices parses the JSON into pairs of start and coefficient,
 * PriceOf raises them to a step, and Cases joins each result to a saved tower, a refill level and
 * a function that finds the button. The test boots a fresh game from the save of a case, plays
 * what Before asks, and only then looks up the offer, reads its labels and buys.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <type_traits>

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/ui/graphics.h"
#include "gameplay/tower/block_data_storage.h"
#include "scenarios/shop_rig.h"
#include "screens/shop/add_block_button.h"
#include "screens/shop/block_customization_panel.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/upgrade_buttons.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {
namespace {

using enum WeaponType;

/// A price that grows with every purchase.
struct Rule {
    // Holds the whole-number start as the content gives it; the coefficient is a float because
    // PriceOf has to round as single precision does.
    int start;
    float coef;
};

/// What the shop charges for the n-th step of a rule: start × coef ^ n in single precision, truncated toward zero.
int PriceOf(Rule rule, int n) {
    // Stops the build if the power is taken in double: the extra digits could land on the other
    // side of a whole number, and truncation would then give a price one coin off.
    static_assert(std::is_same_v<decltype(std::pow(rule.coef, 1.f)), float>);
    // The power comes first, then the product, then the cut: start 100 and coefficient 1.5 at n =
    // 3 give 337.5, so 337. At n = 0 the price is the start itself.
    return static_cast<int>(static_cast<float>(rule.start) * std::pow(rule.coef, static_cast<float>(n)));
}

// The result points into the given json, so that json must outlive it. A missing member throws
// with its name, which tells a changed content format from a wrong price.
const Json& Member(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    if (!member) throw std::runtime_error(fmt::format("the content has no member {}", name));
    return *member;
}

// A parsed number is held either as a 64-bit integer or as a double, so both are tried; a
// coefficient written as 2 is read as well as one written as 1.5.
double Number(const Json& json) {
    if (const auto* whole = json.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* number = json.As<double>()) return *number;
    throw std::runtime_error("the content has no number there");
}

// Returns a reference into the given json, so a caller with a temporary must use it within the
// same expression.
const std::string& Text(const Json& json) {
    if (const auto* text = json.As<std::string>()) return *text;
    throw std::runtime_error("the content has no text there");
}

// Lends the array inside the given json, under the same lifetime rule as Text.
const Json::Array& List(const Json& json) {
    if (const auto* list = json.As<Json::Array>()) return *list;
    throw std::runtime_error("the content has no list there");
}

/// The prices as the content files write them, read without the game, so that the game's reading of them is tested
/// too.
class ShippedPrices {
public:
    // The step for this rule is the number of blocks already in the tower.
    Rule BlockPurchase() const { return RuleOf(Button("add_block_button", "AddBlockButton"), "startPrice", "coef"); }
    Rule BlockUpgrade() const {
        return RuleOf(Button("upgrade_block_button", "UpgradeBlockButton"), "startPrice", "priceCoef");
    }
    Rule EnergySpeed() const {
        return RuleOf(Button("energy_speed_button", "UpgradeEnergySpeedButton"), "startPrice", "priceCoef");
    }
    // A weapon is bought at a flat price, without a coefficient.
    int WeaponPurchase(std::string_view type) const {
        return static_cast<int>(Number(Member(Weapon(type), "buyPrice")));
    }
    // The level is an index from 0 into the weapon's list of levels, and one past the end throws.
    // The step for the rule is the stage within that level.
    Rule WeaponUpgrade(std::string_view type, int level) const {
        return RuleOf(Member(Levels(type).at(level), "priceConfig"), "startPrice", "upgradeCoef");
    }
    int WeaponLevels(std::string_view type) const { return static_cast<int>(Levels(type).size()); }
    // The record is a temporary that lives until the end of the expression, long enough to take
    // the size of its list.
    int BlockLevels() const { return static_cast<int>(List(Member(FirstLevels("towerConfig"), "blocks")).size()); }

private:
    // Both numbers are narrowed here, once, so that PriceOf starts from single precision values.
    static Rule RuleOf(const Json& json, std::string_view start, std::string_view coef) {
        return {static_cast<int>(Number(Member(json, start))), static_cast<float>(Number(Member(json, coef)))};
    }

    // Parses the file anew on each call and hands the result over by value; a caller that wants
    // references into it has to store it first.
    Json File(std::string_view path) const {
        const auto file = _files.find(path);
        if (file == _files.end()) throw std::runtime_error(fmt::format("the content has no {}", path));
        return Json::Parse(file->second);
    }

    // Keeps the parsed file in _buttons, because the returned reference points into it. Asking for
    // the same button again stores another copy.
    const Json& Button(std::string_view file, std::string_view type) const {
        const Json& button = _buttons.emplace_back(File(fmt::format("templates/ui/shop/{}.json", file)));
        return Member(Member(button, "components"), type);
    }

    /// The record that the first level, which the shop opens on, names under that member.
    Json FirstLevels(std::string_view member) const {
        // A level may leave a member to the level it extends, so the search climbs from the first
        // level until one has it. If none does, the climb ends in Member throwing for the missing
        // "extends".
        Json level = File(Text(List(Member(File("records/level_sequence.json"), "levels")).at(0)));
        while (!level.Find(member)) level = File(Text(Member(level, "extends")));
        // The member holds the path of another record, not the record itself.
        return File(Text(Member(level, member)));
    }

    const Json& Catalogue() const {
        // Parsed on first use and then left alone, so references from Weapon and Levels stay valid
        // as long as this object.
        if (_catalogue.IsNull()) _catalogue = FirstLevels("weaponConfigList");
        return _catalogue;
    }

    // Searches by the type's name in the content, not by the enum's value, and returns a reference
    // into the cached catalogue.
    const Json& Weapon(std::string_view type) const {
        for (const Json& weapon : List(Member(Catalogue(), "weaponConfigs"))) {
            if (Text(Member(weapon, "weaponType")) == type) return weapon;
        }
        throw std::runtime_error(fmt::format("the catalogue has no weapon {}", type));
    }

    const Json::Array& Levels(std::string_view type) const { return List(Member(Weapon(type), "weaponLevelsConfigs")); }

    const ContentFiles _files = ReadContentFolder(SourceContentFolder());
    // Mutable so that the const readers can fill it on demand; null means not yet read.
    mutable Json _catalogue;
    // A deque, because adding at its end leaves references to earlier elements valid, where a
    // growing vector would move them.
    mutable std::deque<Json> _buttons;
};

/// A saved block.
struct Saved {
    // The defaults describe a block of level 0 without a weapon, which is what a vector of n Saved
    // gives n times.
    int blockLvl = 0;
    WeaponType weapon = none;
    int level = 0;
    int stage = 0;
};

/// A button of the shop, the labels that show its price, and the one that shows what it buys, if it has one.
struct Offer {
    // Refers to widgets of a running game and owns none of them, so an offer has to be used while
    // that game lives and taken again after the shop has changed.
    const ShopButton& button;
    std::vector<const Label*> prices;
    const Label* goods = nullptr;
};

Offer BlockPurchase(ShopRig& game) {
    const auto& button = game.The<AddBlockButton>();
    return {button, {&*button.priceText}};
}
// Looks at panel 0 only, so its cases save a tower of one block.
Offer BlockUpgrade(ShopRig& game) {
    const UpgradeBlockButton& button = *game.Panel(0).upgradeBlockButton;
    return {button, {&*button.priceText}};
}
// Binds the weapon type now and looks for the button later, when a game exists. The list has no
// place for none, hence the shift: the type of value 1 is at index 0.
std::function<Offer(ShopRig&)> WeaponPurchase(WeaponType type) {
    return [type](ShopRig& game) {
        const BuyWeaponButton& button = *game.Panel(0).buyWeaponsButtonsList.at(static_cast<int>(type) - 1);
        return Offer{button, {&*button.priceText}};
    };
}
// This button shows its price in several labels, and all of them go into the offer so that none
// can lag behind.
Offer WeaponUpgrade(ShopRig& game) {
    const UpgradeWeaponButton& button = *game.Panel(0).upgradeWeaponButton;
    Offer offer{button, {}};
    for (const auto& label : button.priceTexts) offer.prices.push_back(&*label);
    return offer;
}
// The one offer with goods: its second label names the refill speed.
Offer EnergySpeed(ShopRig& game) {
    const auto& button = game.The<UpgradeEnergySpeedButton>();
    return {button, {&*button.priceText}, &*button.speedText};
}

/// What the player does between the boot and the purchase.
enum class Before { Nothing, BuyingItOnce, WinningTheLevel, RestartingAnAttempt };

// The offer is a function and not a ready Offer, since the cases are built before any game runs,
// and the test may need to look the button up twice.
struct Case {
    std::string name;
    std::vector<Saved> tower;
    int refillLevel = 1;
    std::function<Offer(ShopRig&)> offer;
    int price;  // by the content's rule
    Before before = Before::Nothing;
    std::string goods{};  // what the offer says it buys, where it says so
};

/// The refill speed that the energy button shows at that level, in energy a second.
std::string SpeedAt(int refillLevel) {
    // Refill levels count from 1, so level 4 reads the fourth entry, "0.26"; a level outside 1 to
    // 5 throws.
    return std::array{"0.2", "0.22", "0.24", "0.26", "0.28"}.at(refillLevel - 1);
}

/// Every price that the shop asks, worked out from the shipped content by the rules of the game.
std::vector<Case> Cases() {
    const ShippedPrices shipped;
    std::vector<Case> cases;
    // Stops one short of the full count, as a full tower has no room for another block. With 3
    // blocks saved the step is 3.
    for (int blocks = 0; blocks < PossibleBlocksCount; ++blocks) {
        cases.push_back({fmt::format("block with {} saved", blocks), std::vector<Saved>(blocks), 1, BlockPurchase,
                         PriceOf(shipped.BlockPurchase(), blocks)});
    }
    // The last level has nothing to be upgraded to: with 5 levels, levels 0 to 3 get a case.
    for (int level = 0; level + 1 < shipped.BlockLevels(); ++level) {
        cases.push_back({fmt::format("upgrade of a block of level {}", level),
                         {{.blockLvl = level}},
                         1,
                         BlockUpgrade,
                         PriceOf(shipped.BlockUpgrade(), level)});
    }
    // Pairs the enum's values with the names that the content uses for them.
    static constexpr std::pair<WeaponType, std::string_view> weapons[] = {
        {first, "first"}, {second, "second"}, {third, "third"}};
    for (const auto& [type, name] : weapons) {
        cases.push_back(
            {fmt::format("weapon {}", name), {Saved{}}, 1, WeaponPurchase(type), shipped.WeaponPurchase(name)});
        const int levels = shipped.WeaponLevels(name);
        for (int level = 0; level < levels; ++level) {
            const Rule rule = shipped.WeaponUpgrade(name, level);
            // The upgrade from a level's last stage is the evolution, which the last level lacks.
            // Were maxStagesCount 6, lower levels would be tried at stages 0 to 5 and the last one
            // at 0 to 4.
            const int lastStage = level + 1 < levels ? maxStagesCount - 1 : maxStagesCount - 2;
            for (int stage = 0; stage <= lastStage; ++stage) {
                cases.push_back({fmt::format("upgrade of weapon {} at level {}, stage {}", name, level, stage),
                                 {{.weapon = type, .level = level, .stage = stage}},
                                 1,
                                 WeaponUpgrade,
                                 PriceOf(rule, stage)});
            }
            // Level 0 is not reached by evolving, so it has no such case.
            if (level == 0) continue;
            // The stage counts within its level, so the first upgrade after an evolution costs the level's start.
            cases.push_back({fmt::format("upgrade of weapon {} just evolved to level {}", name, level),
                             {{.weapon = type, .level = level - 1, .stage = maxStagesCount - 1}},
                             1,
                             WeaponUpgrade,
                             rule.start,
                             Before::BuyingItOnce});
        }
    }
    // The step is the refill level itself, which starts at 1, so even the first upgrade costs
    // start × coef and not the bare start.
    for (const int refillLevel : {1, 2, 3, 4, 5}) {
        cases.push_back({fmt::format("energy speed at refill level {}", refillLevel),
                         {},
                         refillLevel,
                         EnergySpeed,
                         PriceOf(shipped.EnergySpeed(), refillLevel),
                         Before::Nothing,
                         SpeedAt(refillLevel)});
    }
    // A won level starts the next one from a bare wagon and the first refill level; a restart changes nothing.
    const std::vector<Saved> threeBlocks(3);
    cases.push_back({"block after a won level with 3 saved", threeBlocks, 1, BlockPurchase,
                     PriceOf(shipped.BlockPurchase(), 0), Before::WinningTheLevel});
    cases.push_back({"block after a restart with 3 saved", threeBlocks, 1, BlockPurchase,
                     PriceOf(shipped.BlockPurchase(), 3), Before::RestartingAnAttempt});
    // Level 1 and level 4 expect the same price and speed, which shows that the win resets the
    // level and does not merely leave a low one alone.
    for (const int refillLevel : {1, 4}) {
        cases.push_back({fmt::format("energy speed after a won level at refill level {}", refillLevel),
                         {},
                         refillLevel,
                         EnergySpeed,
                         PriceOf(shipped.EnergySpeed(), 1),
                         Before::WinningTheLevel,
                         SpeedAt(1)});
    }
    cases.push_back({"energy speed after a restart at refill level 4",
                     {},
                     4,
                     EnergySpeed,
                     PriceOf(shipped.EnergySpeed(), 4),
                     Before::RestartingAnAttempt,
                     SpeedAt(4)});
    return cases;
}

// The lambda holds the case by reference, so the case must live until the game has read its save.
DriverOptions SaveOf(const Case& shop) {
    return {.prepareSave = [&shop](SettingsStore& save) {
        BlockDataList blocks;
        for (const Saved& saved : shop.tower) {
            const int order = static_cast<int>(blocks.size());
            // Blocks are numbered from 0 in the order of the tower. The logical stage counts
            // through the levels: with 6 stages in a level, level 2 and stage 3 make 15.
            blocks.push_back(std::make_shared<BlockData>(BlockData{.blockLvl = saved.blockLvl, .orderInTower = order}));
            *blocks.back()->weaponData = {.weaponType = saved.weapon,
                                          .level = saved.level,
                                          .stage = saved.stage,
                                          .logicalStage = saved.level * maxStagesCount + saved.stage};
        }
        BlockDataStorage(save).UpdatePrefs(blocks);
        save.SetInt(PlayerKeys::GeneralCoinsKey, ShopRig::Fortune);
        save.SetInt(PlayerKeys::ResourceSpawnSpeedLevelKey, shop.refillLevel);
        // Marks the rating popup as already shown; otherwise the evolution in the BuyingItOnce
        // cases would open it over the shop.
        save.SetInt(PlayerKeys::RateUsShownPlayerKey, 1);
    }};
}

TEST(Prices, EveryButtonShowsAndChargesThePriceThatTheContentAndTheRulesMake) {
    for (const Case& shop : Cases()) {
        SCOPED_TRACE(shop.name);
        // A new game for each case, so that no purchase raises the price of the next one.
        ShopRig game(SaveOf(shop));
        switch (shop.before) {
            case Before::Nothing: break;
            // The first purchase must really cost something, or the second would be measured at
            // the wrong step.
            case Before::BuyingItOnce: ASSERT_GT(game.Buy(shop.offer(game).button), 0); break;
            case Before::WinningTheLevel:
                game.WinLevel();
                // Sets a known wallet again, so that what the win paid has no part in the check.
                game.SetWallet(ShopRig::Fortune);
                break;
            case Before::RestartingAnAttempt:
                game.StartAttempt();
                game.Click("RestartButton");
                game.AwaitShop();
                break;
        }
        // Taken after the steps above, so that it describes the shop as they left it.
        const Offer offer = shop.offer(game);
        for (const Label* label : offer.prices) EXPECT_EQ(label->text, std::to_string(shop.price)) << "shown";
        // Only the energy cases fill in goods, and only their offers have that label; for the
        // others the pointer is null.
        if (!shop.goods.empty()) {
            EXPECT_EQ(offer.goods->text, shop.goods) << "shown";
        }
        // Buying comes after the labels are read, since the purchase moves the button on to its
        // next price.
        EXPECT_EQ(game.Buy(offer.button), shop.price) << "charged";
    }
}

}  // namespace
}  // namespace stackwagon
