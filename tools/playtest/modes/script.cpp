/*
 * Reads a script line by line and plays each command on one driver, so that a line starts from
 * where the last one left the game. Each text becomes a Line, and Run picks the driver call by its
 * command and arguments. A bad line throws ScriptError, which ends the script with the number and
 * text of that line; other exceptions pass through to the caller.
 */
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "engine/core/log.h"
#include "playtest/modes/modes.h"

namespace stackwagon {

namespace {

struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    T value{};
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: 12x stops at the x and gives nothing. The finite check is
    // for floats, as from_chars also accepts inf and nan.
    if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A line of the script: a command and its arguments.
class Line {
public:
    explicit Line(const std::string& text) {
        std::istringstream stream(text);
        stream >> command >> std::ws;
        std::getline(stream, rest);
        // With no arguments nothing is found, and npos + 1 wraps to 0, which erases from the start
        // of an empty string. The \r comes from files with Windows line ends.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        std::istringstream arguments(rest);
        words.assign(std::istream_iterator<std::string>(arguments), {});
    }

    std::string command;
    std::string rest;  // all arguments as one, for names with spaces
    std::vector<std::string> words;

    bool Is(std::string_view name, std::size_t arguments) const { return command == name && words.size() == arguments; }

    // The caller must check the number of words first, as the index is not checked here.
    int Frames(std::size_t word) const {
        const std::optional<int> frames = ParseNumber<int>(words[word]);
        if (!frames || *frames < 0) throw ScriptError("expected a number of frames");
        return *frames;
    }

    // Gives nothing for a wrong count as well as for words that are no numbers, which is how Run
    // tells "tap 10 20" from "tap Play".
    std::optional<Vec2> Point() const {
        if (words.size() != 2) return std::nullopt;
        const std::optional<float> x = ParseNumber<float>(words[0]);
        const std::optional<float> y = ParseNumber<float>(words[1]);
        if (!x || !y) return std::nullopt;
        return Vec2(*x, *y);
    }
};

void RunUntil(Driver& driver, const Line& line) {
    const std::optional<Phase> phase = FindPhase(line.words[0]);
    if (!phase) throw ScriptError("expected boot, shop, playing, won or lost");
    if (!driver.Until(*phase, line.Frames(1))) throw ScriptError("the phase was not reached");
}

void Run(Driver& driver, const Line& line, std::ostream& out) {
    const std::optional<Vec2> point = line.Point();
    if (line.Is("wait", 1)) {
        driver.Wait(line.Frames(0));
    } else if (line.Is("until", 2)) {
        RunUntil(driver, line);
    } else if (line.command == "tap" && point) {
        driver.Tap(*point);
    } else if (line.command == "tap" && !line.rest.empty()) {
        // A name that is not there is only logged, and the script goes on.
        if (!driver.Tap(line.rest)) LogInfo(fmt::format("Nothing tapped: no active \"{}\"", line.rest));
    } else if (line.command == "press" && point) {
        driver.Press(*point);
    } else if (line.command == "move" && point) {
        driver.Move(*point);
    } else if (line.Is("release", 0)) {
        driver.Release();
    } else if (line.command == "shot" && !line.rest.empty()) {
        driver.Shot(line.rest);
    } else if (line.Is("state", 0)) {
        out << driver.State().ToJson() << std::endl;
    } else {
        throw ScriptError("unknown command, or wrong arguments");
    }
}

}  // namespace

int RunScript(const DriverOptions& options, std::istream& script, std::ostream& out) {
    Driver driver(options);
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const Line line(text);
        // Skipped lines still raise the number, so an error names the line as an editor counts it.
        if (line.command.empty() || line.command.starts_with('#')) continue;
        try {
            Run(driver, line, out);
        } catch (const ScriptError& error) {
            return ReportError(fmt::format("line {}: {}: {}", number, text, error.what()), out);
        }
    }
    return 0;
}

}  // namespace stackwagon
