#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/tower/player_on_tower.h"
#include "playtest/driver/driver.h"
#include "support/fake_sdk.h"

namespace stackwagon {

/// The real game, booted into the shop, for tests of its screens. The screens are worked through the pointer; battles
/// are cut short, so that the tests hold however the campaign is tuned.
class ScreensRig : public Driver {
public:
    static constexpr int Second = GameClock::TicksPerSecond;

    explicit ScreensRig(const DriverOptions& options = {}) : Driver(options) { AwaitShop(); }

    /// Long enough for any fade.
    void Settle() { Wait(Second / 2); }

    void AwaitShop() {
        EXPECT_TRUE(Until(Phase::Shop, 10 * Second));
        Settle();
    }

    /// Fails the test if there is no such control.
    void Click(std::string_view name) { EXPECT_TRUE(Tap(name)) << "nothing is called " << name; }

    void StartAttempt() {
        Click("StartButton");
        EXPECT_EQ(CurrentPhase(), Phase::Playing);
        Settle();
    }

    /// Brings the stage's fort and fells it, which pays coins.
    void FellFort() {
        Service<LevelProgressService>().AddPassedDistance(LevelProgressService::distancePerStage + 1.f);
        Service<EnemiesController>().CurrentTower().ForceKill();
    }

    void KillGunner() {
        Get<PlayerOnTower>().ForceKill();
        EXPECT_EQ(CurrentPhase(), Phase::Lost);
    }

    /// From the shop to the open doubling popup. Returns the attempt's coins.
    int LoseAttempt() {
        StartAttempt();
        FellFort();
        KillGunner();
        Wait(3 * Second);
        EXPECT_GT(State().attemptCoins, 0);
        return State().attemptCoins;
    }

    /// From the shop to the next level's.
    void WinLevel() {
        StartAttempt();
        for (int forts = Service<LevelProgressService>().AllStages; forts > 0; --forts) FellFort();
        EXPECT_EQ(CurrentPhase(), Phase::Won);
        AwaitShop();
    }

    template <class T>
    T& Get() {
        T* component = GetScene().Find<T>();
        if (!component) throw std::runtime_error(fmt::format("no active {}", typeid(T).name()));
        return *component;
    }

    /// Whether that node is active and not faded out.
    bool Sees(std::string_view name) {
        const Node* node = Find(name);
        if (!node) return false;
        for (; node; node = node->Parent()) {
            const auto* group = node->Get<CanvasGroup>();
            if (group && group->alpha == 0.f) return false;
        }
        return true;
    }

    bool Reads(std::string_view text) { return std::ranges::count(State().labels, text) > 0; }
};

}  // namespace stackwagon
