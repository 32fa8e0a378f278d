/*
 * Runs the game in real time on one thread. Each round takes over the application's settings,
 * sleeps until the pacer wants to go on, handles the waiting events, and then ticks and draws.
 * Events come before the ticks, so a tick sees the latest input.
 */
#include "engine/platform/window_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/pointer_input.h"
#include "engine/platform/system_application.h"

namespace stackwagon {

void RunWindowLoop(Engine& engine, Display& display, const SystemApplication& application) {
    const auto start = std::chrono::steady_clock::now();
    const auto now = [start] { return FramePacer::Time(std::chrono::steady_clock::now() - start); };
    FramePacer pacer(now());
    PointerInput input(
        engine.GetPointer(), [&](Vec2 point) { return display.WindowToScreen(point); },
        [&](Vec2 share) { return display.WindowToScreen(share * display.WindowSize()); });

    for (;;) {
        pacer.LimitDrawRate(application.TargetFrameRate());
        input.SetMultitouch(application.IsMultitouch());
        std::this_thread::sleep_for(pacer.IdleTime(now()));

        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;  // SIGINT and SIGTERM arrive as this too
            input.Handle(event);
        }

        const int ticks = pacer.TakeTicks(now());
        for (int i = 0; i < ticks; ++i) engine.Tick();
        // Several ticks share one picture, and a round without a tick draws none.
        if (ticks > 0) display.Draw(engine.GetScene());
    }
}

}  // namespace stackwagon
