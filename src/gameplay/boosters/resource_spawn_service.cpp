/*
 * Produces energy frame by frame, and keeps its count and refill level. One routine, started by
 * Initialize, runs on across levels and adds progress only while a level is being played. Loading
 * a level clears count and progress, whereas winning one resets the refill level. Changes go
 * through the private setters, which raise the matching event after storing the value.
 */
#include "gameplay/boosters/resource_spawn_service.h"

#include <algorithm>

#include "engine/platform/settings_store.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"

namespace stackwagon {

namespace {

constexpr int FirstRefillLevel = 1;
constexpr float BaseRefillSpeed = 0.18f;  // energy per second
constexpr float RefillSpeedPerLevel = 0.02f;

}  // namespace

void ResourceSpawnService::Initialize() {
    SetResourceCount(0);
    _levelService.OnLevelLoaded.Attach(*this, &ResourceSpawnService::ResetProduction);
    _levelService.OnLevelWon.Attach(*this, &ResourceSpawnService::ResetLevel);
    _scene.Start(Produce());
}

void ResourceSpawnService::SpendResource(int spendAmount) {
    // Spending is adding a negative amount: 3 out of 5 adds -3 and leaves 2. The saturating
    // negation keeps the lowest int from overflowing.
    if (HasResourceForSpawn(spendAmount)) AddResource(SaturatingMultiply(spendAmount, -1));
}

void ResourceSpawnService::AddResource(int amount) {
    SetResourceCount(SaturatingAdd(_resourceCount, amount));
}

int ResourceSpawnService::ResourceRefillLevel() const {
    // A missing setting reads as level 1, and a stored value below 1 is raised to it.
    return std::max(_settings.GetInt(PlayerKeys::ResourceSpawnSpeedLevelKey, FirstRefillLevel), FirstRefillLevel);
}

float ResourceSpawnService::ResourceRefillSpeedPerSecond() const {
    // Level 1 gives 0.02 + 0.18 = 0.2 per second, about five seconds a unit; level 6 gives 0.3.
    return static_cast<float>(ResourceRefillLevel()) * RefillSpeedPerLevel + BaseRefillSpeed;
}

void ResourceSpawnService::UpgradeSpeed() {
    SetResourceRefillLevel(SaturatingAdd(ResourceRefillLevel(), 1));
}

void ResourceSpawnService::ResetLevel() {
    SetResourceRefillLevel(FirstRefillLevel);
}

Routine ResourceSpawnService::Produce() {
    const GameClock& clock = _scene.Systems().clock;
    while (true) {
        if (_levelService.IsLevelPlayingState) {
            SetNextResourceProgress(NextResourceProgress() + ResourceRefillSpeedPerSecond() * clock.Delta());
            // At most one unit is made per frame, and the excess is not carried over: 0.9 + 0.2 =
            // 1.1 yields one unit and a progress of 0.
            if (NextResourceProgress() > 1.f) {
                AddResource(1);
                SetNextResourceProgress(0.f);
            }
        }
        // Stands outside the check so that the routine also yields while no level is played;
        // otherwise the loop would never give control back.
        co_await NextFrame();
    }
}

void ResourceSpawnService::ResetProduction() {
    SetNextResourceProgress(0.f);
    SetResourceCount(0);
}

void ResourceSpawnService::SetResourceCount(int count) {
    _resourceCount = count;
    OnResourceCountUpdated.Raise(count);
}

void ResourceSpawnService::SetNextResourceProgress(float progress) {
    _nextResourceProgress = progress;
    OnResourceProductionUpdated.Raise(progress);
}

void ResourceSpawnService::SetResourceRefillLevel(int level) {
    _settings.SetInt(PlayerKeys::ResourceSpawnSpeedLevelKey, level);
    OnResourceLevelUpdated.Raise();
}

}  // namespace stackwagon
