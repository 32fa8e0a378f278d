/*
 * Checks the playtest Driver and the RunScript runner on a small scene built in memory, so the
 * game's own content plays no part. The Driver tests act through taps and waits and read back
 * clicks, the wall clock and the state. The Script tests feed lines of text to RunScript and judge
 * it by its return code and by the JSON it prints.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/controls.h"
#include "playtest/modes/modes.h"

namespace stackwagon {

namespace {

/// A boot scene that goes nowhere, with three buttons down the screen, the first of them inactive.
DriverOptions ThreeButtons() {
    // The inactive button comes first, so that counting buttons by type shows whether it is
    // skipped. The label under the group of alpha 0 must stay out of the reported labels.
    return {
        .content = std::make_shared<GameContent>(ContentFiles{
            {"templates/button.json",
             R"({"name": "Button", "components": {"UiRect": {}, "Image": {"raycastTarget": true}, "UiButton": {}}})"},
            {"scenes/Boot.json", R"({"name": "Boot", "components": {"Canvas": {}, "PointerRaycaster": {}}, "children": [
                    {"name": "Inactive", "extends": "templates/button.json", "active": false},
                    {"name": "Top one", "extends": "templates/button.json", "position": [0, 800]},
                    {"name": "Bottom", "extends": "templates/button.json", "position": [0, -800]},
                    {"name": "Seen", "components": {"Label": {"text": "Say \"hi\""}}},
                    {"name": "Faded", "components": {"CanvasGroup": {"alpha": 0}, "Label": {"text": "unseen"}}}]})"}})};
}

TEST(Driver, TapsByPointFromTheTopLeftByNodeNameAndByType) {
    Driver driver(ThreeButtons());
    driver.Wait();
    std::vector<std::string> clicks;
    // The inactive button gets a handler too, so a tap that wrongly reached it would show up in
    // the clicks.
    for (UiButton* button : driver.GetScene().FindAll<UiButton>(Search::IncludeInactive)) {
        button->OnClick.Attach(driver, [&clicks, button] { clicks.push_back(button->Owner().Name()); });
    }

    // With the centre of the screen at (540, 960), a node 800 above it lies 960 - 800 = 160 from
    // the top.
    driver.Tap(Vec2(540.f, 160.f));
    // The number after # starts at zero and counts active buttons: plain UiButton is "Top one", #1
    // is "Bottom", and #2 finds nothing although the scene holds three.
    for (const char* name : {"Bottom", "UiButton", "UiButton#1"}) EXPECT_TRUE(driver.Tap(name)) << name;
    for (const char* name : {"Inactive", "UiButton#2", "UiButton#", "Nobody"}) EXPECT_FALSE(driver.Tap(name)) << name;
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top one", "Bottom", "Top one", "Bottom"}));
}

TEST(Driver, ItsWallClockFollowsTicksAndItsHashFollowsTransforms) {
    const DriverOptions options = ThreeButtons();
    Driver driver(options);
    Driver twin(options);
    driver.Wait(120);
    twin.Wait(120);
    // At 60 ticks a second, 120 frames make two seconds.
    EXPECT_EQ(driver.App().WallClock() - options.wallClockStart, std::chrono::seconds(2));
    EXPECT_EQ(driver.State(), twin.State());

    twin.Find("Bottom")->SetLocalRotation(1.f);
    EXPECT_NE(driver.State().hash, twin.State().hash);
}

TEST(Script, PrintsTheStateAsALineOfJson) {
    // The remark, the blank line and the carriage return before the last newline must all pass
    // without an error.
    std::istringstream script(
        "# a remark\n\nwait 3\ntap Top one\npress 1 2\nmove 3 4\nrelease\nuntil boot 0\nstate\r\n");
    std::ostringstream out;
    ASSERT_EQ(RunScript(ThreeButtons(), script, out), 0) << out.str();
    const Json state = Json::Parse(out.str());
    EXPECT_EQ(state.Find("frame")->Dump(), "8");
    EXPECT_EQ(state.Find("phase")->Dump(), R"("boot")");
    EXPECT_EQ(state.Find("labels")->Dump(), R"(["Say \"hi\""])");
}

TEST(Script, StopsAtALineThatFailsAndNamesIt) {
    for (const char* line :
         {"until shop 5", "until lunch 5", "wait", "wait -1", "wait 3x", "press 1", "move nan 1", "jump"}) {
        std::istringstream script(std::string("wait 1\n") + line + "\nstate\n");
        std::ostringstream out;
        EXPECT_EQ(RunScript(ThreeButtons(), script, out), 1) << line;
        EXPECT_TRUE(out.str().starts_with(R"({"error":"line 2: )")) << out.str();
        EXPECT_EQ(out.str().find("hash"), std::string::npos) << line;
    }
}

}  // namespace

}  // namespace stackwagon
