#include "frame/general_progress_service.h"
#include "playtest/driver/rich_save.h"
#include "scenarios/screens_rig.h"

namespace stackwagon {
namespace {

/// How many nodes there are of each name, inactive ones too.
std::map<std::string, int> Census(const Scene& scene) {
    std::map<std::string, int> census;
    for (const auto& root : scene.Roots()) {
        root->Walk(Search::IncludeInactive, [&census](const Node& node) { ++census[node.Name()]; });
    }
    return census;
}

TEST(LevelLoads, FiveHundredLeaveAsManyNodesAsTheFirst) {
    DriverOptions options{.content = std::make_shared<GameContent>(SourceContentFolder())};
    options.prepareSave = [&](SettingsStore& save) { SaveTopTower(save, options.content->Get(), 0); };
    ScreensRig game(options);
    const auto load = [&game](int levelIndex) {
        game.Service<GeneralProgressService>().SetLevelIndex(levelIndex);
        game.Service<LevelService>().RestartLevel();
        game.Wait(2);
    };
    const auto censusAtRest = [&game] {
        game.Wait(10 * ScreensRig::Second);
        return Census(game.GetScene());
    };

    load(0);
    const auto afterFirst = censusAtRest();
    for (int number = 2; number < 500; ++number) {
        load(number);
        if (number % 99 != 0) continue;
        // Some levels are left in the middle of a battle, with its units, shots and coins about.
        game.Settle();
        game.StartAttempt();
        game.Wait(8 * ScreensRig::Second);
    }
    load(0);
    EXPECT_EQ(censusAtRest(), afterFirst);
}

}  // namespace
}  // namespace stackwagon
