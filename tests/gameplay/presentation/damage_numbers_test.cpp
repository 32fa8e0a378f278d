/*
 * Checks which hits turn into number labels and how those labels look. A hit on a unit, or a
 * direct call, goes through the service to the spawned UI, and the tests read the result back as
 * the texts of the labels in the scene. Time has two sources here: UpdateEffects counts frames for
 * the limit per unit, while Tick lets the labels fade.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphics.h"
#include "gameplay/presentation/damage_numbers_ui.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "support/level_rig.h"

namespace stackwagon {

namespace {

struct DamageNumbers : testing::Test, LevelRig {
    DamageNumbers()
        : LevelRig({{"templates/numbers.json", R"({"name": "Numbers",
                         "components": {"DamageNumbersUI": {"damageNumberPrefab": "templates/number.json"}}})"},
                    {"templates/number.json", R"({"name": "Number", "components": {"UiRect": {}, "Label": {},
                         "DamageNumberPrefab": {"rectTransform": ".", "text": ".", "criticalColor": "#ff0000"}}})"}}) {
        // The service has to be bound before the UI is spawned, so that it is there when the UI
        // looks for it.
        services.BindInstance(numbers);
        Spawn("templates/numbers.json");
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Label* label : scene.FindAll<Label>()) texts.push_back(label->text);
        return texts;
    }

    EnemiesDamageNumbersService numbers;
};

TEST_F(DamageNumbers, AUnitShowsOneHitIn20FramesOfPlayWithItsOwnDamage) {
    SimpleEnemy& unit = AddUnit();
    const auto hitAfter = [&](int frames, float damage) {
        for (int i = 0; i < frames; ++i) numbers.UpdateEffects({unit});
        unit.TakeDamage(damage, {}, {}, false);
    };
    // The first hit shows 12, cut and not rounded. The second comes 19 frames later and is
    // dropped; one more frame makes 20, so the third appears, as 0. A dropped hit neither restarts
    // the wait nor adds its damage to the next number.
    hitAfter(1, 12.7f);
    hitAfter(19, 5.f);
    hitAfter(1, 0.9f);
    hitAfter(20, 500.f);
    hitAfter(20, 7.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12", "0", "500"}));
}

TEST_F(DamageNumbers, AreDroppedBeyond100AndComeBackUnfaded) {
    // The values run from 0 to 100, so the 101st call is the one dropped and 99 stays last.
    for (int i = 0; i < 101; ++i) numbers.NumberEffectCalled({}, i, false);
    EXPECT_EQ(Shown().size(), 100u);
    EXPECT_EQ(Shown().back(), "99");
    Tick(40);
    EXPECT_TRUE(Shown().empty());

    numbers.NumberEffectCalled({}, 1, true);
    numbers.NumberEffectCalled({}, 2, false);
    Tick(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "1"})) << "a critical number is drawn on top";
    // The critical number was requested first but comes last among the labels, which puts it on
    // top. Full alpha shows that the earlier fade left no trace.
    const auto labels = scene.FindAll<Label>();
    EXPECT_EQ(labels.at(0)->color, Color(1.f));
    EXPECT_EQ(labels.at(1)->color, Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(labels.at(1)->Owner().LocalScale(), Vec2(1.25f));
}

}  // namespace

}  // namespace stackwagon
