#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "scenarios/screens_rig.h"

namespace stackwagon {

class LevelData;
class SimpleEnemy;
class Tower;

/// The game's content with a few numbers pinned, so that a test holds however the campaign is tuned.
class PinnedContent {
public:
    /// Gives every member of that name, in the files whose path starts with `prefix`, a value written in JSON.
    /// Throws if there is none.
    PinnedContent& Pin(std::string_view prefix, std::string_view member, std::string_view value);
    /// Every stage sends all kinds of unit by this curve of delays.
    PinnedContent& Spawning(std::string_view curve);
    /// Blocks and gunner outlast any attack, until a test weakens them.
    PinnedContent& SturdyTower();
    /// The same for units and enemy towers.
    PinnedContent& SturdyEnemies();

    std::shared_ptr<GameContent> Load() const { return std::make_shared<GameContent>(_files); }

private:
    ContentFiles _files = ReadContentFolder(SourceContentFolder());
};

/// The save of a tower of six blocks, which carry the three weapons in turn or nothing.
std::function<void(SettingsStore&)> SixBlocks(bool armed);

/// A game that has booted into its shop, with a view of the battlefield.
class BattleRig : public ScreensRig {
public:
    explicit BattleRig(const DriverOptions& options = {}) : ScreensRig(options) {}

    /// Adds the energy for it and taps the gunner's booster.
    void ThrowGrenade();

    LevelData& Level();
    Tower& PlayerTower();
    PlayerOnTower& Gunner();
    float TowerX();
    /// The live ones.
    std::vector<SimpleEnemy*> Units();

    template <class T>
    int Count() {
        return static_cast<int>(GetScene().FindAll<T>().size());
    }
};

/// Leaves so little health that the next hit kills.
void Weaken(Healthable& target);

}  // namespace stackwagon
