/*
 * Checks the order in which LevelService raises its events, and the timing with which
 * RestartService covers, reloads and uncovers a level. Each rig attaches handlers that append a
 * line to a log, a test then drives the service, and the complete log is compared, so an extra or
 * misplaced event fails as surely as a missing one. The level log records flags and the restart
 * log records frames. Both restarts and outside loads act on the one LevelService that the rig
 * owns.
 */
#include <fmt/core.h>

#include "data/level_timeline.h"
#include "frame/level_service.h"
#include "frame/pause_game_service.h"
#include "frame/restart_service.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

using Lines = std::vector<std::string>;

/// Writes down each event with the flags as its handlers see them: S for on the scene, P for playing.
struct LifecycleRig : EngineRig {
    LevelService levels;
    Lines log;

    LifecycleRig() {
        const std::pair<Event<>*, const char*> events[] = {{&levels.OnLoadLevelCalled, "load"},
                                                           {&levels.OnLevelLoaded, "loaded"},
                                                           {&levels.OnPreLevelStarted, "pre"},
                                                           {&levels.OnLevelStarted, "started"},
                                                           {&levels.OnLevelWon, "won"},
                                                           {&levels.OnLevelLost, "lost"},
                                                           {&levels.OnLevelEndCalled, "end"},
                                                           {&levels.OnLevelEnded, "ended"},
                                                           {&levels.OnResetBetweenLevels, "reset"}};
        // The array is gone once the constructor ends, so the closure copies the pointer to the
        // literal. The events themselves are members of levels and outlive it.
        for (const auto& [event, name] : events) event->Attach(listener, [this, name = name] { Note(name); });
        // Attached apart from the table because its event carries a LevelTimeline and so does not
        // fit Event<>*.
        levels.OnLoadLevelCalledViaDebug.Attach(listener, [this](const LevelTimeline&) { Note("debug"); });
    }

    void Note(std::string_view name) {
        log.push_back(
            fmt::format("{} {}{}", name, levels.HasLevelOnScene ? 'S' : '-', levels.IsLevelPlayingState ? 'P' : '-'));
    }
    /// The lines since the last call, and the flags now.
    Lines Take() {
        // Added before the log is emptied, so even a call that raised nothing leaves one line with
        // the flags.
        Note("now");
        return std::exchange(log, {});
    }
};

TEST(LevelService, RaisesEventsAndFlipsFlagsInAFixedOrder) {
    LifecycleRig rig;
    rig.levels.LoadLevel();
    // The scene flag goes up after the handlers of the last event have run: "pre --" but "now S-".
    EXPECT_EQ(rig.Take(), (Lines{"load --", "loaded --", "pre --", "now S-"}));
    rig.levels.StartLevel();
    // Handlers of the start still see the level as not playing.
    EXPECT_EQ(rig.Take(), (Lines{"started S-", "now SP"}));
    rig.levels.LevelWon();
    // A win works the other way round from a start: the playing flag is down before the handlers
    // run.
    EXPECT_EQ(rig.Take(), (Lines{"won S-", "now S-"}));

    rig.levels.StartLevel();
    rig.levels.LevelLost();
    EXPECT_EQ(rig.Take(), (Lines{"started S-", "lost S-", "now S-"}));

    rig.levels.StartLevel();
    rig.levels.EndLevel();
    // Both flags stay up through "end" and "ended" and are down by "reset", so a handler that
    // needs the level must use one of the first two.
    EXPECT_EQ(rig.Take(), (Lines{"started S-", "end SP", "ended SP", "reset --", "now --"}));

    rig.levels.StartLevelViaDebug({});
    // A debug start leaves the scene flag down, hence "-P" at the end.
    EXPECT_EQ(rig.Take(), (Lines{"debug --", "loaded --", "started --", "now -P"}));
}

struct RestartRig : EngineRig {
    LevelService levels;
    Ref<RestartService> restart;
    Lines log;  // each line begins with its frame

    RestartRig() {
        // Bound before the component is added, so that the restart works on the same LevelService
        // the tests drive.
        services.BindInstance(levels);
        restart = services.AddComponent<RestartService>(scene.CreateNode("Restart"));
        restart->ShowCurtainFadeoutCalled.Attach(listener, [this](float time) { Note(fmt::format("show {}", time)); });
        restart->HideCurtainCalled.Attach(listener, [this](float time) { Note(fmt::format("hide {}", time)); });
        restart->OnRestartButtonStateChanged.Attach(listener, [this](bool on) { Note(fmt::format("button {}", on)); });
        levels.OnLevelEnded.Attach(listener, [this] { Note("ended"); });
    }

    void Note(std::string_view what) { log.push_back(fmt::format("{} {}", engine.Clock().FrameCount(), what)); }
};

TEST(RestartService, AWinRestartsBehindTheCurtain) {
    RestartRig rig;
    rig.restart->LevelWonRestartRoutine();
    rig.Tick(600);
    // At 60 frames a second the win waits 4.5 seconds (270 frames), then the curtain takes 0.3
    // seconds (18 frames) to close before the level is ended at 288.
    EXPECT_EQ(rig.log, (Lines{"270 show 0.3", "288 ended", "288 hide 0.3", "288 button true"}));
    EXPECT_TRUE(rig.levels.HasLevelOnScene);
}

TEST(RestartService, TheFirstRestartToLoadCancelsTheOthers) {
    RestartRig rig;
    rig.restart->LevelWonRestartRoutine();
    rig.restart->RestartImmediately();
    rig.Tick(600);
    // Frame 1 plus the curtain's 18 gives 19. The win's own restart would have shown the curtain
    // again at 270, well within the 600 frames.
    EXPECT_EQ(rig.log, (Lines{"1 show 0.3", "19 ended", "19 hide 0.3", "19 button true"}));
}

TEST(RestartService, ALoadFromElsewhereCancelsItEvenBehindTheCurtain) {
    RestartRig rig;
    rig.restart->RestartImmediately();
    rig.Tick(10);
    // Frame 10 falls inside the curtain's 18 frames. The curtain and the button must still come
    // back, or the player would be left behind a closed curtain, and no "ended" may follow.
    rig.levels.LoadLevel();
    rig.Tick(600);
    EXPECT_EQ(rig.log, (Lines{"1 show 0.3", "10 hide 0.3", "10 button true"}));
}

TEST(RestartService, WaitsOutAPause) {
    RestartRig rig;
    PauseGameService pause(rig.engine.Clock());
    rig.restart->LevelWonRestartRoutine();
    pause.Pause();
    rig.Tick(1000);
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_EQ(rig.log, Lines{});

    pause.Resume();
    rig.Tick(270);
    EXPECT_FALSE(pause.IsPaused());
    // Frames are still counted in a pause but the wait is not: 1000 paused frames plus the full
    // 270 make 1270.
    EXPECT_EQ(rig.log, Lines{"1270 show 0.3"});
}

}  // namespace

}  // namespace stackwagon
