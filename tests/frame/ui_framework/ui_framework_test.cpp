/*
 * Checks fading windows, buttons and the building of the UI canvases, using small templates held
 * in memory. Most tests spawn one item on its own canvas, start a fade, and tick to the frame
 * before and the frame of its expected end. Three things are watched: the alpha of the item's
 * CanvasGroup, whether the middle of the screen catches the pointer, and whether callbacks run. A
 * newer fade replaces the one in progress, and the replaced one must never call back.
 */
#include "app/types/game_types.h"
#include "engine/ui/ui_system.h"
#include "frame/audio_service.h"
#include "frame/general_settings_service.h"
#include "frame/ui_framework/base_window.h"
#include "frame/ui_framework/ui_service.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

// The durations here fix the frame counts in the tests. The derived templates change only what
// they name, so the hidden button is the ordinary one with an alpha of 0.
const ContentFiles Files{
    {"templates/canvas.json",
     R"({"name": "Canvas", "components": {"Canvas": {"sortingOrder": 5}, "PointerRaycaster": {}}})"},
    {"templates/button.json", R"({
        "name": "Button",
        "components": {
            "UiRect": {}, "Image": {"raycastTarget": true}, "CanvasGroup": {}, "UiButton": {},
            "DefaultButton": {"showDuration": 0.5, "hideDuration": 0.25,
                              "onStateObjects": ["On"], "offStateObjects": ["Off"], "onHoldButtonObjects": ["Held"]}},
        "children": [{"name": "On"}, {"name": "Off", "active": false}, {"name": "Held", "active": false}]})"},
    {"templates/hidden_button.json",
     R"({"extends": "templates/button.json", "components": {"CanvasGroup": {"alpha": 0}}})"},
    {"templates/window.json", R"({
        "name": "Window",
        "components": {
            "CanvasGroup": {"alpha": 0, "interactable": false, "blocksRaycasts": false},
            "DefaultWindow": {"showDuration": 1, "hideDuration": 0.5, "delay": 0.5, "CloseButtons": ["Close"]}},
        "children": [{"name": "Close", "extends": "templates/button.json"}]})"},
    {"templates/inactive_window.json",
     R"({"extends": "templates/window.json", "active": false, "components": {"CanvasGroup": {"alpha": 0.5}}})"},
    {"records/ui.json", R"({
        "screenSpace": [{"canvas": "templates/canvas.json", "childs": ["templates/window.json", "templates/button.json"]},
                        {"canvas": "templates/canvas.json", "childs": []}],
        "overlayUI": [{"canvas": "templates/canvas.json", "childs": ["templates/button.json"]}],
        "customizationPanelPrefab": "templates/button.json", "chooseBlockForBuffUI": "templates/button.json"})"},
};

// At 60 frames a second, 0.5 seconds of delay and 1 of fade make 30 + 60 frames. The button's own
// times are shorter, so waiting this long covers it too.
constexpr int ShowFrames = 90;  // the window's delay and fade
// The delay applies to showing only: a hide takes its 0.5 seconds from the moment it is asked for.
constexpr int HideFrames = 30;

struct UiRig : EngineRig {
    static constexpr Vec2 Middle{540.f, 960.f};

    UiRig() : EngineRig(Files, AddFrameComponents) {
        // AudioService is built on the settings service, so both are bound.
        services.Bind<GeneralSettingsService>();
        services.Bind<AudioService>();
    }

    template <class T>
    T& OnCanvas(std::string_view path) {
        return Spawn<T>(path, {.parent = &Spawn("templates/canvas.json")});
    }
    bool CatchesPointer() const { return scene.Systems().ui.HitTest(Middle) != nullptr; }
    // Press and release are both given before the engine runs, and the two frames that follow let
    // it handle them. Those frames also advance any fade in progress.
    void Tap() {
        engine.GetPointer().Press(Middle);
        engine.GetPointer().Release();
        Tick(2);
    }
    bool TapClicks(BaseButton& button) {
        // The handler writes to a local variable, so it is attached to a local Tracked and not to
        // the rig's listener, which lives on after this call.
        Tracked tap;
        bool clicked = false;
        button.OnClicked.Attach(tap, [&clicked] { clicked = true; });
        Tap();
        return clicked;
    }
};

