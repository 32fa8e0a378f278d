#pragma once

#include <deque>
#include <map>
#include <string>

#include "playtest/driver/driver.h"

namespace stackwagon {

/// A finger with no plan: taps, holds and drags, half of them aimed at controls, hidden ones too. It is only as
/// restrained as it has to be to get anywhere: it seldom touches what throws an attempt or the tower away.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// Plays one frame.
    void Step();
    /// While set, it taps nothing but buttons that would click, as a player does who wants to get on.
    void SetImpatient(bool impatient) { _impatient = impatient; }

    /// How often it has clicked each button, by the button's name.
    const std::map<std::string, int>& Clicks() const { return _clicks; }

private:
    struct Action {
        enum Kind { Wait, Press, Move, Release } kind;
        Vec2 point{0.f};
    };

    void PlanGesture();
    void PlanWait(int frames);
    void PlanHold(Vec2 point, int frames);
    void PlanDrag(Vec2 from, Vec2 to);

    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    Vec2 AnyPoint();
    Vec2 AnyControl(bool onlyTappable);
    /// The centre of a random active `T`, or any point if there is none.
    template <class T>
    Vec2 AnyOf();
    bool ShiesAwayFrom(Vec2 point);
    void Release();

    Driver& _driver;
    RandomSource _random;
    std::deque<Action> _plan;
    Ref<Node> _pressed;
    std::map<std::string, int> _clicks;
    bool _impatient = false;
};

}  // namespace stackwagon
