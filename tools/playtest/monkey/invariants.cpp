/*
 * Holds a running game to its rules and throws at the first one that fails. The wallet, the nodes
 * and the progress are checked in every phase, the tower against its save only in the shop, and
 * that the tower is left alone only while an attempt is played or lost. Counters and a snapshot of
 * the tower carry over from one check to the next, so a skipped or doubled call would distort
 * them.
 */
#include "playtest/monkey/invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

namespace {

using SavedTower = BlockDataStorage::SerializableBlocksList;

// Half a minute of frames. With the default limits, four and a half minutes then remain to find
// the way on before the break counts as stuck.
constexpr int FramesBeforeImpatience = StuckLimits::Minute / 2;
constexpr int MostUnits = 100;

void Require(bool holds, const char* invariant) {
    if (!holds) throw BrokenInvariant(invariant);
}

// One test is enough for all the numbers: a NaN or an infinity survives the additions, and
// opposite infinities add up to NaN.
bool IsFinite(const Node& node) {
    const Affine& world = node.LocalToWorld();
    const Vec2 sum = world.origin + world.xAxis + world.yAxis;
    return std::isfinite(sum.x + sum.y + node.LocalPosition().z);
}

/// Each block's saved text, without its place in the tower.
std::vector<std::string> Describe(const BlockDataList& blocks) {
    std::vector<std::string> texts;
    for (const auto& block : blocks) {
        // The place is cleared on a copy, since the list shares its blocks with the live tower.
        const auto copy = std::make_shared<BlockData>(*block);
        copy->orderInTower = 0;
        texts.push_back(SavedTower{{copy}}.ToJson());
    }
    return texts;
}

}  // namespace

void Invariants::Check() {
    Require(_driver.Save().GetInt(PlayerKeys::GeneralCoinsKey) >= 0, "the wallet is negative");
    CheckNodes();
    CheckProgress();
    const std::int64_t frame = _driver.GetEngine().Clock().FrameCount();
    // Has to come before the tower check, which asks whether this very frame was noted here.
    if (_driver.GetEngine().GetPointer().IsHeld() || _driver.GetScene().Foreground()) _lastFrameHeld = frame;

    const Phase phase = _driver.CurrentPhase();
    if (phase == Phase::Shop) CheckTowerAgreesWithSave();
    if (phase == Phase::Playing || phase == Phase::Lost) {
        CheckTowerIsLeftAlone();
    } else {
        // Emptied so that the next attempt takes a fresh snapshot. A lost attempt still counts as
        // the same one.
        _towerAtStart.clear();
    }
}

bool Invariants::IsDawdling() const {
    return !_playing && _framesWithoutProgress > FramesBeforeImpatience;
}

void Invariants::CheckNodes() {
    int units = 0;
    for (const auto& root : _driver.GetScene().Roots()) {
        root->Walk(Search::ActiveOnly, [&units](const Node& node) {
            if (!IsFinite(node)) throw BrokenInvariant(fmt::format("the position of {} is not finite", node.Name()));
            const SimpleEnemy* unit = node.Get<SimpleEnemy>();
            if (unit && unit->IsAlive()) ++units;
        });
    }
    // Stored before the limit is tested, so that `Units` gives the true count even when the check
    // fails.
    _units = units;
    Require(units <= MostUnits, "more than 100 units live");
}

void Invariants::CheckTowerAgreesWithSave() {
    const auto saved = SavedTower::FromJson(_driver.Save().GetString(PlayerKeys::BlocksDataKey, "{}"));
    Require(saved.has_value(), "the saved tower cannot be read");

    const auto& tower = _driver.Service<TowerBlocksService>();
    BlockDataList live;
    std::vector<float> heights;
    for (const Ref<Block>& block : tower.GameplayBlocks()) {
        live.push_back(block->blockData);
        heights.push_back(block->Owner().Position().y);

        const std::shared_ptr<WeaponData>& weaponData = block->blockData->weaponData;
        const BlockWeapon* weapon = block->CurrentWeapon();
        // A block without a weapon passes only if its data says `none`; an armed one only if the
        // weapon refers to the block's own data.
        Require(weapon ? weapon->weaponData == weaponData : weaponData->weaponType == WeaponType::none,
                "a block carries another weapon than its saved one");
        Require(!weapon ||
                    weapon->StartAttackPower() == _driver.Service<WeaponService>().GetAttackPowerByWeapon(*weaponData),
                "a weapon is not as strong as its saved stage");
    }
    Require(live == tower.Blocks().List, "the live blocks are not those of the saved list");

    // A block may be in the air, and the order is saved only when it is dropped: in the frame of the release, or, if an
    // advert took the screen in the middle of a drag, in the game's first frame after it.
    if (_lastFrameHeld == _driver.GetEngine().Clock().FrameCount()) {
        // With their places cleared, A, B, C matches B, A, C, but a block that is missing, doubled
        // or altered still fails.
        Require(std::ranges::is_permutation(Describe(live), Describe(saved->list)),
                "the saved and the live tower have other blocks");
    } else {
        // Here the whole text has to match, the places included. The heights may then not fall
        // from one block to the next, though equal ones pass.
        Require(SavedTower{live}.ToJson() == saved->ToJson(), "the saved and the live tower differ");
        Require(std::ranges::is_sorted(heights), "the blocks do not stand in their saved order");
    }
}

void Invariants::CheckTowerIsLeftAlone() {
    const auto& tower = _driver.Service<TowerBlocksService>();
    const std::string now =
        SavedTower{tower.Blocks().List}.ToJson() + _driver.Save().GetString(PlayerKeys::BlocksDataKey);
    const std::size_t standing = tower.GameplayBlocks().size();
    // The first frame has nothing to compare with and passes. Later the lists must stay the same,
    // while the number of standing blocks may only fall: from 5 to 4 is fine, but back to 5 fails,
    // because 4 has become the new ceiling.
    Require(_towerAtStart.empty() || (now == _towerAtStart && standing <= _blocksStanding),
            "the shop changed the tower during play");
    _towerAtStart = now;
    _blocksStanding = standing;
}

void Invariants::CheckProgress() {
    const bool playing = _driver.CurrentPhase() == Phase::Playing;
    const int stage = playing ? _driver.Service<LevelProgressService>().CurrentStage() : 0;
    // Any change of stage, or between playing and not playing, starts the count again at zero.
    // Outside play the stage is taken as 0, so a lost attempt and the shop after it count as one
    // long break.
    _framesWithoutProgress = playing == _playing && stage == _stage ? _framesWithoutProgress + 1 : 0;
    _playing = playing;
    _stage = stage;
    if (playing) {
        Require(_framesWithoutProgress < _limits.longestStage, "stuck: the stage is neither won nor lost");
    } else {
        Require(_framesWithoutProgress < _limits.longestBreak, "stuck: no way on to the next attempt");
    }
}

}  // namespace stackwagon