CanvasGroup& GroupOf(const BaseUIItem& item) {
    return item.Owner().Require<CanvasGroup>();
}

TEST(BaseUIItem, AShowCatchesThePointerAtOnceAndRespondsWhenItCompletesEvenInAPause) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/window.json");
    // Stopped time must not stop the window, or a menu opened in a pause would never appear.
    rig.engine.Clock().SetTimeScale(0.f);
    int calls = 0;
    window.Show([&calls] { ++calls; });
    // No frame has run and the window is still invisible, yet it already keeps taps from what lies
    // beneath.
    EXPECT_TRUE(rig.CatchesPointer());
    rig.Tick(29);
    EXPECT_EQ(GroupOf(window).alpha, 0.f) << "during the delay";
    // Together with the 29 above this makes 89 frames, one short of the end.
    rig.Tick(ShowFrames - 30);
    EXPECT_FALSE(window.IsShown() || GroupOf(window).interactable || calls);

    rig.Tick();
    EXPECT_TRUE(window.IsShown() && GroupOf(window).interactable);
    EXPECT_EQ(GroupOf(window).alpha, 1.f);
    EXPECT_EQ(calls, 1);

    window.Show([&calls] { ++calls; });
    rig.Tick(ShowFrames - 1);
    EXPECT_EQ(calls, 1) << "showing what is shown takes a whole fade";
    rig.Tick();
    EXPECT_EQ(calls, 2);
}

TEST(BaseUIItem, AHideTakesOverFromWhereAShowStands) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/window.json");
    // This callback must not run even later, which is why the test ticks on for a whole show after
    // the hide is complete.
    window.Show([] { ADD_FAILURE() << "the abandoned show called back"; });
    // The 30 frames of delay and 15 of the 60 frames of fade.
    rig.Tick(45);
    const float reached = GroupOf(window).alpha;
    bool hidden = false;
    window.Hide([&hidden] { hidden = true; });
    rig.Tick();
    EXPECT_LT(GroupOf(window).alpha, reached);
    // One of 30 frames may take only a little off. A hide that started from full alpha or jumped
    // to 0 would fall outside these bounds.
    EXPECT_GT(GroupOf(window).alpha, reached * 0.8f);
    // A window on its way out still blocks the pointer, and lets go when the hide completes.
    EXPECT_TRUE(rig.CatchesPointer());

    rig.Tick(HideFrames - 1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(rig.CatchesPointer());
    rig.Tick(ShowFrames);
    EXPECT_FALSE(window.IsShown());
}

TEST(BaseUIItem, CompletesItsFadesWhenAskedEveryFrame) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/window.json");
    window.Show([] { ADD_FAILURE() << "the replaced show called back"; });
    for (const bool state : {true, false}) {
        for (int frame = 0; frame < ShowFrames; ++frame) {
            // Asking again for the fade already running must let it go on. If each call started it
            // afresh, the delay would never pass and the window would never show.
            window.Fade(state);
            rig.Tick();
        }
        EXPECT_EQ(window.IsShown(), state);
        EXPECT_EQ(GroupOf(window).alpha, state ? 1.f : 0.f);
    }
}

TEST(BaseUIItem, ACallbackMayStartTheNextFadeAndDestructionCancelsOne) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/window.json");
    bool hidden = false;
    window.Show([&] { window.Hide([&hidden] { hidden = true; }); });
    // The show, the hide begun inside its callback, and one frame to spare for the handover.
    rig.Tick(ShowFrames + HideFrames + 1);
    EXPECT_TRUE(hidden);

    window.Show([] { ADD_FAILURE() << "a destroyed window called back"; });
    // Destroyed with the show still pending. The frames that follow reach past its end, where a
    // fade that was still alive would call back.
    window.Owner().Destroy();
    rig.Tick(ShowFrames + 1);
}

TEST(BaseUIItem, InitialisesItselfWhenUsedBeforeItWasEverActive) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/inactive_window.json");
    EXPECT_FALSE(window.IsInit());
    // The node has been inactive since it was spawned, so this call has to do the initialising
    // itself, including reading the starting alpha of 0.5.
    window.Hide();
    EXPECT_TRUE(window.IsShown()) << "half an alpha counts as shown";
    rig.Tick(HideFrames);
    EXPECT_FALSE(window.IsShown());
}

