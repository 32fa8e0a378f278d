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

/// Writes {"error": message} and returns the exit code of a failure.
int ReportError(std::string_view message, std::ostream& out);

}  // namespace stackwagon
