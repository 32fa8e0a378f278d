/*
 * Measures the boot, the level loads, memory and the heaviest battle in one process, and prints
 * the figures as one JSON object. The order matters: Boot brings the first level up, LoadLevels
 * swaps levels and ends on the one it began with, and HeaviestBattle then starts fighting there.
 * The battle is sampled twice, first as processor time without drawing, then as wall time with it.
 * In both, Prepare comes before each Tick and stays outside the measured span, so that the bench's
 * own work does not count.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <ostream>
#include <thread>

#include "data/level_config.h"
#include "engine/platform/display.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "playtest/driver/rich_save.h"
#include "playtest/modes/modes.h"
#include "screens/shop/activate_booster_button.h"

namespace stackwagon {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr glm::ivec2 WindowPixels{540, 960};
constexpr int Second = GameClock::TicksPerSecond;
constexpr int FramesToPileUp = 10 * Second;
// Spawns are tried twice as often as this, so the crowd fills up again after each death.
constexpr int FramesPerDeath = 6;
constexpr int FramesPerSpawn = 3;  // any closer and they land inside each other
constexpr int FramesPerPress = 15;
constexpr int PlentyOfEnergy = 99;
constexpr int TicksPerDrawnFrame = 12;  // drawing is slow and steady, so fewer samples do
constexpr int FramesPerLoad = 10;
constexpr float Unkillable = 1e9f;

/// Of this thread, so that other programs on the machine do not count.
double CpuMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

double ResidentMegabytes() {
    // The first two numbers of statm are the total and the resident size, both in pages. If the
    // file cannot be read, the result is 0.
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes. It is the peak since the process began, so
    // boot and level loads are in it as well as the battle.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: of 50
// samples, the 99th percentile is at 49 * 99 / 100 = 48, the second largest. There must be at
// least one sample, since size() - 1 would wrap around on an empty list.
double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// Keeps the battle at its heaviest. Every hit lands, but nobody dies of it; instead the oldest unit is killed ten
/// times a second and replaced, and each booster is tried once a second.
class HeaviestBattle {
public:
    // Needs a level on the scene, since its LevelData is dereferenced at once. Prepare throws
    // later if the tap did not bring the battle to Playing.
    explicit HeaviestBattle(Driver& driver)
        : _driver(driver), _enemies(driver.Service<EnemiesController>()), _level(*driver.GetScene().Find<LevelData>()) {
        _driver.Tap("StartButton");
        _boosterButtons = _driver.GetScene().FindAll<ActivateBoosterButton>();
    }

    /// The bench's own work before a tick.
    void Prepare() {
        if (_driver.CurrentPhase() != Phase::Playing) throw std::runtime_error("the battle is not running");
        KeepAlive(*_level.tower->playerOnTower);
        for (const Ref<Block>& block : _level.tower->blocks->list) KeepAlive(*block);
        for (const Ref<Healthable>& enemy : _enemies.GetAllEnemiesList()) {
            // KeepAlive stands first so that it runs for every enemy, not only for simple ones. As
            // it is true just once for each, a unit is appended once, when it is first seen, which
            // keeps the list in order of age.
            if (KeepAlive(*enemy) && dynamic_cast<SimpleEnemy*>(enemy.Get())) _units.push_back(enemy);
        }
        // Drops the dead before the tick, so that the first entry is the oldest living unit when
        // Tick picks its victim. The null test goes first because a unit may be gone altogether.
        std::erase_if(_units, [](const Ref<Healthable>& unit) { return !unit || !unit->IsAlive(); });
        PressNextBooster();
    }

    /// The game's work: a tick, with its deaths and spawns.
    void Tick() {
        // The increment is in the first operand, so the frame is counted on each tick whether or
        // not a unit dies. A unit is killed only when the crowd is full, which also means there is
        // a first entry to kill.
        if (++_frame % FramesPerDeath == 0 && Units() == EnemiesController::maxEnemiesOnScene) _units[0]->ForceKill();
        if (_frame % FramesPerSpawn == 0) {
            const auto& kinds = _level.levelConfig->enemyConfigList.simpleEnemiesList;
            // The kind changes every 6 frames and a spawn is due every 3, so after the first each
            // kind gets two spawns in a row: frame 3 asks for kind 0, frames 6 and 9 for kind 1,
            // frames 12 and 15 for kind 2, wrapping at the end of the list.
            _enemies.SpawnEnemy(_frame / FramesPerDeath % static_cast<int>(kinds.size()));
        }
        _driver.Wait();
    }

    int Units() const { return static_cast<int>(_units.size()); }
    int BoostersStarted() const { return _boostersStarted; }

private:
    /// True the first time.
    static bool KeepAlive(Healthable& healthable) {
        // The raised maximum doubles as the mark of having been here before, so no separate set of
        // known units is needed.
        const bool isNew = healthable.CurrentFullHealth() < Unkillable;
        if (isNew) healthable.SetMaxHealth(Unkillable);
        if (healthable.Health() < Unkillable / 2) healthable.Heal(100.f);
        return isNew;
    }

    void PressNextBooster() {
        Pointer& pointer = _driver.GetEngine().GetPointer();
        // A press spans two calls: the pointer goes down in one and comes up in the next, with a
        // tick between them for the game to see it held.
        if (pointer.IsHeld()) return pointer.Release();
        if (_frame % FramesPerPress != 0) return;

        auto& energy = _driver.Service<ResourceSpawnService>();
        // Fills the energy up to 99 and never takes any away: with 30 it adds 69, with 120 it adds
        // 0.
        energy.AddResource(PlentyOfEnergy - std::min(energy.ResourceCount(), PlentyOfEnergy));
        // Frames 0, 15 and 30 choose buttons 0, 1 and 2, and so on around the list. A button that
        // cannot be tapped is passed over until its turn comes again.
        const ActivateBoosterButton& button = *_boosterButtons.at(_frame / FramesPerPress % _boosterButtons.size());
        if (!_driver.CanTap(*button.Button)) return;
        pointer.Press(_driver.GetScene().Systems().ui.ScreenPointOf(button.Owner()));
        ++_boostersStarted;
    }

    Driver& _driver;
    EnemiesController& _enemies;
    LevelData& _level;
    std::vector<ActivateBoosterButton*> _boosterButtons;
    std::vector<Ref<Healthable>> _units;  // oldest first
    int _frame = 0;
    int _boostersStarted = 0;
};

/// Ticks and draws at the window's pace until the first level is there.
void Boot(Driver& driver, Display& display) {
    const auto start = WallClock::now();
    for (int frame = 0; !driver.Service<LevelService>().HasLevelOnScene; ++frame) {
        if (frame == 10 * Second) throw std::runtime_error("the game does not boot");
        // Each wake-up is reckoned from the start and not from the previous frame, so a slow frame
        // is caught up and does not push back those after it.
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / Second) * frame);
        driver.Wait();
        display.Draw(driver.GetScene());
    }
}

struct LoadFigures {
    double milliseconds = 0;  // 99th percentile
    double growthMegabytes = 0;
};

/// Loads the levels in turn. A load is timed to the end of its tick, which takes the old level down.
LoadFigures LoadLevels(Driver& driver, int loads) {
    auto& progress = driver.Service<GeneralProgressService>();
    // The last load goes back to this level, so the battle is fought where the save put the
    // player. With three loads the indices are 1, 2 and then this one.
    const int levelIndex = progress.LevelIndex();
    std::vector<double> times;
    times.reserve(loads);
    double memoryAfterFirst = 0;
    for (int load = 1; load <= loads; ++load) {
        progress.SetLevelIndex(load == loads ? levelIndex : load);
        const double start = CpuMicroseconds();
        driver.Service<LevelService>().RestartLevel();
        driver.Wait();
        times.push_back((CpuMicroseconds() - start) / 1e3);
        driver.Wait(FramesPerLoad);
        // The first load is the baseline, so memory that it takes once and keeps does not count as
        // growth.
        if (load == 1) memoryAfterFirst = ResidentMegabytes();
    }
    return {Percentile(times, 99), ResidentMegabytes() - memoryAfterFirst};
}

}  // namespace

int RunBench(DriverOptions options, const BenchOptions& run, std::ostream& out) {
    Content& content = options.content->Get();
    const int lastLevel = content.LoadRecord<LevelSequence>("records/level_sequence.json").LevelsCount() - 1;
    // Must be set before the Driver is built from these options. It refers to locals declared
    // before the driver, which therefore outlive it.
    options.prepareSave = [&](SettingsStore& save) { SaveTopTower(save, content, lastLevel); };
    Driver driver(options);
    Display display(content, WindowPixels);
    Boot(driver, display);
    const double bootMs = MillisecondsSince(run.launchedAt);

    const LoadFigures loads = LoadLevels(driver, run.loads);
    driver.Wait(5 * Second);

    HeaviestBattle battle(driver);
    std::vector<double> ticks, units;
    // The frames below zero let the crowd pile up. They do the same work but are not sampled, so
    // the figures show only the full battle.
    for (int frame = -FramesToPileUp; frame < run.frames; ++frame) {
        battle.Prepare();
        const double start = CpuMicroseconds();
        battle.Tick();
        // Building the vertices is part of the measured time, as the processor's share of a frame
        // that is not drawn here.
        display.BuildVertices(driver.GetScene());
        if (frame < 0) continue;
        ticks.push_back(CpuMicroseconds() - start);
        units.push_back(battle.Units());
    }

    std::vector<double> frames;
    int drawCalls = 0;
    // The bound is inclusive, so that even a run of fewer than 12 frames draws one and Percentile
    // has a sample; 600 frames give 51.
    for (int frame = 0; frame <= run.frames / TicksPerDrawnFrame; ++frame) {
        battle.Prepare();
        const auto start = WallClock::now();
        battle.Tick();
        display.Draw(driver.GetScene());
        frames.push_back(MillisecondsSince(start));
        drawCalls = std::max(drawCalls, display.DrawCalls());
    }
    if (battle.BoostersStarted() == 0) return ReportError("no booster could be started", out);

    out << fmt::format(R"({{"tickMedianUs":{:.0f},"tickP99Us":{:.0f},"units":{:.0f},"drawCalls":{},"frameMs":{:.2f},)"
                       R"("bootMs":{:.0f},"levelLoadMs":{:.2f},"peakMemoryMb":{:.0f},"loadGrowthMb":{:.2f}}})",
                       Percentile(ticks, 50), Percentile(ticks, 99), Percentile(units, 50), drawCalls,
                       Percentile(frames, 50), bootMs, loads.milliseconds, PeakMegabytes(), loads.growthMegabytes)
        << std::endl;
    // Comes after the figures are out, so the memory that the picture takes is not in the peak.
    if (run.shot) display.SavePng(driver.GetScene(), *run.shot);
    return 0;
}

}  // namespace stackwagon