TEST(BaseWindow, ItsCloseButtonHidesIt) {
    UiRig rig;
    BaseWindow& window = rig.OnCanvas<BaseWindow>("templates/window.json");
    window.Show();
    rig.Tick(ShowFrames);
    // The close button lies in the middle of the window, so the tap lands on it.
    rig.Tap();
    rig.Tick(HideFrames);
    EXPECT_FALSE(window.IsShown());
}

TEST(BaseButton, LooksPressedUnderTheFingerAndIsOutOfReachWhileOff) {
    UiRig rig;
    BaseButton& button = rig.OnCanvas<BaseButton>("templates/button.json");
    Node& node = button.Owner();
    // An odd scale to begin with, to show that the pressed and released looks set 0.95 and 1
    // outright: a relative change would give 1.9 and then 2.
    node.SetLocalScale(Vec2(2.f));
    rig.engine.GetPointer().Press(UiRig::Middle);
    rig.Tick();
    EXPECT_EQ(node.LocalScale(), Vec2(0.95f));
    EXPECT_TRUE(node.Find("Held")->IsActive());
    rig.engine.GetPointer().Release();
    rig.Tick();
    EXPECT_EQ(node.LocalScale(), Vec2(1.f));
    EXPECT_FALSE(node.Find("Held")->IsActive());

    for (const bool on : {false, true}) {
        button.SetActiveState(on);
        EXPECT_EQ(rig.TapClicks(button), on);
        EXPECT_EQ(rig.CatchesPointer(), on);
        EXPECT_EQ(node.Find("On")->IsActive(), on);
        EXPECT_EQ(node.Find("Off")->IsActive(), !on);
        // Off is not hidden: the button stays fully visible and only swaps its child objects and
        // stops taking the pointer.
        EXPECT_EQ(GroupOf(button).alpha, 1.f);
    }
}

TEST(BaseButton, SwitchingOnAHiddenButtonDoesNotBringItWithinReach) {
    UiRig rig;
    BaseButton& button = rig.OnCanvas<BaseButton>("templates/button.json");
    button.Hide();
    // Being switched on and being shown are separate conditions, and a button needs both to be
    // tapped. This call must not undo what the hide has just taken away.
    button.SetActiveState(true);
    EXPECT_FALSE(rig.TapClicks(button)) << "while it fades out";
    rig.Tick(HideFrames);
    button.SetActiveState(true);
    EXPECT_FALSE(rig.CatchesPointer());

    button.Show();
    rig.Tick(ShowFrames);
    // Show alone is enough here, as the button was left switched on.
    EXPECT_TRUE(rig.TapClicks(button));
}

TEST(BaseButton, OneThatStartsInvisibleIsHidden) {
    UiRig rig;
    BaseButton& button = rig.OnCanvas<BaseButton>("templates/hidden_button.json");
    EXPECT_FALSE(rig.CatchesPointer());
    // No Hide was ever called, so the button must have taken its hidden state from the alpha of 0
    // it started with.
    button.SetActiveState(true);
    EXPECT_FALSE(rig.CatchesPointer());
    EXPECT_FALSE(rig.TapClicks(button));
}

TEST(UIService, BuildsScreenSpaceFirstAndStacksEachListFromItsTemplatesOrder) {
    UiRig rig;
    // The service is a temporary, and the canvases it builds stay in the scene after it is gone.
    UIService(rig.services, &rig.content.LoadRecord<UIHolder>("records/ui.json")).Initialize();
    std::vector<std::string> canvases;
    for (const Canvas* canvas : rig.scene.FindAll<Canvas>()) {
        std::string& line = canvases.emplace_back(std::to_string(canvas->sortingOrder));
        for (const auto& child : canvas->Owner().Children()) line += " " + child->Name();
    }
    // Both lists count up from the template's order of 5, and the overlay list starts again at 5.
    // The second canvas is built even though it has no children.
    EXPECT_EQ(canvases, (std::vector<std::string>{"5 Window Button", "6", "5 Button"}));
}

}  // namespace

}  // namespace stackwagon
