/*
 * Makes one decision per call: it reads the energy off the counter, goes through the boosters in
 * order of turn, and stops at the first whose button can be tapped and is not running. That one is
 * fired if the energy covers its price and there is a target. The order of turns lasts from call
 * to call.
 */
#include "playtest/autoplayer/fighter.h"

#include <algorithm>

#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/tower/tower.h"
#include "screens/hud/resource_counter_ui.h"
#include "screens/shop/activate_booster_button.h"

namespace stackwagon {

namespace {

constexpr float Reach = 6.f;  // world units ahead of the tower, well within the screen
constexpr int FewestUnitsWorthABooster = 3;

}  // namespace

bool Fighter::Act() {
    const auto* counter = _seat.Find<ResourceCounterUI>();
    const float energy = counter ? Seat::Read(*counter->counterText).value_or(0.f) : 0.f;
    const std::vector<ActivateBoosterButton*> buttons = _seat.FindAll<ActivateBoosterButton>();
    for (auto turn = _turns.begin(); turn != _turns.end(); ++turn) {
        const auto found = std::ranges::find(buttons, *turn, &ActivateBoosterButton::boosterID);
        if (found == buttons.end() || (*found)->isActivated || !_seat.CanTap(*found)) continue;
        const std::optional<float> price = Seat::Read(*(*found)->priceText);
        // Does not go on to a cheaper booster, so the energy can build up for this one.
        if (!price || energy < *price || !HasTarget()) return false;
        // If B is fired out of A, B, C, D, the order becomes A, C, D, B, and the skipped A keeps
        // its turn.
        std::rotate(turn, turn + 1, _turns.end());
        return _seat.TryTap(*found);
    }
    return false;
}

bool Fighter::HasTarget() const {
    const float limit = _seat.Find<Tower>()->Owner().Position().x + Reach;
    const auto isInReach = [limit](const Healthable* foe) {
        return foe->IsAlive() && foe->Owner().Position().x < limit;
    };
    return std::ranges::count_if(_seat.FindAll<SimpleEnemy>(), isInReach) >= FewestUnitsWorthABooster ||
           std::ranges::any_of(_seat.FindAll<EnemyTower>(), isInReach);
}

}  // namespace stackwagon
