#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/health/healthable.h"
#include "scenarios/battle_rig.h"

namespace stackwagon {

namespace {

constexpr int Second = ScreensRig::Second;

/// What the battle is made of, a line for each node by its path, and the clocks and counts of the game.
using Snapshot = std::map<std::string, std::string>;

void Describe(const Node& node, const std::string& path, Snapshot& snapshot) {
    const Vec3 position = node.LocalPosition();
    const Vec2 scale = node.LocalScale();
    std::string line = fmt::format("{}at ({}, {}, {}) turned {} scaled ({}, {})", node.IsActive() ? "" : "inactive, ",
                                   position.x, position.y, position.z, node.LocalRotation(), scale.x, scale.y);
    if (const auto* healthable = node.Get<Healthable>()) line += fmt::format(", health {}", healthable->Health());
    if (const auto* slider = node.Get<Slider>()) line += fmt::format(", slider at {}", slider->Value());
    if (const auto* group = node.Get<CanvasGroup>()) line += fmt::format(", alpha {}", group->alpha);
    if (const auto* animator = node.Get<Animator>()) {
        for (const auto& [state, time] : animator->Playheads()) line += fmt::format(", {} at {} s", state, time);
    }
    if (const auto* player = node.Get<ClipPlayer>()) {
        line += fmt::format(", clip {} at {} s", player->IsPlaying() ? "playing" : "still", player->Time());
    }
    snapshot[path] = std::move(line);

    std::map<std::string, int> siblings;
    for (const auto& child : node.Children()) {
        const int index = siblings[child->Name()]++;
        Describe(*child, index ? fmt::format("{}/{}#{}", path, child->Name(), index) : path + "/" + child->Name(),
                 snapshot);
    }
}

Snapshot Take(BattleRig& game) {
    const GameClock& clock = game.GetEngine().Clock();
    const GameState state = game.State();
    Snapshot snapshot{
        {"(clock)",
         fmt::format("frame {}, {} s, {} unscaled s", clock.FrameCount(), clock.Time(), clock.UnscaledTime())},
        {"(counts)", fmt::format("energy {}, wallet {}, attempt coins {}, stage {}, {} units, {} blocks", state.energy,
                                 state.wallet, state.attemptCoins, state.stage, state.enemies, state.blocks)}};
    std::map<std::string, int> roots;
    for (const auto& root : game.GetScene().Roots()) {
        const int index = roots[root->Name()]++;
        Describe(*root, index ? fmt::format("{}#{}", root->Name(), index) : root->Name(), snapshot);
    }
    return snapshot;
}

/// The lines in which the two differ: the first few, and how many more there are under each root.
std::string Diff(const Snapshot& held, const Snapshot& quick) {
    constexpr int Shown = 12;
    std::string text;
    int differences = 0;
    std::map<std::string, int> moreUnder;
    const auto line = [](const Snapshot& snapshot, const std::string& path) {
        const auto found = snapshot.find(path);
        return found == snapshot.end() ? std::string("(not there)") : found->second;
    };
    std::map<std::string, bool> paths;
    for (const auto& entry : held) paths[entry.first];
    for (const auto& entry : quick) paths[entry.first];
    for (const auto& [path, unused] : paths) {
        const std::string after = line(held, path);
        const std::string without = line(quick, path);
        if (after == without) continue;
        if (++differences <= Shown) {
            text += fmt::format("{}\n  after the card:  {}\n  without a card:  {}\n", path, after, without);
        } else {
            ++moreUnder[path.substr(0, path.find_first_of("/#"))];
        }
    }
    if (differences > Shown) {
        text += fmt::format("and {} more:", differences - Shown);
        for (const auto& [root, count] : moreUnder) text += fmt::format(" {} under {},", count, root);
        text.back() = '\n';
    }
    return text;
}

bool IsAnimating(BattleRig& game) {
    for (const Animator* animator : game.GetScene().FindAll<Animator>()) {
        for (const auto& [state, time] : animator->Playheads()) {
            if (time > 0.f) return true;
        }
    }
    return false;
}

int CoinsInTheAir(BattleRig& game) {
    return static_cast<int>(game.GetScene().FindAll<FlyingCoinController>().size());
}

// The same battle twice: once the energy advert is a card that stays up for seconds, once it is over at once. Under
// the card nothing may move or count, and the time under it may not be paid out afterwards either, so the two go on
// alike frame for frame.
TEST(AdvertCard, TheBattleGoesOnAfterTheCardAsIfTheCardHadTakenNoTime) {
    const DriverOptions options{.prepareSave = SixBlocks(true), .content = PinnedContent().SturdyTower().Load()};
    FakeSdk instant;  // the test closes its adverts as soon as they are asked for
    BattleRig held(options);
    BattleRig quick({.prepareSave = options.prepareSave, .content = options.content, .sdk = &instant});
    const auto both = [&](int frames) {
        held.Wait(frames);
        quick.Wait(frames);
    };
    held.StartAttempt();
    quick.StartAttempt();

    // A coin has just set off, so that it is in the air when the card opens.
    const int coinsBefore = CoinsInTheAir(held);
    int frames = 0;
    for (; frames < 60 * Second && CoinsInTheAir(held) <= coinsBefore; ++frames) both(1);
    ASSERT_GT(CoinsInTheAir(held), coinsBefore) << "no coin set off within a minute";
    const Snapshot before = Take(held);
    ASSERT_TRUE(before == Take(quick)) << "the runs parted before any advert:\n" << Diff(before, Take(quick));

    ASSERT_TRUE(held.Tap("GetResourceRewardButton"));
    ASSERT_TRUE(quick.Tap("GetResourceRewardButton"));
    for (frames = 0; frames < Second && !held.GetScene().Foreground(); ++frames) both(1);
    ASSERT_TRUE(held.Find("AdvertCard")) << "no card came up";
    ASSERT_TRUE(instant.IsRewardedOpen()) << "the runs asked for their adverts in different frames";
    instant.CloseRewarded(true);
    ASSERT_GT(CoinsInTheAir(held), 0) << "the coin landed before the card came up";
    ASSERT_TRUE(IsAnimating(held));

    const std::int64_t openedAt = held.GetEngine().Clock().Ticks();
    ASSERT_TRUE(held.Until([&] { return !held.GetScene().Foreground(); }, 10 * Second));
    ASSERT_GE(held.GetEngine().Clock().Ticks() - openedAt, 2 * Second) << "the card was not up for seconds";

    for (int after = 0; after <= 2 * Second; ++after) {
        const Snapshot withCard = Take(held);
        const Snapshot withoutCard = Take(quick);
        if (withCard != withoutCard) {
            ADD_FAILURE() << after << " frames after the card, the battle is not where it would be without it:\n"
                          << Diff(withCard, withoutCard);
            break;
        }
        both(1);
    }
}

}  // namespace

}  // namespace stackwagon
