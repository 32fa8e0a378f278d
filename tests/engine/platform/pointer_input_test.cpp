/*
 * Feeds hand-made SDL events to PointerInput and reads the pointer one tick later. Mouse positions
 * pass through unchanged, while touches, which SDL reports as shares of the window, are multiplied
 * by 100, so the expected number tells which route an event took. A result of -1 means that
 * nothing is held.
 */
#include "engine/platform/pointer_input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/platform/pointer.h"

namespace stackwagon {
namespace {

SDL_Event Touch(Uint32 type, int finger, float x) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x}};
}

SDL_Event Button(Uint32 type, Uint8 button, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = button, .x = 7}};
}

class Input : public testing::Test {
protected:
    /// Where the pointer is held a tick later, or -1.
    float After(const SDL_Event& event) {
        input.Handle(event);
        pointer.BeginTick();
        return pointer.IsHeld() ? pointer.Position().x : -1.f;
    }

    Pointer pointer;
    PointerInput input{pointer, std::identity(), [](Vec2 share) { return share * 100.f; }};
};

TEST_F(Input, ASecondFingerIsIgnoredUnlessMultitouchIsOn) {
    EXPECT_EQ(After(Touch(SDL_FINGERDOWN, 1, 0.25f)), 25.f);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
        // Not even the second finger's release may let go of the pointer, which still belongs to
        // the first.
        EXPECT_EQ(After(Touch(type, 2, 0.5f)), 25.f);
    }
    input.SetMultitouch(true);
    After(Touch(SDL_FINGERDOWN, 2, 0.5f));
    // With multitouch on, lifting the first finger hands the pointer to the one still down, at 0.5
    // * 100.
    EXPECT_EQ(After(Touch(SDL_FINGERUP, 1, 0.25f)), 50.f);
    EXPECT_EQ(After(Touch(SDL_FINGERUP, 2, 0.5f)), -1.f);
}

TEST_F(Input, OnlyTheLeftButtonOfARealMousePressesAndLosingFocusReleases) {
    EXPECT_EQ(After(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)), -1.f);
    // SDL marks mouse events that it makes up from touches with this id. Accepting them would
    // count a finger twice.
    EXPECT_EQ(After(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)), -1.f);
    EXPECT_EQ(After(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)), 7.f);
    EXPECT_EQ(After({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}), -1.f);
}

}  // namespace
}  // namespace stackwagon
