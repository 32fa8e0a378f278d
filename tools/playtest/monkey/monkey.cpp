/*
 * Random draws become finger gestures, played at one driver action per frame. When the queue runs
 * dry, a whole gesture is planned at once, with its press, moves, release and pauses, and `Step`
 * then takes one action from it each time. All draws come from one seeded source, so adding,
 * removing or reordering a draw changes everything that follows for the same seed.
 */
#include "playtest/monkey/monkey.h"

#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "gameplay/tower/block.h"
#include "publisher/advert_card.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/debug_ui.h"
#include "screens/hud/level_buttons.h"
#include "screens/shop/sell_area.h"

namespace stackwagon {

namespace {

constexpr int Second = GameClock::TicksPerSecond;
constexpr float Overreach = 40.f;  // pixels beyond the screen, where a window's bars are

}  // namespace

void Monkey::Step() {
    // Every gesture holds at least a press and a release, so the queue is not empty afterwards.
    if (_plan.empty()) PlanGesture();
    const Action action = _plan.front();
    _plan.pop_front();
    switch (action.kind) {
        case Action::Wait: return _driver.Wait();
        case Action::Press:
            // Only the press is replaced by a wait. The rest of the gesture still plays, with
            // `_pressed` empty.
            if (ShiesAwayFrom(action.point)) return _driver.Wait();
            _pressed = _driver.NodeAt(action.point);
            return _driver.Press(action.point);
        case Action::Move: return _driver.Move(action.point);
        case Action::Release: return Release();
    }
}

void Monkey::Release() {
    Node* pressed = std::exchange(_pressed, nullptr).Get();
    if (auto* button = pressed ? pressed->GetInParents<UiButton>() : nullptr) {
        // The subscription ends with the listener, after this one frame.
        Tracked listener;
        // Counts clicks and not presses: a release that does not fire `OnClick` adds nothing. The
        // listener has to be attached before the release and alive during it.
        button->OnClick.Attach(listener, [this, button] { ++_clicks[button->Owner().Name()]; });
        return _driver.Release();
    }
    _driver.Release();
}

void Monkey::PlanGesture() {
    if (OneIn(200)) _driver.SkipWallClock(std::chrono::seconds(_random.Range(-600, 3600)));

    // The roll is 0 to 99, as the upper bound is left out. That gives 30 taps in 100 on tappable
    // controls, 12 on any control and 8 drags from one. Impatience overrides the roll.
    const int roll = _random.Range(0, 100);
    if (_impatient || roll < 30) {
        PlanHold(AnyControl(true), 0);
    } else if (roll < 42) {
        PlanHold(AnyControl(false), 0);
    } else if (roll < 50) {
        const Vec2 from = AnyControl(false);
        PlanDrag(from, OneIn(2) ? from : AnyOf<Block>());
    } else if (roll < 58) {
        const Vec2 from = AnyOf<Block>();
        PlanDrag(from, OneIn(4) ? AnyOf<SellArea>() : AnyOf<Block>());
    } else if (roll < 68) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the order of the draws decides the run.
        const Vec2 from = AnyPoint();
        PlanDrag(from, AnyPoint());
    } else {
        const Vec2 point = AnyPoint();
        PlanHold(point, roll < 76 ? _random.Range(1, 2 * Second) : 0);
    }

    // Often no pause at all, so that taps land in the very frame in which something else changes.
    if (OneIn(2)) PlanWait(_random.Range(0, Second / 3));
    if (OneIn(3) && _driver.GetScene().Find<AdvertCard>()) PlanWait(4 * Second);
}

void Monkey::PlanWait(int frames) {
    _plan.insert(_plan.end(), frames, {Action::Wait});
}

void Monkey::PlanHold(Vec2 point, int frames) {
    _plan.push_back({Action::Press, point});
    PlanWait(frames);
    _plan.push_back({Action::Release});
}

void Monkey::PlanDrag(Vec2 from, Vec2 to) {
    _plan.push_back({Action::Press, from});
    // The drag bends over a random corner on its way. Both points are fixed at planning, so a
    // target may have moved by the time the finger arrives.
    for (const Vec2 corner : {OneIn(2) ? AnyPoint() : AnyOf<Block>(), to}) {
        const int frames = _random.Range(1, 12);
        for (int frame = 1; frame <= frames; ++frame) {
            // With 4 frames the leg goes to 0.25, 0.5, 0.75 and 1, so its last move lands exactly
            // on the corner.
            _plan.push_back({Action::Move, Lerp(from, corner, static_cast<float>(frame) / static_cast<float>(frames))});
        }
        from = corner;
    }
    _plan.push_back({Action::Release});
}

Vec2 Monkey::AnyPoint() {
    const float x = _random.Range(-Overreach, Screen::Width + Overreach);
    const float y = _random.Range(-Overreach, Screen::Height + Overreach);
    return {x, y};
}

Vec2 Monkey::AnyControl(bool onlyTappable) {
    std::vector<const Node*> controls;
    for (const UiButton* button : _driver.GetScene().FindAll<UiButton>(Search::IncludeInactive)) {
        if (!onlyTappable || _driver.CanTap(*button)) controls.push_back(&button->Owner());
    }
    if (!_impatient) {
        for (const Slider* slider : _driver.GetScene().FindAll<Slider>()) controls.push_back(&slider->Owner());
    }
    if (controls.empty()) return AnyPoint();
    return _driver.CenterOf(*controls[_random.Range(0, static_cast<int>(controls.size()))]);
}

template <class T>
Vec2 Monkey::AnyOf() {
    const std::vector<T*> all = _driver.GetScene().FindAll<T>();
    return all.empty() ? AnyPoint() : _driver.CenterOf(all[_random.Range(0, static_cast<int>(all.size()))]->Owner());
}

// Judges by the node under the finger, so stray touches are held back as well as aimed ones. The
// first match decides: the button that clears the save keeps its one in 100 even if it sits inside
// the debug screen.
bool Monkey::ShiesAwayFrom(Vec2 point) {
    const Node* hit = _driver.NodeAt(point);
    if (!hit) return false;
    if (hit->GetInParents<BaseStartButton>()) return !_impatient && !OneIn(12);  // it shops for a while first
    if (hit->GetInParents<ClearPrefsButton>()) return !OneIn(100);
    if (hit->GetInParents<RestartButton>()) return !OneIn(100);
    if (const auto* debug = hit->GetInParents<DebugUI>()) {
        const auto* button = hit->GetInParents<BaseButton>();
        // A closed menu is opened by one press in 20, but an open one may be closed freely.
        if (button == debug->debugButton.Get()) return !debug->menu->IsActive() && !OneIn(20);
        return !button && !OneIn(5);  // the slider and the arrows reload the level
    }
    return false;
}

}  // namespace stackwagon
