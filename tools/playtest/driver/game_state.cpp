/*
 * Boils a running scene down to plain numbers, visible texts and one hash, and writes them out as
 * a line of JSON. Read gathers what the scene itself can tell, then asks the services of play if a
 * level is there. The result holds copies and no pointers into the scene, so two states can be
 * compared after the scene has moved on. Phases turn into names and back through the one array of
 * EnumNames.
 */
#include "playtest/driver/game_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/container/container.h"
#include "engine/content/json.h"
#include "engine/ui/graphics.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/tower/block.h"

namespace stackwagon {

namespace {

template <class T>
int CountAlive(const Scene& scene) {
    // IsAlive is the projection here, so T has to derive from Healthable.
    return static_cast<int>(std::ranges::count_if(scene.FindAll<T>(), &Healthable::IsAlive));
}

std::vector<std::string> VisibleTexts(const Scene& scene) {
    std::vector<std::string> texts;
    for (const Label* label : scene.FindAll<Label>()) {
        if (label->IsRunning() && label->EffectiveAlpha() > 0.f && !label->text.empty()) texts.push_back(label->text);
    }
    return texts;
}

// Two scenes agree when their nodes come in the same order with the same bits: 0 and -0 count as
// different, and a change in the last bit of one float changes the result.
std::uint64_t HashOf(const Scene& scene) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a, a float at a time
    const auto add = [&hash](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
    for (const auto& root : scene.Roots()) {
        // Inactive nodes are hashed too, so runs that differ only in something hidden are still
        // told apart.
        root->Walk(Search::IncludeInactive, [&add](const Node& node) {
            const Vec3 position = node.LocalPosition();
            const Vec2 scale = node.LocalScale();
            for (const float value : {position.x, position.y, position.z, node.LocalRotation(), scale.x, scale.y}) {
                add(value);
            }
            if (const Healthable* healthable = node.Get<Healthable>()) add(healthable->Health());
        });
    }
    return hash;
}

}  // namespace

// The position in the array becomes the value of the enum, so both must keep the same order:
// "playing" is found at 2, which is Phase::Playing.
std::optional<Phase> FindPhase(std::string_view name) {
    const auto names = EnumNames(Phase{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Phase>(found - names.begin());
}

GameState GameState::Read(Scene& scene, Phase phase) {
    GameState state{.frame = scene.Systems().clock.FrameCount(),
                    .phase = phase,
                    .enemies = CountAlive<SimpleEnemy>(scene),
                    .blocks = CountAlive<Block>(scene),
                    .labels = VisibleTexts(scene),
                    .hash = HashOf(scene)};
    Container& services = scene.Services();
    // The services below are resolved behind this check, since they need not exist before a level
    // is loaded.
    if (services.Resolve<LevelService>().HasLevelOnScene) {
        state.level = services.Resolve<GeneralProgressService>().LevelShowNumber();
        state.stage = services.Resolve<LevelProgressService>().CurrentStage();
        state.wallet = services.Resolve<GeneralCoinsService>().Coins();
        state.attemptCoins = services.Resolve<InLevelCoinsService>().CoinsInCurrentAttempt();
        state.energy = services.Resolve<ResourceSpawnService>().ResourceCount();
    }
    return state;
}

std::string GameState::ToJson() const {
    Json::Array texts;
    // Wrapping the texts as JSON values escapes quotes and line breaks, which keeps the output
    // valid and on one line.
    for (const std::string& label : labels) texts.push_back(Json{label});
    // The hash goes out as a text: many readers keep only 53 bits of a number.
    return fmt::format(R"({{"frame":{},"phase":"{}","level":{},"stage":{},"wallet":{},"attemptCoins":{},"energy":{},)"
                       R"("enemies":{},"blocks":{},"labels":{},"hash":"{:016x}"}})",
                       frame, EnumNames(phase)[static_cast<std::size_t>(phase)], level, stage, wallet, attemptCoins,
                       energy, enemies, blocks, Json{std::move(texts)}.Dump(), hash);
}

}  // namespace stackwagon
