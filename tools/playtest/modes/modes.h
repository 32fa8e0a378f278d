#pragma once

#include <iosfwd>

#include "playtest/autoplayer/policy.h"
#include "playtest/driver/driver.h"

namespace stackwagon {

// The modes of playtest, a file each. They write JSON to `out`, an object a line, and return the exit code.

/// Loads and checks all content.
int RunCheck(const std::filesystem::path& contentFolder, std::ostream& out);

/// Runs a command a line, from boot on: wait FRAMES, until PHASE FRAMES, tap X Y, tap NAME, press X Y, move X Y,
/// release, shot FILE.png, state. Empty lines and those that begin with # are skipped.
int RunScript(const DriverOptions& options, std::istream& script, std::ostream& out);

struct CampaignOptions {
    int levels = 5;     // to win, from the save's level on
    int attempts = 30;  // at most, for each level
    Policy policy = Policy::Mixed;
    std::optional<std::filesystem::path> shotsFolder{};
};

/// Lets the autoplayer play, and writes a line for each attempt. Fails at the first level that it cannot win.
int RunCampaign(const DriverOptions& driverOptions, const CampaignOptions& options, std::ostream& out);

struct MonkeyOptions {
    int frames = 10'000;
    bool rich = false;        // starts with the best tower and a million coins, on a level that the seed chooses
    int expectPeakUnits = 0;  // fails a run in which fewer units were ever alive at once
};

/// Plays at random, and checks the invariants after every frame. An exception counts as a broken one. So does a crowd
/// that never reached the expected size, which would leave the cap on units untried.
int RunMonkey(DriverOptions options, const MonkeyOptions& run, std::ostream& out);

/// Kills a process while it buys, sells, reorders and collects payouts, `count` times, and checks each time that the
/// save accounts for every coin. Prints what the process had done by then.
int RunKill(DriverOptions options, int count, std::ostream& out);

struct BenchOptions {
    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();  // before content is read
    int frames = 3600;
    int loads = 500;
    std::optional<std::filesystem::path> shot{};  // of the last frame
};

/// Times the boot, level loads and the heaviest battle. Ticks and loads are in CPU time, the rest in real time.
int RunBench(DriverOptions options, const BenchOptions& run, std::ostream& out);

/// Saves contact sheets of every sprite, and of every clip as a strip of frames on each look that plays it.
int RunGallery(Content& content, const std::filesystem::path& folder, std::ostream& out);

/// Writes {"error": message} and returns the exit code of a failure.
int ReportError(std::string_view message, std::ostream& out);

}  // namespace stackwagon
