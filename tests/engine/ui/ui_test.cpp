/*
 * Sends pointer input through a whole rig and checks which nodes receive it, then how controls,
 * anchors, rows and fading behave. Press, Move and Release pass input to the pointer and tick
 * once, because handlers hear of it during a tick. Probe notes the events delivered, which Take()
 * returns and clears. The numbers belong to a screen of 1080 by 1920 pixels, with y counted
 * upwards.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

constexpr Vec2 Centre{540.f, 960.f};

/// Notes the pointer events that reach its node.
struct Probe : Component, PointerHandler {
    std::string events;
    Action onDown = [] {};

    std::string Take() { return std::exchange(events, {}); }
    void OnPointerDown(Vec2) override {
        // Noted before the hook runs, because the hook may hide or destroy this very node.
        events += "down ";
        onDown();
    }
    void OnPointerUp(Vec2) override { events += "up "; }
    void OnPointerMove(Vec2) override { events += "move "; }
    void OnPointerDrag(Vec2) override { events += "drag "; }
    void OnPointerExit() override { events += "exit "; }
    void OnPointerClick() override { events += "click "; }
};

class Ui : public testing::Test, public EngineRig {
protected:
    Ui()
        : EngineRig({{"templates/bar.json", R"({"name": "Bar", "position": [0, -100], "components": {
            "UiRect": {"size": [400, 40], "anchor": [0.5, 1]}, "Image": {"raycastTarget": true},
            "Slider": {"minValue": 1, "maxValue": 5, "wholeNumbers": true, "fill": "Fill", "handle": "Knob"}},
            "children": [{"name": "Fill", "components": {"Image": {}}}, {"name": "Knob"},
              {"name": "Badge", "active": false, "position": [10, 0], "components": {"UiRect": {"anchor": [1, 0]}}}]})"},
                     {"templates/row.json", R"({"name": "Row", "components": {"UiRow": {"spacing": 20}}})"}}) {}

    Node& AddCanvas(CanvasSpace space, int order = 0) {
        Node& node = scene.CreateNode("Canvas");
        node.Add<Canvas>([&](Canvas& added) {
            added.space = space;
            added.sortingOrder = order;
            added.worldCamera = camera;
        });
        node.Add<PointerRaycaster>();
        return node;
    }

    /// 100 pixels square.
    Node& AddTarget(Node& parent, Vec2 position = Vec2(0.f)) {
        Node& node = scene.CreateNode("Target", &parent);
        node.Add<UiRect>().SetAnchoredPosition(position);
        node.Add<Image>().raycastTarget = true;
        return node;
    }

    void Press(Vec2 point) { pointer.Press(point), Tick(); }
    void Move(Vec2 point) { pointer.Move(point), Tick(); }
    void Release() { pointer.Release(), Tick(); }

    Pointer& pointer = engine.GetPointer();
    UiSystem& ui = scene.Systems().ui;
    // Must be declared before canvas, whose initialiser reads it through AddCanvas.
    Camera& camera = scene.CreateNode("Camera").Add<Camera>();
    Node& canvas = AddCanvas(CanvasSpace::Pixel);
};

TEST_F(Ui, TheImageDrawnOnTopCatchesThePointer) {
    Node& first = AddTarget(canvas);
    Node& second = AddTarget(canvas);
    Node& high = AddTarget(AddCanvas(CanvasSpace::Camera, 50));
    Node& low = AddTarget(AddCanvas(CanvasSpace::World, 40));
    low.Require<Image>().sortingOrder = 1000;  // counts only within its canvas

    // The pixel canvas beats both others despite its order 0, and of two equal images the later
    // one lies on top.
    EXPECT_EQ(ui.HitTest(Centre), &second);
    first.Require<Image>().sortingOrder = 1;
    EXPECT_EQ(ui.HitTest(Centre), &first);
    first.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(ui.HitTest(Centre), &second);
    canvas.Require<PointerRaycaster>().SetEnabled(false);
    EXPECT_EQ(ui.HitTest(Centre), &high);
    auto& lift = low.Add<SortingGroup>();
    // Puts low above the camera canvas, though its own canvas has the lower order, 40 against 50.
    lift.overWorld = true;
    EXPECT_EQ(ui.HitTest(Centre), &low);
    lift.overWorld = false;
    EXPECT_EQ(ui.HitTest(Centre), &high);
    high.SetLocalScale(Vec2(0.f));
    EXPECT_EQ(ui.HitTest(Centre), &low);
    EXPECT_EQ(ui.HitTest(Centre + Vec2(51.f, 0.f)), nullptr);
}

TEST_F(Ui, ACameraCanvasFollowsTheCameraAndAWorldCanvasStays) {
    Node& following = AddTarget(AddCanvas(CanvasSpace::Camera), {96.f, 0.f});
    Node& staying = AddTarget(AddCanvas(CanvasSpace::World), {96.f, 0.f});
    camera.Owner().SetPosition({3.f, 0.f, -10.f});
    // The camera canvas catches up in a tick. With 96 pixels to a unit, following ends at 3 + 1 =
    // 4, still 540 + 96 = 636 on the screen, while staying appears at 540 + (1 - 3) * 96 = 348.
    Tick();
    EXPECT_NEAR(following.Position().x, 4.f, 1e-4f);
    EXPECT_NEAR(ui.ScreenPointOf(following).x, 636.f, 0.01f);
    EXPECT_NEAR(ui.ScreenPointOf(staying).x, 348.f, 0.01f);
    EXPECT_EQ(ui.HitTest({348.f, 960.f}), &staying);
}

TEST_F(Ui, APressBelongsToTheNodeOnWhichItBegan) {
    Node& holder = scene.CreateNode("Holder", &canvas);
    AddTarget(holder);
    // The holder has no image: the press lands on its child and is passed up to this handler.
    auto& pressed = holder.Add<Probe>();
    auto& other = AddTarget(canvas, {200.f, 0.f}).Add<Probe>();

    Press(Centre);
    EXPECT_EQ(pressed.Take(), "down move ");
    Move(Centre + Vec2(200.f, 0.f));
    Release();
    // No click, as the pointer had left before the release.
    EXPECT_EQ(pressed.Take(), "exit drag up ");
    EXPECT_EQ(other.Take(), "move exit ");
    Move(Centre);
    EXPECT_EQ(pressed.Take(), "");
}

TEST_F(Ui, TapsQuickerThanATickAreEachHeldForOne) {
    auto& probe = AddTarget(canvas).Add<Probe>();
    pointer.Press(Centre);
    pointer.Press(Centre);  // ends the first
    pointer.Release();
    // Presses and releases given together are spread over ticks, so a tap still shows a held state
    // for one frame. The second press releases the first, and that up and the new down come in
    // different ticks.
    for (const char* expected : {"down move ", "up click exit ", "down move ", "up click exit ", ""}) {
        Tick();
        EXPECT_EQ(probe.Take(), expected);
    }
}

TEST_F(Ui, AHandlerMayHideOrDestroyItsNode) {
    auto& beneath = AddTarget(canvas).Add<Probe>();
    auto& probe = AddTarget(canvas).Add<Probe>();
    probe.onDown = [&] { probe.Owner().SetActive(false); };
    Press(Centre);
    Release();
    // The hidden node still hears the end of its press, but gets no move or click.
    EXPECT_EQ(probe.Take(), "down up ");

    probe.Owner().SetActive(true);
    probe.onDown = [&] { probe.Owner().Destroy(); };
    Press(Centre);
    Release();
    // The press stays with the node that is gone and does not fall to the one beneath. The
    // destroyed probe must not be read here.
    EXPECT_EQ(beneath.Take(), "");
}

TEST_F(Ui, AButtonThatIsNotInteractableCatchesThePointerButDoesNotClick) {
    auto& beneath = AddTarget(canvas).Add<Probe>();
    auto& group = canvas.Add<CanvasGroup>();
    int clicks = 0;
    AddTarget(canvas).Add<UiButton>().OnClick.Attach(listener, [&] { ++clicks; });
    for (const bool interactable : {true, false}) {
        Press(Centre);
        // Set between press and release, so the second round begins on a button that still reacts
        // and must not click when let go.
        group.interactable = interactable;
        Release();
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(beneath.Take(), "");
}

TEST_F(Ui, ASliderReportsEachChangeOfItsClampedAndRoundedValue) {
    auto& slider = Spawn<Slider>("templates/bar.json", {.parent = &canvas});
    std::string changes;
    slider.OnValueChanged.Attach(listener, [&](float value, Slider::Cause cause) {
        changes += fmt::format("{}{} ", cause == Slider::Cause::Drag ? "drag" : "code", value);
    });

    // The bar spans 340 to 740 for values 1 to 5. At 630 the value is 1 + 4 * 0.725 = 3.9, rounded
    // to 4; at 650 it is 4.1, also 4, so there is no second report.
    Press({630.f, 1820.f});
    Move({650.f, 1820.f});
    EXPECT_FLOAT_EQ(slider.Owner().Find("Fill")->Require<Image>().fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(slider.Owner().Find("Knob")->Position().x, 640.f);
    Move({5000.f, 0.f});
    Release();
    // The new maximum pulls 5 down to 3, and NaN then becomes the minimum, 1.
    slider.SetMaxValue(3.f);
    slider.SetValue(NAN);
    canvas.Add<CanvasGroup>().interactable = false;
    Press({700.f, 1820.f});
    EXPECT_EQ(changes, "drag4 drag5 code3 code1 ");
}

TEST_F(Ui, PositionsCountFromTheAnchorEvenBeforeActivation) {
    Node& badge = *Spawn("templates/bar.json", {.parent = &canvas}).Find("Badge");
    // The bar is centred at (540, 1820) and measures 400 by 40, so its lower right corner is (740,
    // 1800); the badge sits 10 further right.
    EXPECT_EQ(Vec2(badge.Position()), Vec2(750.f, 1800.f));
    badge.SetActive(true);
    EXPECT_EQ(badge.Require<UiRect>().AnchoredPosition(), Vec2(10.f, 0.f));
}

TEST_F(Ui, ARowCentresItsActiveChildren) {
    Node& row = Spawn("templates/row.json", {.parent = &canvas});
    Node& left = AddTarget(row);
    AddTarget(row).SetActive(false);
    Node& right = AddTarget(row);
    Tick();
    // Two squares of 100 and a gap of 20 make 220, so the centres lie 60 from the middle; the
    // inactive one takes no room.
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -60.f);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 60.f);
}

TEST_F(Ui, AGraphicFadesWithTheGroupsThatAreAboveItNow) {
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    Node& window = scene.CreateNode("Window", &canvas);
    window.Add<CanvasGroup>().alpha = 0.5f;
    const Image& image = AddTarget(window).Require<Image>();
    // Alphas multiply up the tree: 0.5 * 0.5 = 0.25. Reparenting has to take the window's share
    // out at once.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.25f);
    image.Owner().SetParent(&canvas);
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f);
}

}  // namespace
}  // namespace stackwagon
